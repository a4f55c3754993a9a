// SPDX-License-Identifier: GPL-3.0-or-later
// The own function's editor without a window, as the desktop and the page drive it: the
// pointer on the grid, a tap against a drag, keys, strokes, undo and redo, refusals and their
// messages, the readout.
#include "core/own_function_editing.h"

#include "model/catalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

using core::CanvasPlace;
using core::EditorKey;
using core::OwnFunctionEditing;
using core::PointerButton;
using core::Reaction;
using model::PeriodCorner;
using Points = std::vector<PeriodCorner>;

namespace {

// The expected starting points: two corners at t = 0.5 make the jump, and the test below requires
// them to equal the catalogue's corner points of the start shape.
const Points square{{0, 1}, {0.5L, 1}, {0.5L, -1}, {1, -1}};

// Maps a point of the period to the canvas through core::canvas_place; by the test below, t = 0, y
// = 1.5 lands at (50, 20) and t = 1, y = -1.5 at (700, 380), so t spans 650 pixels and y 120
// pixels per unit, downwards.
CanvasPlace at(PeriodCorner p) {
    return core::canvas_place(p);
}

// The secondary button acts on press alone (it removes a point there), so only the primary button
// is released.
void tap(OwnFunctionEditing& e, PeriodCorner p, PointerButton b = PointerButton::primary) {
    e.press(at(p), b);
    if (b == PointerButton::primary) e.release(at(p), false);
}

// Moves through every point of the path, the first included, so the path must not be empty; free
// is passed to each move and to the release.
void drag(OwnFunctionEditing& e, std::vector<PeriodCorner> path, bool free = false) {
    e.press(at(path.front()), PointerButton::primary);
    for (const PeriodCorner& p : path) e.move(at(p), free);
    e.release(at(path.back()), free);
}

// Points are long double and are snapped to the grid, so they are compared as doubles within the
// tolerance rather than exactly.
void expect_near(const PeriodCorner& a, const PeriodCorner& b, double tolerance = 1E-12) {
    EXPECT_NEAR(static_cast<double>(a.t), static_cast<double>(b.t), tolerance);
    EXPECT_NEAR(static_cast<double>(a.y), static_cast<double>(b.y), tolerance);
}

} // namespace

TEST(OwnFunctionEditing, StartsWithTheSquareOfF9AndNoPointChosen) {
    const OwnFunctionEditing e;
    EXPECT_EQ(e.points(), square);
    EXPECT_EQ(e.points(), model::catalogue_corner_points(OwnFunctionEditing::start_shape));
    EXPECT_EQ(e.selected(), -1);
    EXPECT_EQ(e.readout(), "Kein Punkt gewählt.");
    EXPECT_EQ(e.description(), "4 Punkte");
}

TEST(OwnFunctionEditing, PlacesOnTheCanvasAndBack) {
    EXPECT_EQ(at({0, 1.5L}), (CanvasPlace{50, 20}));
    EXPECT_EQ(at({1, -1.5L}), (CanvasPlace{700, 380}));
    expect_near(core::corner_at(at({0.3L, -0.7L})), {0.3L, -0.7L});
}

// Each row edits the starting square and names what it must hold afterwards.
TEST(OwnFunctionEditing, PointerAndKeysEditAsTheDesktopDoes) {
    // The loop below ignores what edit returns; lambdas that drive several calls return a fixed
    // Reaction only to fit the type.
    const struct {
        const char* name;
        std::function<Reaction(OwnFunctionEditing&)> edit;
        Points points;
        int selected;
        std::string message;
    } cases[] = {
        {"a tap on free grid sets a point on the grid",
         [](OwnFunctionEditing& e) {
             // 0.26 and 0.49 snap to 0.25 and 0.5, and the new point goes between t = 0 and t =
             // 0.5, at index 1, which becomes chosen.
             e.press(at({0.26L, 0.49L}), PointerButton::primary);
             return e.release(at({0.26L, 0.49L}), false);
         },
         {{0, 1}, {0.25L, 0.5L}, {0.5L, 1}, {0.5L, -1}, {1, -1}},
         1,
         ""},
        {"a tap on a point chooses it and adds none",
         [](OwnFunctionEditing& e) {
             e.press(at({0.5L, -1}), PointerButton::primary);
             return e.release(at({0.5L, -1}), false);
         },
         square, 2, ""},
        {"a drag moves the point on the grid, its t between its neighbours'",
         [](OwnFunctionEditing& e) {
             // The chosen point may not pass its neighbours at t = 0.5 and t = 1; 0.9 snaps to
             // 22/24 and -0.52 to -0.5.
             drag(e, {{0.5L, -1}, {0.6L, -0.52L}, {0.9L, -0.52L}});
             return Reaction::edited;
         },
         {{0, 1}, {0.5L, 1}, {22.0L / 24, -0.5L}, {1, -1}},
         2,
         ""},
        {"the secondary button removes a point",
         [](OwnFunctionEditing& e) {
             // Removes the point at once on press, and nothing stays chosen.
             return e.press(at({0, 1}), PointerButton::secondary);
         },
         {{0.5L, 1}, {0.5L, -1}, {1, -1}},
         -1,
         ""},
        {"a third point at one t is refused",
         [](OwnFunctionEditing& e) {
             // Two points already sit at t = 0.5, so the tap is refused, the points stay and the
             // message says why.
             e.press(at({0.5L, 0}), PointerButton::primary);
             return e.release(at({0.5L, 0}), false);
         },
         square, -1, "Hier ist kein weiterer Punkt möglich."},
        {"Insert adds a point on the curve halfway to the next",
         [](OwnFunctionEditing& e) {
             // From no choice, the first Right chooses point 0, so three choose point 2 at (0.5,
             // -1); Insert then halves the way to (1, -1).
             for (int k = 0; k < 3; ++k) e.key(EditorKey::right);
             return e.key(EditorKey::insert);
         },
         {{0, 1}, {0.5L, 1}, {0.5L, -1}, {0.75L, -1}, {1, -1}},
         3,
         ""},
        {"Up and Ctrl+Right step the chosen point on the grid",
         [](OwnFunctionEditing& e) {
             e.key(EditorKey::right);
             e.key(EditorKey::up);
             // Up raises y by 0.05; Right with the second argument true moves t by 1/24.
             return e.key(EditorKey::right, true);
         },
         {{1.0L / 24, 1.05L}, {0.5L, 1}, {0.5L, -1}, {1, -1}},
         0,
         ""},
        {"fine steps are five times finer",
         [](OwnFunctionEditing& e) {
             e.key(EditorKey::right);
             // The third argument asks for the fine step: 0.05 / 5 = 0.01 down.
             return e.key(EditorKey::down, false, true);
         },
         {{0, 0.99L}, {0.5L, 1}, {0.5L, -1}, {1, -1}},
         0,
         ""},
        {"Delete removes the chosen point, the place stays chosen",
         [](OwnFunctionEditing& e) {
             // The focus chooses point 0 and Right moves on to point 1; after removal index 1
             // stays chosen and now names (0.5, -1).
             e.focus_in();
             e.key(EditorKey::right);
             return e.remove_selected();
         },
         {{0, 1}, {0.5L, -1}, {1, -1}},
         1,
         ""},
        {"the last two points stay",
         [](OwnFunctionEditing& e) {
             // clear leaves the two points (0, 0) and (1, 0); removing one is refused with the
             // message.
             e.clear();
             e.focus_in();
             return e.key(EditorKey::remove);
         },
         {{0, 0}, {1, 0}},
         0,
         "Die Funktion braucht mindestens 2 Punkte."},
        {"a stroke becomes a polyline in place of the points under it",
         [](OwnFunctionEditing& e) {
             e.clear();
             // The stroke's corners replace whatever lay under it between the two ends, which
             // stay.
             drag(e, {{0.25L, 0}, {0.5L, 1}, {0.75L, 0}});
             return Reaction::edited;
         },
         {{0, 0}, {0.25L, 0}, {0.5L, 1}, {0.75L, 0}, {1, 0}},
         -1,
         ""},
        {"a stroke that would leave three points at t = 0 and T is refused",
         [](OwnFunctionEditing& e) {
             drag(e, {{0, 0.5L}, {0, 0}, {0, -0.5L}});
             return Reaction::shown;
         },
         square, -1, "Dieser Linienzug passt nicht zu den übrigen Punkten."},
    };
    // Each case starts from a fresh editor, so the cases do not affect one another.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OwnFunctionEditing e;
        c.edit(e);
        ASSERT_EQ(e.points().size(), c.points.size());
        for (std::size_t k = 0; k < c.points.size(); ++k) expect_near(e.points()[k], c.points[k]);
        EXPECT_EQ(e.selected(), c.selected);
        EXPECT_EQ(e.message(), c.message);
    }
}

TEST(OwnFunctionEditing, ADragIsOneStepOfUndoAndANewEditEndsTheRedo) {
    OwnFunctionEditing e;
    tap(e, {0.25L, 0.5L});
    // Dragging the newly set point through three places counts as one edit, so a single undo
    // brings it back to (0.25, 0.5).
    drag(e, {{0.25L, 0.5L}, {0.3L, 0.6L}, {0.375L, 0.75L}});
    expect_near(e.points()[1], {0.375L, 0.75L});
    EXPECT_EQ(e.undo(), Reaction::edited);
    expect_near(e.points()[1], {0.25L, 0.5L});
    e.undo();
    EXPECT_EQ(e.points(), square);
    EXPECT_FALSE(e.editing().can_undo());
    e.redo();
    e.redo();
    expect_near(e.points()[1], {0.375L, 0.75L});
    // After two redos there are five points; this tap makes six and drops the redo, so the undo
    // key below returns to five.
    tap(e, {0.75L, 0});
    EXPECT_FALSE(e.editing().can_redo());
    EXPECT_EQ(e.key(EditorKey::undo), Reaction::edited);
    EXPECT_EQ(e.points().size(), 5u);
}

TEST(OwnFunctionEditing, WhatEachInputAsksTheFrontEndToDo) {
    OwnFunctionEditing e;
    // A press on free grid changes nothing until the pointer moves, which starts a stroke; the
    // release applies it and empties the stroke.
    EXPECT_EQ(e.press(at({0.3L, 0.3L}), PointerButton::primary), Reaction::ignored);
    EXPECT_EQ(e.move(at({0.35L, 0.3L}), false), Reaction::shown) << "a stroke to paint";
    EXPECT_FALSE(e.stroke().empty());
    EXPECT_EQ(e.release(at({0.35L, 0.3L}), false), Reaction::edited);
    EXPECT_TRUE(e.stroke().empty());
    EXPECT_EQ(e.press(at({0.5L, 1}), PointerButton::primary), Reaction::shown) << "chosen";
    EXPECT_EQ(e.move(at({0.5L, 0.5L}), false), Reaction::edited) << "the picture follows";
    // A secondary press at a place with no point is ignored.
    EXPECT_EQ(e.press(at({0.3L, -1.2L}), PointerButton::secondary), Reaction::ignored);
}

TEST(OwnFunctionEditing, AFingerReachesFurtherAndTremblesWithoutDrawing) {
    OwnFunctionEditing e;
    CanvasPlace near = at({0.5L, 1});
    near.x += 15;
    // With 3 as press's last argument, a press 15 pixels beside a point still chooses it, and a
    // 5-pixel move is too small to start a stroke.
    EXPECT_EQ(e.press(near, PointerButton::primary, 3), Reaction::shown);
    EXPECT_EQ(e.selected(), 1);
    e.release(near, false);
    EXPECT_EQ(e.points(), square);

    CanvasPlace free = at({0.25L, 0});
    e.press(free, PointerButton::primary, 3);
    free.x += 5;
    e.move(free, false);
    EXPECT_TRUE(e.stroke().empty()) << "within the finger's tremble";
    e.release(free, false);
    EXPECT_EQ(e.points().size(), 5u) << "a tap sets one point";
}

TEST(OwnFunctionEditing, AMessageTellsOfTheLastCommandOnly) {
    OwnFunctionEditing e;
    // The refusal's message lasts only until the next command; a message set by show_message
    // survives changed() but not undo.
    tap(e, {0.5L, 0});
    EXPECT_EQ(e.message(), "Hier ist kein weiterer Punkt möglich.");
    e.key(EditorKey::right);
    EXPECT_EQ(e.message(), "");
    e.show_message("Gespeichert: f.wsk");
    e.changed();
    EXPECT_EQ(e.message(), "Gespeichert: f.wsk");
    e.undo();
    EXPECT_EQ(e.message(), "");
}

TEST(OwnFunctionEditing, ReadoutAndDescriptionOfTheChosenPoint) {
    OwnFunctionEditing e;
    e.focus_in();
    EXPECT_EQ(e.selected(), 0) << "the focus chooses the first point";
    e.key(EditorKey::right);
    EXPECT_EQ(e.readout(), "Punkt 2 von 4:   t = 0.5000 T,   y = 1.000");
    EXPECT_EQ(e.description(), "4 Punkte, Punkt 2: t = 0.5000 T, Wert 1.00");
    // With the focus the place stays chosen; without it nothing is chosen after removing.
    e.key(EditorKey::remove);
    EXPECT_EQ(e.selected(), 1) << "with the focus the place stays chosen";
    e.focus_out();
    e.key(EditorKey::remove);
    EXPECT_EQ(e.selected(), -1);

    // Only (0, 1) and (1, -1) are left; dragging the first to -0.01 snaps its y to negative zero,
    // which the readout and description still write as 0.
    drag(e, {{0, 1}, {0, -0.01L}});
    ASSERT_TRUE(std::signbit(e.points()[0].y)) << "snapped from below 0";
    EXPECT_EQ(e.readout(), "Punkt 1 von 2:   t = 0.0000 T,   y = 0.000");
    EXPECT_EQ(e.description(), "2 Punkte, Punkt 1: t = 0.0000 T, Wert 0.00");
}

TEST(OwnFunctionEditing, NamesAndFunctionsFromFiles) {
    OwnFunctionEditing e;
    EXPECT_EQ(e.type_name("Rechteck"), Reaction::edited);
    EXPECT_EQ(e.function(), (model::OwnFunction{"Rechteck", square}));
    EXPECT_EQ(e.message(), "");
    // A typed name is cut to 14 characters and the message gives the rule.
    e.type_name("Ein sehr langer Name");
    EXPECT_EQ(e.name(), "Ein sehr lange");
    EXPECT_EQ(e.message(), "Der Name hat höchstens 14 Zeichen, ohne Steuerzeichen, "
                           "Richtungszeichen und Zeilenumbrüche.");

    const model::OwnFunction long_named{"Ein Name aus einer Datei", {{0, 0}, {0.5L, 1}}};
    e.open(long_named, "Geöffnet: f.wsk");
    EXPECT_EQ(e.function(), long_named);
    EXPECT_EQ(e.message(), "Geöffnet: f.wsk");
    EXPECT_EQ(e.selected(), -1);
    // A longer name opened from a file is kept, but typing cannot make it longer than it was.
    e.type_name(long_named.name + "!");
    EXPECT_EQ(e.name(), long_named.name) << "within the file's length";
    // Undo after opening brings the square back, so opening is one step of undo.
    e.undo();
    EXPECT_EQ(e.points(), square) << "opening is one step of undo";
}
