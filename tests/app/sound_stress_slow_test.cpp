// SPDX-License-Identifier: GPL-3.0-or-later
// The sound button pressed as fast as a script can, through the real audio output into the
// private sound server: the program lives on, and the last press is still heard.
#include "app/main_window.h"
#include "app/qt_audio_output.h"
#include "app/sound.h"

#include "recording_dialogs.h"
#include "sound_server.h"
#include "window_commands.h"

#include <QAbstractButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {

// After the presses: a last one is played and heard, so the output still works.
void expect_last_press_heard(app::QtAudioOutput& audio) {
    sound_server::Recording recording;
    ASSERT_TRUE(recording.start()) << "parec records nothing";
    const std::size_t from = recording.after(0).size();
    RecordingDialogs dialogs;
    app::play_sound({.fktnr = 9}, dialogs, audio);
    const QDeadlineTimer deadline(10000);
    while (!sound_server::heard(recording.after(50), from))
        ASSERT_FALSE(deadline.hasExpired()) << "the press after the others was not heard";
}

} // namespace

TEST(SoundStress, FiftyPressesTwentyMillisecondsApart) {
    if (const auto why = sound_server::missing()) GTEST_SKIP() << why->toStdString();
    const sound_server::Exclusive alone;
    app::QtAudioOutput audio;
    RecordingDialogs dialogs;
    // The crash this guards against came in about one run of three: five runs in a row.
    for (int run = 0; run < 5; ++run)
        for (int k = 0; k < 50; ++k) {
            app::play_sound({.fktnr = k % 22 + 1}, dialogs, audio); // both sample rates in turn
            QTest::qWait(20);
        }
    EXPECT_TRUE(dialogs.shown.empty());
    expect_last_press_heard(audio);
}

// Random commands through the real window, the sound button among them about every seventh.
TEST(SoundStress, TwoThousandRandomCommandsWithTheSoundButton) {
    if (const auto why = sound_server::missing()) GTEST_SKIP() << why->toStdString();
    const sound_server::Exclusive alone;
    RecordingDialogs dialogs;
    app::QtAudioOutput audio;
    app::MainWindow w(dialogs, audio, [] { return app::ScreenFacts{1280, 1024, 96}; });
    std::vector<UserCommand> buttons;
    std::vector<double> weight;
    for (const UserCommand& c : user_commands())
        if (c.input == UserCommand::Input::button && c.command != core::Command::snapshot &&
            c.command != core::Command::quit) {
            buttons.push_back(c);
            weight.push_back(c.command == core::Command::play_function ? 14 : 6);
        }
    std::mt19937 random(20261217);
    std::discrete_distribution<std::size_t> pick(weight.begin(), weight.end());
    for (int k = 0; k < 2000; ++k) {
        buttons[pick(random)].give(w);
        if (k % 4 == 0) QTest::qWait(1); // now and then the audio thread's answers come in
        ASSERT_TRUE(dialogs.shown.empty()) << k << ' ' << dialogs.shown[0].text.toStdString();
    }
    expect_last_press_heard(audio);
}
