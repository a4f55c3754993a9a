// SPDX-License-Identifier: GPL-3.0-or-later
// The editing of the own function's corner points, without widgets: add, move and remove a
// point so that the list stays valid, the grid the mouse snaps to, and undo and redo.
#pragma once

#include "model/own_function.h"

#include <vector>

namespace core {

// The grid a point snaps to: T/24 in t and 0.05 in value, inside the allowed range.
model::PeriodCorner snapped(model::PeriodCorner p);
// Only into the allowed range: t in [0, 1], value in [−1.5, 1.5].
model::PeriodCorner clamped(model::PeriodCorner p);
// Where a key moves p: t_steps steps of T/24 in t and y_steps of 0.05 in value (fine: T/120
// and 0.01), each moved coordinate first rounded to its grid, so that steps stay on the grid
// (40 steps down from 1 end at exactly −1). Not clamped.
model::PeriodCorner key_step(model::PeriodCorner p, int t_steps, int y_steps, bool fine);

class PointEditing {
  public:
    explicit PointEditing(std::vector<model::PeriodCorner> points);

    const std::vector<model::PeriodCorner>& points() const { return points_; }

    // Inserts p after the points at the same or earlier t; its index, or −1 where the list
    // would not be valid (a third point at one t, more than 64 points).
    int add(model::PeriodCorner p);
    // Moves point index to p, its t kept between its neighbours' t. A gesture (a drag) is
    // one step of undo: starts_gesture marks its first move. False where the list would not
    // be valid.
    bool move(int index, model::PeriodCorner p, bool starts_gesture);
    // False where fewer than two points would remain.
    bool remove(int index);
    // All points at once (a starting shape, an opened file); they must be valid.
    void replace(std::vector<model::PeriodCorner> points);
    // All points at once where they are valid (a drawn stroke); false and unchanged if not.
    bool replace_if_valid(std::vector<model::PeriodCorner> points);

    bool can_undo() const { return !undo_.empty(); }
    bool can_redo() const { return !redo_.empty(); }
    void undo();
    void redo();

  private:
    bool commit(std::vector<model::PeriodCorner> points, bool record);

    std::vector<model::PeriodCorner> points_;
    std::vector<std::vector<model::PeriodCorner>> undo_, redo_;
    bool gesture_recorded_ = false;
};

} // namespace core
