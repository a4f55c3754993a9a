// SPDX-License-Identifier: GPL-3.0-or-later
// The subject's preparation, texts and figures: a catalogue function or FE.
#include "core/subject.h"

#include "model/english_texts.h"
#include "model/fkt_daten.h"
#include "views/convergence_view.h"
#include "views/function_view.h"
#include "views/own_function_curves.h"

#include <cstdint>

namespace core {

void prepare(Program& p) {
    if (p.own)
        model::fkt_daten(model::own_function_entry(*p.own), p.state, p.data);
    else
        model::fkt_daten(static_cast<std::uint8_t>(p.state.fktnr), p.state, p.data);
}

std::string subject_name(const Program& p) {
    std::string name = "F";
    name += p.own ? "E" : std::to_string(p.state.fktnr);
    return name;
}

std::string function_button_caption(const Program& p) {
    std::string caption = "Darstellung der periodischen Funktion  ";
    caption += subject_name(p);
    caption += p.state.arg_t ? " ( t )" : p.capital_x ? " ( X )" : " ( x )";
    return caption;
}

std::string interval_label(const Program& p) {
    return p.state.arg_t ? "t max" : "X max";
}

std::string german_title_caption(const Program& p) {
    if (p.own) return views::own_text_caption(p.state, p.data);
    return views::fkt_text_caption(p.state, p.data);
}

std::string title_caption(const Program& p) {
    return model::in_language(p.state.language, german_title_caption(p));
}

model::ConvergenceFigures convergence_figures(const Program& p) {
    if (p.own) return views::own_convergence(*p.own, p.data);
    return views::convergence_of(p.state, p.data);
}

} // namespace core
