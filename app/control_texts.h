// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says of each control: a German name and description for every
// control of the layout but the labels (they speak their text), every radio item, and
// which label describes which control.
#pragma once

#include <array>
#include <string_view>

namespace app {

struct ControlText {
    std::string_view control;
    std::string_view name;
    std::string_view description;
};

struct RadioItemText {
    std::string_view group;
    int item; // from 1
    std::string_view name;
};

// A label and the control whose meaning it gives.
struct LabelFor {
    std::string_view label;
    std::string_view control;
};

extern const std::array<ControlText, 36> control_texts;
extern const std::array<RadioItemText, 7> radio_item_texts;
extern const std::array<LabelFor, 14> labels_for;

// The spoken name of a control, empty if it has none.
std::string_view spoken_name(std::string_view control);

} // namespace app
