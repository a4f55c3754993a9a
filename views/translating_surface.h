// SPDX-License-Identifier: GPL-3.0-or-later
// A surface in front of another that writes every text in English: the views write their
// German texts, and this surface hands the English ones on, with the same attributes.
#pragma once

#include "views/surface.h"

namespace views {

class TranslatingSurface : public Surface {
  public:
    // Takes the attributes of the surface behind; hands them back when it goes.
    explicit TranslatingSurface(Surface& behind);
    ~TranslatingSurface() override;
    TranslatingSurface(const TranslatingSurface&) = delete;
    TranslatingSurface& operator=(const TranslatingSurface&) = delete;

    void repaint(Colour window_colour) override;

  protected:
    void draw_line(int x1, int y1, int x2, int y2) override;
    void draw_rectangle(int x1, int y1, int x2, int y2) override;
    void draw_text(int x, int y, std::string_view text) override;
    void draw_text_before(int x, int y, std::string_view text, int right_end) override;

  private:
    // The attributes in force here, given to the surface behind before it draws.
    void hand_on_attributes();

    Surface& behind_;
};

} // namespace views
