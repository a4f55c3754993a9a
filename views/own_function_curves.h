// SPDX-License-Identifier: GPL-3.0-or-later
// The own function FE in the views: its ideal curve over one period from the corner points,
// the curves and symmetry names of the even/odd view worked out from the same points, and the
// function, even/odd and convergence views drawn for it.
#pragma once

#include "model/convergence.h"
#include "model/own_function.h"
#include "model/signal_data.h"
#include "model/view_state.h"
#include "views/even_odd_view.h"
#include "views/function_view.h"
#include "views/surface.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace views {

// FE's name in the texts of the views, where a catalogue function has "F9".
inline constexpr std::string_view own_label = "FE";

// The ideal curve from t = 0 to t = 1: the points, with the value of the piece that runs
// into the next period added at 0 and 1 where no point lies there. Points that fail
// check_points are a range error.
std::vector<model::PeriodCorner> own_period_curve(std::span<const model::PeriodCorner> points);

// The symmetry boxes of F, g and u: "GERADE" (F(−t) = F(t)), "UNGERADE" (F(−t) = −F(t)),
// "UNGERADE HP-SYMM." (F(t + T/2) = −F(t)), "GERADE HP-SYMM." (F(t + T/2) = F(t)), two of
// them joined by "und", "KEINE" where none holds, and "############" for a part that is 0.
std::array<SymmetryBox, 3> own_symmetry_boxes(std::span<const model::PeriodCorner> points);

// The corners of curve c of the even/odd view from t = −1/2 to t = 1; a jump is two corners
// at one t.
std::vector<model::PeriodCorner> own_even_odd_corners(std::span<const model::PeriodCorner> points,
                                                      Curve c);

// The function view of FE from the data prepared for it; returns the title label's caption.
std::string zeichne_fkt(const model::OwnFunction& f, const model::ViewState& s,
                        const model::SignalData& d, Surface& surface);

// The title label's caption for FE with the prepared texts.
std::string own_text_caption(const model::ViewState& s, const model::SignalData& d);

// The even/odd view of FE.
void zeichne_ger_unger(const model::OwnFunction& f, const model::ViewState& s, Surface& surface);

// The convergence figures of FE from the coefficients d holds, the points' exact bounds and,
// where FE has jumps, the overshoot at them.
model::ConvergenceFigures own_convergence(const model::OwnFunction& f, const model::SignalData& d);

} // namespace views
