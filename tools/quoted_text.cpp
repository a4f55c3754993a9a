// SPDX-License-Identifier: GPL-3.0-or-later
// The escaping is the model's, which the window's messages share.
#include "tools/quoted_text.h"

#include "model/unicode_text.h"

namespace tools {

std::string quoted(std::string_view text) {
    return "'" + model::escaped_line(text) + "'";
}

} // namespace tools
