// SPDX-License-Identifier: GPL-3.0-or-later
// Every command ends in changed(): the chosen point kept within the points, and a message
// of an earlier command cleared, so that a message always tells of the command just run.
#include "core/own_function_editing.h"

#include "model/catalogue.h"
#include "model/constants.h"
#include "model/freehand_stroke.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace core {

namespace {

using Canvas = EditorCanvas;

// value with decimals places after the point, as the readout shows it: −0 as 0, as the
// window has always shown it (a point snapped from just below 0 is −0).
std::string fixed(long double value, int decimals) {
    char text[40];
    // Adding +0.0 turns −0 into +0 under default rounding, so "%.*f" prints 0.0000 rather than
    // -0.0000.
    std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value) + 0.0);
    return text;
}

} // namespace

CanvasPlace canvas_place(model::PeriodCorner p) {
    // t runs from 0 at left to 1 at right. y runs from own_y_limit at top down to −own_y_limit at
    // bottom, so y = 0 falls midway between top and bottom.
    const long double x = Canvas::left + p.t * (Canvas::right - Canvas::left);
    const long double y = Canvas::top + (model::own_y_limit - p.y) / (2 * model::own_y_limit) *
                                            (Canvas::bottom - Canvas::top);
    return {static_cast<double>(x), static_cast<double>(y)};
}

// This is the inverse of canvas_place, without clamping. A place above top gives y beyond
// own_y_limit, and one left of left gives a negative t; move and release pass the result through
// clamped or snapped.
model::PeriodCorner corner_at(CanvasPlace q) {
    return {(q.x - Canvas::left) / static_cast<long double>(Canvas::right - Canvas::left),
            model::own_y_limit - (q.y - Canvas::top) /
                                     static_cast<long double>(Canvas::bottom - Canvas::top) * 2 *
                                     model::own_y_limit};
}

OwnFunctionEditing::OwnFunctionEditing() : editing_(model::catalogue_corner_points(start_shape)) {}

std::string OwnFunctionEditing::readout() const {
    if (selected_ < 0) return "Kein Punkt gewählt.";
    const model::PeriodCorner& p = points()[static_cast<std::size_t>(selected_)];
    return "Punkt " + std::to_string(selected_ + 1) + " von " + std::to_string(points().size()) +
           ":   t = " + fixed(p.t, 4) + " T,   y = " + fixed(p.y, 3);
}

// This is like readout but with the value to two decimals, e.g. "5 Punkte, Punkt 2: t = 0.2500 T,
// Wert 1.00".
std::string OwnFunctionEditing::description() const {
    std::string text = std::to_string(points().size()) + " Punkte";
    if (selected_ >= 0) {
        const model::PeriodCorner& p = points()[static_cast<std::size_t>(selected_)];
        text += ", Punkt " + std::to_string(selected_ + 1) + ": t = " + fixed(p.t, 4) +
                " T, Wert " + fixed(p.y, 2);
    }
    return text;
}

void OwnFunctionEditing::changed(bool reset_selection) {
    const int count = static_cast<int>(points().size());
    // A reset drops the selection. Otherwise the selection is clamped to the last point: removing
    // the selected last point selects the new last one, and −1 stays −1.
    selected_ = reset_selection ? -1 : std::min(selected_, count - 1);
    // A message set through show_message during this command survives exactly this one call, and
    // any older message is cleared.
    if (!message_fresh_) message_.clear();
    message_fresh_ = false;
}

Reaction OwnFunctionEditing::edited(bool reset_selection) {
    changed(reset_selection);
    return Reaction::edited;
}

void OwnFunctionEditing::show_message(std::string text) {
    message_ = std::move(text);
    message_fresh_ = true;
}

Reaction OwnFunctionEditing::press(CanvasPlace at, PointerButton button, double reach) {
    // A secondary press removes the point under the pointer and leaves the gesture state alone. A
    // primary press on empty canvas starts a possible click or stroke but reports nothing yet.
    const int hit = point_near(at, grab_radius * reach);
    if (button == PointerButton::secondary) return hit >= 0 ? remove(hit) : Reaction::ignored;
    reach_ = reach;
    dragging_ = hit >= 0;
    on_free_grid_ = hit < 0;
    drawing_ = false;
    stroke_ = {at};
    if (!dragging_) return Reaction::ignored;
    selected_ = hit;
    starts_gesture_ = true;
    changed();
    return Reaction::shown;
}

Reaction OwnFunctionEditing::move(CanvasPlace at, bool free) {
    if (dragging_) {
        const model::PeriodCorner p = corner_at(at);
        // Only the first move of a drag passes starts_gesture_ as true, so the whole drag forms
        // one undo step.
        editing_.move(selected_, free ? clamped(p) : snapped(p), starts_gesture_);
        starts_gesture_ = false;
        return edited();
    }
    if (!on_free_grid_) return Reaction::ignored;
    const CanvasPlace& first = stroke_.front();
    // The press becomes a stroke once the pointer has moved stroke_start·reach_ away from the
    // first place, measured as the sum of the x and y distances. From then on it stays a stroke,
    // and every place is kept either way.
    drawing_ =
        drawing_ || std::abs(at.x - first.x) + std::abs(at.y - first.y) >= stroke_start * reach_;
    stroke_.push_back(at);
    return Reaction::shown;
}

Reaction OwnFunctionEditing::release(CanvasPlace at, bool free) {
    Reaction r = Reaction::ignored;
    // A stroke replaces the points under it, and a click on empty canvas adds a point at the
    // release place. A drag has already moved its point, so releasing it only reports shown.
    if (drawing_) {
        r = finish_stroke();
    } else if (on_free_grid_) {
        const model::PeriodCorner p = corner_at(at);
        r = add_at(free ? clamped(p) : snapped(p));
    } else if (dragging_) {
        r = Reaction::shown;
    }
    dragging_ = on_free_grid_ = drawing_ = false;
    stroke_.clear();
    return r;
}

Reaction OwnFunctionEditing::key(EditorKey k, bool ctrl, bool fine) {
    const int count = static_cast<int>(points().size());
    switch (k) {
    case EditorKey::left:
    case EditorKey::right: {
        const int step = k == EditorKey::left ? -1 : 1;
        // Without Ctrl the arrows move the selection within the points. From no selection either
        // arrow selects the first point, because −1 − 1 and −1 + 1 both clamp to 0.
        if (!ctrl) return select(std::clamp(selected_ + step, 0, count - 1));
        return selected_ >= 0 ? nudge(step, 0, fine) : Reaction::shown;
    }
    case EditorKey::up:
    case EditorKey::down:
        return selected_ >= 0 ? nudge(0, k == EditorKey::up ? 1 : -1, fine) : Reaction::shown;
    case EditorKey::insert:
        return insert_after_selected();
    case EditorKey::remove:
        return selected_ >= 0 ? remove(selected_) : Reaction::shown;
    case EditorKey::undo:
        return undo();
    case EditorKey::redo:
        return redo();
    }
    return Reaction::ignored;
}

Reaction OwnFunctionEditing::remove_selected() {
    return selected_ >= 0 ? remove(selected_) : Reaction::ignored;
}

Reaction OwnFunctionEditing::insert_after_selected() {
    // With nothing selected, the new point goes after the first one. Its t lies halfway to the
    // next point, or halfway to 1 after the last point, so 0.25 and 0.5 give 0.375. Its y is the
    // curve's own value there, so the shape does not change.
    const int index = selected_ < 0 ? 0 : selected_;
    const auto& p = points();
    const long double next_t = index + 1 < static_cast<int>(p.size()) ? p[index + 1].t : 1;
    const long double t = (p[index].t + next_t) / 2;
    return add_at({t, model::own_value(p, model::two_pi * t)});
}

Reaction OwnFunctionEditing::undo() {
    editing_.undo();
    return edited();
}

Reaction OwnFunctionEditing::redo() {
    editing_.redo();
    return edited();
}

Reaction OwnFunctionEditing::focus_in() {
    focused_ = true;
    // Gaining focus selects the first point when none is selected, so the arrow keys act at once.
    if (selected_ < 0 && !points().empty()) return select(0);
    return Reaction::shown;
}

Reaction OwnFunctionEditing::take_shape(int nr) {
    editing_.replace(model::catalogue_corner_points(nr));
    return edited(true);
}

Reaction OwnFunctionEditing::clear() {
    // This leaves two flat points, at t = 0 and t = 1, the fewest that remove allows.
    editing_.replace({{0, 0}, {1, 0}});
    return edited(true);
}

Reaction OwnFunctionEditing::open(const model::OwnFunction& f, std::string message) {
    editing_.replace(f.points);
    if (!message.empty()) show_message(std::move(message));
    // The limit grows to fit a longer stored name, so opening it does not cut the name.
    name_max_chars_ = std::max(model::own_name_max_chars, model::own_name_length(f.name));
    name_ = f.name;
    return edited(true);
}

Reaction OwnFunctionEditing::type_name(const std::string& typed, bool cut) {
    name_ = model::usable_own_name(typed, name_max_chars_);
    if (cut || name_ != typed)
        show_message("Der Name hat höchstens " + std::to_string(name_max_chars_) +
                     " Zeichen, ohne Steuerzeichen, Richtungszeichen und Zeilenumbrüche.");
    return edited();
}

Reaction OwnFunctionEditing::add_at(model::PeriodCorner p) {
    const int added = editing_.add(p);
    // A negative index means the point was refused; the selection then stays where it was.
    if (added < 0)
        show_message("Hier ist kein weiterer Punkt möglich.");
    else
        selected_ = added;
    return edited();
}

Reaction OwnFunctionEditing::remove(int index) {
    if (!editing_.remove(index)) show_message("Die Funktion braucht mindestens 2 Punkte.");
    // With focus, the selection stays at index, which after a removal holds the next point. If the
    // last point was removed, changed() clamps the selection to the new last point.
    selected_ = focused_ ? index : -1;
    return edited();
}

// The stroke as a polyline of few corners, in place of the points under it.
Reaction OwnFunctionEditing::finish_stroke() {
    std::vector<model::PeriodCorner> drawn;
    for (const CanvasPlace& q : stroke_) drawn.push_back(corner_at(q));
    const auto next = model::with_polyline(points(), model::simplified_stroke(drawn));
    // On failure this calls changed() instead of edited(). The points stay as they were, the new
    // message outlives this call, and the selection is kept.
    if (next.empty() || !editing_.replace_if_valid(next)) {
        show_message("Dieser Linienzug passt nicht zu den übrigen Punkten.");
        changed();
        return Reaction::shown;
    }
    return edited(true);
}

// One key press is one step of undo.
Reaction OwnFunctionEditing::nudge(int t_steps, int y_steps, bool fine) {
    const model::PeriodCorner p = points()[static_cast<std::size_t>(selected_)];
    editing_.move(selected_, key_step(p, t_steps, y_steps, fine), true);
    return edited();
}

Reaction OwnFunctionEditing::select(int index) {
    selected_ = index;
    changed();
    return Reaction::shown;
}

int OwnFunctionEditing::point_near(CanvasPlace q, double radius) const {
    int best = -1;
    double best_distance = radius;
    for (int i = 0; i < static_cast<int>(points().size()); ++i) {
        const CanvasPlace c = canvas_place(points()[static_cast<std::size_t>(i)]);
        // The comparison with <= lets a later point win a tie, and the best distance shrinks as
        // closer points are found, so the nearest point within radius wins. The result is −1 when
        // no point is that near.
        if (const double distance = std::hypot(c.x - q.x, c.y - q.y); distance <= best_distance) {
            best = i;
            best_distance = distance;
        }
    }
    return best;
}

} // namespace core
