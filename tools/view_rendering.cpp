// SPDX-License-Identifier: GPL-3.0-or-later
// A prepared program's view as a display list or a figure, and its sound.
#include "tools/view_rendering.h"

#include "core/drawing.h"
#include "core/program.h"
#include "core/sound.h"
#include "model/wave_format.h"
#include "resources/sound_item.h"
#include "views/picture.h"

#include <sstream>

namespace tools {

// The shown view is drawn into a Picture, whose recorded operations are returned as text.
std::string render_ops(const core::Program& p) {
    views::Picture picture;
    core::draw(p, p.shown, picture);
    std::ostringstream out;
    picture.write_ops(out);
    return out.str();
}

// The figure holds the shown view's drawing, the window colour, the language, the title caption
// and the panels flag.
painter::Figure figure_of(const core::Program& p, bool panels) {
    return {core::drawing_of(p, p.shown), p.state.window_colour, p.state.language,
            core::title_caption(p), panels};
}

std::string sound_bytes(const core::SoundRequest& r) {
    const core::Sound s = core::sound_of(r);
    // A sound with an item returns that resource's stored bytes; otherwise its samples are wrapped
    // in a WAVE file at the sound's rate.
    if (s.item) return resources::sound_item(*s.item).toStdString();
    const std::vector<unsigned char> wav =
        model::wave_file(s.samples, static_cast<std::uint32_t>(s.rate));
    return {wav.begin(), wav.end()};
}

} // namespace tools
