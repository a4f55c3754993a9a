// SPDX-License-Identifier: GPL-3.0-or-later
// The control panel reads the same on a dark desktop as on a light one, L_max shows its
// whole caption after the argument changes, and every caption stays in its box at every zoom.
#include "app/zoom.h"
#include "test_window.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace app;

namespace {

using Window = TestWindow;

// A dark desktop's palette (as qt6ct or Breeze Dark give it) for the application, for the
// lifetime of this object.
class DarkDesktop {
  public:
    DarkDesktop() : old_(QApplication::palette()) {
        QPalette dark(QColor(53, 53, 53), QColor(42, 42, 42));
        for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            dark.setColor(role, Qt::white);
        dark.setColor(QPalette::Base, QColor(30, 30, 30));
        QApplication::setPalette(dark);
    }
    ~DarkDesktop() { QApplication::setPalette(old_); }

  private:
    QPalette old_;
};

// Where a caption's text is drawn inside its control, in window coordinates.
QRect caption_area(const MainWindow& w, QWidget* control) {
    QRect r = control->rect();
    if (auto* radio = qobject_cast<QRadioButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = radio->text();
        r = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
    }
    return r.translated(control->mapTo(&w, QPoint(0, 0)));
}

// The rectangle a caption's text takes inside its control, in the control's coordinates: a
// label's from its alignment, a button's centred in its contents, a radio item's beside its
// indicator.
QRect text_rect(QWidget* control) {
    const QFontMetrics metrics = control->fontMetrics();
    if (auto* l = qobject_cast<QLabel*>(control))
        return l->style()->itemTextRect(metrics, l->contentsRect(),
                                        static_cast<int>(l->alignment()), true, l->text());
    const QString text = control->property("text").toString();
    const QSize size = metrics.size(Qt::TextShowMnemonic, text);
    if (auto* radio = qobject_cast<QRadioButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = radio->text();
        const QRect contents =
            radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
        return QRect(contents.topLeft(), size)
            .translated(0, (contents.height() - size.height()) / 2);
    }
    QStyleOptionButton option;
    option.initFrom(control);
    option.text = text;
    const QRect contents =
        control->style()->subElementRect(QStyle::SE_PushButtonContents, &option, control);
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, contents);
}

// The box a caption must stay in, in its panel's coordinates: a button's or radio item's own
// area; for a label, its panel less the other controls in it.
bool in_its_box(QWidget* control, const QRect& text) {
    if (!qobject_cast<QLabel*>(control)) return control->rect().contains(text);
    QWidget* panel = control->parentWidget();
    const QRect in_panel = text.translated(control->pos());
    if (!panel->rect().contains(in_panel)) return false;
    for (QWidget* other : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (other != control && !qobject_cast<QLabel*>(other) && other->isVisible() &&
            other->geometry().intersects(in_panel))
            return false;
    return true;
}

int dark_pixels(const QImage& image, const QRect& area) {
    int found = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) found += qGray(image.pixel(x, y)) < 96;
    return found;
}

} // namespace

TEST(ReadableCaptions, ControlPanelLooksTheSameUnderADarkDesktopPalette) {
    Window light;
    const QImage light_shot = light.w.grab().toImage();

    const DarkDesktop dark;
    Window win;
    const QImage shot = win.w.grab().toImage();
    EXPECT_TRUE(shot == light_shot);

    std::vector<QWidget*> captions;
    for (QLabel* l : win.w.findChildren<QLabel*>())
        if (!l->text().trimmed().isEmpty() && l->objectName() != "L_Fkt_text")
            captions.push_back(l);
    for (QRadioButton* r : win.w.findChildren<QRadioButton*>()) captions.push_back(r);
    ASSERT_GE(captions.size(), 20u); // 12 labels with text and 7 radio items, at least
    for (QWidget* c : captions) {
        const QRect area = caption_area(win.w, c);
        EXPECT_GT(dark_pixels(shot, area), 15)
            << c->objectName().toStdString() << ' ' << c->property("text").toString().toStdString();
    }
}

TEST(ReadableCaptions, LMaxSizesItselfToItsCaption) {
    Window win;
    auto* l_max = win.w.findChild<QLabel*>("L_max");
    ASSERT_NE(l_max, nullptr);
    const auto radios = win.w.control("Rfktarg")->findChildren<QRadioButton*>();
    for (const int item : {2, 1, 2}) {
        QRadioButton* radio = radios.at(item - 1);
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
        EXPECT_EQ(l_max->text(), item == 1 ? "t max" : "X max");
        EXPECT_GE(l_max->width(), l_max->fontMetrics().horizontalAdvance(l_max->text()))
            << l_max->text().toStdString();
    }
}

// At every zoom step each caption's text lies inside its control, and a label's clear of the
// buttons beside it ("Komplexe Form der" and "| c | , PHI" at 0.9).
TEST(ReadableCaptions, EveryCaptionStaysInItsBoxAtEveryZoom) {
    Window win({5120, 2880, 96}); // room for zoom 3
    win.w.show();
    std::vector<QWidget*> captions;
    for (QWidget* c : win.w.control("Pschalter")->findChildren<QWidget*>())
        if ((qobject_cast<QLabel*>(c) || qobject_cast<QAbstractButton*>(c)) &&
            !c->property("text").toString().trimmed().isEmpty())
            captions.push_back(c);
    ASSERT_GE(captions.size(), 30u);
    for (const double z : zoom_steps) {
        SCOPED_TRACE(z);
        win.w.use_zoom(z);
        ASSERT_EQ(win.w.zoom(), z);
        for (QWidget* c : captions) {
            const QRect text = text_rect(c);
            EXPECT_TRUE(in_its_box(c, text))
                << c->objectName().toStdString() << " \""
                << c->property("text").toString().toStdString() << "\" " << text.x() << ','
                << text.y() << ' ' << text.width() << 'x' << text.height() << " in " << c->width()
                << 'x' << c->height();
        }
    }
}
