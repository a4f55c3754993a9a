// SPDX-License-Identifier: GPL-3.0-or-later
// The choice of view routine for each view; the subject draws the views that differ between a
// catalogue function and FE.
#include "core/drawing.h"

#include "model/english_texts.h"
#include "model/switch_on.h"
#include "model/system_response.h"
#include "views/bode_view.h"
#include "views/convergence_view.h"
#include "views/spektrum_view.h"
#include "views/synthesis_view.h"
#include "views/system_view.h"
#include "views/transient_view.h"
#include "views/translating_surface.h"

namespace core {

namespace {

using views::ViewKind;

// Every view is drawn in German here, and the English path calls this same routine through a
// translating surface. The system, Bode and transient views return the German title caption. The
// function view returns whatever the subject's routine returns, and the others return none.
std::optional<std::string> draw_in_german(const Program& p, ViewKind v, views::Surface& surface) {
    const model::ViewState& s = p.state;
    const model::SignalData& d = p.data;
    switch (v) {
    case ViewKind::function:
        return p.subject.draw_function(s, d, surface);
    case ViewKind::spectrum:
        // The spectrum's amplitude axis follows the program's spectrum_decibel flag: decibel when
        // it is set, linear otherwise.
        views::zeichne_spek(s, d, surface,
                            p.spectrum_decibel ? views::AmplitudeScale::decibel
                                               : views::AmplitudeScale::linear);
        return std::nullopt;
    case ViewKind::even_odd:
        p.subject.draw_even_odd(s, surface);
        return std::nullopt;
    case ViewKind::convergence:
        views::draw_convergence(convergence_figures(p), s, d, surface);
        return std::nullopt;
    case ViewKind::system:
        // The system view gets what model::compare_through makes of d.a and d.b up to s.summind
        // through p.system, together with p.system_harmonic.
        views::draw_system(model::compare_through(p.system, d.a, d.b, s.summind), d,
                           subject_name(p), s, surface, p.system_harmonic);
        return german_title_caption(p);
    case ViewKind::bode:
        views::draw_bode(p.system, d, subject_name(p), s, surface);
        return german_title_caption(p);
    case ViewKind::transient:
        // The switch-on samples cover p.switch_on_periods periods of the same partial sum driven
        // into p.system.
        views::draw_transient(
            model::switch_on_samples(model::SwitchOn(p.system, d.a, d.b, s.summind),
                                     p.switch_on_periods),
            p.system, subject_name(p), s, surface);
        return german_title_caption(p);
    case ViewKind::synthesis:
        views::draw_synthesis(p.wave, s, surface);
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

// In English the drawing's texts pass through a TranslatingSurface. The caption is returned rather
// than drawn, so it is translated on its own with model::in_language.
std::optional<std::string> draw(const Program& p, ViewKind v, views::Surface& surface) {
    if (p.state.language == model::Language::german) return draw_in_german(p, v, surface);
    views::TranslatingSurface english(surface);
    std::optional<std::string> caption = draw_in_german(p, v, english);
    if (caption) *caption = model::in_language(p.state.language, *caption);
    return caption;
}

std::optional<std::string> show(Program& p, ViewKind v, views::Surface& surface) {
    std::optional<std::string> caption = draw(p, v, surface);
    // shown is set only after drawing returns, so a draw that throws leaves the earlier view on
    // show.
    p.shown = v;
    // A view that follows the commands may show another function than the title names.
    if (!caption && views::follows_commands(v)) caption = title_caption(p);
    return caption;
}

std::function<void(views::Surface&)> drawing_of(const Program& p, ViewKind v) {
    // The lambda holds a reference to p, which is why the header deletes the overload that takes a
    // temporary; any caption the drawing returns is dropped.
    return [&p, v](views::Surface& surface) { draw(p, v, surface); };
}

} // namespace core
