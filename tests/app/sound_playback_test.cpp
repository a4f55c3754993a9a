// The sound of F9 through the real audio path into the private sound server, recorded from
// the monitor of its default output with parec: the whole item is heard, at 300 Hz.
#include "app/qt_audio_output.h"
#include "app/sound.h"

#include "recording_dialogs.h"
#include "sound_server.h"
#include "tolerance.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using sound_server::rate;

// Where the sound is: from the first to the last sample above a quarter of the loudest.
struct Span {
    std::size_t first = 0, last = 0;
    bool found = false;
};

Span loud_span(const std::vector<std::int16_t>& s) {
    int loudest = 0;
    for (std::int16_t v : s) loudest = std::max(loudest, std::abs(int{v}));
    Span span;
    if (loudest < 1000) return span;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (std::abs(int{s[i]}) > loudest / 4) {
            if (!span.found) span.first = i;
            span.last = i;
            span.found = true;
        }
    return span;
}

// Power of frequency f in s[first..last] (Goertzel).
double power_at(const std::vector<std::int16_t>& s, const Span& span, double f) {
    const double w = 2 * std::cos(2 * 3.14159265358979323846 * f / rate);
    double s1 = 0, s2 = 0;
    for (std::size_t i = span.first; i <= span.last; ++i) {
        const double s0 = s[i] + w * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return s1 * s1 + s2 * s2 - w * s1 * s2;
}

} // namespace

TEST(SoundPlayback, F9IsHeardWholeWithItsFundamentalAt300Hz) {
    if (const auto why = sound_server::missing()) GTEST_SKIP() << why->toStdString();
    const sound_server::Exclusive alone;

    app::QtAudioOutput audio;
    ASSERT_TRUE(audio.has_device()) << "the sound server runs, but Qt sees no output device";

    sound_server::Recording recording;
    ASSERT_TRUE(recording.start()) << "parec records nothing";

    RecordingDialogs dialogs;
    app::wav_file_click(9, dialogs, audio);
    EXPECT_TRUE(dialogs.shown.empty());

    // Go on recording until the sound has ended half a second ago.
    const std::size_t half_second = rate / 2;
    const QDeadlineTimer deadline(10000);
    std::vector<std::int16_t> s;
    for (;;) {
        s = recording.after(50);
        const Span span = loud_span(s);
        if (span.found && s.size() - span.last > half_second) break;
        ASSERT_FALSE(deadline.hasExpired())
            << "the sound did not end in time; recorded " << s.size() / double(rate) << " s";
    }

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
