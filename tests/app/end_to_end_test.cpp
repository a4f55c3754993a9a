// The real program in a real X server: start it, take a screenshot, look at a few pixels.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// A private X server on the first free display number from 150 on.
class XServer {
  public:
    // Tries display numbers 150 to 199 in turn, skipping any that already has a socket or lock
    // file, and starts Xvfb there at 1280 × 1024 with 24 bits and no TCP; it returns true with
    // display_ set once a server is up, and false after every number has failed.
    bool start() {
        for (int n = 150; n < 200; ++n) {
            if (QFile::exists(QString("/tmp/.X11-unix/X%1").arg(n)) ||
                QFile::exists(QString("/tmp/.X%1-lock").arg(n)))
                continue;
            display_ = QString(":%1").arg(n);
            process_.start("Xvfb", {display_, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
            // Polls up to 100 times, 50 ms apart, so each number gets about five seconds before
            // the next is tried.
            for (int k = 0; k < 100; ++k) {
                // The socket's appearance is what counts as the server being ready.
                if (QFile::exists(QString("/tmp/.X11-unix/X%1").arg(n))) return true;
                // A server that has already exited ends the wait at once instead of using up the
                // five seconds.
                if (process_.state() == QProcess::NotRunning) break;
                QThread::msleep(50);
            }
            // The process must be stopped before process_ is started again on the next number.
            process_.kill();
            process_.waitForFinished();
        }
        return false;
    }
    ~XServer() {
        process_.terminate();
        process_.waitForFinished(3000);
    }
    // Holds the number last tried, so it names a working server only after start returned true.
    QString display() const { return display_; }

  private:
    QProcess process_;
    QString display_;
};

// Grabs the root window with ImageMagick's import, waiting at most ten seconds; the QImage is null
// where no readable file came of it.
QImage screenshot(const QString& display, const QString& file) {
    QProcess grab;
    grab.start("import", {"-display", display, "-window", "root", file});
    grab.waitForFinished(10000);
    return QImage(file);
}

} // namespace

TEST(EndToEnd, TheWindowShowsTheFirstPicture) {
    if (QStandardPaths::findExecutable("Xvfb").isEmpty())
        GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps installs it)";
    if (QStandardPaths::findExecutable("import").isEmpty())
        GTEST_SKIP() << "ImageMagick's import is not installed (scripts/install-deps installs it)";
    XServer x;
    ASSERT_TRUE(x.start()) << "Xvfb did not start";

    QProcess program;
    // Sends the program to the private server through xcb, and removes WAYLAND_DISPLAY so it
    // cannot reach a compositor of the session running the test.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", x.display());
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.remove("WAYLAND_DISPLAY");
    program.setProcessEnvironment(env);
    program.start(WELLOSKOP_EXECUTABLE, {});
    ASSERT_TRUE(program.waitForStarted());

    // Without a window manager the window stands at (128, 128) on a 1280 × 1024 screen.
    const QPoint origin(128, 128);
    // The temporary directory and the screenshot in it are removed when the test ends.
    QTemporaryDir dir;
    const QString file = dir.filePath("screen.png");
    QImage shot;
    // Up to 100 grabs, 100 ms apart plus the grab's own time, until the frame's grey appears at
    // screen (131, 168); if it never does, the last shot is checked below and fails there.
    for (int k = 0; k < 100; ++k) {
        shot = screenshot(x.display(), file);
        if (!shot.isNull() && shot.pixel(origin + QPoint(3, 40)) == qRgb(128, 128, 128)) break;
        QThread::msleep(100);
    }
    program.terminate();
    program.waitForFinished(3000);

    ASSERT_FALSE(shot.isNull());
    // The size Xvfb was given with -screen.
    EXPECT_EQ(shot.size(), QSize(1280, 1024));
    EXPECT_EQ(shot.pixel(origin + QPoint(3, 40)), qRgb(128, 128, 128)) << "the grey frame";
    EXPECT_EQ(shot.pixel(origin + QPoint(730, 100)), qRgb(0, 0, 0)) << "scheme 2's background";
    // Counts fuchsia in the window's area x 82..710, y 46..617, that is 629 × 572 = 359,788
    // pixels; asking for more than 1000 checks that the curve is there without pinning its exact
    // course.
    int partial_sum = 0;
    for (int y = 46; y <= 617; ++y)
        for (int x = 82; x <= 710; ++x)
            if (shot.pixel(origin + QPoint(x, y)) == qRgb(255, 0, 255)) ++partial_sum;
    EXPECT_GT(partial_sum, 1000) << "the partial sum in fuchsia";
    EXPECT_EQ(shot.pixel(origin + QPoint(800, 300)), qRgb(255, 255, 255))
        << "the white control panel";
}
