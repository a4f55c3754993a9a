// SPDX-License-Identifier: GPL-3.0-or-later
// The dispatch from a scene to the routine that draws its view.
#include "views/scene.h"

#include "model/english_texts.h"
#include "views/convergence_view.h"
#include "views/even_odd_view.h"
#include "views/function_view.h"
#include "views/own_function_curves.h"
#include "views/spektrum_view.h"
#include "views/system_view.h"
#include "views/translating_surface.h"

#include <string>

namespace views {

namespace {

// "F9", or "FE" for the own function.
std::string function_name(const Scene& scene) {
    std::string name = "F";
    name += scene.own ? "E" : std::to_string(scene.state.fktnr);
    return name;
}

} // namespace

// Linear search of view_kind_facts; a kind missing from the table counts as not following
// commands.
bool follows_commands(ViewKind v) {
    for (const ViewKindFacts& facts : view_kind_facts)
        if (facts.view == v) return facts.follows_commands;
    return false;
}

// The scene's system stays default-initialised; callers that draw the system view set it
// afterwards.
Scene scene_of(ViewKind v, const model::ViewState& s, const model::SignalData& d,
               const model::OwnFunction* own) {
    return Scene{v, s, d, own};
}

namespace {

// Chooses the caption source by whether FE is shown, so every view kind gets the same title for
// one function.
std::string german_caption(const Scene& scene) {
    if (scene.own) return own_text_caption(scene.state, scene.data);
    return fkt_text_caption(scene.state, scene.data);
}

// Only the function and system views return a caption; the other cases draw and return nothing.
std::optional<std::string> draw_in_german(const Scene& scene, Surface& surface) {
    switch (scene.view) {
    case ViewKind::function:
        if (scene.own) return zeichne_fkt(*scene.own, scene.state, scene.data, surface);
        return zeichne_fkt(scene.state, scene.data, surface);
    case ViewKind::spectrum:
        zeichne_spek(scene.state, scene.data, surface);
        return std::nullopt;
    case ViewKind::even_odd:
        if (scene.own)
            zeichne_ger_unger(*scene.own, scene.state, surface);
        else
            zeichne_ger_unger(scene.state, surface);
        return std::nullopt;
    case ViewKind::convergence:
        // The figures come through convergence_figures, so FE and the numbered functions share one
        // path.
        draw_convergence(convergence_figures(scene), scene.state, scene.data, surface);
        return std::nullopt;
    case ViewKind::system:
        // The comparison uses the scene's system, the data's a and b coefficients and
        // state.summind.
        draw_system(
            model::compare_through(scene.system, scene.data.a, scene.data.b, scene.state.summind),
            scene.data, function_name(scene), scene.state, surface);
        return german_caption(scene);
    }
    // Reached only for a ViewKind value outside the five enumerators.
    return std::nullopt;
}

} // namespace

// German draws straight onto the surface; any other language draws through a TranslatingSurface
// built over it, and a returned German caption is then passed through in_language.
std::optional<std::string> draw(const Scene& scene, Surface& surface) {
    if (scene.state.language == model::Language::german) return draw_in_german(scene, surface);
    TranslatingSurface english(surface);
    std::optional<std::string> caption = draw_in_german(scene, english);
    if (caption) *caption = model::in_language(scene.state.language, *caption);
    return caption;
}

// Unlike draw, this gives a caption whichever view kind the scene names.
std::string title_caption(const Scene& scene) {
    return model::in_language(scene.state.language, german_caption(scene));
}

model::ConvergenceFigures convergence_figures(const Scene& scene) {
    if (scene.own) return own_convergence(*scene.own, scene.data);
    return convergence_of(scene.state, scene.data);
}

} // namespace views
