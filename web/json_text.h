// SPDX-License-Identifier: GPL-3.0-or-later
// The small JSON texts the page reads: an object of named values, arrays, and the picture's
// texts.
#pragma once

#include "web/raster_surface.h"

#include <string>
#include <string_view>
#include <vector>

namespace web {

// A JSON string literal of UTF-8 text.
std::string json_string(std::string_view text);

class JsonObject {
  public:
    void text(std::string_view name, std::string_view value);
    void number(std::string_view name, long long value);
    void boolean(std::string_view name, bool value);
    void json(std::string_view name, const std::string& value); // value: JSON already
    std::string str() const { return "{" + body_ + "}"; }

  private:
    std::string body_;
};

// [item, ...] of items that are JSON already.
std::string json_array(const std::vector<std::string>& items);

// [{"x":..,"y":..,"text":..,"size":..,"ascent":..,"colour":"#rrggbb","right_end":..}, ...]
std::string texts_json(const std::vector<TextItem>& texts);

} // namespace web
