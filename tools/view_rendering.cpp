// SPDX-License-Identifier: GPL-3.0-or-later
// A prepared program's view as a display list or a figure, and its sound.
#include "tools/view_rendering.h"

#include "core/drawing.h"
#include "core/subject.h"
#include "model/partial_sum_sound.h"
#include "resources/own_sound_item.h"
#include "resources/sound_item.h"
#include "views/picture.h"

#include <sstream>

namespace tools {

std::string render_ops(const core::Program& p) {
    views::Picture picture;
    core::draw(p, p.shown, picture);
    std::ostringstream out;
    picture.write_ops(out);
    return out.str();
}

painter::Figure figure_of(const core::Program& p, bool panels) {
    return {core::drawing_of(p, p.shown), p.state.window_colour, p.state.language,
            core::title_caption(p), panels};
}

std::string sound_bytes(const core::SoundRequest& r, const core::Program& p) {
    switch (r.kind) {
    case core::SoundRequest::Kind::catalogue_item:
        return resources::sound_item(r.fktnr).toStdString();
    case core::SoundRequest::Kind::own_function:
        return resources::own_sound_item(*p.own).toStdString();
    case core::SoundRequest::Kind::partial_sum: {
        const std::vector<unsigned char> wav = model::partial_sum_wave(r.a, r.b, r.summind);
        return {wav.begin(), wav.end()};
    }
    }
    return {};
}

} // namespace tools
