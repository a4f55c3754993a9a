// SPDX-License-Identifier: GPL-3.0-or-later
// The tables behind the Bode and switch-on views, as welloskop-export writes them: a title
// line, the system line of the system view's table, a header and the rows, numbers with 21
// significant digits in the C locale.
#pragma once

#include "model/switch_on.h"
#include "model/transfer_function.h"

#include <string>

namespace views {

// system,<--system value>,fc,<fc>,q,<Q, empty for a first-order system>
std::string system_line(const std::string& system, const model::LinearSystem& s);

// title line, system line, header f_f1,f_hz,H_dB,H_deg and the 201 rows at
// f/f1 = 10^(−1 + 3k/200), k = 0..200, f_hz = 300 · f/f1.
std::string bode_csv(const std::string& title, const std::string& system,
                     const model::LinearSystem& s);

// title line, system line, header t_T,input,output and the rows at t/T = i/200 from 0 to the
// samples' periods: the partial sum switched on at t = 0 and the output from rest.
std::string transient_csv(const std::string& title, const std::string& system,
                          const model::LinearSystem& s, const model::SwitchOnSamples& samples);

} // namespace views
