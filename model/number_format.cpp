// SPDX-License-Identifier: GPL-3.0-or-later
// Number texts through std::to_chars, which never consults the locale.
#include "model/number_format.h"

#include <charconv>

namespace model {

namespace {

std::string to_text(long double v, std::chars_format format, int precision) {
    char buffer[5000]; // fixed notation of the largest extended value fits
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, format, precision);
    return std::string(buffer, result.ptr);
}

} // namespace

std::string fixed(long double v, int width, int decimals) {
    std::string text = to_text(v, std::chars_format::fixed, decimals);
    const int pad = width - static_cast<int>(text.size());
    return pad > 0 ? std::string(pad, ' ') + text : text;
}

std::string exact(long double v) {
    return to_text(v, std::chars_format::general, 21);
}

} // namespace model
