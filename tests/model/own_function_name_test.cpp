// SPDX-License-Identifier: GPL-3.0-or-later
// The own function's name: characters counted as a person counts them, the forbidden ones
// refused, and the name field's cut never inside a character.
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

const std::string a_umlaut_combined = "a\u0308";           // a + combining diaeresis
const std::string thumbs_up_dark = "\U0001F44D\U0001F3FF"; // with a skin tone
const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467";
const std::string flag_de = "\U0001F1E9\U0001F1EA";
const std::string heart_emoji = "\u2764\uFE0F"; // with the emoji selector

} // namespace

TEST(OwnFunctionName, CountsCharactersAsAPersonDoes) {
    struct Case {
        const char* name;
        std::string text;
        int length;
    };
    const Case cases[] = {
        {"empty", "", 0},
        {"ASCII", "Rechteck", 8},
        {"precomposed", "Sägezahn", 8},
        {"combining mark", a_umlaut_combined + "b", 2},
        {"skin tone", thumbs_up_dark + "!", 2},
        {"joined family", family, 1},
        {"two flags", flag_de + flag_de, 2},
        {"three regional indicators", flag_de + "\U0001F1E9", 2},
        {"emoji selector", heart_emoji + heart_emoji, 2},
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
        NameFault fault;
    };
    const Case cases[] = {
        {"plain", "Rechteck <1>", NameFault::none},
        {"longest", times(own_name_max_chars, "W"), NameFault::none},
        {"longest in emoji", times(own_name_max_chars, family), NameFault::none},
        {"one more", times(own_name_max_chars + 1, "W"), NameFault::too_long},
        {"one more in flags", times(own_name_max_chars + 1, flag_de), NameFault::too_long},
        {"tab", "a\tb", NameFault::forbidden},
        {"delete", "a\x7F", NameFault::forbidden},
        {"C1", "a\u0085", NameFault::forbidden},
        {"bidi override", "\u202D1", NameFault::forbidden},
        {"bidi isolate", "\u2069", NameFault::forbidden},
        {"noncharacter FDD0", "\uFDD0", NameFault::forbidden},
        {"noncharacter in plane 1", "\U0001FFFE", NameFault::forbidden},
        {"forbidden before too long", times(own_name_max_chars, "W") + "\u2028",
         NameFault::forbidden},
        {"cut sequence", "\xF0\x9F\x98", NameFault::invalid_text},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", NameFault::invalid_text},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(own_name_fault(c.text), c.fault);
        EXPECT_EQ(valid_own_name(c.text), c.fault == NameFault::none);
    }
}

// What the editor's name field keeps: forbidden and broken bytes out, then the whole
// characters that fit, so that the result is always a valid name.
TEST(OwnFunctionName, TheFieldKeepsWholeCharactersOnly) {
    struct Case {
        const char* name;
        std::string typed, kept;
    };
    const Case cases[] = {
        {"valid stays", "Dreieck", "Dreieck"},
        {"controls out", "Drei\u202Eeck\n\x1B", "Dreieck"},
        {"broken bytes out",
         "a\xC3"
         "b\xFF",
         "ab"},
        {"cut after the limit", times(own_name_max_chars + 3, "W"), times(own_name_max_chars, "W")},
        {"emoji with tones", times(own_name_max_chars + 1, thumbs_up_dark),
         times(own_name_max_chars, thumbs_up_dark)},
        {"families", times(own_name_max_chars + 1, family), times(own_name_max_chars, family)},
        {"marks", times(own_name_max_chars + 1, a_umlaut_combined),
         times(own_name_max_chars, a_umlaut_combined)},
        {"flags", std::string("x").append(times(own_name_max_chars, flag_de)),
         std::string("x").append(times(own_name_max_chars - 1, flag_de))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string kept = usable_own_name(c.typed);
        EXPECT_EQ(kept, c.kept);
        EXPECT_TRUE(valid_own_name(kept));
    }
}
