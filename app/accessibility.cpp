// SPDX-License-Identifier: GPL-3.0-or-later
// Accessible names and descriptions of the controls, and the picture as an image.
#include "app/accessibility.h"

#include "app/qt_text.h"
#include "app/window_language.h"
#include "core/commands.h"
#include "core/control_layout.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QRadioButton>
#include <array>
#include <cmath>
#include <map>

namespace app {

namespace {

// Qt accessibility factory: for a widget whose meta-object class name is app::PictureArea it
// builds a plain widget interface with the Graphic role, so screen readers take the area as an
// image. For any other object it returns nullptr, and Qt goes on to its other factories.
QAccessibleInterface* picture_area_accessible(const QString& class_name, QObject* object) {
    if (class_name == QLatin1String("app::PictureArea") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    return nullptr;
}

QString spectrum_form(model::SpectrumForm form) {
    // In the order of model::SpectrumForm.
    constexpr std::array<std::string_view, 4> names{
        "reelle Form, Kosinus und Sinus", "reelle Form, Amplitude und Phase",
        "komplexe Form, Real- und Imaginärteil", "komplexe Form, Betrag und Phase"};
    // The enum's value indexes the array; at() throws std::out_of_range for a value of 4 or more
    // rather than reading past the four names.
    return text_of(names.at(static_cast<std::size_t>(form)));
}

// The interval is a period halved k times.
QString interval(long double xmax) {
    // ilogb gives the binary exponent of xmax, so k counts the halvings: xmax = 0.25 gives ilogb
    // −2, k = 2 and "1/4 Periode", while any xmax of 1 or more gives k ≤ 0 and "eine Periode".
    const int k = -std::ilogb(xmax);
    if (k <= 0) return QStringLiteral("eine Periode");
    // Up to k = 30 the denominator is written out (k = 30 gives 1073741824); from 31 on it reads
    // "2 hoch k".
    const QString part = k < 31 ? QString::number(1LL << k) : QStringLiteral("2 hoch %1").arg(k);
    return QStringLiteral("1/%1 Periode").arg(part);
}

} // namespace

// Three passes run in turn: the command rows, then control_speech, then labels_for. Every name
// they hold must lead control to a non-null widget, and each label name to a QLabel, since the
// results are used without a check.
void name_controls(const std::function<QWidget*(std::string_view)>& control, model::Language l) {
    for (const core::CommandFacts& row : core::commands) {
        if (row.control.empty()) continue;
        // Item 0 names and describes the whole control; an item i of 1 or more names only the i-th
        // radio button found beneath it, counted from 1, and gives it no description.
        if (row.item == 0) {
            QWidget* w = control(row.control);
            w->setAccessibleName(text_in(l, row.spoken));
            w->setAccessibleDescription(text_in(l, row.description));
        } else {
            control(row.control)
                ->findChildren<QRadioButton*>()
                .at(row.item - 1)
                ->setAccessibleName(text_in(l, row.spoken));
        }
    }
    for (const core::ControlSpeech& t : core::control_speech) {
        QWidget* w = control(t.control);
        w->setAccessibleName(text_in(l, t.name));
        w->setAccessibleDescription(text_in(l, t.description));
    }
    for (const core::LabelFor& f : core::labels_for) {
        auto* label = static_cast<QLabel*>(control(f.label));
        // The buddy lets the label's mnemonic move focus to the control; the label's description
        // is then the control's own spoken name in language l.
        label->setBuddy(control(f.control));
        label->setAccessibleDescription(text_in(l, core::spoken_name(f.control)));
    }
}

QString picture_description(const PictureFacts& f, model::Language l) {
    QString view;
    switch (f.view) {
    case views::ViewKind::function:
        view = QStringLiteral("Funktion mit Partialsumme");
        break;
    case views::ViewKind::spectrum:
        view = QStringLiteral("Linienspektrum, ") + spectrum_form(f.form);
        break;
    case views::ViewKind::even_odd:
        view = QStringLiteral("Gerader und ungerader Anteil");
        break;
    case views::ViewKind::convergence:
        view = QStringLiteral("Konvergenz der Partialsumme");
        break;
    case views::ViewKind::system:
        view = QStringLiteral("Übertragung durch ein System");
        break;
    case views::ViewKind::bode:
        view = QStringLiteral("Bode-Diagramm");
        break;
    case views::ViewKind::transient:
        view = QStringLiteral("Einschalten aus der Ruhe");
        break;
    case views::ViewKind::synthesis:
        view = QStringLiteral("Welle aufbauen");
        break;
    }
    // The view's words, n, the halvings of the interval and the scheme fill one sentence, which
    // passes through message_in for language l as a whole.
    QString text =
        message_in(l, QStringLiteral("%1; Obergrenze n = %2; Intervall: %3; Darstellung: %4")
                          .arg(view, QString::number(f.summind), interval(f.xmax), f.scheme));
    // Only these two views append their values, on the lines after a "Werte:" line.
    if (f.view == views::ViewKind::spectrum || f.view == views::ViewKind::synthesis)
        text += '\n' + message_in(l, QStringLiteral("Werte:")) + '\n' + f.values;
    return text;
}

QString picture_text(const std::vector<views::Op>& ops) {
    // std::map keeps both keys sorted ascending, which gives the reading order without a sort.
    std::map<int, std::map<int, QString>> rows; // y, then x
    for (const views::Op& op : ops)
        if (op.kind == views::Op::Kind::text) {
            // Texts at exactly the same point share one cell, joined by a blank; simplified()
            // folds inner whitespace and newlines to single blanks, so a text of blanks only
            // leaves the cell empty and adds no blank.
            QString& cell = rows[op.y1][op.x1];
            if (!cell.isEmpty()) cell += ' ';
            cell += QString::fromStdString(op.text).simplified();
        }
    QStringList lines;
    for (const auto& [y, row] : rows) {
        QStringList cells;
        for (const auto& [x, text] : row)
            if (!text.isEmpty()) cells << text;
        // Rows whose cells all came out empty add no line. Example with (x, y): "c" at (7,3), "b"
        // at (5,10) and "a" at (1,10) give the line "c" and then the line "a b".
        if (!cells.isEmpty()) lines << cells.join(' ');
    }
    return lines.join('\n');
}

PictureArea::PictureArea(QWidget* parent) : QWidget(parent) {
    // The function-local static runs the lambda once per process, on the first PictureArea built,
    // so the factory is installed once however many areas exist.
    static const bool factory_installed = [] {
        QAccessible::installFactory(picture_area_accessible);
        return true;
    }();
    (void)factory_installed;
    setObjectName(QStringLiteral("Bild"));
    // Mouse events pass to the widgets beneath, and with NoFocus the area stays out of the tab
    // order.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void PictureArea::describe(const QString& title, const QString& description) {
    // Only a changed text is set, so a repeated describe with the same title and description
    // changes nothing.
    if (accessibleName() != title) setAccessibleName(title);
    if (accessibleDescription() != description) setAccessibleDescription(description);
}

} // namespace app
