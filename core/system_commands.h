// SPDX-License-Identifier: GPL-3.0-or-later
// The system view's commands of the lesson on filters: the harmonic m whose gain and phase
// the table shows beside the fundamental's, the characteristic frequency put on it, and a
// quality factor asked of a first-order system.
#pragma once

#include "core/program.h"

#include <string_view>

namespace core {

// The harmonic 1..30 with the largest output amplitude of p's system (the lowest of equals);
// 1 where the output has none.
int strongest_output_harmonic(const Program& p);

// M (direction +1) and Shift+M (-1): m one harmonic higher or lower, within 1..30; the first
// press shows the strongest output harmonic. Shows the system view.
Outcome step_harmonic(Program& p, int direction);

// H: the characteristic frequency fg or f0 on harmonic m (the strongest output harmonic where
// none is shown yet, which then is shown). Shows the system view.
Outcome frequency_on_harmonic(Program& p);

// The view after a change of the system: the Bode and switch-on views stay up, any other
// gives way to the system view.
views::ViewKind view_after_system_change(const Program& p);

// Q (+1) and Shift+Q (-1): the quality factor one step; a first-order system has none, and
// the outcome's notice says so.
Outcome step_quality(Program& p, int direction);

// The picture menu's text of the row with command c and text `text` while view `shown` is on
// show: in the system view P plays the input and then the output, and its row says so.
std::string_view menu_text_in_view(Command c, std::string_view text, views::ViewKind shown);

// The notice of Q on a first-order system.
inline constexpr std::string_view no_quality_notice = "Q: ein System 1. Ordnung hat keine Güte";

} // namespace core
