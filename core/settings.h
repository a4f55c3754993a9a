// SPDX-License-Identifier: GPL-3.0-or-later
// A program's state named by settings instead of clicks, as the exporter's options and the
// browser page give it.
#pragma once

#include "model/view_state.h"
#include "views/view_kind.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace core {

struct Settings {
    int function = 1; // display number 1..22
    int n = 5;        // upper index
    int halvings = 0; // of the interval, from one period
    bool arg_t = true;
    bool single = true; // the single harmonics drawn
    int scheme = 2;     // colour scheme 1..3
    model::SpectrumForm form = model::SpectrumForm::cos_sin;
};

// The start-up state with the settings applied as the window's commands would apply them.
model::ViewState state_of(const Settings& s);

// The words that name the views and the spectrum forms (the exporter's --view and --form).
extern const std::array<std::pair<std::string_view, views::ViewKind>, 5> view_words;
extern const std::array<std::pair<std::string_view, model::SpectrumForm>, 4> form_words;

// The value the word w names in words; none for any other word.
template <typename T, std::size_t N>
std::optional<T> word_value(const std::array<std::pair<std::string_view, T>, N>& words,
                            std::string_view w) {
    for (const auto& [word, value] : words)
        if (word == w) return value;
    return std::nullopt;
}

} // namespace core
