// SPDX-License-Identifier: GPL-3.0-or-later
// Escaping of control characters, so that every message stays one line.
#include "tools/quoted_text.h"

#include <cstdio>

namespace tools {

std::string quoted(std::string_view text) {
    std::string out = "'";
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else if (u < 0x20 || u == 0x7f) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", u);
            out += hex;
        } else
            out += c;
    }
    return out + "'";
}

} // namespace tools
