// SPDX-License-Identifier: GPL-3.0-or-later
// The subject of a program: catalogue function fktnr, or the own function FE where one is
// shown. Every choice between the two is made here.
#pragma once

#include "core/program.h"
#include "model/convergence.h"

#include <string>

namespace core {

// fkt_daten for the subject under p's state, into p.data.
void prepare(Program& p);

std::string subject_name(const Program& p);            // "F5" or "FE"
std::string function_button_caption(const Program& p); // the caption of Bfkt
std::string interval_label(const Program& p);          // the caption of L_max
std::string title_caption(const Program& p);           // the title line of the subject
std::string german_title_caption(const Program& p);    // the same in German

// The convergence figures of the subject from the coefficients of p's data.
model::ConvergenceFigures convergence_figures(const Program& p);

} // namespace core
