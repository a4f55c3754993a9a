// SPDX-License-Identifier: GPL-3.0-or-later
// What a window's canvas must show for its state, two ways: the view drawn afresh by the
// core, and, independent of the views' code, which frame the picture carries where the
// program's documents place it.
#pragma once

#include "core/drawing.h"
#include "core/program.h"
#include "painter/painter_surface.h"
#include "test_window.h"

#include <QImage>

#include <memory>
#include <ostream>

// A program in the window's state, its function (FE where own is given) prepared afresh.
inline std::unique_ptr<core::Program> program_of(const model::ViewState& state,
                                                 const model::OwnFunction* own = nullptr) {
    auto p = std::make_unique<core::Program>();
    p->state = state;
    p->subject = core::Subject(own);
    core::prepare(*p);
    return p;
}

// View v of p drawn on a black image of the window's size.
inline QImage painted(const core::Program& p, views::ViewKind v) {
    QImage image(1016, 714, QImage::Format_RGB32);
    image.fill(Qt::black);
    painter::PainterSurface surface(image);
    core::draw(p, v, surface);
    surface.finish();
    return image;
}

// The view drawn afresh for the state, on a painter surface of the window's size.
inline QImage expected_canvas(const model::ViewState& state, views::ViewKind view) {
    return canvas_of(painted(*program_of(state), view));
}

// The grey frame a window picture shows: the function view's box from (2, 36) to (750, 677),
// the box of the line spectrum and the convergence view with its divider at x = 480, or none
// (the even/odd view draws no grey).
enum class Frame { function_box, divided_box, none };

inline void PrintTo(Frame f, std::ostream* os) {
    const char* names[] = {"the function view's box", "the divided box", "no grey frame"};
    *os << names[static_cast<int>(f)];
}

inline Frame frame_of(const QImage& picture) {
    const QRgb grey = qRgb(128, 128, 128);
    const auto is_grey = [&](int x, int y) { return picture.pixel(x, y) == grey; };
    if (is_grey(3, 300) && is_grey(749, 300) && is_grey(300, 676)) return Frame::function_box;
    if (is_grey(480, 300) && is_grey(300, 37) && !is_grey(3, 300)) return Frame::divided_box;
    return Frame::none;
}

inline Frame frame_of(views::ViewKind view) {
    switch (view) {
    case views::ViewKind::function:
        return Frame::function_box;
    case views::ViewKind::even_odd:
        return Frame::none;
    default:
        return Frame::divided_box;
    }
}
