// SPDX-License-Identifier: GPL-3.0-or-later
// The sound of F9 through the real audio path into the private sound server, recorded from
// the monitor of its default output with parec: the whole item is heard, at 300 Hz.
#include "app/qt_audio_output.h"
#include "app/sound.h"

#include "recording_dialogs.h"
#include "sound_server.h"
#include "tolerance.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace sound_server;

TEST(SoundPlayback, F9IsHeardWholeWithItsFundamentalAt300Hz) {
    if (const auto why = sound_server::missing()) GTEST_SKIP() << why->toStdString();
    const sound_server::Exclusive alone;

    app::QtAudioOutput audio;
    ASSERT_TRUE(audio.has_device()) << "the sound server runs, but Qt sees no output device";

    sound_server::Recording recording;
    ASSERT_TRUE(recording.start()) << "parec records nothing";

    RecordingDialogs dialogs;
    app::play_sound({.fktnr = 9}, dialogs, audio);
    EXPECT_TRUE(dialogs.shown.empty());

    const std::vector<std::int16_t> s = recording.until_quiet();
    ASSERT_FALSE(s.empty()) << "the sound did not end within 10 s";

    const Span span = loud_span(s);
    ASSERT_TRUE(span.found);
    // 24000 samples of the square wave at 12000 Hz, then one silent sample.
    const double seconds = double(span.last - span.first + 1) / rate;
    EXPECT_TRUE(near(seconds, 2.0, 0.005)) << "sound heard for " << seconds << " s";

    // The strongest line between 50 Hz and 3 kHz is the fundamental.
    double strongest = 0, at = 0;
    for (double f = 50; f <= 3000; f += 10) {
        const double p = power_at(s, span, f);
        if (p > strongest) strongest = p, at = f;
    }
    EXPECT_EQ(at, 300);
    EXPECT_GT(power_at(s, span, 300), 100 * power_at(s, span, 600)); // no even harmonics
}
