// SPDX-License-Identifier: GPL-3.0-or-later
// The unsafe code points are a short table of ranges; the escapes are those of C string
// literals, so that a person reads them as the characters they stand for.
#include "model/unicode_text.h"

#include <algorithm>
#include <cstdio>

namespace model {

namespace {

// Both bounds are inclusive.
struct Range {
    char32_t first, last;
};

// any_of scans every entry, so the order of these ranges does not affect the result.
constexpr Range unsafe_ranges[] = {
    {0x0000, 0x001F}, {0x007F, 0x009F}, {0x061C, 0x061C},
    {0x200E, 0x200F}, {0x2028, 0x202E}, {0x2066, 0x2069},
};

} // namespace

CodePoint decoded(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    // A byte below 0x80 is its own code point, one byte long.
    if (lead < 0x80) return {lead, 1};
    std::size_t length = 0;
    char32_t code = 0, lowest = 0;
    // The high bits of the lead byte give the sequence length, and the mask keeps its payload
    // bits; for example, 0xC3 gives length 2 and code 0x03.
    if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, lowest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, lowest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, lowest = 0x10000;
    } else {
        // A continuation byte (10xxxxxx) or a byte of 0xF8 or above cannot start a sequence, so it
        // yields length 0.
        return {};
    }
    // A sequence cut off at the end of the text is reported as invalid, and no byte past the end
    // is read.
    if (i + length > text.size()) return {};
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return {};
        // Each continuation byte adds 6 bits: C3 A9 gives 0x03 << 6 | 0x29 = 0xE9.
        code = code << 6 | (byte(i + k) & 0x3F);
    }
    // The lowest value rejects overlong forms; for example, C0 80 decodes to 0, which is below
    // 0x80.
    if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
    return {code, length};
}

bool unsafe_in_line(char32_t c) {
    return std::any_of(std::begin(unsafe_ranges), std::end(unsafe_ranges),
                       [c](const Range& r) { return c >= r.first && c <= r.last; });
}

std::string escaped_line(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const CodePoint c = decoded(text, i);
        char escape[8];
        if (c.length == 0) {
            // Only the one offending byte is escaped, and decoding resumes at the next byte, so a
            // broken sequence becomes one escape per byte.
            std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned char>(text[i]));
            out += escape;
            ++i;
            continue;
        }
        // The backslash is doubled, so a backslash already in the text cannot be read as one of
        // the escapes made here. The named escapes for \n, \r and \t are tested before the general
        // unsafe check, which also covers them.
        if (c.value == '\\')
            out += "\\\\";
        else if (c.value == '\n')
            out += "\\n";
        else if (c.value == '\r')
            out += "\\r";
        else if (c.value == '\t')
            out += "\\t";
        else if (unsafe_in_line(c.value)) {
            std::snprintf(escape, sizeof escape, c.value < 0x100 ? "\\x%02x" : "\\u%04x",
                          static_cast<unsigned>(c.value));
            out += escape;
        } else
            out += text.substr(i, c.length);
        i += c.length;
    }
    return out;
}

} // namespace model
