// SPDX-License-Identifier: GPL-3.0-or-later
// The subject of a program: the catalogue function its view state names (fktnr), or the own
// function FE shown in its place. The choice between the two is made once, where the subject is
// set; everything that differs between them is a member here, and no one else asks which it is.
#pragma once

#include "core/sound.h"
#include "model/convergence.h"
#include "model/corner.h"
#include "model/own_function.h"
#include "model/signal_data.h"
#include "model/synthesis.h"
#include "model/view_state.h"
#include "views/surface.h"

#include <optional>
#include <string>
#include <vector>

namespace core {

class Subject {
  public:
    Subject() = default;                            // the catalogue function fktnr
    explicit Subject(model::OwnFunction fe);        // FE
    explicit Subject(const model::OwnFunction* fe); // FE where fe points at one

    // fkt_daten for the subject under s, into d (and s.dx).
    void prepare(model::ViewState& s, model::SignalData& d) const;

    // The subject after "<--" or "-->" (step): FE gives way to the function it was shown in
    // place of, a catalogue function steps s to the next.
    Subject after_step(model::ViewState& s, void (*step)(model::ViewState&)) const;

    std::string name(const model::ViewState& s) const; // "F5" or "FE"
    // The title line of the subject, in German.
    std::string german_title_caption(const model::ViewState& s, const model::SignalData& d) const;
    // The convergence figures of the subject from the coefficients of d.
    model::ConvergenceFigures convergence_figures(const model::ViewState& s,
                                                  const model::SignalData& d) const;

    // The function view and the even/odd view of the subject; the function view returns the
    // caption of the title label.
    std::string draw_function(const model::ViewState& s, const model::SignalData& d,
                              views::Surface& surface) const;
    void draw_even_odd(const model::ViewState& s, views::Surface& surface) const;

    // The subject's coefficients, as fkt_daten sums them; and the subject as the synthesis
    // view's target on the grid x.
    void coefficients(const model::ViewState& s, model::CoefficientArray& a,
                      model::CoefficientArray& b) const;
    model::SynthesisTarget synthesis_target(const model::ViewState& s,
                                            const model::GridValues& x) const;

    // The sound of the subject, as the sound button plays it.
    SoundRequest sound(const model::ViewState& s) const;

    // What the own function's editor takes from the subject and a .wsk file keeps of it: FE's
    // name, its points and its file text; a catalogue function has none of them (an empty name,
    // no points, an empty text).
    std::string own_name() const;
    std::vector<model::PeriodCorner> own_points() const;
    std::string own_file_text() const;

    friend bool operator==(const Subject&, const Subject&) = default;

  private:
    std::optional<model::OwnFunction> fe_; // none: the catalogue function
};

} // namespace core
