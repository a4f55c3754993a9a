// SPDX-License-Identifier: GPL-3.0-or-later
// A program's views drawn through a surface.
#include "core/drawing.h"

#include "core/subject.h"

namespace core {

views::Scene scene_of(const Program& p, views::ViewKind v) {
    views::Scene scene = views::scene_of(v, p.state, p.data, p.own ? &*p.own : nullptr);
    scene.system = p.system;
    return scene;
}

std::optional<std::string> draw(const Program& p, views::ViewKind v, views::Surface& surface) {
    return views::draw(scene_of(p, v), surface);
}

std::optional<std::string> show(Program& p, views::ViewKind v, views::Surface& surface) {
    std::optional<std::string> caption = draw(p, v, surface);
    p.shown = v;
    // A view that follows the commands may show another function than the title names.
    if (!caption && views::follows_commands(v)) caption = title_caption(p);
    return caption;
}

} // namespace core
