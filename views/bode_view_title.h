// SPDX-License-Identifier: GPL-3.0-or-later
// The title line of the Bode and switch-on views: the system, its transfer function, its
// characteristic frequency in Hz and in f1 (f1 = 300 Hz, the sound's fundamental), and Q or,
// for the first-order systems, the time constant τ = RC = 1/(2π fg) in ms.
#pragma once

#include "model/transfer_function.h"

#include <string>

namespace views {

// 0.1, 1.5, 30, 0.707: at most three decimals, no trailing zeros.
std::string short_number(long double v);

std::string system_title_line(const model::LinearSystem& system);

} // namespace views
