// SPDX-License-Identifier: GPL-3.0-or-later
// The window and the sound button while the private sound server hangs (SIGSTOP) or dies and
// comes back: the window goes on answering, and after a restart the next press is heard.
#include "app/main_window.h"
#include "app/qt_audio_output.h"
#include "app/sound.h"

#include "recording_dialogs.h"
#include "sound_server.h"

#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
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

TEST(SoundServerFault, KilledAndRestartedServerIsHeardAgain) {
    if (const auto why = sound_server::missing()) GTEST_SKIP() << why->toStdString();
    const sound_server::Exclusive alone;
    RecordingDialogs dialogs;
    app::QtAudioOutput audio;
    app::wav_file_click(9, dialogs, audio);
    QTest::qWait(300);

    const pid_t server = sound_server::pid();
    ASSERT_GT(server, 0);
    ::kill(server, SIGKILL);
    for (int k = 0; k < 100 && sound_server::pactl_answers(); ++k) QTest::qWait(50);
    // A dead server not yet reaped would count as running by its pid file.
    QFile::remove(QString::fromLocal8Bit(std::getenv("PULSE_RUNTIME_PATH")) + "/pid");
    app::wav_file_click(9, dialogs, audio); // into no server at all
    QTest::qWait(500);
    ASSERT_TRUE(sound_server::restart());

    // Qt's sound engine looks for the server again a few seconds after losing it; until then
    // a press may go unheard, so the presses are repeated until one is heard.
    sound_server::Recording recording;
    ASSERT_TRUE(recording.start()) << "parec records nothing";
    const QDeadlineTimer deadline(20000);
    bool was_heard = false;
    while (!was_heard && !deadline.hasExpired()) {
        const std::size_t from = recording.after(0).size();
        app::wav_file_click(9, dialogs, audio);
        was_heard = sound_server::heard(recording.after(1000), from);
    }
    EXPECT_TRUE(was_heard) << "no press was heard within 20 s of the restart";
    EXPECT_TRUE(dialogs.shown.empty());
}
