// SPDX-License-Identifier: GPL-3.0-or-later
// A surface that records every drawing operation with the attributes in force: the
// display list that tests read and `welloskop-export --ops` prints.
#pragma once

#include "views/surface.h"

#include <ostream>
#include <string>
#include <vector>

namespace views {

struct Op {
    enum class Kind { clear, line, rect, text };
    Kind kind;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0; // text: x1, y1 is the top-left corner
    Pen pen{};                          // line, rect
    Colour colour{};                    // clear: window colour; text: font colour
    int font_height = 0;                // text
    std::string text{};

    // One line of the --ops format, without the newline.
    std::string to_string() const;
};

class Picture : public Surface {
  public:
    void repaint(Colour window_colour) override;
    const std::vector<Op>& ops() const { return ops_; }
    void clear_ops() { ops_.clear(); }

    // Every operation, one per line.
    void write_ops(std::ostream& out) const;

  protected:
    void draw_line(int x1, int y1, int x2, int y2) override;
    void draw_rectangle(int x1, int y1, int x2, int y2) override;
    void draw_text(int x, int y, std::string_view text) override;

  private:
    Op shape_op(Op::Kind kind, int x1, int y1, int x2, int y2) const;

    std::vector<Op> ops_;
};

} // namespace views
