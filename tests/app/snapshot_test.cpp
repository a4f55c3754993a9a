// SPDX-License-Identifier: GPL-3.0-or-later
// The snapshot command in a temporary directory: the question, the search for a free
// number, the BMP file, the cursor and the closing messages, and the ways writing can fail.
#include "app/snapshot.h"
#include "app/snapshot_platform.h"
#include "app/snapshot_reason.h"

#include "model/english_texts.h"
#include "recording_dialogs.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

using namespace app;

namespace {

// Compared verbatim with the first dialog's text, and SetUp logs a dialog as "question" only on an
// exact match, so every space and carriage return counts.
const QString question_text =
    "Möchten Sie die aktuelle Bildschirm- Anzeige\r\r  wirklich als  BITMAP- DATEI  abspeichern "
    "?\r\r              [ Dateigröße ca. 3-5 MB ] \r\r";

// The whole warning expected when 01 to 99 all exist; compared verbatim.
const QString no_free_number =
    "     Keine freie Nummner für  BITMAP- DATEI  vorhanden.\r      Alle Nummern von 01 mit 99 "
    "sind bereits belegt.\r\r Die Bildschirm- Anzeige kann  N I C H T  gespeichert "
    "werden.\r\r    Abhilfe: Löschen Sie eine nicht mehr benötigte Datei.";

QString gespeichert(const QString& name) {
    return "Die aktuelle Bildschirm- Anzeige wurde im Verzeichnis mit WELLOSKOP\r\rals Datei  >>" +
           name + "<<  abgespeichert.";
}

// Only the start of a failure warning: expect_failed_for requires the text to begin with this and
// to run on, because the reason after "Grund: " depends on the error.
QString not_saved(const QString& name) {
    return "Die Bildschirm- Anzeige konnte  N I C H T  als Datei  >>" + name +
           "<<  gespeichert werden.\r\rGrund: ";
}

// A small picture with distinct pixels, so that a reloaded file can be compared.
QImage test_picture() {
    // Red grows by 15 per column and green by 28 per row, up to 240 at x=16 and 224 at y=8, with
    // blue fixed at 99. No pixel repeats another, so a shifted or flipped reload does not compare
    // equal.
    QImage picture(17, 9, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(15 * x, 28 * y, 99));
    return picture;
}

// The order of events as the command runs: dialogs, cursor changes and the grab.
struct Events {
    // Shared by FakeScreen, FakeCursor and the dialogs' on_show, so one list records how grab,
    // cursor and dialogs interleave.
    QStringList log;
};

// Logs "grab", runs during_grab if a test set it, and returns the fixed picture. during_grab lets
// a test create a file or throw in the middle of the command.
class FakeScreen : public ScreenGrab {
  public:
    explicit FakeScreen(Events& events, QImage picture = test_picture())
        : events_(events), picture_(std::move(picture)) {}
    QImage grab() override {
        events_.log << "grab";
        if (during_grab) during_grab();
        return picture_;
    }
    std::function<void()> during_grab;

  private:
    // A reference: the Events must outlive this fake, which the fixture ensures by declaring
    // events_ before screen_ and cursor_.
    Events& events_;
    QImage picture_;
};

class FakeCursor : public Cursor {
  public:
    explicit FakeCursor(Events& events) : events_(events) {}
    void hourglass() override { events_.log << "hourglass"; }
    void restore() override { events_.log << "restore"; }

  private:
    Events& events_;
};

class Snapshot : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // Any dialog other than the exact question is logged as "message", the success text and
        // every warning alike.
        dialogs_.on_show = [this](const QString& text) {
            events_.log << (text == question_text ? "question" : "message");
        };
    }

    // An empty directory and no events, for the next case of a table.
    void reset() {
        // Removes and recreates the directory itself, so files, links, FIFOs and directories from
        // the previous case all go.
        QDir(dir_.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(dir_.path()));
        dialogs_.shown.clear();
        events_.log.clear();
    }

    QString path(const QString& name) const { return dir_.filePath(name); }
    QString path(int number) const { return path(snapshot_file_name(number)); }

    // The placeholder "alt" lets a test prove afterwards that an existing file was not written
    // over.
    void put(int number, const QByteArray& content = "alt") const {
        QFile file(path(number));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QByteArray content(int number) const {
        QFile file(path(number));
        // A file that cannot be opened reads as "(unreadable)", so a comparison with "alt" fails
        // instead of matching an empty result.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }

    QStringList entries() const {
        // System and Hidden make FIFOs, links to nowhere and dot files count as entries, so a test
        // sees anything the command left behind.
        return QDir(dir_.path())
            .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    void run(const QString& directory) { save_snapshot(dialogs_, screen_, cursor_, directory); }
    void run() { run(dir_.path()); }

    // The question, then the file written as number `number`, then the success message.
    void expect_saved_as(int number) {
        const QString name = snapshot_file_name(number);
        // The loaded image may come back in another format, hence the conversion before the
        // pixel-by-pixel comparison.
        const QImage saved(path(name), "BMP");
        ASSERT_FALSE(saved.isNull()) << name.toStdString();
        EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), test_picture());
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The file must start with the BMP signature, not merely be readable as a picture.
        EXPECT_EQ(file.read(2), "BM");
        ASSERT_EQ(dialogs_.shown.size(), 2u);
        EXPECT_EQ(dialogs_.shown[1].kind, DialogKind::confirmation);
        EXPECT_FALSE(dialogs_.shown[1].yes_no);
        EXPECT_EQ(dialogs_.shown[1].text, gespeichert(name));
        // The hourglass wraps exactly the grab, and the cursor is back before the closing message.
        EXPECT_EQ(events_.log,
                  QStringList({"question", "hourglass", "grab", "restore", "message"}));
    }

    // The question, then a warning that names the file and gives a reason; no success.
    void expect_failed_for(int number) {
        ASSERT_EQ(dialogs_.shown.size(), 2u);
        EXPECT_EQ(dialogs_.shown[1].kind, DialogKind::warning);
        const QString text = dialogs_.shown[1].text;
        const QString start = not_saved(snapshot_file_name(number));
        EXPECT_TRUE(text.startsWith(start)) << text.toStdString();
        // A reason must follow "Grund: ".
        EXPECT_GT(text.size(), start.size()) << "no reason given";
        // A failure after the grab follows the same order: the cursor is restored before the
        // warning.
        EXPECT_EQ(events_.log,
                  QStringList({"question", "hourglass", "grab", "restore", "message"}));
    }

    // Declared in this order so that events_ is built before the fakes holding references to it,
    // and destroyed after them.
    QTemporaryDir dir_;
    Events events_;
    RecordingDialogs dialogs_;
    FakeScreen screen_{events_};
    FakeCursor cursor_{events_};
};

// RLIMIT_FSIZE caps the size of files written by this process; unlike permissions it binds
// root as well. The signal it raises is ignored so that write() fails with EFBIG instead.
class FileSizeLimit {
  public:
    // Only the soft limit changes; the hard limit and the old SIGXFSZ handler are kept for the
    // destructor.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before_);
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = before_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        // The limit is lifted before the default handler returns, so no write in between can raise
        // a signal that ends the process.
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, old_handler_);
    }

  private:
    rlimit before_{};
    void (*old_handler_)(int) = nullptr;
};

} // namespace

TEST(SnapshotFileName, TwoDigitsAfterTheProgramName) {
    EXPECT_EQ(snapshot_file_name(1), "WELLOSKOP01.BMP");
    EXPECT_EQ(snapshot_file_name(7), "WELLOSKOP07.BMP");
    EXPECT_EQ(snapshot_file_name(99), "WELLOSKOP99.BMP");
}

TEST_F(Snapshot, AsksFirst) {
    run();
    ASSERT_FALSE(dialogs_.shown.empty());
    EXPECT_EQ(dialogs_.shown[0].kind, DialogKind::confirmation);
    EXPECT_TRUE(dialogs_.shown[0].yes_no);
    EXPECT_EQ(dialogs_.shown[0].text, question_text);
}

// The search starts at 1 and takes the lowest gap: {2} gives 1, {1, 2, 4} gives 3, and {1, 98}
// gives 2 rather than 99.
TEST_F(Snapshot, TakesTheFirstFreeNumber) {
    struct Case {
        std::set<int> present;
        int expected;
    };
    const Case cases[] = {
        {{}, 1}, {{1, 2, 3, 4, 5}, 6}, {{2}, 1}, {{1, 2, 4}, 3}, {{1, 98}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        reset();
        for (int i : c.present) put(i);
        run();
        expect_saved_as(c.expected);
        for (int i : c.present) EXPECT_EQ(content(i), "alt") << i;
        // Exactly one new entry: the snapshot, with no temporary file left over.
        EXPECT_EQ(entries().size(), static_cast<qsizetype>(c.present.size() + 1));
    }
}

TEST_F(Snapshot, WritesTheScreenAsBmpAndReportsTheName) {
    run();
    expect_saved_as(1);
}

TEST_F(Snapshot, AllNinetyNineTakenWarnsAndWritesNothing) {
    for (int i = 1; i <= 99; ++i) put(i);
    const QStringList before = entries();
    run();
    ASSERT_EQ(dialogs_.shown.size(), 2u);
    EXPECT_EQ(dialogs_.shown[1].kind, DialogKind::warning);
    EXPECT_FALSE(dialogs_.shown[1].yes_no);
    EXPECT_EQ(dialogs_.shown[1].text, no_free_number);
    EXPECT_EQ(entries(), before);
    for (int i = 1; i <= 99; ++i) EXPECT_EQ(content(i), "alt") << i;
    // With no free number, the command stops before the hourglass and the grab.
    EXPECT_EQ(events_.log, QStringList({"question", "message"})); // no grab, cursor untouched
}

// The nein dialogs have no on_show, so even the question is not logged; an empty log therefore
// means no grab and no cursor change.
TEST_F(Snapshot, NeinTouchesNothingAndSaysNothingMore) {
    put(2);
    RecordingDialogs nein(Answer::nein);
    save_snapshot(nein, screen_, cursor_, dir_.path());
    ASSERT_EQ(nein.shown.size(), 1u);
    EXPECT_EQ(nein.shown[0].text, question_text);
    EXPECT_EQ(entries(), QStringList({"WELLOSKOP02.BMP"}));
    EXPECT_EQ(content(2), "alt");
    EXPECT_TRUE(events_.log.isEmpty()); // no grab, cursor untouched
}

// Entries that cannot be opened for reading still take their number, and stay as they are.
TEST_F(Snapshot, EntriesThatCannotBeReadAreNeverWrittenOver) {
    struct Case {
        const char* what;
        std::function<void(const QString& path)> make;
        std::function<void(const QString& path)> check;
    };
    // ziel.bmp does not exist, so writing through the link would create it, which the check
    // detects.
    const QString elsewhere = path("ziel.bmp");
    const Case cases[] = {
        {"file without permissions",
         [](const QString& p) {
             QFile file(p);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("geheim");
             file.close();
             ASSERT_EQ(chmod(QFile::encodeName(p).constData(), 0), 0);
         },
         [](const QString& p) {
             // Permissions are given back first, so the test itself can read the content again.
             chmod(QFile::encodeName(p).constData(), 0600);
             QFile file(p);
             ASSERT_TRUE(file.open(QIODevice::ReadOnly));
             EXPECT_EQ(file.readAll(), "geheim");
         }},
        {"link to nowhere", [&](const QString& p) { ASSERT_TRUE(QFile::link(elsewhere, p)); },
         [&](const QString& p) {
             EXPECT_EQ(QFileInfo(p).symLinkTarget(), elsewhere);
             EXPECT_FALSE(QFileInfo::exists(elsewhere)) << "written through the link";
         }},
        {"directory", [](const QString& p) { ASSERT_TRUE(QDir().mkdir(p)); },
         [](const QString& p) {
             EXPECT_TRUE(QFileInfo(p).isDir());
             EXPECT_TRUE(QDir(p).isEmpty());
         }},
        {"fifo",
         [](const QString& p) { ASSERT_EQ(mkfifo(QFile::encodeName(p).constData(), 0600), 0); },
         [](const QString& p) {
             struct stat info;
             // lstat looks at the entry itself, so the check sees that it is still the FIFO.
             ASSERT_EQ(lstat(QFile::encodeName(p).constData(), &info), 0);
             EXPECT_TRUE(S_ISFIFO(info.st_mode));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        c.make(path(1));
        run();
        // In every case the unreadable entry keeps number 01 and the snapshot goes to 02.
        expect_saved_as(2);
        c.check(path(1));
    }
}

TEST_F(Snapshot, DirectoryThatIsAFileGivesAnErrorAndLeavesNothing) {
    const QString not_a_directory = path("datei");
    {
        QFile file(not_a_directory);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("inhalt");
    }
    // The directory argument is an ordinary file, so writing fails for the first number, and that
    // file keeps its content.
    run(not_a_directory);
    expect_failed_for(1);
    EXPECT_EQ(entries(), QStringList({"datei"}));
    QFile file(not_a_directory);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "inhalt");
}

TEST_F(Snapshot, MissingDirectoryGivesAnErrorAndCreatesNothing) {
    run(path("fehlt"));
    expect_failed_for(1);
    EXPECT_TRUE(
        dialogs_.shown[1].text.endsWith("Grund: Das Verzeichnis ist nicht mehr vorhanden."));
    // The missing directory is not created.
    EXPECT_TRUE(entries().isEmpty());
}

TEST_F(Snapshot, FailedWriteRemovesThePartialFile) {
    put(1);
    {
        // Even at one byte per pixel, the 153 pixels of the test picture exceed 100 bytes. The
        // block lifts the limit before the checks read files back.
        const FileSizeLimit limit(100); // the BMP of the test picture is larger
        run();
    }
    // Number 2, because 01 was taken; only 01 remains afterwards, so the partial 02 was removed.
    expect_failed_for(2);
    EXPECT_EQ(entries(), QStringList({"WELLOSKOP01.BMP"}));
    EXPECT_EQ(content(1), "alt");
}

TEST_F(Snapshot, FileThatAppearsAfterTheSearchIsNotWrittenOver) {
    put(1);
    // The file appears during the grab, after the search has chosen 02, so writing must refuse an
    // existing file rather than replace it.
    screen_.during_grab = [this] { put(2, "fremd"); };
    run();
    expect_failed_for(2);
    EXPECT_TRUE(dialogs_.shown[1].text.endsWith("Grund: Die Datei ist bereits vorhanden."));
    EXPECT_EQ(content(2), "fremd");
    EXPECT_EQ(entries(), QStringList({"WELLOSKOP01.BMP", "WELLOSKOP02.BMP"}));
}

TEST_F(Snapshot, EmptyScreenPictureGivesAnErrorAndWritesNothing) {
    // A null picture is reported as a failure for the first number, with nothing written.
    FakeScreen blank(events_, QImage());
    save_snapshot(dialogs_, blank, cursor_, dir_.path());
    expect_failed_for(1);
    EXPECT_TRUE(entries().isEmpty());
}

TEST_F(Snapshot, CursorIsRestoredWhenGrabbingThrows) {
    screen_.during_grab = [] { throw std::bad_alloc(); };
    // The exception passes out of save_snapshot, yet "restore" is still logged; no message follows
    // and no file is written.
    EXPECT_THROW(run(), std::bad_alloc);
    EXPECT_EQ(events_.log, QStringList({"question", "hourglass", "grab", "restore"}));
    EXPECT_TRUE(entries().isEmpty());
}

// The common reasons in German, each naming what went wrong (errors that mean the same to a
// person share one), a sentence of its own after "Grund: " with its English; the system's own
// text for the rest.
TEST(SnapshotFailureReason, GermanForTheCommonOnesTheSystemsTextOtherwise) {
    struct Row {
        int error;
        // Rows with the same word, such as ENOSPC and EDQUOT, must give the same reason.
        const char* names; // a word the reason says; nullptr: the system's text
    };
    const Row rows[] = {
        {ENOSPC, "kein Platz"},
        {EDQUOT, "kein Platz"},
        {EACCES, "Berechtigung"},
        {EPERM, "Berechtigung"},
        {EROFS, "schreibgeschützt"},
        {EEXIST, "bereits vorhanden"},
        {ENOENT, "Verzeichnis"},
        {EISDIR, "Ordner"},
        {ENXIO, "Pipe"},
        {ENOMEM, "Speicher"},
        {EFBIG, nullptr},
        {ENOTDIR, nullptr},
        {EIO, nullptr},
    };
    // reason_for keeps the first reason for each word; reasons holds those first reasons, so two
    // words that give one text are caught.
    std::map<std::string, QString> reason_for;
    std::set<QString> reasons;
    for (const Row& row : rows) {
        SCOPED_TRACE(std::strerror(row.error));
        const QString reason = snapshot_failure_reason(row.error);
        // strerror gives the text in the locale's encoding, hence fromLocal8Bit.
        const QString system_text = QString::fromLocal8Bit(std::strerror(row.error));
        if (!row.names) {
            EXPECT_EQ(reason, system_text);
            continue;
        }
        EXPECT_NE(reason, system_text);
        EXPECT_TRUE(reason.contains(QString::fromUtf8(row.names))) << reason.toStdString();
        EXPECT_TRUE(reason.endsWith('.')) << reason.toStdString();
        // Every German reason must have an English text, so the reason reads in either language.
        EXPECT_TRUE(model::english_of(reason.toStdString()).has_value()) << reason.toStdString();
        // emplace leaves an existing entry in place and returns it, so a later row with the same
        // word is compared with the first row's reason.
        const auto [same, first] = reason_for.emplace(row.names, reason);
        if (first) {
            EXPECT_TRUE(reasons.insert(reason).second) << "the reason of another error";
        } else {
            EXPECT_EQ(reason, same->second) << "errors that mean the same share a reason";
        }
    }
}

TEST(WaitCursor, HourglassUntilRestored) {
    WaitCursor cursor;
    cursor.hourglass();
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    // Expects no other override cursor to be set, since the checks read the top of Qt's override
    // stack.
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    cursor.restore();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(ScreenGrabber, GivesAPictureOfThePrimaryScreen) {
    ScreenGrabber grabber;
    const QImage picture = grabber.grab();
    ASSERT_FALSE(picture.isNull());
    // Size in device pixels: a 1920×1080 screen at ratio 2 gives a 3840×2160 picture.
    EXPECT_EQ(picture.size(), QGuiApplication::primaryScreen()->size() *
                                  QGuiApplication::primaryScreen()->devicePixelRatio());
}
