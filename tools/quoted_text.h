// SPDX-License-Identifier: GPL-3.0-or-later
// A value from the command line or a file name, quoted for a one-line message.
#pragma once

#include <string>
#include <string_view>

namespace tools {

// 'text' with line breaks, other control characters, direction marks and overrides, line
// separators, bytes that are no UTF-8 and backslashes escaped (\n, \x1b, \x9b, \u202e, \\),
// so that any value stays on the one line of its message and drives no terminal.
std::string quoted(std::string_view text);

} // namespace tools
