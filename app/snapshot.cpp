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

constexpr int highest_number = 99;

const QString question =
    QStringLiteral("Möchten Sie die aktuelle Bildschirm- Anzeige\r\r  wirklich als  BITMAP- DATEI  "
                   "abspeichern ?\r\r              [ Dateigröße ca. 3-5 MB ] \r\r");

const QString no_free_number = QStringLiteral(
    "     Keine freie Nummner für  BITMAP- DATEI  vorhanden.\r      Alle Nummern von 01 mit "
    "99 sind bereits belegt.\r\r Die Bildschirm- Anzeige kann  N I C H T  gespeichert "
    "werden.\r\r    Abhilfe: Löschen Sie eine nicht mehr benötigte Datei.");

QString saved_text(const QString& name) {
    return QStringLiteral("Die aktuelle Bildschirm- Anzeige wurde im Verzeichnis mit "
                          "WELLOSKOP\r\rals Datei  >>") +
           name + QStringLiteral("<<  abgespeichert.");
}

QString failed_text(const QString& name, const QString& reason) {
    return QStringLiteral("Die Bildschirm- Anzeige konnte  N I C H T  als Datei  >>") + name +
           QStringLiteral("<<  gespeichert werden.\r\rGrund: ") + reason;
}

// Any directory entry counts, a dangling link or a fifo as well as a file nobody may read.
bool exists(const QString& path) {
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

// The first number whose file name is free, if any.
std::optional<int> first_free_number(const QDir& dir) {
    for (int i = 1; i <= highest_number; ++i)
        if (!exists(dir.filePath(snapshot_file_name(i)))) return i;
    return std::nullopt;
}

// Writes the picture as a new BMP file; the reason when that fails, leaving no file behind.
std::optional<QString> write_bmp(const QImage& picture, const QString& path) {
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

QString snapshot_file_name(int number) {
    return QStringLiteral("WELLOSKOP%1.BMP").arg(number, 2, 10, QLatin1Char('0'));
}

void save_snapshot(Dialogs& dialogs, ScreenGrab& screen, Cursor& cursor, const QString& directory) {
    if (dialogs.show(DialogKind::confirmation, question, true) == Answer::nein) return;
    const QDir dir(directory);
    const std::optional<int> number = first_free_number(dir);
    if (!number) {
        dialogs.show(DialogKind::warning, no_free_number);
        return;
    }
    const QString name = snapshot_file_name(*number);
    std::optional<QString> failure;
    {
        const Hourglass busy(cursor);
        failure = write_bmp(screen.grab(), dir.filePath(name));
    }
    if (failure)
        dialogs.show(DialogKind::warning, failed_text(name, *failure));
    else
        dialogs.show(DialogKind::confirmation, saved_text(name));
}

} // namespace app
