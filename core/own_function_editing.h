// SPDX-License-Identifier: GPL-3.0-or-later
// The own function's editor without a window: the points on their grid, the chosen point,
// the mouse or finger and the keys, freehand strokes, undo and redo, the name, the readout
// and the messages. The desktop's editor window and the browser page paint what it holds
// and hand it their input; it speaks German, the front ends show its texts in their language.
#pragma once

#include "core/point_editing.h"
#include "model/own_function.h"

#include <string>
#include <utility>
#include <vector>

namespace core {

// The editor's canvas at zoom 1: one period from t = 0 to T across the plot box, values from
// 1.5 at its top to −1.5 at its bottom, marks left of and below it.
struct EditorCanvas {
    static constexpr int width = 720, height = 420;
    static constexpr int left = 50, right = 700, top = 20, bottom = 380; // the plot box
};

// A place on the editor's canvas, in its pixels at zoom 1.
struct CanvasPlace {
    double x = 0, y = 0;
    friend bool operator==(const CanvasPlace&, const CanvasPlace&) = default;
};

CanvasPlace canvas_place(model::PeriodCorner p);
model::PeriodCorner corner_at(CanvasPlace q);

// What a piece of input did: nothing, something to show again (the selection, a stroke, a
// message), or an edit of the function, which the picture follows.
enum class Reaction { ignored, shown, edited };

enum class PointerButton { primary, secondary };

// The keys the editor knows: arrows, Insert, Delete (Backspace as well), Ctrl+Z and Ctrl+Y.
enum class EditorKey { left, right, up, down, insert, remove, undo, redo };

class OwnFunctionEditing {
  public:
    // The catalogue function whose corner points the editor starts with ("Von F9 übernehmen").
    static constexpr int start_shape = 9;
    // How near a point the pointer grabs it, and how far it moves over free grid before it
    // draws, in canvas pixels at zoom 1.
    static constexpr double grab_radius = 6, stroke_start = 4;

    OwnFunctionEditing();

    const std::vector<model::PeriodCorner>& points() const { return editing_.points(); }
    const PointEditing& editing() const { return editing_; }
    // The chosen point, −1 for none.
    int selected() const { return selected_; }
    const std::string& name() const { return name_; }
    model::OwnFunction function() const { return {name_, editing_.points()}; }
    // The stroke being drawn (empty while none is), in canvas pixels at zoom 1.
    const std::vector<CanvasPlace>& stroke() const { return drawing_ ? stroke_ : no_stroke_; }
    // The message about the last command ("" for none), in German.
    const std::string& message() const { return message_; }
    // "Punkt 2 von 5:   t = 0.2500 T,   y = 0.500" or "Kein Punkt gewählt.".
    std::string readout() const;
    // What a screen reader says of the canvas: the points, and the chosen one.
    std::string description() const;

    // The pointer at a place on the canvas. On a point the primary button grabs it (a tap
    // only chooses it) and a drag moves it; on free grid a tap sets a point where it is
    // released and a drag draws a stroke; the secondary button removes the point under it.
    // free: off the grid (Shift on the desktop). reach scales the grab radius and the stroke's
    // start, for a finger on a small canvas.
    Reaction press(CanvasPlace at, PointerButton button, double reach = 1);
    Reaction move(CanvasPlace at, bool free);
    Reaction release(CanvasPlace at, bool free);

    // Left and Right choose a point, Up and Down move it by a grid step in value; with ctrl
    // Left and Right move it by a grid step in time (with fine on a grid five times finer).
    // Insert adds a point on the curve halfway to the next, Delete removes the chosen one.
    Reaction key(EditorKey k, bool ctrl = false, bool fine = false);
    Reaction remove_selected();
    Reaction insert_after_selected();
    Reaction undo();
    Reaction redo();

    // The canvas gets the focus: the first point is chosen if none is. Losing it is kept, as
    // a point removed then leaves no point chosen.
    Reaction focus_in();
    void focus_out() { focused_ = false; }

    // The points of catalogue function nr (a starting shape).
    Reaction take_shape(int nr);
    // A new start: the line y = 0 from t = 0 to T, to be drawn on.
    Reaction clear();
    // A function opened from a file (or shown elsewhere): its points and name, a longer name
    // kept whole and editable within its length; message tells of it.
    Reaction open(const model::OwnFunction& f, std::string message = {});
    // The name as typed: what a name may hold is kept, a message says when more was typed
    // (or when the front end lost characters it could not hand over: cut).
    Reaction type_name(const std::string& typed, bool cut = false);
    int name_max_chars() const { return name_max_chars_; }

    // A message about a command only a front end runs (a file saved); the next command
    // clears it.
    void show_message(std::string text);
    // After a command only a front end knows (a starting shape chosen): the chosen point
    // kept valid (reset: none chosen), an older message cleared.
    void changed(bool reset_selection = false);

  private:
    Reaction edited(bool reset_selection = false);
    Reaction add_at(model::PeriodCorner p);
    Reaction remove(int index);
    Reaction finish_stroke();
    Reaction nudge(int t_steps, int y_steps, bool fine);
    Reaction select(int index);
    int point_near(CanvasPlace q, double radius) const;

    PointEditing editing_;
    std::string name_;
    int name_max_chars_ = model::own_name_max_chars;
    int selected_ = -1;
    bool focused_ = false;
    std::string message_;
    bool message_fresh_ = false;
    // The pointer's gesture: a point dragged, or a press on free grid that may become a stroke.
    bool dragging_ = false, starts_gesture_ = false, on_free_grid_ = false, drawing_ = false;
    double reach_ = 1;
    std::vector<CanvasPlace> stroke_;
    static inline const std::vector<CanvasPlace> no_stroke_{};
};

} // namespace core
