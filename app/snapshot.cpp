// SPDX-License-Identifier: GPL-3.0-or-later
// The snapshot command: question, search for a free file number, picture of the screen
// written as a new BMP file, and the closing message.
#include "app/snapshot.h"

#include "app/dialogs.h"
#include "app/snapshot_reason.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace app {

namespace {

constexpr int hoechste_nummer = 99;

const QString frage =
    QStringLiteral("Möchten Sie die aktuelle Bildschirm- Anzeige\r\r  wirklich als  BITMAP- DATEI  "
                   "abspeichern ?\r\r              [ Dateigröße ca. 3-5 MB ] \r\r");

const QString keine_nummer = QStringLiteral(
    "     Keine freie Nummner für  BITMAP- DATEI  vorhanden.\r      Alle Nummern von 01 mit "
    "99 sind bereits belegt.\r\r Die Bildschirm- Anzeige kann  N I C H T  gespeichert "
    "werden.\r\r    Abhilfe: Löschen Sie eine nicht mehr benötigte Datei.");

QString gespeichert(const QString& name) {
    return QStringLiteral("Die aktuelle Bildschirm- Anzeige wurde im Verzeichnis mit "
                          "WELLOSKOP\r\rals Datei  >>") +
           name + QStringLiteral("<<  abgespeichert.");
}

QString fehlgeschlagen(const QString& name, const QString& grund) {
    return QStringLiteral("Die Bildschirm- Anzeige konnte  N I C H T  als Datei  >>") + name +
           QStringLiteral("<<  gespeichert werden.\r\rGrund: ") + grund;
}

// Any directory entry counts, a dangling link or a fifo as well as a file nobody may read.
bool vorhanden(const QString& path) {
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

// The first number whose file name is free, if any.
std::optional<int> freie_nummer(const QDir& dir) {
    for (int i = 1; i <= hoechste_nummer; ++i)
        if (!vorhanden(dir.filePath(snapshot_file_name(i)))) return i;
    return std::nullopt;
}

// Writes the picture as a new BMP file; the reason when that fails, leaving no file behind.
std::optional<QString> speichern(const QImage& picture, const QString& path) {
    if (picture.isNull()) return QStringLiteral("Das Bild des Bildschirms ist leer.");
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "BMP"))
        return QStringLiteral("Das Bild lässt sich nicht im BMP-Format schreiben.");
    const QByteArray name = QFile::encodeName(path);
    // O_EXCL creates the file exclusively: one that appeared since the search stays as it is.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return snapshot_failure_reason(errno);
    // A short write is written on from where it stopped, so that a failure brings its reason.
    int error = 0;
    for (qsizetype done = 0; done < bmp.size() && !error;) {
        const ssize_t n = ::write(fd, bmp.constData() + done, bmp.size() - done);
        if (n > 0)
            done += n;
        else if (n == 0 || errno != EINTR)
            error = n == 0 ? EIO : errno;
    }
    if (::close(fd) != 0 && !error) error = errno;
    if (!error) return std::nullopt;
    ::unlink(name.constData());
    return snapshot_failure_reason(error);
}

// Hourglass for the lifetime of the object, whichever way the work ends.
class Hourglass {
  public:
    explicit Hourglass(Cursor& cursor) : cursor_(cursor) { cursor_.hourglass(); }
    ~Hourglass() { cursor_.restore(); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;

  private:
    Cursor& cursor_;
};

} // namespace

QString snapshot_file_name(int nummer) {
    return QStringLiteral("WELLOSKOP%1.BMP").arg(nummer, 2, 10, QLatin1Char('0'));
}

void BhardcopyClick(Dialogs& dialogs, ScreenGrab& screen, Cursor& cursor,
                    const QString& directory) {
    if (dialogs.show(DialogKind::confirmation, frage, true) == Answer::nein) return;
    const QDir dir(directory);
    const std::optional<int> nummer = freie_nummer(dir);
    if (!nummer) {
        dialogs.show(DialogKind::warning, keine_nummer);
        return;
    }
    const QString name = snapshot_file_name(*nummer);
    std::optional<QString> fehler;
    {
        const Hourglass busy(cursor);
        fehler = speichern(screen.grab(), dir.filePath(name));
    }
    if (fehler)
        dialogs.show(DialogKind::warning, fehlgeschlagen(name, *fehler));
    else
        dialogs.show(DialogKind::confirmation, gespeichert(name));
}

} // namespace app
