// SPDX-License-Identifier: GPL-3.0-or-later
// A name is walked code point by code point. What a person sees as one character is found by
// a small rule rather than the full Unicode segmentation: a code point starts a new
// character unless it extends the one before (a combining mark, a joiner, a variation
// selector, a skin tone, a tag), follows a zero-width joiner, or completes a flag. The rule
// never splits what it joins, so a name cut before a code point that starts a character is
// never cut inside one.
#include "model/own_function_name.h"

#include <algorithm>
#include <span>

namespace model {

namespace {

struct Range {
    char32_t first, last;
};

// Code points that belong to the character before them.
constexpr Range extenders[] = {
    {0x0300, 0x036F},   {0x0483, 0x0489},   {0x0591, 0x05BD},   {0x05BF, 0x05BF}, {0x05C1, 0x05C2},
    {0x05C4, 0x05C5},   {0x05C7, 0x05C7},   {0x0610, 0x061A},   {0x064B, 0x065F}, {0x0670, 0x0670},
    {0x06D6, 0x06DC},   {0x06DF, 0x06E4},   {0x06E7, 0x06E8},   {0x06EA, 0x06ED}, {0x0E31, 0x0E31},
    {0x0E34, 0x0E3A},   {0x0E47, 0x0E4E},   {0x1AB0, 0x1AFF},   {0x1DC0, 0x1DFF}, {0x200C, 0x200D},
    {0x20D0, 0x20FF},   {0x302A, 0x302F},   {0x3099, 0x309A},   {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F},
    {0x1F3FB, 0x1F3FF}, {0xE0020, 0xE007F}, {0xE0100, 0xE01EF},
};

// Controls, marks and overrides of the writing direction, line and paragraph separators.
constexpr Range forbidden_ranges[] = {
    {0x0000, 0x001F}, {0x007F, 0x009F}, {0x061C, 0x061C}, {0x200E, 0x200F},
    {0x2028, 0x202E}, {0x2066, 0x2069}, {0xFDD0, 0xFDEF},
};

constexpr char32_t zero_width_joiner = 0x200D;
constexpr Range regional_indicators{0x1F1E6, 0x1F1FF};

bool in(const Range& r, char32_t c) {
    return c >= r.first && c <= r.last;
}

bool in_any(std::span<const Range> ranges, char32_t c) {
    return std::any_of(ranges.begin(), ranges.end(), [c](const Range& r) { return in(r, c); });
}

bool forbidden(char32_t c) {
    return in_any(forbidden_ranges, c) || (c & 0xFFFE) == 0xFFFE; // U+xxFFFE, U+xxFFFF
}

// One code point of the text: its value and its length in bytes (0: no valid UTF-8 there:
// a broken sequence, an overlong form, a surrogate, beyond U+10FFFF).
struct CodePoint {
    char32_t value = 0;
    std::size_t length = 0;
};

CodePoint decoded(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) return {lead, 1};
    std::size_t length = 0;
    char32_t code = 0, lowest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, lowest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, lowest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, lowest = 0x10000;
    } else {
        return {};
    }
    if (i + length > text.size()) return {};
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return {};
        code = code << 6 | (byte(i + k) & 0x3F);
    }
    if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
    return {code, length};
}

// Follows the rule above along the text: whether each code point starts a character.
class CharacterStarts {
  public:
    bool starts(char32_t c) {
        const bool joined =
            in_any(extenders, c) || after_joiner_ || (in(regional_indicators, c) && open_flag_);
        open_flag_ = in(regional_indicators, c) && !(open_flag_ && joined);
        after_joiner_ = c == zero_width_joiner;
        return !joined;
    }

  private:
    bool after_joiner_ = false, open_flag_ = false;
};

} // namespace

NameFault own_name_fault(std::string_view name) {
    for (std::size_t i = 0; i < name.size();) {
        const CodePoint c = decoded(name, i);
        if (c.length == 0) return NameFault::invalid_text;
        if (forbidden(c.value)) return NameFault::forbidden;
        i += c.length;
    }
    return own_name_length(name) > own_name_max_chars ? NameFault::too_long : NameFault::none;
}

std::string name_fault_text(NameFault fault) {
    switch (fault) {
    case NameFault::none:
        return "";
    case NameFault::invalid_text:
        return "der Name ist kein gültiger UTF-8-Text";
    case NameFault::forbidden:
        return "der Name enthält ein Steuer- oder Richtungszeichen oder einen Zeilenumbruch";
    case NameFault::too_long:
        return "der Name ist zu lang (höchstens " + std::to_string(own_name_max_chars) +
               " Zeichen)";
    }
    return "";
}

int own_name_length(std::string_view name) {
    CharacterStarts rule;
    int count = 0;
    for (std::size_t i = 0; i < name.size();) {
        const CodePoint c = decoded(name, i);
        if (c.length == 0) { // not counted by a person either; never in a valid name
            ++i;
            continue;
        }
        if (rule.starts(c.value)) ++count;
        i += c.length;
    }
    return count;
}

std::string usable_own_name(std::string_view text) {
    CharacterStarts rule;
    std::string kept;
    int count = 0;
    for (std::size_t i = 0; i < text.size();) {
        const CodePoint c = decoded(text, i);
        if (c.length == 0 || forbidden(c.value)) {
            i += std::max<std::size_t>(c.length, 1);
            continue;
        }
        if (rule.starts(c.value) && ++count > own_name_max_chars) break;
        kept.append(text.substr(i, c.length));
        i += c.length;
    }
    return kept;
}

} // namespace model
