// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls as data: kind, parent, position, size, caption and font of
// every control, in tab order within each parent; the items of the radio groups; what screen
// readers say of the controls that run no command, and which label describes which control.
// The window lays itself out from them, the browser page builds its controls from them.
#pragma once

#include <array>
#include <string_view>

namespace core {

enum class ControlKind { panel, flat_panel, separator, button, label, radio_group };

// A: Arial Narrow 13 px; B: the window's 8-point font; C: Arial 13 px.
enum class FontKind { A, B, C };

struct ControlSpec {
    std::string_view name;
    ControlKind kind;
    std::string_view parent; // empty: the window
    int x, y, width, height;
    std::string_view caption;
    FontKind font;
};

struct RadioItems {
    std::string_view group;
    std::array<std::string_view, 3> items; // unused slots empty
    int selected;                          // index of the item selected at start-up
};

// What a screen reader says of a control that runs no command (a panel, a radio group, a
// title line); a button's and a radio item's words are in its command's row (core/commands.h).
struct ControlSpeech {
    std::string_view control;
    std::string_view name;
    std::string_view description;
};

// A label and the control whose meaning it gives.
struct LabelFor {
    std::string_view label;
    std::string_view control;
};

extern const std::array<ControlSpec, 51> control_layout;
extern const std::array<RadioItems, 3> radio_items;
extern const std::array<ControlSpeech, 20> control_speech;
extern const std::array<LabelFor, 14> labels_for;

// The row of the control called name; name must be in the table.
const ControlSpec& control_spec(std::string_view name);

} // namespace core
