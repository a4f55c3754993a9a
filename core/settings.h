// SPDX-License-Identifier: GPL-3.0-or-later
// The words that name views and spectrum forms, as the exporter's options and the browser page
// give them.
#pragma once

#include "model/view_state.h"
#include "views/view_kind.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace core {

// The words that name the views and the spectrum forms (the exporter's --view and --form).
extern const std::array<std::pair<std::string_view, views::ViewKind>, 8> view_words;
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
