// SPDX-License-Identifier: GPL-3.0-or-later
// Every change goes through one check of the whole list, so no edit can leave a list that
// the model would refuse.
#include "core/point_editing.h"

#include "model/run_time_errors.h"

#include <algorithm>
#include <cmath>

namespace core {

namespace {

// These are the mouse grid's steps, T/24 and 0.05. snapped divides by them and then by 24 and 20,
// so a t of 0.1 gives 2.4, which rounds to 2 and becomes 2/24.
constexpr long double t_step = 1.0L / 24, y_step = 0.05L;
// The keys' grids as divisions of one period and of one unit of value.
constexpr int t_divisions = 24, y_divisions = 20, fine_factor = 5;

// steps grid values on from v rounded to the grid of 1/divisions; v itself where steps is 0.
long double on_grid(long double v, int divisions, int steps) {
    // A coordinate with no steps comes back exactly as it was, so Up and Down never round a
    // point's t onto the grid.
    if (steps == 0) return v;
    // The value is rounded to the grid first, then stepped. For example, 0.51 with 20 divisions
    // and −1 step gives nearbyint(10.2) = 10, then 9, then 0.45.
    return (std::nearbyint(v * divisions) + steps) / divisions;
}

} // namespace

model::PeriodCorner clamped(model::PeriodCorner p) {
    return {std::clamp(p.t, 0.0L, 1.0L), std::clamp(p.y, -model::own_y_limit, model::own_y_limit)};
}

model::PeriodCorner snapped(model::PeriodCorner p) {
    const model::PeriodCorner c = clamped(p);
    // The point is clamped before rounding and clamped again after, so the snapped point stays
    // inside the allowed range.
    return clamped({std::nearbyint(c.t / t_step) / 24, std::nearbyint(c.y / y_step) / 20});
}

model::PeriodCorner key_step(model::PeriodCorner p, int t_steps, int y_steps, bool fine) {
    // With fine the grids become 24·5 = 120 divisions of a period and 20·5 = 100 divisions of a
    // unit of value.
    const int scale = fine ? fine_factor : 1;
    return {on_grid(p.t, t_divisions * scale, t_steps), on_grid(p.y, y_divisions * scale, y_steps)};
}

PointEditing::PointEditing(std::vector<model::PeriodCorner> points) : points_(std::move(points)) {
    // A list the model refuses is never held. The constructor throws instead.
    if (model::check_points(points_).fault != model::PointFault::none) throw model::RangeError();
}

int PointEditing::add(model::PeriodCorner p) {
    std::vector<model::PeriodCorner> next = points_;
    const auto at =
        std::upper_bound(next.begin(), next.end(), p.t,
                         [](long double t, const model::PeriodCorner& q) { return t < q.t; });
    const int index = static_cast<int>(at - next.begin());
    next.insert(at, clamped(p));
    // If the list is refused, points_ stays unchanged and −1 is returned.
    return commit(std::move(next), true) ? index : -1;
}

bool PointEditing::move(int index, model::PeriodCorner p, bool starts_gesture) {
    // The gesture mark is reset before the index check, so even a refused first move starts a new
    // gesture.
    if (starts_gesture) gesture_recorded_ = false;
    if (index < 0 || index >= static_cast<int>(points_.size())) return false;
    std::vector<model::PeriodCorner> next = points_;
    const long double lo = index > 0 ? next[index - 1].t : 0;
    // The first point is bounded by 0 and the last by 1. Any other point cannot pass its
    // neighbours' t, which keeps the list sorted.
    const long double hi = index + 1 < static_cast<int>(next.size()) ? next[index + 1].t : 1;
    const model::PeriodCorner c = clamped(p);
    next[index] = {std::clamp(c.t, lo, hi), c.y};
    // The gesture's first real change is its one step of undo.
    const std::size_t steps = undo_.size();
    // Recording is asked for until one commit actually pushes an undo step. Moves that change
    // nothing push nothing, so the gesture's step is its first real change.
    const bool valid = commit(std::move(next), !gesture_recorded_);
    if (undo_.size() > steps) gesture_recorded_ = true;
    return valid;
}

bool PointEditing::remove(int index) {
    if (index < 0 || index >= static_cast<int>(points_.size())) return false;
    std::vector<model::PeriodCorner> next = points_;
    next.erase(next.begin() + index);
    return commit(std::move(next), true);
}

void PointEditing::replace(std::vector<model::PeriodCorner> points) {
    if (!commit(std::move(points), true)) throw model::RangeError();
}

bool PointEditing::replace_if_valid(std::vector<model::PeriodCorner> points) {
    return commit(std::move(points), true);
}

bool PointEditing::commit(std::vector<model::PeriodCorner> points, bool record) {
    if (model::check_points(points).fault != model::PointFault::none) return false;
    // An unchanged list is accepted without an undo step, so undo never restores an identical
    // list.
    if (points == points_) return true;
    if (record) {
        undo_.push_back(points_);
        // A new edit makes the redo history meaningless, so it is dropped.
        redo_.clear();
    }
    points_ = std::move(points);
    return true;
}

void PointEditing::undo() {
    if (undo_.empty()) return;
    // Undo and redo swap the current list between the two stacks. Neither does anything when its
    // stack is empty.
    redo_.push_back(std::move(points_));
    points_ = std::move(undo_.back());
    undo_.pop_back();
}

void PointEditing::redo() {
    if (redo_.empty()) return;
    undo_.push_back(std::move(points_));
    points_ = std::move(redo_.back());
    redo_.pop_back();
}

} // namespace core
