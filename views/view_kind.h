// SPDX-License-Identifier: GPL-3.0-or-later
// The kinds of view the canvas shows, and how each treats the commands.
#pragma once

#include <array>

namespace views {

enum class ViewKind {
    function,
    spectrum,
    even_odd,
    convergence,
    system,
    bode,
    transient,
    synthesis
};

// A view kind as the window treats it: whether it stays up through the commands that change
// the function, n, the argument or the colour scheme, drawn afresh for the new state, or
// gives way to the function view as the line spectrum and the even/odd view do.
struct ViewKindFacts {
    ViewKind view;
    bool follows_commands;
};

inline constexpr std::array<ViewKindFacts, 8> view_kind_facts{{
    {ViewKind::function, true},
    {ViewKind::spectrum, false},
    {ViewKind::even_odd, false},
    {ViewKind::convergence, true},
    {ViewKind::system, true},
    {ViewKind::bode, true},
    {ViewKind::transient, true},
    {ViewKind::synthesis, true},
}};

constexpr bool follows_commands(ViewKind v) {
    for (const ViewKindFacts& facts : view_kind_facts)
        if (facts.view == v) return facts.follows_commands;
    return false;
}

} // namespace views
