// SPDX-License-Identifier: GPL-3.0-or-later
// The line of the info panel under the picture, the same in every front end.
#pragma once

#include <string_view>

namespace views {

// The text of the info panel, set at start-up.
inline constexpr std::string_view info_line =
    "  PROGRAMM   WELLOSKOP  ZUR DARSTELLUNG DER FOURIER-REIHEN PERIODISCHER, "
    "NICHTSINUSFÖRMIGER FUNKTIONEN";

} // namespace views
