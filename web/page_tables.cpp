// SPDX-License-Identifier: GPL-3.0-or-later
// The core's tables of the window in JSON for the browser page.
#include "web/page_tables.h"

#include "core/commands.h"
#include "core/control_layout.h"
#include "web/json_text.h"

#include <array>
#include <string_view>
#include <vector>

namespace web {

namespace {

// In the order of core::ControlKind.
constexpr std::array<std::string_view, 6> kind_names{"panel",  "flat_panel", "separator",
                                                     "button", "label",      "radio_group"};

// The name of the command of a control's item (0: a button), empty where it runs none.
std::string_view command_of(std::string_view control, int item = 0) {
    // Scans core::commands linearly, so if several rows match the same control and item, the first
    // one wins. Item 0 is a control's own command. Radio items count from 1.
    for (const core::CommandFacts& facts : core::commands)
        if (facts.control == control && facts.item == item) return facts.name;
    return {};
}

// Builds one JSON object for each entry of core::control_layout, kept in the layout's order.
std::string controls() {
    std::vector<std::string> items;
    for (const core::ControlSpec& c : core::control_layout) {
        JsonObject o;
        o.text("name", c.name);
        // The at call throws std::out_of_range for any kind whose value is 6 or more. A new
        // core::ControlKind therefore needs its name added here, in the same position.
        o.text("kind", kind_names.at(static_cast<std::size_t>(c.kind)));
        o.text("parent", c.parent);
        o.number("x", c.x);
        o.number("y", c.y);
        o.text("caption", c.caption);
        o.text("command", command_of(c.name));
        items.push_back(o.str());
    }
    return json_array(items);
}

std::string radios() {
    std::vector<std::string> groups;
    for (const core::RadioItems& r : core::radio_items) {
        std::vector<std::string> items;
        // A group's items end at its first empty caption or at the end of its array, whichever
        // comes first.
        for (std::size_t k = 0; k < r.items.size() && !r.items[k].empty(); ++k) {
            JsonObject item;
            item.text("caption", r.items[k]);
            // k counts from 0, but command rows number radio items from 1. For example, the third
            // caption (k = 2) looks up item 3.
            item.text("command", command_of(r.group, static_cast<int>(k) + 1));
            items.push_back(item.str());
        }
        JsonObject group;
        group.text("group", r.group);
        group.json("items", json_array(items));
        groups.push_back(group.str());
    }
    return json_array(groups);
}

// Writes every command row in table order, each field under its core::CommandFacts name.
std::string commands() {
    std::vector<std::string> rows;
    for (const core::CommandFacts& c : core::commands) {
        JsonObject o;
        o.text("name", c.name);
        o.text("control", c.control);
        o.number("item", c.item);
        o.text("key", c.key);
        o.text("second_key", c.second_key);
        o.text("key_name", c.key_name);
        o.text("menu_text", c.menu_text);
        o.text("spoken", c.spoken);
        rows.push_back(o.str());
    }
    return json_array(rows);
}

} // namespace

// Joins the three arrays under fixed keys, in this order: controls, radios, commands.
std::string page_tables_json() {
    JsonObject tables;
    tables.json("controls", controls());
    tables.json("radios", radios());
    tables.json("commands", commands());
    return tables.str();
}

} // namespace web
