// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's drawing surface against the desktop's painter: the same views drawn by both
// at scales 1, 2 and 3 (the painter on an image of that device pixel ratio), every pixel
// outside the texts compared (the page writes texts with the canvas).
#include "web/raster_surface.h"

#include "core/drawing.h"
#include "core/program.h"
#include "painter/painter_surface.h"
#include "views/canvas.h"

#include <QFontMetrics>
#include <QImage>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Pixels that may differ in a picture at scale 1: where a wide slanted line's edge passes
// within a hair of a pixel's sample point, the two rasterisers round it apart.
constexpr int most_differing = 8;
// At a higher scale a wide line's edges have more such pixels: at most one in this many of
// the pixels compared (an outline one device pixel off made one in 200 differ).
constexpr int higher_scale_share = 2000;

struct Row {
    std::string name;
    std::vector<std::string> commands; // run from the start-up program
};

const std::vector<Row> rows{
    {"function view F1", {}},
    {"function view F3 n = 30", {"next_function", "next_function", "spectrum", "function_view"}},
    {"line spectrum, cos / sin", {"spectrum"}},
    {"line spectrum, | c |, PHI, white", {"scheme_1", "spectrum", "spectrum_mag_phase"}},
    {"even / odd parts F2", {"next_function", "even_odd"}},
    {"convergence, black on white", {"scheme_3", "convergence"}},
    {"system view", {"system", "next_system", "next_system"}},
    {"half the interval, X", {"halve_interval", "argument_x", "partial_sum_only"}},
};

// The device pixels of the texts a surface has drawn at the scale, with a margin.
std::vector<bool> text_pixels(const web::RasterSurface& surface, int scale) {
    std::vector<bool> mask(static_cast<std::size_t>(surface.width() * surface.height()));
    for (const web::TextItem& t : surface.texts()) {
        const QFontMetrics metrics(painter::PainterSurface::font_for_height(-t.pixel_size));
        const QRect ink = metrics.boundingRect(QString::fromStdString(t.text));
        const int x = t.right_end ? std::min(t.x, t.right_end - 1 - ink.right()) : t.x;
        for (int y = scale * (t.y - 1); y < scale * (t.y + metrics.height() + 2); ++y)
            for (int i = scale * (x - 1); i < scale * (x + ink.right() + 2); ++i)
                if (i >= 0 && y >= 0 && i < surface.width() && y < surface.height())
                    mask[static_cast<std::size_t>(y * surface.width() + i)] = true;
    }
    return mask;
}

TEST(RasterSurface, EqualsThePainterOutsideTheTexts) {
    for (const int scale : {1, 2, 3})
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name + " at scale " + std::to_string(scale));
            core::Program p = core::start_program();
            views::ViewKind view = core::prepare_function_view(p).draw.value();
            if (row.name.find("n = 30") != std::string::npos)
                for (int k = 0; k < 25; ++k) core::run(p, core::Command::more_harmonics);
            for (const std::string& name : row.commands)
                if (const auto outcome = core::run(p, core::command_named(name).value());
                    outcome.draw)
                    view = *outcome.draw;

            QImage desktop(scale * views::canvas.width, scale * views::canvas.height,
                           QImage::Format_RGB32);
            desktop.setDevicePixelRatio(scale);
            {
                painter::PainterSurface surface(desktop);
                core::draw(p, view, surface);
            }
            web::RasterSurface browser(views::canvas.width, views::canvas.height, scale);
            core::draw(p, view, browser);
            browser.finish();

            const std::vector<bool> text = text_pixels(browser, scale);
            int differing = 0, compared = 0;
            for (int y = 0; y < browser.height(); ++y)
                for (int x = 0; x < browser.width(); ++x) {
                    if (text[static_cast<std::size_t>(y * browser.width() + x)]) continue;
                    ++compared;
                    const std::uint8_t* b =
                        &browser.rgba()[static_cast<std::size_t>(y * browser.width() + x) * 4];
                    if (desktop.pixel(x, y) != qRgb(b[0], b[1], b[2])) ++differing;
                }
            EXPECT_GT(compared, browser.width() * browser.height() / 2);
            EXPECT_LE(differing, scale == 1 ? most_differing : compared / higher_scale_share);
        }
}

} // namespace
