// SPDX-License-Identifier: GPL-3.0-or-later
// The one door into the views: a Scene names the view, the view state with its colours and
// spectrum form, the prepared data, and the own function FE where it is shown; draw()
// paints it through a surface. The window, the exporter and the tests all draw through it.
#pragma once

#include "model/convergence.h"
#include "model/own_function.h"
#include "model/signal_data.h"
#include "model/transfer_function.h"
#include "model/view_state.h"
#include "views/surface.h"

#include <array>
#include <optional>
#include <string>

namespace views {

enum class ViewKind { function, spectrum, even_odd, convergence, system };

// A view kind as the window treats it: whether it stays up through the commands that change
// the function, n, the argument or the colour scheme, drawn afresh for the new state, or
// gives way to the function view as the line spectrum and the even/odd view do.
struct ViewKindFacts {
    ViewKind view;
    bool follows_commands;
};

inline constexpr std::array<ViewKindFacts, 5> view_kind_facts{{
    {ViewKind::function, true},
    {ViewKind::spectrum, false},
    {ViewKind::even_odd, false},
    {ViewKind::convergence, true},
    {ViewKind::system, true},
}};

bool follows_commands(ViewKind v);

struct Scene {
    ViewKind view = ViewKind::function;
    const model::ViewState& state;           // selection, argument, interval, form, colours
    const model::SignalData& data;           // what the last preparation left; read only
    const model::OwnFunction* own = nullptr; // FE, shown in place of state.fktnr; or none
    model::LinearSystem system{};            // what the system view sends the function through
};

// A scene of view v for s and d; own: FE where it is shown.
Scene scene_of(ViewKind v, const model::ViewState& s, const model::SignalData& d,
               const model::OwnFunction* own = nullptr);

// Draws the scene. Returns the caption of the title label when the view writes one (the
// function view does, and the system view, which follows the function and n as it does).
std::optional<std::string> draw(const Scene& scene, Surface& surface);

// The title label's caption for the scene's function, whichever view it shows.
std::string title_caption(const Scene& scene);

// The convergence figures of the scene's function from the coefficients of its data.
model::ConvergenceFigures convergence_figures(const Scene& scene);

} // namespace views
