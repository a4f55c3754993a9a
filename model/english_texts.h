// SPDX-License-Identifier: GPL-3.0-or-later
// The program's German texts beside their English ones, and the look-up that turns one
// into the other.
#pragma once

#include "model/language.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace model {

// One row of the table. "{}" in a German text stands for a piece that is a number, a
// function's name (F9, FE) or a text with a row of its own; the English text takes the
// pieces, translated, in the same order.
struct TextPair {
    std::string_view german, english;
};

// Every row, in the order the table lists them.
std::span<const TextPair> english_text_rows();

// The English of a German text the program produces; none where the table lacks it.
// A text made only of numbers (or one function name) is the same in both languages.
std::optional<std::string> english_of(std::string_view german);

// The text in language l: the German text as it is, or its English (the German text
// where the table lacks it).
std::string in_language(Language l, std::string_view german);

} // namespace model
