// SPDX-License-Identifier: GPL-3.0-or-later
// A name is walked code point by code point. Its length is what it takes on screen, counted
// without the full Unicode segmentation: every code point counts but those a font draws with
// no advance of their own (marks, selectors, joiners, tags). A cut before a code point that
// counts is never inside a base character and its marks. The room a name takes on the
// title line is reckoned from the title font's advances, each rounded up to whole pixels
// (tests/painter/own_title_width_test.cpp measures the titles it allows).
#include "model/own_function_name.h"

#include "model/unicode_text.h"

#include <algorithm>
#include <cstdint>

namespace model {

namespace {

struct Range {
    char32_t first, last;
};

// Code points drawn into or between the characters around them.
constexpr Range zero_width[] = {
    {0x0300, 0x036F},   {0x0483, 0x0489},   {0x0591, 0x05BD}, {0x05BF, 0x05BF}, {0x05C1, 0x05C2},
    {0x05C4, 0x05C5},   {0x05C7, 0x05C7},   {0x0610, 0x061A}, {0x064B, 0x065F}, {0x0670, 0x0670},
    {0x06D6, 0x06DC},   {0x06DF, 0x06E4},   {0x06E7, 0x06E8}, {0x06EA, 0x06ED}, {0x0E31, 0x0E31},
    {0x0E34, 0x0E3A},   {0x0E47, 0x0E4E},   {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x200C, 0x200D},
    {0x20D0, 0x20FF},   {0x302A, 0x302F},   {0x3099, 0x309A}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F},
    {0xE0020, 0xE007F}, {0xE0100, 0xE01EF},
};

constexpr std::string_view zero_width_joiner = "\u200D";

// The advances of U+0020 to U+007E and U+00A0 to U+00FF in Liberation Sans, the title
// panel's font, in units of 1/2048 em.
constexpr std::uint16_t latin_advances[] = {
    569,  569,  727,  1139, 1139, 1821, 1366, 391,  682,  682,  797,  1196, 569,  682,  569,  569,
    1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 569,  569,  1196, 1196, 1196, 1139,
    2079, 1366, 1366, 1479, 1479, 1366, 1251, 1593, 1479, 569,  1024, 1366, 1139, 1706, 1479, 1593,
    1366, 1593, 1479, 1366, 1251, 1479, 1366, 1933, 1366, 1366, 1251, 569,  569,  569,  961,  1139,
    682,  1139, 1139, 1024, 1139, 1139, 569,  1139, 1139, 455,  455,  1024, 455,  1706, 1139, 1139,
    1139, 1139, 682,  1024, 569,  1139, 1024, 1479, 1024, 1024, 1024, 684,  532,  684,  1196, 569,
    682,  1139, 1139, 1139, 1139, 532,  1139, 682,  1509, 758,  1139, 1196, 682,  1509, 1131, 819,
    1124, 682,  682,  682,  1180, 1100, 569,  682,  682,  748,  1139, 1708, 1708, 1708, 1251, 1366,
    1366, 1366, 1366, 1366, 1366, 2048, 1479, 1366, 1366, 1366, 1366, 569,  569,  569,  569,  1479,
    1479, 1593, 1593, 1593, 1593, 1593, 1196, 1593, 1479, 1479, 1479, 1479, 1366, 1366, 1251, 1139,
    1139, 1139, 1139, 1139, 1139, 1821, 1024, 1139, 1139, 1139, 1139, 569,  569,  569,  569,  1139,
    1139, 1139, 1139, 1139, 1139, 1139, 1124, 1251, 1139, 1139, 1139, 1139, 1024, 1139, 1024,
};
constexpr int em_units = 2048, title_font_pixels = 13;
// Any other character: wider than the font's widest glyph (14.2 px) and an emoji (14 px).
constexpr int other_pixels = 15;
constexpr int ellipsis_pixels = 13;
// The room a name has on the title line: 14 emoji of 14 px, as measured for the limit.
constexpr int name_room_pixels = own_name_max_chars * 14;

// Noncharacters, besides what is unsafe in any line.
constexpr Range noncharacters{0xFDD0, 0xFDEF};

bool in(const Range& r, char32_t c) {
    return c >= r.first && c <= r.last;
}

bool takes_room(char32_t c) {
    return std::none_of(std::begin(zero_width), std::end(zero_width),
                        [c](const Range& r) { return in(r, c); });
}

// The whole pixels a code point takes on the title line, at most.
int pixels_of(char32_t c) {
    if (!takes_room(c)) return 0;
    int index = -1;
    if (c >= 0x20 && c <= 0x7E) index = static_cast<int>(c - 0x20);
    if (c >= 0xA0 && c <= 0xFF) index = static_cast<int>(c - 0xA0) + (0x7F - 0x20);
    if (index < 0) return other_pixels;
    return (latin_advances[index] * title_font_pixels + em_units - 1) / em_units;
}

int pixels_of(std::string_view name) {
    int pixels = 0;
    for (std::size_t i = 0; i < name.size();) {
        const CodePoint c = decoded(name, i);
        if (c.length == 0) return pixels; // never in a valid name
        pixels += pixels_of(c.value);
        i += c.length;
    }
    return pixels;
}

bool forbidden(char32_t c) {
    return unsafe_in_line(c) || in(noncharacters, c) ||
           (c & 0xFFFE) == 0xFFFE; // U+xxFFFE, U+xxFFFF
}

} // namespace

NameFault own_name_fault(std::string_view name, int max_chars) {
    for (std::size_t i = 0; i < name.size();) {
        const CodePoint c = decoded(name, i);
        if (c.length == 0) return NameFault::invalid_text;
        if (forbidden(c.value)) return NameFault::forbidden;
        i += c.length;
    }
    return own_name_length(name) > max_chars ? NameFault::too_long : NameFault::none;
}

std::string name_fault_text(NameFault fault, int max_chars) {
    switch (fault) {
    case NameFault::none:
        return "";
    case NameFault::invalid_text:
        return "der Name ist kein gültiger UTF-8-Text";
    case NameFault::forbidden:
        return "der Name enthält ein Steuer- oder Richtungszeichen oder einen Zeilenumbruch";
    case NameFault::too_long:
        return "der Name ist zu lang (höchstens " + std::to_string(max_chars) + " Zeichen)";
    }
    return "";
}

int own_name_length(std::string_view name) {
    int count = 0;
    for (std::size_t i = 0; i < name.size();) {
        const CodePoint c = decoded(name, i);
        if (c.length == 0) { // takes no room of its own; never in a valid name
            ++i;
            continue;
        }
        if (takes_room(c.value)) ++count;
        i += c.length;
    }
    return count;
}

std::string usable_own_name(std::string_view text, int max_chars) {
    std::string kept;
    int count = 0;
    for (std::size_t i = 0; i < text.size();) {
        const CodePoint c = decoded(text, i);
        if (c.length == 0 || forbidden(c.value)) {
            i += std::max<std::size_t>(c.length, 1);
            continue;
        }
        if (takes_room(c.value) && ++count > max_chars) {
            // A joiner at the cut belongs to what was cut off.
            if (kept.ends_with(zero_width_joiner))
                kept.resize(kept.size() - zero_width_joiner.size());
            break;
        }
        kept.append(text.substr(i, c.length));
        i += c.length;
    }
    return kept;
}

std::string shown_own_name(std::string_view name) {
    if (own_name_length(name) <= own_name_max_chars || pixels_of(name) <= name_room_pixels)
        return std::string(name);
    std::string kept;
    int pixels = ellipsis_pixels;
    for (std::size_t i = 0; i < name.size();) {
        const CodePoint c = decoded(name, i);
        if (c.length == 0) break; // never in a valid name
        pixels += pixels_of(c.value);
        if (pixels > name_room_pixels) break;
        kept.append(name.substr(i, c.length));
        i += c.length;
    }
    if (kept.ends_with(zero_width_joiner)) kept.resize(kept.size() - zero_width_joiner.size());
    return kept + "\u2026";
}

} // namespace model
