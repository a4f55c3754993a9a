// SPDX-License-Identifier: GPL-3.0-or-later
// 24-bit RGB colours and the named colours the program uses.
#pragma once

#include <cstdint>

namespace model {

struct Colour {
    std::uint8_t r = 0, g = 0, b = 0;
    friend constexpr bool operator==(Colour, Colour) = default;
};

namespace colours {
inline constexpr Colour black{0, 0, 0};
inline constexpr Colour white{255, 255, 255};
inline constexpr Colour red{255, 0, 0};
inline constexpr Colour yellow{255, 255, 0};
inline constexpr Colour lime{0, 255, 0};
inline constexpr Colour aqua{0, 255, 255};
inline constexpr Colour fuchsia{255, 0, 255};
inline constexpr Colour navy{0, 0, 128};
inline constexpr Colour purple{128, 0, 128};
inline constexpr Colour green{0, 128, 0};
inline constexpr Colour grey{128, 128, 128};
} // namespace colours

} // namespace model
