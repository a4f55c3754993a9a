// SPDX-License-Identifier: GPL-3.0-or-later
// Painted in the coordinates of zoom 1, scaled to the editor's zoom: grid lines each T/24 and
// each 0.25, the marks, the curve, the stroke being drawn and the points, the chosen one
// filled.
#include "app/own_function_canvas.h"

#include "app/zoom.h"
#include "views/own_function_curves.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>

#include <optional>

namespace app {

namespace {

using Canvas = core::EditorCanvas;

// Every drawing step goes through this map from a point of the period (time as a fraction of T,
// value) to canvas coordinates at zoom 1, so grid, marks, curve and points line up.
QPointF position(model::PeriodCorner p) {
    const core::CanvasPlace q = core::canvas_place(p);
    return {q.x, q.y};
}

// Value marks at the left of the grid and time marks below it.
struct Mark {
    long double at;
    const char* text;
};
// One mark each 0.5 from 1.5 down to -1.5, on every second horizontal grid line.
constexpr Mark value_marks[] = {{1.5L, "1.5"},   {1, "1"},   {0.5L, "0.5"},  {0, "0"},
                                {-0.5L, "-0.5"}, {-1, "-1"}, {-1.5L, "-1.5"}};
constexpr Mark time_marks[] = {{0, "0"}, {0.25L, "T/4"}, {0.5L, "T/2"}, {0.75L, "3T/4"}, {1, "T"}};

// The editor's keys on the canvas; Ctrl+Z and Ctrl+Y go to the window, wherever the focus is.
std::optional<core::EditorKey> editor_key(int key) {
    // Any other key gives no value, and keyPressEvent hands it on to QWidget, so Tab and the
    // window's keys still work; Delete and Backspace both remove.
    switch (key) {
    case Qt::Key_Left:
        return core::EditorKey::left;
    case Qt::Key_Right:
        return core::EditorKey::right;
    case Qt::Key_Up:
        return core::EditorKey::up;
    case Qt::Key_Down:
        return core::EditorKey::down;
    case Qt::Key_Insert:
        return core::EditorKey::insert;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        return core::EditorKey::remove;
    default:
        return std::nullopt;
    }
}

} // namespace

OwnFunctionCanvas::OwnFunctionCanvas(QWidget* parent, core::OwnFunctionEditing& editing,
                                     std::function<void(core::Reaction)> react)
    : QWidget(parent), editing_(editing), react_(std::move(react)) {
    // The editor finds its parts by object name to give each its spoken name.
    setObjectName(QStringLiteral("canvas"));
    // Without keyboard focus the canvas would get no key events; StrongFocus takes it by Tab and
    // by click.
    setFocusPolicy(Qt::StrongFocus);
    set_zoom(1);
}

void OwnFunctionCanvas::set_zoom(double z) {
    zoom_ = z;
    // A fixed size keeps the layout from stretching the canvas; the picture itself is scaled in
    // paintEvent.
    setFixedSize(zoomed(Canvas::width, z), zoomed(Canvas::height, z));
    update();
}

QPointF OwnFunctionCanvas::on_screen(model::PeriodCorner p) const {
    return position(p) * zoom_;
}

core::CanvasPlace OwnFunctionCanvas::place_of(const QMouseEvent* e) const {
    // The mouse is taken back to zoom-1 coordinates: at zoom 2 a press at (200, 100) reaches the
    // editing as (100, 50).
    const QPointF at = e->position() / zoom_;
    return {at.x(), at.y()};
}

void OwnFunctionCanvas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // From here on everything is drawn in zoom-1 units, pen widths and the 12-pixel font included.
    p.scale(zoom_, zoom_);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(12);
    p.setFont(font);
    p.setPen(QColor(225, 225, 225));
    // 25 lines, both ends of the period included, T/24 apart.
    for (int k = 0; k <= 24; ++k) {
        const double x = position({k / 24.0L, 0}).x();
        p.drawLine(QPointF(x, Canvas::top), QPointF(x, Canvas::bottom));
    }
    // 13 lines, 0.25 apart, from -1.5 to 1.5.
    for (int k = -6; k <= 6; ++k) {
        const double y = position({0, k / 4.0L}).y();
        p.drawLine(QPointF(Canvas::left, y), QPointF(Canvas::right, y));
    }
    p.setPen(Qt::black);
    for (const Mark& m : value_marks) {
        const double y = position({0, m.at}).y();
        // Each label ends 6 pixels left of the grid, in a 16-pixel box centred on its line.
        p.drawText(QRectF(0, y - 8, Canvas::left - 6, 16), Qt::AlignRight | Qt::AlignVCenter,
                   m.text);
    }
    for (const Mark& m : time_marks) {
        const double x = position({m.at, 0}).x();
        // A 60-pixel box centred on its time, 4 pixels below the grid.
        p.drawText(QRectF(x - 30, Canvas::bottom + 4, 60, 16), Qt::AlignCenter, m.text);
    }
    p.drawLine(position({0, 0}), position({1, 0}));
    p.drawRect(QRectF(position({0, model::own_y_limit}), position({1, -model::own_y_limit})));

    // Antialiasing is switched on only now, so the grid above stays sharp while curve, stroke and
    // points are smoothed.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 190), 2));
    QPolygonF curve;
    for (const model::PeriodCorner& c : views::own_period_curve(editing_.points()))
        curve << position(c);
    p.drawPolyline(curve);
    if (!editing_.stroke().empty()) {
        QPolygonF stroke;
        for (const core::CanvasPlace& q : editing_.stroke()) stroke << QPointF(q.x, q.y);
        p.setPen(QPen(QColor(120, 120, 120), 1));
        p.drawPolyline(stroke);
    }
    const auto& points = editing_.points();
    // The index is compared with selected(), and only the chosen point is filled.
    for (int i = 0; i < static_cast<int>(points.size()); ++i) {
        const QPointF c = position(points[static_cast<std::size_t>(i)]);
        p.setPen(QPen(QColor(190, 0, 0), 2));
        p.setBrush(i == editing_.selected() ? QBrush(QColor(190, 0, 0)) : QBrush(Qt::white));
        p.drawRect(QRectF(c.x() - 4, c.y() - 4, 8, 8));
    }
    if (hasFocus()) {
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(1, 1, Canvas::width - 2, Canvas::height - 2));
    }
}

void OwnFunctionCanvas::focusInEvent(QFocusEvent* e) {
    // A reaction of ignored makes the editor do nothing; focus_out gives none, so the canvas
    // repaints itself to drop the focus frame.
    react_(editing_.focus_in());
    QWidget::focusInEvent(e);
}

void OwnFunctionCanvas::focusOutEvent(QFocusEvent* e) {
    editing_.focus_out();
    update();
    QWidget::focusOutEvent(e);
}

void OwnFunctionCanvas::mousePressEvent(QMouseEvent* e) {
    // Other buttons are left to nothing.
    if (e->button() == Qt::LeftButton)
        react_(editing_.press(place_of(e), core::PointerButton::primary));
    else if (e->button() == Qt::RightButton)
        react_(editing_.press(place_of(e), core::PointerButton::secondary));
}

// With Shift the point goes where the mouse is, off the grid.
void OwnFunctionCanvas::mouseMoveEvent(QMouseEvent* e) {
    // buttons() rather than button(): a move event carries no button of its own, only those held;
    // without the left one a move does nothing.
    if (e->buttons() & Qt::LeftButton)
        react_(editing_.move(place_of(e), e->modifiers() & Qt::ShiftModifier));
}

void OwnFunctionCanvas::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        react_(editing_.release(place_of(e), e->modifiers() & Qt::ShiftModifier));
}

// Ctrl with Left or Right moves in time, Shift on the finer grid.
void OwnFunctionCanvas::keyPressEvent(QKeyEvent* e) {
    const std::optional<core::EditorKey> key = editor_key(e->key());
    if (!key) {
        QWidget::keyPressEvent(e);
        return;
    }
    // Ctrl and Shift go to the editing as two flags, whatever the key.
    react_(editing_.key(*key, e->modifiers() & Qt::ControlModifier,
                        e->modifiers() & Qt::ShiftModifier));
}

} // namespace app
