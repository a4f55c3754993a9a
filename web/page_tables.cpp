// SPDX-License-Identifier: GPL-3.0-or-later
// The core's tables of the window in JSON for the browser page.
#include "web/page_tables.h"

#include "core/commands.h"
#include "core/control_layout.h"
#include "core/keys.h"
#include "core/picture_menu_rows.h"
#include "web/json_text.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace web {

namespace {

// In the order of core::ControlKind.
constexpr std::array<std::string_view, 6> kind_names{"panel",  "flat_panel", "separator",
                                                     "button", "label",      "radio_group"};

// The window's own commands the page serves, by the names it knows them by.
constexpr std::array<std::pair<core::WindowCommand, std::string_view>, 2> page_window_commands{{
    {core::WindowCommand::picture_menu, "picture_menu"},
    {core::WindowCommand::help, "help"},
}};

// The name of the command of a control's item (0: a button), empty where it runs none.
std::string_view command_of(std::string_view control, int item = 0) {
    for (const core::CommandFacts& facts : core::commands)
        if (facts.control == control && facts.item == item) return facts.name;
    return {};
}

std::string controls() {
    std::vector<std::string> items;
    for (const core::ControlSpec& c : core::control_layout) {
        JsonObject o;
        o.text("name", c.name);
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
        for (std::size_t k = 0; k < r.items.size() && !r.items[k].empty(); ++k) {
            JsonObject item;
            item.text("caption", r.items[k]);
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

std::string menu() {
    std::vector<std::string> items;
    for (const core::PictureMenuRow& row : core::picture_menu_rows) {
        JsonObject o;
        o.text("text", row.text);
        o.text("key", row.key);
        o.text("key_name", row.german_key);
        o.text("command", core::name_of(row.command));
        items.push_back(o.str());
    }
    return json_array(items);
}

std::string button_keys() {
    std::vector<std::string> items;
    for (const core::ButtonKey& k : core::button_keys) {
        JsonObject o;
        o.text("button", k.button);
        o.text("key", k.key);
        o.text("key_name", k.german_key);
        o.text("command", command_of(k.button));
        items.push_back(o.str());
    }
    return json_array(items);
}

std::string window_keys() {
    std::vector<std::string> items;
    for (const core::WindowKey& k : core::window_keys)
        for (const auto& [command, name] : page_window_commands)
            if (k.command == command) {
                JsonObject o;
                o.text("command", name);
                o.text("key", k.key);
                o.text("key_name", k.german_key);
                o.text("what", k.what);
                items.push_back(o.str());
            }
    return json_array(items);
}

} // namespace

std::string page_tables_json() {
    JsonObject tables;
    tables.json("controls", controls());
    tables.json("radios", radios());
    tables.json("menu", menu());
    tables.json("button_keys", button_keys());
    tables.json("window_keys", window_keys());
    return tables.str();
}

} // namespace web
