// SPDX-License-Identifier: GPL-3.0-or-later
// A figure: one view of the canvas as a picture of its own, for the exporter's PNG, SVG and
// PDF and the window's "Bild speichern …". The title and info panels are shown as the
// window shows them, or covered in the window colour.
#pragma once

#include "model/colour.h"
#include "model/language.h"
#include "views/surface.h"

#include <QImage>
#include <QPaintDevice>
#include <functional>
#include <string>

namespace painter {

struct Figure {
    std::function<void(views::Surface&)> view; // draws the view through a surface
    model::Colour window_colour;               // the ground, and the panels' when covered
    model::Language language;                  // the info line's
    std::string title;   // the title line: the title panel's text, the file's title
    bool panels = false; // the panels with their texts; otherwise the window colour there
    std::string creator = "welloskop-export"; // the program a vector file names as its maker
};

// Paints the figure on device in client-area coordinates, clipped to the canvas.
void paint_figure(QPaintDevice& device, const Figure& figure);

// The canvas left of the control panel at scale pixels per pixel, printed at the size of
// the 96-dpi picture. A null image when its memory cannot be had.
QImage figure_image(const Figure& figure, int scale);

} // namespace painter
