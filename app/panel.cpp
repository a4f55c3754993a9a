// SPDX-License-Identifier: GPL-3.0-or-later
// Panel painting: background, bevels, caption.
#include "app/panel.h"

#include "painter/text_panels.h"

#include <QPainter>

namespace app {

Panel::Panel(ControlKind kind, const QString& caption, QWidget* parent)
    : QWidget(parent), kind_(kind), caption_(caption) {}

void Panel::set_caption(const QString& caption) {
    caption_ = caption;
    // update() only schedules a repaint. The Q_PROPERTY "text" writes through here, so a caption
    // set by property name shows as well.
    update();
}

// A separator is filled with the window colour and gets a one-pixel raised bevel, the panel kind
// is painted by painter::paint_white_panel, and any other kind is plain white. The caption is
// drawn last, centred over that background.
void Panel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    if (kind_ == ControlKind::separator) {
        p.fillRect(r, palette().window());
        painter::bevel(p, r, 1, true);
    } else {
        if (kind_ == ControlKind::panel)
            painter::paint_white_panel(p, r);
        else
            p.fillRect(r, Qt::white);
    }
    if (!caption_.isEmpty()) {
        p.setPen(Qt::black);
        p.setFont(font());
        p.drawText(r, Qt::AlignCenter, caption_);
    }
}

} // namespace app
