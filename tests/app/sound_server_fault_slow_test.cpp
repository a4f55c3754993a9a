// SPDX-License-Identifier: GPL-3.0-or-later
// The window and the sound button while the private sound server hangs (SIGSTOP) or dies and
// comes back: the window goes on answering, after a restart the next press is heard, and
// the program ends at once and cleanly however the server hangs.
#include "app/main_window.h"
#include "app/qt_audio_output.h"
#include "app/sound.h"

#include "recording_dialogs.h"
#include "sound_server.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string_view>
#include <thread>

namespace {

// Stops the server for at most `longest`; it goes on again when this object goes, or when
// that time is up even if the window hangs, so a hanging window fails the test, not CI.
class StoppedServer {
  public:
    StoppedServer(pid_t pid, std::chrono::milliseconds longest) : pid_(pid) {
        ::kill(pid_, SIGSTOP);
        watchdog_ = std::thread([this, longest] {
            std::unique_lock lock(mutex_);
            done_.wait_for(lock, longest, [this] { return over_; });
            ::kill(pid_, SIGCONT);
        });
    }
    ~StoppedServer() {
        {
            const std::lock_guard lock(mutex_);
            over_ = true;
        }
        done_.notify_one();
        watchdog_.join();
    }

  private:
    pid_t pid_;
    std::mutex mutex_;
    std::condition_variable done_;
    bool over_ = false;
    std::thread watchdog_;
};

// The command of the sound button, then a redraw: how long the window is busy with both.
std::chrono::milliseconds press_and_redraw(app::MainWindow& w) {
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(w.control("Bwav"), Qt::LeftButton);
    QTest::mouseClick(w.control("Bfkt"), Qt::LeftButton);
    QCoreApplication::processEvents();
    return std::chrono::milliseconds(clock.elapsed());
}

// The moment at which the server is stopped in the program's life, for QuitChild.
constexpr std::string_view quit_row_variable = "WELLOSKOP_QUIT_STOPPED";
constexpr std::string_view stopped_before_start = "before the start";
constexpr std::string_view stopped_while_playing = "while a sound plays";

} // namespace

// A hanging server would hold the window for as long as it hangs (here up to 8 s); the bound
// of one second stays far from that and far above a redraw on a loaded machine.
TEST(SoundServerFault, StoppedServerDoesNotHoldUpTheWindow) {
    if (const auto why = sound_server::missing()) GTEST_SKIP() << why->toStdString();
    const sound_server::Exclusive alone;
    RecordingDialogs dialogs;
    app::QtAudioOutput audio;
    app::MainWindow w(dialogs, audio, [] { return app::ScreenFacts{1280, 1024, 96}; });
    press_and_redraw(w); // the server is known and a sound plays

    const pid_t server = sound_server::pid();
    ASSERT_GT(server, 0);
    {
        const StoppedServer stopped(server, std::chrono::seconds(8));
        for (int k = 0; k < 5; ++k) {
            EXPECT_LT(press_and_redraw(w).count(), 1000) << "press " << k;
            QTest::qWait(200);
        }
    }
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(sound_server::pactl_answers());
}

// The server killed while it plays, or killed while it was stopped and a press waited for it;
// then started again: the next press is heard. Qt's sound engine finds the new server a few
// seconds after losing the old one, so the sound may start that much later.
TEST(SoundServerFault, KilledAndRestartedServerIsHeardAgain) {
    if (const auto why = sound_server::missing()) GTEST_SKIP() << why->toStdString();
    const sound_server::Exclusive alone;
    for (const bool stopped_first : {false, true}) {
        SCOPED_TRACE(stopped_first ? "killed while stopped" : "killed while playing");
        RecordingDialogs dialogs;
        app::QtAudioOutput audio;
        app::play_sound({.fktnr = 9}, dialogs, audio);
        QTest::qWait(300);

        const pid_t server = sound_server::pid();
        ASSERT_GT(server, 0);
        if (stopped_first) {
            ::kill(server, SIGSTOP);
            app::play_sound({.fktnr = 9}, dialogs, audio); // into a server that does not answer
            QTest::qWait(500);
        }
        ::kill(server, SIGKILL);
        for (int k = 0; k < 100 && sound_server::pactl_answers(); ++k) QTest::qWait(50);
        // A dead server not yet reaped would count as running by its pid file.
        QFile::remove(QString::fromLocal8Bit(std::getenv("PULSE_RUNTIME_PATH")) + "/pid");
        app::play_sound({.fktnr = 9}, dialogs, audio); // into no server at all
        QTest::qWait(500);
        ASSERT_TRUE(sound_server::restart());

        sound_server::Recording recording;
        ASSERT_TRUE(recording.start()) << "parec records nothing";
        const std::size_t from = recording.after(0).size();
        app::play_sound({.fktnr = 9}, dialogs, audio);
        const QDeadlineTimer deadline(8000);
        bool was_heard = false;
        while (!was_heard && !deadline.hasExpired())
            was_heard = sound_server::heard(recording.after(100), from);
        EXPECT_TRUE(was_heard) << "the press after the restart was not heard within 8 s";
        EXPECT_TRUE(dialogs.shown.empty());
    }
}

// Not a test of its own: the program's life that QuitWithAStoppedServerEndsAtOnce runs in a
// process of its own, the server stopped as the row says; it ends as main() ends.
TEST(SoundServerFault, QuitChild) {
    const char* row = std::getenv(quit_row_variable.data());
    if (!row) GTEST_SKIP() << "run by QuitWithAStoppedServerEndsAtOnce";
    const pid_t server = sound_server::pid();
    ASSERT_GT(server, 0);
    if (row == stopped_before_start) ::kill(server, SIGSTOP);
    RecordingDialogs dialogs;
    app::QtAudioOutput audio;
    app::MainWindow w(dialogs, audio, [] { return app::ScreenFacts{1280, 1024, 96}; });
    QTest::mouseClick(w.control("Bwav"), Qt::LeftButton);
    QTest::qWait(300);
    if (row == stopped_while_playing) ::kill(server, SIGSTOP);
    QTest::mouseClick(w.control("Bwav"), Qt::LeftButton);
    QTest::qWait(300);
    QTest::mouseClick(w.control("Bende"), Qt::LeftButton);
    std::puts("closed");
    std::fflush(stdout);
    EXPECT_EQ(audio.end_program(0), 0);
}

// The exit used to abort in Qt's sound engine (exit 134), or to wait some 26 s for it.
TEST(SoundServerFault, QuitWithAStoppedServerEndsAtOnce) {
    if (const auto why = sound_server::missing()) GTEST_SKIP() << why->toStdString();
    const sound_server::Exclusive alone;
    const pid_t server = sound_server::pid();
    ASSERT_GT(server, 0);
    for (const std::string_view row : {stopped_while_playing, stopped_before_start}) {
        SCOPED_TRACE(row);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromUtf8(quit_row_variable), QString::fromUtf8(row));
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QCoreApplication::applicationFilePath(),
                      {"--gtest_filter=SoundServerFault.QuitChild"});
        QElapsedTimer since_closed;
        const QDeadlineTimer deadline(20000);
        while (!program.readAllStandardOutput().contains("closed") && !deadline.hasExpired() &&
               program.state() != QProcess::NotRunning)
            program.waitForReadyRead(20);
        since_closed.start();
        const bool ended = program.waitForFinished(30000);
        const qint64 exit_ms = since_closed.elapsed();
        ::kill(server, SIGCONT);
        ASSERT_TRUE(ended) << "still running 30 s after its window closed";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
        // Half a second of waiting for the audio thread, and the process's end.
        EXPECT_LT(exit_ms, 1000);
    }
    EXPECT_TRUE(sound_server::pactl_answers());
}
