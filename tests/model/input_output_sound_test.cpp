// SPDX-License-Identifier: GPL-3.0-or-later
// The input's partial sum, then the output's, on the input's scale: each sample against the
// sums evaluated afresh with the standard cosine and sine.
#include "model/input_output_sound.h"

#include "model/partial_sum_sound.h"
#include "model/prepared_function.h"
#include "model/run_time_errors.h"
#include "model/system_response.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// At 160 samples a period, each part holds 300 periods, and the sound is two parts: the input
// first, then the output, 96000 samples in all.
constexpr int part = 48000; // 1 s at 48 kHz

// S_n - a[0] at sample j of the 160 of a period.
long double sum_at(const model::CoefficientArray& a, const model::CoefficientArray& b, int n,
                   int j) {
    long double s = 0;
    for (int k = 1; k <= n; ++k) {
        // Sample j of 160 lies at angle 2πjk/160; for example, with k = 1, j = 40 gives x = π/2.
        const long double x = 2 * model::pi * k * j / 160;
        s += a[k] * std::cos(x) + b[k] * std::sin(x);
    }
    return s;
}

// Takes the largest absolute value over one period's 160 samples; starting from 0, a sum of no
// harmonics yields 0.
long double peak(const model::CoefficientArray& a, const model::CoefficientArray& b, int n) {
    long double m = 0;
    for (int j = 0; j < 160; ++j) m = std::max(m, std::fabs(sum_at(a, b, n, j)));
    return m;
}

} // namespace

TEST(InputOutputSound, InputThenOutputOnOneScale) {
    const struct {
        const char* name;
        int function;
        model::LinearSystem system;
        bool output_louder; // its peak takes the scale
    } rows[] = {
        {"F1 through the RC low-pass at 0.3 f1",
         1,
         {model::SystemKind::lowpass1, 0.3L, 0.707L},
         false},
        {"F1 through the band-pass at 3 f1", 1, {model::SystemKind::bandpass, 3, 10}, false},
        {"F7 through the LC low-pass in resonance", 7, {model::SystemKind::lowpass2, 3, 20}, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // Uses n = 5 throughout, so the sound and sum_at add the same harmonics.
        const prepared_function::Prepared f({.function = r.function, .n = 5});
        const model::SystemResponse out = model::system_response(r.system, f.d->a, f.d->b);
        const std::vector<std::int16_t> s =
            model::input_output_samples(f.d->a, f.d->b, out.a, out.b, 5);
        ASSERT_EQ(s.size(), 2u * part);
        const long double in_peak = peak(f.d->a, f.d->b, 5), out_peak = peak(out.a, out.b, 5);
        EXPECT_EQ(out_peak > in_peak, r.output_louder);
        // Both parts are divided by the larger peak, so the louder part reaches ±32767 while the
        // other keeps its relative quietness.
        const long double scale = std::max(in_peak, out_peak);
        for (int j : {0, 17, 80, 159}) {
            SCOPED_TRACE(j);
            // Periods 0 and 299 are the first and last of each part, so both ends of the second
            // must match the one-period sums.
            for (int period : {0, 299}) {
                const int at = period * 160 + j;
                // A tolerance of 0.51 covers rounding each sample to an integer (at most 0.5) plus
                // a small margin.
                EXPECT_LE(std::abs(s[at] - 32767 * sum_at(f.d->a, f.d->b, 5, j) / scale), 0.51L);
                // The output part begins at index part, with each sample at the same phase j as
                // the input's.
                EXPECT_LE(std::abs(s[part + at] - 32767 * sum_at(out.a, out.b, 5, j) / scale),
                          0.51L);
            }
        }
        // Where the input has the larger peak, its part is the partial sum's own sound.
        if (!r.output_louder) {
            const std::vector<std::int16_t> alone = model::partial_sum_samples(f.d->a, f.d->b, 5);
            EXPECT_TRUE(std::equal(s.begin(), s.begin() + part, alone.begin()));
        }
    }
}

TEST(InputOutputSound, SilenceAndTheRangeOfN) {
    const prepared_function::Prepared f({.function = 1});
    const model::SystemResponse out = model::system_response({}, f.d->a, f.d->b);
    // With n = 0 no harmonic is summed and a[0] is left out, so both parts are silent yet keep
    // their full length.
    const std::vector<std::int16_t> s =
        model::input_output_samples(f.d->a, f.d->b, out.a, out.b, 0);
    EXPECT_EQ(s.size(), 2u * part);
    EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](std::int16_t v) { return v == 0; }));
    // 31 and -1 lie just outside the accepted upper indices, and each throws RangeError.
    EXPECT_THROW(model::input_output_samples(f.d->a, f.d->b, out.a, out.b, 31), model::RangeError);
    EXPECT_THROW(model::input_output_samples(f.d->a, f.d->b, out.a, out.b, -1), model::RangeError);
}
