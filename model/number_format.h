// SPDX-License-Identifier: GPL-3.0-or-later
// Locale-independent number texts: "." as decimal separator whatever the user's locale.
#pragma once

#include <charconv>
#include <string>

namespace model {

// Fixed notation with `decimals` decimals, right-aligned in at least `width` characters.
std::string fixed(long double v, int width, int decimals);

// %.21Lg in the C locale: enough digits for an extended value to survive the trip.
std::string exact(long double v);

// std::to_chars(first, last, v): the shortest text that reads back as v.
std::to_chars_result shortest_chars(char* first, char* last, long double v);

// std::from_chars(first, last, v) in the general format.
std::from_chars_result read_chars(const char* first, const char* last, long double& v);

} // namespace model
