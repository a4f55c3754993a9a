// SPDX-License-Identifier: GPL-3.0-or-later
// The title and info panels over the top and bottom strips of the canvas as the window
// shows them: white panels with a raised outer and a lowered inner bevel, each with one
// line of text at a fixed place in a fixed font.
#pragma once

#include "views/canvas.h"

#include <QFont>
#include <QPainter>
#include <string_view>

namespace painter {

struct TextPanel {
    views::Rect panel;
    int text_x, text_y; // the text's top-left corner in the panel
    std::string_view font_family;
    int font_pixel_size;
};

// P_fkt_text with L_Fkt_text (Arial 13 px) and P_Info_unten with L_Info (Arial Narrow 13 px).
inline constexpr TextPanel title_text_panel{views::title_panel, 20, 10, "Liberation Sans", 13};
inline constexpr TextPanel info_text_panel{views::info_panel, 20, 8, "Liberation Sans Narrow", 13};

// A bevel of the given width: light top and left, dark bottom and right (raised), or the
// reverse (lowered), drawn inside rect.
void bevel(QPainter& p, QRect rect, int width, bool raised);

// A white panel filling rect, with its bevels two pixels wide inside it.
void paint_white_panel(QPainter& p, const QRect& rect);

// The panel with its text, in client-area coordinates.
void paint_text_panel(QPainter& p, const TextPanel& panel, std::string_view text);

} // namespace painter
