// SPDX-License-Identifier: GPL-3.0-or-later
// The subject's preparation, views, texts, figures and sound: a catalogue function or FE.
#include "core/subject.h"

#include "model/catalogue.h"
#include "model/coefficients.h"
#include "model/fkt_daten.h"
#include "model/own_function_file.h"
#include "views/convergence_view.h"
#include "views/even_odd_view.h"
#include "views/function_view.h"
#include "views/own_function_curves.h"

#include <cstdint>
#include <utility>

namespace core {

Subject::Subject(model::OwnFunction fe) : fe_(std::move(fe)) {}

// A null pointer leaves fe_ empty, so this Subject is the catalogue function; otherwise the
// pointed-at function is copied in, and the pointer need not outlive the Subject.
Subject::Subject(const model::OwnFunction* fe) {
    if (fe) fe_ = *fe;
}

// FE is first turned into a catalogue-style entry by own_function_entry. A catalogue function is
// passed to fkt_daten as s.fktnr narrowed to std::uint8_t. Either way fkt_daten fills d under s.
void Subject::prepare(model::ViewState& s, model::SignalData& d) const {
    if (fe_)
        model::fkt_daten(model::own_function_entry(*fe_), s, d);
    else
        model::fkt_daten(static_cast<std::uint8_t>(s.fktnr), s, d);
}

void Subject::coefficients(const model::ViewState& s, model::CoefficientArray& a,
                           model::CoefficientArray& b) const {
    // FE's coefficients come from the same entry that prepare hands to fkt_daten, so the two
    // agree; a catalogue function gets them by its type, fkt_typ(s.fktnr).
    if (fe_) {
        const model::FunctionEntry e = model::own_function_entry(*fe_);
        a = e.a;
        b = e.b;
    } else {
        model::fill_coefficients(model::fkt_typ(s.fktnr), a, b);
    }
}

model::SynthesisTarget Subject::synthesis_target(const model::ViewState& s,
                                                 const model::GridValues& x) const {
    return fe_ ? model::own_target(*fe_, x) : model::catalogue_target(s.fktnr, x);
}

// Always returns a default Subject, the catalogue function. With FE, step is not called, so s
// keeps the fktnr FE stood in for: FE shown over F5 gives F5. Without FE, step moves s on.
Subject Subject::after_step(model::ViewState& s, void (*step)(model::ViewState&)) const {
    if (!fe_) step(s);
    return {};
}

std::string Subject::name(const model::ViewState& s) const {
    // fktnr 12 without FE gives "F12"; with FE the number is ignored and the name is always "FE".
    std::string name = "F";
    name += fe_ ? "E" : std::to_string(s.fktnr);
    return name;
}

std::string Subject::german_title_caption(const model::ViewState& s,
                                          const model::SignalData& d) const {
    if (fe_) return views::own_text_caption(s, d);
    return views::fkt_text_caption(s, d);
}

model::ConvergenceFigures Subject::convergence_figures(const model::ViewState& s,
                                                       const model::SignalData& d) const {
    if (fe_) return views::own_convergence(*fe_, d);
    return views::convergence_of(s, d);
}

std::string Subject::draw_function(const model::ViewState& s, const model::SignalData& d,
                                   views::Surface& surface) const {
    if (fe_) return views::zeichne_fkt(*fe_, s, d, surface);
    return views::zeichne_fkt(s, d, surface);
}

void Subject::draw_even_odd(const model::ViewState& s, views::Surface& surface) const {
    if (fe_)
        views::zeichne_ger_unger(*fe_, s, surface);
    else
        views::zeichne_ger_unger(s, surface);
}

SoundRequest Subject::sound(const model::ViewState& s) const {
    SoundRequest r;
    // fktnr is copied for both kinds, but own is set only when FE is there; for a catalogue item
    // it keeps its default value.
    r.kind = fe_ ? SoundRequest::Kind::own_function : SoundRequest::Kind::catalogue_item;
    r.fktnr = s.fktnr;
    if (fe_) r.own = *fe_;
    return r;
}

// A catalogue function yields an empty name here, no points in own_points and an empty text in
// own_file_text.
std::string Subject::own_name() const {
    return fe_ ? fe_->name : std::string();
}

std::vector<model::PeriodCorner> Subject::own_points() const {
    return fe_ ? fe_->points : std::vector<model::PeriodCorner>();
}

std::string Subject::own_file_text() const {
    return fe_ ? model::write_own_function_file(*fe_) : std::string();
}

} // namespace core
