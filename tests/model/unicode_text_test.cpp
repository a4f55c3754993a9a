// SPDX-License-Identifier: GPL-3.0-or-later
// Text from outside in a one-line message: every code point that could break the line, turn
// its direction or drive a terminal is escaped; everything else stays as it is.
#include "model/unicode_text.h"

#include <gtest/gtest.h>

#include <string>

using namespace model;

TEST(UnicodeText, EscapesWhatCouldBreakTheLineOrTurnIt) {
    struct Case {
        const char* name;
        std::string text, escaped;
    };
    const Case cases[] = {
        {"plain", "f.wsk", "f.wsk"},
        {"letters of other scripts", "Sägezahn \u6CE2 \U0001F600", "Sägezahn \u6CE2 \U0001F600"},
        {"backslash", "a\\b", "a\\\\b"},
        {"line end, return, tab", "a\nb\rc\td", "a\\nb\\rc\\td"},
        {"escape (C0)", "\x1B[2J", "\\x1b[2J"},
        {"NUL", std::string("a\0b", 3), "a\\x00b"},
        {"delete", "a\x7F", "a\\x7f"},
        {"CSI (C1)", "a\u009B2J", "a\\x9b2J"},
        {"next line (C1)", "a\u0085b", "a\\x85b"},
        {"line separator", "a\u2028b", "a\\u2028b"},
        {"paragraph separator", "a\u2029b", "a\\u2029b"},
        {"left-to-right and right-to-left marks", "\u200E\u200F", "\\u200e\\u200f"},
        {"embeddings and overrides", "\u202A\u202B\u202C\u202D\u202E",
         "\\u202a\\u202b\\u202c\\u202d\\u202e"},
        {"isolates", "\u2066\u2067\u2068\u2069", "\\u2066\\u2067\\u2068\\u2069"},
        {"Arabic letter mark", "\u061C", "\\u061c"},
        {"byte that is no UTF-8 (a lone CSI)",
         "a\x9B"
         "b",
         "a\\x9bb"},
        {"broken sequence", "a\xC3", "a\\xc3"},
        {"surrogate", "\xED\xA0\x80", "\\xed\\xa0\\x80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(escaped_line(c.text), c.escaped);
    }
}
