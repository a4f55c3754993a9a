// SPDX-License-Identifier: GPL-3.0-or-later
// Painting of the white text panels: background, bevels, one line of text.
#include "painter/text_panels.h"

namespace painter {

// Each pass draws one ring of the bevel and then shrinks rect by a pixel on every side. Top and
// left are drawn before bottom and right, so the bottom-left and top-right corner pixels take the
// second colour.
void bevel(QPainter& p, QRect rect, int width, bool raised) {
    const QColor light(255, 255, 255), dark(160, 160, 160);
    for (int k = 0; k < width; ++k) {
        p.setPen(raised ? light : dark);
        p.drawLine(rect.left(), rect.top(), rect.right(), rect.top());
        p.drawLine(rect.left(), rect.top(), rect.left(), rect.bottom());
        p.setPen(raised ? dark : light);
        p.drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
        p.drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
        rect.adjust(1, 1, -1, -1);
    }
}

void paint_white_panel(QPainter& p, const QRect& rect) {
    p.fillRect(rect, Qt::white);
    // The outer bevel takes the rect's two outermost pixels and the inner one starts two pixels
    // in, so the two abut. For a 100-pixel-wide rect, the outer bevel takes columns 0–1 and 98–99,
    // and the inner one 2–3 and 96–97.
    bevel(p, rect, 2, true);
    bevel(p, rect.adjusted(2, 2, -2, -2), 2, false);
}

void paint_text_panel(QPainter& p, const TextPanel& panel, std::string_view text) {
    const views::Rect& r = panel.panel;
    paint_white_panel(p, QRect(r.x, r.y, r.width, r.height));
    QFont font(QString::fromUtf8(panel.font_family.data(),
                                 static_cast<qsizetype>(panel.font_family.size())));
    font.setPixelSize(panel.font_pixel_size);
    p.setFont(font);
    p.setPen(Qt::black);
    const QString line = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // The text box starts at the panel's text offset and runs to the panel's right and bottom
    // edges, so the line's top sits at text_y.
    p.drawText(QRect(r.x + panel.text_x, r.y + panel.text_y, r.width - panel.text_x,
                     r.height - panel.text_y),
               Qt::AlignLeft | Qt::AlignTop, line);
}

} // namespace painter
