// SPDX-License-Identifier: GPL-3.0-or-later
// Small queries on a recorded picture, shared by the view tests.
#pragma once

#include "views/picture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace picture_queries {

using views::Op;

inline std::vector<Op> of_kind(const views::Picture& p, Op::Kind kind) {
    std::vector<Op> out;
    for (const Op& op : p.ops())
        if (op.kind == kind) out.push_back(op);
    return out;
}

inline const Op* text_at(const views::Picture& p, int x, int y) {
    for (const Op& op : p.ops())
        if (op.kind == Op::Kind::text && op.x1 == x && op.y1 == y) return &op;
    return nullptr;
}

inline const Op* find_text(const views::Picture& p, const std::string& text) {
    for (const Op& op : p.ops())
        if (op.kind == Op::Kind::text && op.text == text) return &op;
    return nullptr;
}

// The first operations of the line spectrum and of the convergence view, which shares its
// frame: the window colour, the grey box, its divider and its two table lines.
inline std::vector<std::string> divided_frame_ops(const std::string& window_colour) {
    return {"clear " + window_colour, "rect -12 36 760 667 solid 3 #808080",
            "line 480 36 480 636 solid 3 #808080", "line -12 636 760 636 solid 3 #808080",
            "line 480 61 760 61 solid 3 #808080"};
}

// The first n operations as text.
inline std::vector<std::string> first_ops(const views::Picture& p, std::size_t n) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < n && i < p.ops().size(); ++i) out.push_back(p.ops()[i].to_string());
    return out;
}

inline bool has_line(const views::Picture& p, int x1, int y1, int x2, int y2) {
    return std::any_of(p.ops().begin(), p.ops().end(), [&](const Op& op) {
        return op.kind == Op::Kind::line && op.x1 == x1 && op.y1 == y1 && op.x2 == x2 &&
               op.y2 == y2;
    });
}

} // namespace picture_queries
