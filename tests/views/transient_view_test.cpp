// SPDX-License-Identifier: GPL-3.0-or-later
// The switch-on view read back from its display list: the output from rest where its samples
// put it, starting on the zero line; the steady state beside it; the periods numbered; the
// decay time marked; a count of periods outside 1..100 refused.
#include "views/transient_view.h"

#include "model/bode.h"
#include "model/prepared_function.h"
#include "model/run_time_errors.h"
#include "picture_queries.h"
#include "views/picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

using namespace views;
using model::LinearSystem;
using model::SystemKind;
using picture_queries::find_text;

namespace {

// "F3"; built in steps, as GCC 12 warns falsely of "F" + std::to_string(nr) at -O2.
std::string name_of(int nr) {
    std::string name = "F";
    name += std::to_string(nr);
    return name;
}

// The plot box in pixels: columns 82 to 710 (628 wide) and rows 84 to 560, where a larger value
// sits higher, so the lowest value lands on row 560.
constexpr int left = 82, right = 710, top = 84, bottom = 560;

// Prepared supplies the coefficients d and the view state s; the constructor samples the switch-on
// over the given number of periods and draws them into p at once.
struct Drawn : prepared_function::Prepared {
    model::SwitchOnSamples samples;
    Picture p;
    Drawn(int nr, int n, LinearSystem system, int periods)
        : Prepared({.function = nr, .n = n}),
          samples(model::switch_on_samples(model::SwitchOn(system, d->a, d->b, n), periods)) {
        draw_transient(samples, system, name_of(nr), s, p);
    }
    // Segments of one pen width and colour, kept in drawing order so front and back are the
    // curve's first and last steps.
    std::vector<Op> lines(int width, Colour c) const {
        std::vector<Op> out;
        for (const Op& op : p.ops())
            if (op.kind == Op::Kind::line && op.pen.width == width && op.pen.colour == c)
                out.push_back(op);
        return out;
    }
};

} // namespace

TEST(TransientView, OutputFromRestAndSteadyState) {
    const LinearSystem system{SystemKind::lowpass1, 0.3L, 0.707L};
    const Drawn v(2, 9, system, 5);
    // Both bounds start at 0 so the scale always includes the zero line, and both curves share
    // that one scale.
    long double low = 0, high = 0;
    for (const auto* curve : {&v.samples.steady, &v.samples.output})
        for (long double y : *curve) {
            low = std::min(low, y);
            high = std::max(high, y);
        }
    // Maps a value to its row, for example low gives 560, high gives 84, and the midway value
    // gives 560 − 238 = 322.
    const auto row = [&](long double y) {
        return bottom - static_cast<int>(std::nearbyint((y - low) / (high - low) * (bottom - top)));
    };
    const std::vector<Op> output = v.lines(2, v.s.farbe[5]);
    const std::vector<Op> steady = v.lines(1, v.s.farbe[4]);
    ASSERT_GT(output.size(), 300U);
    ASSERT_GT(steady.size(), 300U);
    // From rest: the output starts on the zero line, the steady state at its own value.
    EXPECT_EQ(output.front().x1, left);
    EXPECT_EQ(output.front().y1, row(0));
    EXPECT_EQ(steady.front().y1, row(v.samples.steady.front()));
    // Without this the two starts could share a row and the checks above would not tell output
    // from steady state apart.
    EXPECT_NE(row(v.samples.steady.front()), row(0));
    EXPECT_EQ(output.back().x2, right);
    EXPECT_EQ(output.back().y2, row(v.samples.output.back()));
    // Each end of a thick segment is a sample's point.
    for (const Op& op : output) {
        // The sample index this column stands for; 5 is the period count passed at construction.
        // Rounding of columns can shift it, so the nearest rows within three samples either side
        // are searched.
        const int i = (op.x2 - left) * 5 * model::switch_on_samples_per_period / (right - left);
        const auto near_row = [&](int k) { return std::abs(row(v.samples.output[k]) - op.y2); };
        int best = 1 << 30;
        // The window is clamped to the sample range at both ends.
        for (int k = std::max(0, i - 3); k <= std::min<int>(v.samples.output.size() - 1, i + 3);
             ++k)
            best = std::min(best, near_row(k));
        EXPECT_EQ(best, 0);
    }
}

TEST(TransientView, PeriodsNumberedAndDecayTimeMarked) {
    struct Row {
        const char* name;
        LinearSystem system;
        int periods;
        std::vector<std::string> numbers;
        const char* remark;
    };
    const Row rows[] = {
        {"RC low-pass, 5 periods",
         {SystemKind::lowpass1, 0.3L, 0.707L},
         5,
         {"0", "1", "2", "3", "4", "5"},
         "ZEITKONSTANTE  τ = RC = 1 / ( 2π fg ) = 1.7684 ms = 0.5305 T"},
        {"band-pass, 100 periods",
         {SystemKind::bandpass, 1, 20},
         100,
         {"0", "10", "50", "100"},
         "ABKLINGZEIT DER EIGENSCHWINGUNG  2Q / ω0 = 21.2207 ms = 6.3662 T"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Drawn v(3, 5, row.system, row.periods);
        for (const std::string& n : row.numbers) EXPECT_NE(find_text(v.p, n), nullptr) << n;
        EXPECT_NE(find_text(v.p, row.remark), nullptr);
        const long double tau = model::decay_time_periods(row.system);
        // The marker's column, for example the RC row's τ of about 0.5305 T over 5 periods gives
        // 82 + round(66.63) = 149.
        const int x = left + static_cast<int>(std::nearbyint(tau / row.periods * (right - left)));
        EXPECT_TRUE(picture_queries::has_line(v.p, x, bottom, x, top));
    }
    // Over 100 periods only some periods are labelled, so no text reads "5".
    EXPECT_EQ(find_text(Drawn(3, 5, {SystemKind::bandpass, 1, 20}, 100).p, "5"), nullptr);
}

TEST(TransientView, RefusesSamplesOfAnotherCount) {
    prepared_function::Prepared f({.function = 3});
    const LinearSystem system{};
    model::SwitchOnSamples samples =
        model::switch_on_samples(model::SwitchOn(system, f.d->a, f.d->b, 5), 2);
    // The samples still hold two periods' worth, so claiming three makes the count disagree and
    // drawing must throw.
    samples.periods = 3;
    Picture p;
    EXPECT_THROW(draw_transient(samples, system, "F3", f.s, p), model::RangeError);
}
