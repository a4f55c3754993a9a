// SPDX-License-Identifier: GPL-3.0-or-later
// The real program in a real X server: start it, take a screenshot, look at a few pixels;
// and started without a display it can reach.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <map>

namespace {

// A private X server on the first free display number from 150 on.
class XServer {
  public:
    bool start() {
        for (int n = 150; n < 200; ++n) {
            if (QFile::exists(QString("/tmp/.X11-unix/X%1").arg(n)) ||
                QFile::exists(QString("/tmp/.X%1-lock").arg(n)))
                continue;
            display_ = QString(":%1").arg(n);
            process_.start("Xvfb", {display_, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
            for (int k = 0; k < 100; ++k) {
                // Two tests may start a server on the same number at once: the display is
                // ours only where the lock file names our server.
                if (QFile::exists(QString("/tmp/.X11-unix/X%1").arg(n)) && owns(n)) return true;
                if (process_.state() == QProcess::NotRunning) break;
                QThread::msleep(50);
            }
            process_.kill();
            process_.waitForFinished();
        }
        return false;
    }
    ~XServer() {
        process_.terminate();
        process_.waitForFinished(3000);
    }
    QString display() const { return display_; }

  private:
    bool owns(int n) const {
        QFile lock(QString("/tmp/.X%1-lock").arg(n));
        return lock.open(QIODevice::ReadOnly) &&
               lock.readAll().trimmed().toLongLong() == process_.processId();
    }

    QProcess process_;
    QString display_;
};

QImage screenshot(const QString& display, const QString& file) {
    QProcess grab;
    grab.start("import", {"-display", display, "-window", "root", file});
    grab.waitForFinished(10000);
    return QImage(file);
}

// Without a window manager the window stands at (128, 128) on a 1280 × 1024 screen.
const QPoint origin(128, 128);

// The screen once the program, started with `env`, has drawn its first picture (or after
// ten seconds of waiting for it).
QImage first_picture(const QProcessEnvironment& env, const QString& display) {
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(WELLOSKOP_EXECUTABLE, {});
    if (!program.waitForStarted()) return {};
    QTemporaryDir dir;
    const QString file = dir.filePath("screen.png");
    QImage shot;
    for (int k = 0; k < 100; ++k) {
        shot = screenshot(display, file);
        if (!shot.isNull() && shot.pixel(origin + QPoint(3, 40)) == qRgb(128, 128, 128)) break;
        QThread::msleep(100);
    }
    program.terminate();
    program.waitForFinished(3000);
    return shot;
}

// The test's environment, with the sound server the tests were given. Without one the program
// is sent to a server that does not exist, so that it neither reaches the user's own nor
// starts one that outlives the test.
QProcessEnvironment program_environment() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains("PULSE_SERVER"))
        env.insert("PULSE_SERVER", "unix:/nonexistent/welloskop-tests-have-no-sound-server");
    return env;
}

bool tools_missing() {
    return QStandardPaths::findExecutable("Xvfb").isEmpty() ||
           QStandardPaths::findExecutable("import").isEmpty();
}

// An X display number with no server behind it.
QString display_without_server() {
    int n = 77;
    while (QFile::exists(QString("/tmp/.X11-unix/X%1").arg(n))) ++n;
    return QString(":%1").arg(n);
}

} // namespace

TEST(EndToEnd, TheWindowShowsTheFirstPicture) {
    if (tools_missing())
        GTEST_SKIP()
            << "Xvfb or ImageMagick's import is missing (scripts/install-deps installs them)";
    XServer x;
    ASSERT_TRUE(x.start()) << "Xvfb did not start";

    QProcessEnvironment env = program_environment();
    env.insert("DISPLAY", x.display());
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.remove("WAYLAND_DISPLAY");
    const QImage shot = first_picture(env, x.display());

    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.size(), QSize(1280, 1024));
    EXPECT_EQ(shot.pixel(origin + QPoint(3, 40)), qRgb(128, 128, 128)) << "the grey frame";
    EXPECT_EQ(shot.pixel(origin + QPoint(730, 100)), qRgb(0, 0, 0)) << "scheme 2's background";
    int partial_sum = 0;
    for (int y = 46; y <= 617; ++y)
        for (int x = 82; x <= 710; ++x)
            if (shot.pixel(origin + QPoint(x, y)) == qRgb(255, 0, 255)) ++partial_sum;
    EXPECT_GT(partial_sum, 1000) << "the partial sum in fuchsia";
    EXPECT_EQ(shot.pixel(origin + QPoint(800, 300)), qRgb(255, 255, 255))
        << "the white control panel";
}

// Where Wayland is offered but cannot be used, the window comes up on X11.
TEST(EndToEnd, FallsBackFromWaylandToX11) {
    if (tools_missing())
        GTEST_SKIP()
            << "Xvfb or ImageMagick's import is missing (scripts/install-deps installs them)";
    XServer x;
    ASSERT_TRUE(x.start()) << "Xvfb did not start";
    QProcessEnvironment env = program_environment();
    env.insert("DISPLAY", x.display());
    env.insert("WAYLAND_DISPLAY", "welloskop-no-such-compositor");
    env.insert("XDG_SESSION_TYPE", "wayland");
    env.remove("QT_QPA_PLATFORM");
    const QImage shot = first_picture(env, x.display());
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.pixel(origin + QPoint(3, 40)), qRgb(128, 128, 128)) << "the grey frame";
}

// Without a display that answers, one line in German and English says what is missing.
TEST(EndToEnd, UnreachableDisplaySaysWhatIsMissing) {
    const QString no_x = display_without_server();
    struct Case {
        std::map<QString, QString> set;
        const char* named; // the missing thing the line must name
    };
    const Case cases[] = {
        {{{"DISPLAY", no_x}}, "DISPLAY=:"},
        {{{"DISPLAY", no_x}, {"QT_QPA_PLATFORM", "xcb"}}, "DISPLAY=:"},
        {{{"WAYLAND_DISPLAY", "welloskop-no-such-compositor"}}, "Wayland"},
        {{{"WAYLAND_DISPLAY", "welloskop-no-such-compositor"}, {"DISPLAY", no_x}}, "DISPLAY=:"},
        {{}, "DISPLAY is not set"},
    };
    for (const Case& c : cases) {
        QProcessEnvironment env = program_environment();
        for (const char* name :
             {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
            env.remove(name);
        for (const auto& [name, value] : c.set) env.insert(name, value);
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(WELLOSKOP_EXECUTABLE, {});
        ASSERT_TRUE(program.waitForFinished(10000)) << c.named;
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << c.named;
        EXPECT_EQ(program.exitCode(), 1) << c.named;
        const QString error = QString::fromUtf8(program.readAllStandardError());
        EXPECT_EQ(error.count('\n'), 1) << error.toStdString();
        EXPECT_TRUE(error.contains("keine Anzeige erreichbar") &&
                    error.contains("no display reachable") && error.contains(c.named))
            << error.toStdString();
    }
}
