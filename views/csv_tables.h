// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV tables of the prepared data: coefficients in all forms, the convergence figures
// and the samples, as welloskop-export writes them and the browser build prints them.
#pragma once

#include "model/convergence.h"
#include "model/signal_data.h"
#include "model/system_response.h"

#include <string>

namespace views {

// title line, header, and the 31 rows n,a,b,A,phi,c_re,c_im,c_betrag,c_phi.
std::string data_csv(const std::string& title, const model::SignalData& d);

// title line, header, the 31 rows n,power_share,rms_error,rms_error_rel,overshoot (percentages
// as numbers) and the line k_computed,<k as a fraction>, the field empty where k is not a
// number (a constant function has no alternating part).
std::string convergence_csv(const std::string& title, const model::ConvergenceFigures& f);

// header i,x,psumme,harm0..harmN and the 711 sample rows, N = summind.
std::string samples_csv(int summind, const model::SignalData& d);

// title line, the line system,<--system value>,fc,<fc>,q,<Q, empty for a first-order
// system>, header and the 31 rows n,H_abs,H_arg,a,b,out_a,out_b,out_A,out_phi (arg H and
// out_phi in degrees).
std::string system_csv(const std::string& title, const std::string& system,
                       const model::LinearSystem& s, const model::SignalData& d,
                       const model::SystemResponse& r);

} // namespace views
