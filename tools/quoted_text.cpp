// SPDX-License-Identifier: GPL-3.0-or-later
// The escaping is the model's, which the window's messages share.
#include "tools/quoted_text.h"

#include "model/unicode_text.h"

namespace tools {

std::string quoted(std::string_view text) {
    // Appended in place: GCC 12 at -O2 warns falsely (-Wrestrict) of "'" + a temporary.
    std::string quoted_text = "'";
    quoted_text += model::escaped_line(text);
    quoted_text += '\'';
    return quoted_text;
}

} // namespace tools
