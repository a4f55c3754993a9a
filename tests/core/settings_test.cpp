// SPDX-License-Identifier: GPL-3.0-or-later
// A state named by settings is the state the window's commands reach; the words that name
// views and spectrum forms.
#include "core/program.h"
#include "core/settings.h"
#include "model/view_settings.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using core::Command;

// A settings value and the commands that reach the same view state from start-up.
struct Row {
    const char* name;
    model::ViewSettings settings;
    std::vector<Command> clicks; // from the start-up, reaching the same state
};

// The settings fields run as function, n, halvings, arg_t, einzel, scheme, form. The second row's
// five fewer_harmonics take n from the start-up's 5 to 0, and a step back from F1 wraps to F22.
const Row rows[] = {
    {"start-up", {}, {}},
    {"F3, n 7, a quarter, X, sum only, scheme 1, Re Im",
     {3, 7, 2, false, false, 1, model::SpectrumForm::re_im},
     {Command::next_function, Command::next_function, Command::more_harmonics,
      Command::more_harmonics, Command::halve_interval, Command::halve_interval,
      Command::argument_x, Command::partial_sum_only, Command::scheme_1, Command::spectrum_re_im}},
    {"F22, n 0, scheme 3, magnitude and phase",
     {22, 0, 0, true, true, 3, model::SpectrumForm::mag_phase},
     {Command::previous_function, Command::fewer_harmonics, Command::fewer_harmonics,
      Command::fewer_harmonics, Command::fewer_harmonics, Command::fewer_harmonics,
      Command::scheme_3, Command::spectrum_mag_phase}},
};

// The clicks run through core::run, and their state is compared with view_state_of for the
// settings.
TEST(Settings, NameTheStateTheCommandsReach) {
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        core::Program p = core::start_program();
        for (const Command c : row.clicks) core::run(p, c);
        model::ViewState expected = p.state;
        model::ViewState actual = model::view_state_of(row.settings);
        expected.dx = actual.dx = 0; // written by the preparation only
        EXPECT_EQ(actual, expected);
    }
}

// word_value looks a word up in one table only: "even_odd" is not a form word, so the form table
// gives nullopt.
TEST(Settings, WordsNameViewsAndForms) {
    EXPECT_EQ(core::word_value(core::view_words, "evenodd"), views::ViewKind::even_odd);
    EXPECT_EQ(core::word_value(core::view_words, "system"), views::ViewKind::system);
    EXPECT_EQ(core::word_value(core::form_words, "amp-phase"), model::SpectrumForm::amp_phase);
    EXPECT_EQ(core::word_value(core::form_words, "even_odd"), std::nullopt);
}

} // namespace
