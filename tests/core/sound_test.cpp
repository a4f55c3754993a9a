// SPDX-License-Identifier: GPL-3.0-or-later
// From a sound request to what every front end plays: the function's item, FE's samples or
// the partial sum's.
#include "core/sound.h"

#include "model/catalogue.h"
#include "model/own_sound_samples.h"
#include "model/partial_sum_sound.h"
#include "model/run_time_errors.h"

#include <gtest/gtest.h>

using core::SoundRequest;
using Kind = core::SoundRequest::Kind;

// A catalogue function plays the item of its own number, except F22, which plays item 1; no
// samples are made.
TEST(Sound, EachFunctionPlaysItsItemAndF22PlaysItemOne) {
    struct Row {
        int fktnr, item;
    };
    for (const Row row : {Row{1, 1}, Row{9, 9}, Row{21, 21}, Row{22, 1}}) {
        SCOPED_TRACE(row.fktnr);
        const core::Sound s = core::sound_of({.fktnr = row.fktnr});
        EXPECT_EQ(s.item, row.item);
        EXPECT_TRUE(s.samples.empty());
    }
}

// FE and the partial sum have no item: their samples are made from the request, at each one's
// rate.
TEST(Sound, FeAndThePartialSumAreMadeNow) {
    const model::OwnFunction triangle{"", {{0.25L, 1}, {0.75L, -1}}};
    const core::Sound own = core::sound_of({.kind = Kind::own_function, .own = triangle});
    EXPECT_EQ(own.item, std::nullopt);
    EXPECT_EQ(own.samples, model::own_sound_samples(triangle));
    EXPECT_EQ(own.rate, model::own_sound_rate);

    // Zero-initialised first, then filled with the coefficients of F9.
    model::CoefficientArray a{}, b{};
    model::fill_coefficients(model::fkt_typ(9), a, b);
    const core::Sound sum =
        core::sound_of({.kind = Kind::partial_sum, .a = a, .b = b, .summind = 7});
    EXPECT_EQ(sum.item, std::nullopt);
    EXPECT_EQ(sum.samples, model::partial_sum_samples(a, b, 7));
    EXPECT_EQ(sum.rate, model::partial_sound_rate);
    // A summind of 31, one past the 30 harmonics, throws RangeError.
    EXPECT_THROW(core::sound_of({.kind = Kind::partial_sum, .a = a, .b = b, .summind = 31}),
                 model::RangeError);
}
