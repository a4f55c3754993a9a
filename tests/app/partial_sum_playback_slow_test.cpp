// SPDX-License-Identifier: GPL-3.0-or-later
// The partial sum as sound through the real audio path into the sound server, recorded from
// the monitor of the default output: after a burst of presses, each replacing the last, one
// press is heard whole, with lines at 300·k Hz for k ≤ n in the ratio of the amplitudes and
// nothing above n. Needs a PulseAudio server (.ci/start-sound-server starts one).
#include "app/qt_audio_output.h"
#include "app/sound.h"
#include "model/catalogue.h"
#include "model/coefficients.h"

#include "recording_dialogs.h"
#include "sound_server.h"
#include "tolerance.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <cmath>

using namespace sound_server;
using Kind = core::SoundRequest::Kind;

TEST(PartialSumPlayback, SawtoothUpToFiveIsHeardWholeWithItsFiveLines) {
    if (const auto why = missing()) GTEST_SKIP() << why->toStdString();
    const Exclusive alone;
    app::QtAudioOutput audio;
    ASSERT_TRUE(audio.has_device()) << "the sound server runs, but Qt sees no output device";

    // F1, the sawtooth: every harmonic, A[k] = 2/(πk).
    model::CoefficientArray a, b;
    model::fill_coefficients(model::fkt_typ(1), a, b);
    constexpr int n = 5;
    RecordingDialogs dialogs;

    // As fast as a key repeats and faster: every press starts anew, none may break the output.
    for (int press = 0; press < 40; ++press) {
        app::play_sound({.kind = Kind::partial_sum, .a = a, .b = b, .summind = press % 31}, dialogs,
                        audio);
        if (press % 4 == 0) QCoreApplication::processEvents();
    }
    QTest::qWait(2500); // until the last of the burst has ended

    Recording recording;
    ASSERT_TRUE(recording.start()) << "parec records nothing";
    app::play_sound({.kind = Kind::partial_sum, .a = a, .b = b, .summind = n}, dialogs, audio);
    const std::vector<std::int16_t> s = recording.until_quiet();
    ASSERT_FALSE(s.empty()) << "the sound did not end within 10 s";
    EXPECT_TRUE(dialogs.shown.empty());

    const Span span = loud_span(s);
    ASSERT_TRUE(span.found);
    const double seconds = double(span.last - span.first + 1) / rate;
    EXPECT_TRUE(near(seconds, 2.0, 0.005)) << "sound heard for " << seconds << " s";

    const double fundamental = power_at(s, span, 300);
    const double a1 = std::hypot(static_cast<double>(a[1]), static_cast<double>(b[1]));
    for (int k = 2; k <= n; ++k) {
        const double ak = std::hypot(static_cast<double>(a[k]), static_cast<double>(b[k]));
        const double ratio = std::sqrt(power_at(s, span, 300.0 * k) / fundamental);
        EXPECT_TRUE(near(ratio, ak / a1, 0.02 * ak / a1)) << "line at " << 300 * k << " Hz";
    }
    for (int k = n + 1; k <= 30; ++k)
        EXPECT_LT(power_at(s, span, 300.0 * k), 1E-6 * fundamental)
            << "line at " << 300 * k << " Hz above n, not 60 dB below the fundamental";
}
