// SPDX-License-Identifier: GPL-3.0-or-later
// One dispatch from the chosen view to its drawing routine.
#include "tools/view_rendering.h"

#include "resources/own_sound_item.h"
#include "resources/sound_item.h"
#include "views/picture.h"
#include "views/scene.h"

#include <sstream>

namespace tools {

namespace {

views::ViewKind view_kind(View v) {
    switch (v) {
    case View::function:
        return views::ViewKind::function;
    case View::spectrum:
        return views::ViewKind::spectrum;
    case View::evenodd:
        return views::ViewKind::even_odd;
    case View::convergence:
        return views::ViewKind::convergence;
    }
    return views::ViewKind::function;
}

} // namespace

std::string render_ops(const ExportOptions& o, const model::ViewState& s,
                       const model::SignalData& d) {
    views::Picture picture;
    views::draw(views::scene_of(view_kind(o.view), s, d, o.own.get()), picture);
    std::ostringstream out;
    picture.write_ops(out);
    return out.str();
}

painter::Figure figure_of(const ExportOptions& o, const model::ViewState& s,
                          const model::SignalData& d) {
    return {views::scene_of(view_kind(o.view), s, d, o.own.get()), title_caption(s, d, o.own.get()),
            o.panels};
}

std::string title_caption(const model::ViewState& s, const model::SignalData& d,
                          const model::OwnFunction* own) {
    return views::title_caption(views::scene_of(views::ViewKind::function, s, d, own));
}

std::string sound_item_bytes(int fktnr) {
    return resources::sound_item(fktnr).toStdString();
}

std::string own_sound_bytes(const model::OwnFunction& f) {
    return resources::own_sound_item(f).toStdString();
}

} // namespace tools
