// Panel painting: background, bevels, caption.
#include "app/panel.h"

#include <QPainter>

namespace app {

namespace {

// A bevel of the given width: light top and left, dark bottom and right (raised), or the
// reverse (lowered), drawn inside rect.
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

} // namespace

Panel::Panel(ControlKind kind, const QString& caption, QWidget* parent)
    : QWidget(parent), kind_(kind), caption_(caption) {}

void Panel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    if (kind_ == ControlKind::separator) {
        p.fillRect(r, palette().window());
        bevel(p, r, 1, true);
    } else {
        p.fillRect(r, Qt::white);
        if (kind_ == ControlKind::panel) {
            bevel(p, r, 2, true);
            bevel(p, r.adjusted(2, 2, -2, -2), 2, false);
        }
    }
    if (!caption_.isEmpty()) {
        p.setPen(Qt::black);
        p.setFont(font());
        p.drawText(r, Qt::AlignCenter, caption_);
    }
}

} // namespace app
