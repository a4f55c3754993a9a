// SPDX-License-Identifier: GPL-3.0-or-later
// The name of an own function: which texts may be one, and its length as a person counts it.
#pragma once

#include <string>
#include <string_view>

namespace model {

// The longest name, in characters as a person counts them, measured on the title line
// "FE ( t ) : EIGENE FUNKTION <name> ,   k entfällt, da Grundwelle fehlt ,    FE eff = 1.5000"
// (its longest k text) in 13 px Liberation Sans, which must end inside its 752 px panel, at
// x = 748 before the bevel: 14 "W" end at x = 719 and 14 emoji (14 px each) at 737; 16 "W"
// reach 743 but 15 emoji 750.
inline constexpr int own_name_max_chars = 14;

enum class NameFault {
    none,
    invalid_text, // not UTF-8: a broken sequence, an overlong form, a surrogate
    forbidden,    // a control, a direction mark or override, a line or paragraph separator,
                  // a noncharacter
    too_long
};

// The first fault of the name; a name that is too long and holds a forbidden character is
// refused for the character.
NameFault own_name_fault(std::string_view name);

// A name is valid UTF-8 of at most own_name_max_chars characters with no forbidden one.
inline bool valid_own_name(std::string_view name) {
    return own_name_fault(name) == NameFault::none;
}

// The reason in German, for messages: "der Name ist zu lang (höchstens 14 Zeichen)", ...
std::string name_fault_text(NameFault fault);

// The characters of a valid text as a person counts them: a base character with the marks,
// joiners and selectors that follow it, an emoji joined to the one before by U+200D, and a
// pair of regional indicators (a flag) are one each.
int own_name_length(std::string_view name);

// What the name field keeps of a text typed or pasted: the forbidden characters and broken
// bytes left out, then cut after the last whole character that fits the limit.
std::string usable_own_name(std::string_view text);

} // namespace model
