// SPDX-License-Identifier: GPL-3.0-or-later
// JSON texts for the page.
#include "web/json_text.h"

#include <cstdio>

namespace web {

std::string json_string(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + '"';
}

// A comma goes before every member but the first. The value is inserted as it stands, so the
// caller must pass valid JSON, and duplicate names are not checked.
void JsonObject::json(std::string_view name, const std::string& value) {
    if (!body_.empty()) body_ += ',';
    body_ += json_string(name) + ':' + value;
}

void JsonObject::text(std::string_view name, std::string_view value) {
    json(name, json_string(value));
}

void JsonObject::number(std::string_view name, long long value) {
    json(name, std::to_string(value));
}

void JsonObject::boolean(std::string_view name, bool value) {
    json(name, value ? "true" : "false");
}

// A comma goes before every item once anything follows the bracket. No items give [].
std::string json_array(const std::vector<std::string>& items) {
    std::string out = "[";
    for (const std::string& item : items) {
        if (out.size() > 1) out += ',';
        out += item;
    }
    return out + ']';
}

// Each text becomes one object with its keys in a fixed order. The colour is formatted as
// lowercase #rrggbb, so r 255, g 0, b 128 gives "#ff0080", seven characters plus the terminator in
// the eight-byte buffer.
std::string texts_json(const std::vector<TextItem>& texts) {
    std::vector<std::string> items;
    for (const TextItem& t : texts) {
        char colour[8];
        std::snprintf(colour, sizeof colour, "#%02x%02x%02x", t.colour.r, t.colour.g, t.colour.b);
        JsonObject o;
        o.number("x", t.x);
        o.number("y", t.y);
        o.text("text", t.text);
        o.number("size", t.pixel_size);
        o.number("ascent", t.ascent);
        o.text("colour", colour);
        o.number("right_end", t.right_end);
        items.push_back(o.str());
    }
    return json_array(items);
}

} // namespace web
