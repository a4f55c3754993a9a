// SPDX-License-Identifier: GPL-3.0-or-later
// The name of an own function: which texts may be one, its length on screen, and the name as
// the title line shows it.
#pragma once

#include <string>
#include <string_view>

namespace model {

// The longest name typed in the editor, in characters that take room on screen, measured on
// the title line
// "FE ( t ) : EIGENE FUNKTION <name> ,   k entfällt, da Grundwelle fehlt ,    FE eff = 1.5000"
// (its longest k text) in 13 px Liberation Sans, which must end inside its 752 px panel, at
// x = 748 before the bevel: 14 "W" end at x = 719 and 14 emoji (14 px each) at 737; 16 "W"
// reach 743 but 15 emoji 750. A name that takes more room is shown shortened (shown_own_name).
inline constexpr int own_name_max_chars = 14;

// The longest name a file may carry: earlier versions wrote names of up to 27 code points,
// and every file they wrote still opens.
inline constexpr int own_file_name_max_chars = 27;

enum class NameFault {
    none,
    invalid_text, // not UTF-8: a broken sequence, an overlong form, a surrogate
    forbidden,    // a control, a direction mark or override, a line or paragraph separator,
                  // a noncharacter
    too_long
};

// The first fault of the name against a limit in characters; a name that is too long and
// holds a forbidden character is refused for the character.
NameFault own_name_fault(std::string_view name, int max_chars = own_name_max_chars);

// A name is valid UTF-8 of at most max_chars characters with no forbidden one.
inline bool valid_own_name(std::string_view name, int max_chars = own_name_max_chars) {
    return own_name_fault(name, max_chars) == NameFault::none;
}

// The reason in German, for messages: "der Name ist zu lang (höchstens 14 Zeichen)", ...
std::string name_fault_text(NameFault fault, int max_chars = own_name_max_chars);

// The characters of a valid text that take room on screen: every code point but the
// combining marks, variation selectors, joiners and tags, which are drawn into or between
// the characters around them. An emoji sequence counts each emoji in it, as a font without
// the sequence draws them side by side.
int own_name_length(std::string_view name);

// What the name field keeps of a text typed or pasted: the forbidden characters and broken
// bytes left out, then cut after the last whole character that fits max_chars.
std::string usable_own_name(std::string_view text, int max_chars = own_name_max_chars);

// A valid name as the title line shows it: whole where it takes no more room than
// own_name_max_chars characters may (reckoned with the title font's advances, rounded up),
// a longer one (from a file) cut where it would leave that room and ended with "…", so that
// the title never leaves its panel.
std::string shown_own_name(std::string_view name);

} // namespace model
