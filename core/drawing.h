// SPDX-License-Identifier: GPL-3.0-or-later
// A program's views drawn through a surface: the view routine that draws the subject, in the
// program's language.
#pragma once

#include "core/program.h"
#include "views/surface.h"

#include <functional>
#include <optional>
#include <string>

namespace core {

// Draws view v of p through surface. Returns the caption of the title label when the view
// writes one (the function view and the system view). In English the views write through a
// views::TranslatingSurface.
std::optional<std::string> draw(const Program& p, views::ViewKind v, views::Surface& surface);

// Draws view v of p and makes it the view on show. Returns the caption the title label takes
// now: the view's own, or the subject's where the view follows the commands.
std::optional<std::string> show(Program& p, views::ViewKind v, views::Surface& surface);

// View v of p as a drawing through any surface, for a figure of it; p must outlive it.
std::function<void(views::Surface&)> drawing_of(const Program& p, views::ViewKind v);
std::function<void(views::Surface&)> drawing_of(const Program&& p, views::ViewKind v) = delete;

} // namespace core
