// SPDX-License-Identifier: GPL-3.0-or-later
// A program's views drawn through a surface.
#pragma once

#include "core/program.h"
#include "views/surface.h"

#include <optional>
#include <string>

namespace core {

// Draws view v of p through surface. Returns the caption of the title label when the view
// writes one (the function view and the system view).
std::optional<std::string> draw(const Program& p, views::ViewKind v, views::Surface& surface);

// Draws view v of p and makes it the view on show. Returns the caption the title label takes
// now: the view's own, or the subject's where the view follows the commands.
std::optional<std::string> show(Program& p, views::ViewKind v, views::Surface& surface);

// The scene of view v of p, for a figure of it.
views::Scene scene_of(const Program& p, views::ViewKind v);

} // namespace core
