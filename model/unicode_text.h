// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 text from outside (a name, a file name): its code points, the ones that could break a
// one-line message or turn its writing direction, and the text with those escaped.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace model {

// One code point of a text: its value and its length in bytes (0: no valid UTF-8 there: a
// broken sequence, an overlong form, a surrogate, beyond U+10FFFF).
struct CodePoint {
    char32_t value = 0;
    std::size_t length = 0;
};

CodePoint decoded(std::string_view text, std::size_t i);

// C0 and C1 controls, DEL, the marks, embeddings, overrides and isolates of the writing
// direction, the line and paragraph separators.
bool unsafe_in_line(char32_t c);

// The text with each backslash doubled, "\n", "\r", "\t" for those, any other unsafe code
// point as "\x9b" (below U+0100) or "\u202e", and each byte that is no valid UTF-8 as "\xff",
// so that it stays on its line, reads in its own direction and drives no terminal.
std::string escaped_line(std::string_view text);

} // namespace model
