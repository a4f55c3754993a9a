// SPDX-License-Identifier: GPL-3.0-or-later
// The dispatch from a scene to the routine that draws its view.
#include "views/scene.h"

#include "views/convergence_view.h"
#include "views/even_odd_view.h"
#include "views/function_view.h"
#include "views/spektrum_view.h"

namespace views {

SpectrumForm spectrum_form(const model::ViewState& s) {
    return static_cast<SpectrumForm>((s.spek_reell ? 0 : 2) + (s.spek_kart ? 0 : 1));
}

void select_spectrum_form(model::ViewState& s, SpectrumForm f) {
    s.spek_reell = f == SpectrumForm::cos_sin || f == SpectrumForm::amp_phase;
    s.spek_kart = f == SpectrumForm::cos_sin || f == SpectrumForm::re_im;
}

Scene scene_of(ViewKind v, const model::ViewState& s, const model::SignalData& d) {
    return Scene{v, spectrum_form(s), s, d};
}

std::optional<std::string> draw(const Scene& scene, Surface& surface) {
    switch (scene.view) {
    case ViewKind::function:
        return zeichne_fkt(scene.state, scene.data, surface);
    case ViewKind::spectrum:
        zeichne_spek(scene.form, scene.state, scene.data, surface);
        return std::nullopt;
    case ViewKind::even_odd:
        zeichne_ger_unger(scene.state, surface);
        return std::nullopt;
    case ViewKind::convergence:
        draw_convergence(convergence_of(scene.state, scene.data), scene.state, scene.data, surface);
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace views
