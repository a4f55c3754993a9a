// SPDX-License-Identifier: GPL-3.0-or-later
// The own function's name: characters counted as they take room on screen, the forbidden
// ones refused, the name field's cut never inside a character, and a long name shortened on
// the title line.
#include "model/own_function_name.h"

#include <gtest/gtest.h>

#include <string>

using namespace model;

namespace {

std::string times(int n, const std::string& s) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// Two code points that the name rules count as one character.
const std::string a_umlaut_combined = "a\u0308";           // a + combining diaeresis
// The thumbs-up emoji followed by a skin tone modifier, which counts as a second character because
// it is drawn beside the first.
const std::string thumbs_up_dark = "\U0001F44D\U0001F3FF"; // with a skin tone
const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467";
// Two regional indicator letters. Each one counts as one character.
const std::string flag_de = "\U0001F1E9\U0001F1EA";
const std::string heart_emoji = "\u2764\uFE0F"; // with the emoji selector
// The joiner adds nothing to the count, so times(100, joined_w) is 200 code points that count as
// 100.
const std::string joined_w = "W\u200D";         // W and a zero-width joiner
const std::string smiley = "\U0001F600";

} // namespace

TEST(OwnFunctionName, CountsWhatTakesRoomOnScreen) {
    struct Case {
        const char* name;
        std::string text;
        int length;
    };
    // Joiners, combining marks and the emoji selector count 0. Skin tones and regional indicators
    // count 1 each. Each emoji in a family counts 1, so one family is 3.
    const Case cases[] = {
        {"empty", "", 0},
        {"ASCII", "Rechteck", 8},
        {"precomposed", "Sägezahn", 8},
        {"combining mark", a_umlaut_combined + "b", 2},
        {"skin tone drawn beside", thumbs_up_dark + "!", 3},
        {"family: each emoji", family, 3},
        {"two flags: each letter", flag_de + flag_de, 4},
        {"emoji selector", heart_emoji + heart_emoji, 2},
        {"letters joined by joiners", times(100, joined_w), 100},
        {"CJK", "\u6CE2\u5F62", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(own_name_length(c.text), c.length);
    }
}

TEST(OwnFunctionName, RefusesWhatCouldHideOrBreakTheTitleLine) {
    struct Case {
        const char* name;
        std::string text;
        int max_chars;
        NameFault fault;
    };
    // typed is the limit of the name field (14, as name_fault_text states), and in_file is the
    // larger limit a file may carry (27).
    const int typed = own_name_max_chars, in_file = own_file_name_max_chars;
    // Five families count 15, one more than 14. Fifteen regional indicator letters count 15. When
    // a name is both forbidden and too long, the forbidden fault is reported.
    const Case cases[] = {
        {"plain", "Rechteck <1>", typed, NameFault::none},
        {"longest", times(typed, "W"), typed, NameFault::none},
        {"longest in emoji", times(typed, smiley), typed, NameFault::none},
        {"one more", times(typed + 1, "W"), typed, NameFault::too_long},
        {"one more in flags", times(typed + 1, "\U0001F1E9"), typed, NameFault::too_long},
        {"families", times(5, family), typed, NameFault::too_long},
        {"W joined by joiners", times(100, joined_w), typed, NameFault::too_long},
        {"longest in a file", times(in_file, "W"), in_file, NameFault::none},
        {"one more in a file", times(in_file + 1, "W"), in_file, NameFault::too_long},
        {"joined W in a file", times(100, joined_w), in_file, NameFault::too_long},
        {"tab", "a\tb", typed, NameFault::forbidden},
        {"delete", "a\x7F", typed, NameFault::forbidden},
        {"C1", "a\u0085", typed, NameFault::forbidden},
        {"bidi override", "\u202D1", typed, NameFault::forbidden},
        {"bidi isolate", "\u2069", typed, NameFault::forbidden},
        {"noncharacter FDD0", "\uFDD0", typed, NameFault::forbidden},
        {"noncharacter in plane 1", "\U0001FFFE", typed, NameFault::forbidden},
        {"forbidden before too long", times(typed, "W") + "\u2028", typed, NameFault::forbidden},
        {"cut sequence", "\xF0\x9F\x98", typed, NameFault::invalid_text},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", typed, NameFault::invalid_text},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(own_name_fault(c.text, c.max_chars), c.fault);
        // valid_own_name must agree with own_name_fault being none for the same limit.
        EXPECT_EQ(valid_own_name(c.text, c.max_chars), c.fault == NameFault::none);
    }
    // Without a limit, name_fault_text uses the typed limit of 14. With in_file it names 27.
    EXPECT_EQ(name_fault_text(NameFault::too_long), "der Name ist zu lang (höchstens 14 Zeichen)");
    EXPECT_EQ(name_fault_text(NameFault::too_long, in_file),
              "der Name ist zu lang (höchstens 27 Zeichen)");
}

// What the editor's name field keeps: forbidden and broken bytes out, then the whole
// characters that fit, so that the result is always a valid name.
TEST(OwnFunctionName, TheFieldKeepsWholeCharactersOnly) {
    struct Case {
        const char* name;
        std::string typed, kept;
    };
    const int limit = own_name_max_chars;
    // Emoji with a skin tone count 2 each, so 7 fit in 14. Four families count 12, then man,
    // joiner, woman make 14; the joiner before the girl is dropped with her. With flags, "x"
    // counts 1, six flags count 12, and one more regional letter fills the 14.
    const Case cases[] = {
        {"valid stays", "Dreieck", "Dreieck"},
        {"controls out", "Drei\u202Eeck\n\x1B", "Dreieck"},
        {"broken bytes out",
         "a\xC3"
         "b\xFF",
         "ab"},
        {"cut after the limit", times(limit + 3, "W"), times(limit, "W")},
        {"emoji with tones", times(limit, thumbs_up_dark), times(limit / 2, thumbs_up_dark)},
        {"families, no joiner left at the end", times(5, family),
         times(4, family) + "\U0001F468\u200D\U0001F469"},
        {"marks", times(limit + 1, a_umlaut_combined), times(limit, a_umlaut_combined)},
        {"flags", std::string("x").append(times(limit, flag_de)),
         std::string("x").append(times(limit / 2 - 1, flag_de)).append("\U0001F1E9")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string kept = usable_own_name(c.typed);
        EXPECT_EQ(kept, c.kept);
        // Without a limit, valid_own_name checks against the typed limit.
        EXPECT_TRUE(valid_own_name(kept));
    }
}

// The title line shows a name whole where it fits the room 14 characters have (14 emoji of
// 14 px), a longer one (from a file) cut where it would leave it, and "…".
TEST(OwnFunctionName, TheTitleShortensANameWhereItWouldLeaveThePanel) {
    struct Case {
        const char* name;
        std::string name_in_file, shown;
    };
    const std::string a_umlaut_capital = "A\u0308", cjk = "\u6CE2";
    // The cut depends on how wide the characters are drawn, not on how many there are. 14 W, 12
    // CJK characters or 20 capital A with marks fill the room, while 27 narrow characters fit
    // whole. For joined W, the joiner after the 14th W is left out before the "…".
    const Case cases[] = {
        {"short", "Rechteck", "Rechteck"},
        {"longest typed, of the widest", times(14, smiley), times(14, smiley)},
        {"16 narrow characters", "Gerades Rechteck", "Gerades Rechteck"},
        {"27 narrow characters", "Sägezahn mit Gleichanteil 2", "Sägezahn mit Gleichanteil 2"},
        {"27 W", times(27, "W"), times(14, "W") + "\u2026"},
        {"marks stay with their letter", times(27, a_umlaut_capital),
         times(20, a_umlaut_capital) + "\u2026"},
        {"W joined by joiners", times(27, joined_w), times(13, joined_w) + "W\u2026"},
        {"other scripts", times(27, cjk), times(12, cjk) + "\u2026"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shown_own_name(c.name_in_file), c.shown);
    }
}
