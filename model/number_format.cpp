// SPDX-License-Identifier: GPL-3.0-or-later
// Number texts through std::to_chars and std::from_chars, which never consult the locale.
// Where the standard library has no floating-point forms of them (the browser build's),
// the C library's in the C locale stand in.
#include "model/number_format.h"

#include <version>

#if !defined(__cpp_lib_to_chars)
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#endif

namespace model {

namespace {

#if defined(__cpp_lib_to_chars)

std::to_chars_result format_chars(char* first, char* last, long double v, std::chars_format format,
                                  int precision) {
    // std::to_chars never consults the locale; where the buffer is too short it reports
    // value_too_large with ptr at last.
    return std::to_chars(first, last, v, format, precision);
}

#else

std::to_chars_result format_chars(char* first, char* last, long double v, std::chars_format format,
                                  int precision) {
    // The precision goes in as the * argument, so one pattern serves every number of decimals or
    // significant digits.
    const char* pattern = format == std::chars_format::fixed ? "%.*Lf" : "%.*Lg";
    const int n =
        std::snprintf(first, static_cast<std::size_t>(last - first), pattern, precision, v);
    // snprintf returns the length it would have written, so n reaching the buffer size means
    // truncated text; this reports it the way to_chars does.
    if (n < 0 || n >= last - first) return {last, std::errc::value_too_large};
    return {first + n, std::errc()};
}

// The end of the longest prefix that from_chars's general format accepts: an optional
// minus, digits with an optional point, an optional exponent; or inf, infinity, nan.
const char* general_end(const char* p, const char* last) {
    if (p != last && *p == '-') ++p;
    // Matches w case-insensitively from p and returns p on a mismatch; "infinity" is tried before
    // "inf" so that the longer word wins, and "Inf" ends after three characters.
    const auto word = [&](const char* w) {
        const char* q = p;
        for (; *w; ++w, ++q)
            if (q == last || std::tolower(static_cast<unsigned char>(*q)) != *w) return p;
        return q;
    };
    for (const char* w : {"infinity", "inf", "nan"})
        if (const char* end = word(w); end != p) return end;
    const auto digits = [&](const char* q) {
        while (q != last && std::isdigit(static_cast<unsigned char>(*q))) ++q;
        return q;
    };
    const char* mantissa = digits(p);
    // At least one digit on either side of the point: "5." and ".5" are read, "." and "-" give
    // nullptr.
    bool any = mantissa != p;
    if (mantissa != last && *mantissa == '.') {
        const char* fraction = digits(mantissa + 1);
        any = any || fraction != mantissa + 1;
        mantissa = fraction;
    }
    if (!any) return nullptr;
    // The exponent counts only with a digit after it, so "1e" ends after the 1 and "1e+5" is read
    // whole.
    if (mantissa != last && (*mantissa == 'e' || *mantissa == 'E')) {
        const char* q = mantissa + 1;
        if (q != last && (*q == '+' || *q == '-')) ++q;
        if (const char* exponent = digits(q); exponent != q) return exponent;
    }
    return mantissa;
}

#endif

} // namespace

std::string fixed(long double v, int width, int decimals) {
    char buffer[5000]; // fixed notation of the largest extended value fits
    const auto result =
        format_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, decimals);
    std::string text(buffer, result.ptr);
    // Spaces go in front up to width; a wider text is kept whole. For example fixed(3.14159, 8, 2)
    // gives "    3.14".
    const int pad = width - static_cast<int>(text.size());
    return pad > 0 ? std::string(pad, ' ') + text : text;
}

std::string exact(long double v) {
    char buffer[64];
    // Twenty-one significant digits in general notation.
    const auto result =
        format_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 21);
    return std::string(buffer, result.ptr);
}

#if defined(__cpp_lib_to_chars)

std::to_chars_result shortest_chars(char* first, char* last, long double v) {
    return std::to_chars(first, last, v);
}

std::from_chars_result read_chars(const char* first, const char* last, long double& v) {
    return std::from_chars(first, last, v);
}

#else

std::to_chars_result shortest_chars(char* first, char* last, long double v) {
    std::to_chars_result result{last, std::errc::value_too_large};
    // Tries one significant digit after another until the text reads back as v; 0.5 stops at
    // "0.5". A NaN stops at the first try, since it never equals itself, and so does a formatting
    // error.
    for (int precision = 1; precision <= 40; ++precision) {
        result = format_chars(first, last, v, std::chars_format::general, precision);
        long double back = 0;
        if (result.ec != std::errc() ||
            (read_chars(first, result.ptr, back).ec == std::errc() && (back == v || v != v)))
            break;
    }
    return result;
}

std::from_chars_result read_chars(const char* first, const char* last, long double& v) {
    // Only this prefix is copied, so strtold sees no trailing text; leading space, a plus sign or
    // a hex prefix fail here as they do in from_chars.
    const char* end = general_end(first, last);
    if (!end) return {first, std::errc::invalid_argument};
    const std::string text(first, end);
    errno = 0;
    const long double read = std::strtold(text.c_str(), nullptr);
    // An out-of-range value leaves v unchanged, as from_chars does.
    if (errno == ERANGE) return {end, std::errc::result_out_of_range};
    v = read;
    return {end, std::errc()};
}

#endif

} // namespace model
