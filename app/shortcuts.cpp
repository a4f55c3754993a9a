// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the main window and the help that lists them.
#include "app/shortcuts.h"

#include "app/control_texts.h"
#include "app/picture_menu.h"
#include "app/qt_text.h"
#include "app/window_language.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>

namespace app {

namespace {

// Return and Enter press the focused button, as Space does.
class ReturnPressesButton : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        static_cast<QAbstractButton*>(watched)->click();
        return true;
    }
};

const ButtonKey* key_of(std::string_view button) {
    for (const ButtonKey& k : button_keys)
        if (k.button == button) return &k;
    return nullptr;
}

} // namespace

void install_button_keys(QWidget& window,
                         const std::function<QAbstractButton*(std::string_view)>& button) {
    auto* filter = new ReturnPressesButton(&window);
    for (QPushButton* b : window.findChildren<QPushButton*>()) b->installEventFilter(filter);
    set_button_tooltips(window, model::Language::german);
    for (const ButtonKey& k : button_keys) {
        QAbstractButton* b = button(k.button);
        auto* shortcut = new QShortcut(QKeySequence(text_of(k.key)), &window);
        QObject::connect(shortcut, &QShortcut::activated, b, &QAbstractButton::click);
    }
}

void set_button_tooltips(QWidget& window, model::Language l) {
    for (QPushButton* b : window.findChildren<QPushButton*>()) {
        const std::string name = b->objectName().toStdString();
        QString tip = text_in(l, spoken_name(name));
        if (const ButtonKey* k = key_of(name))
            tip +=
                QStringLiteral(" (") + text_in(l, "Taste") + ' ' + text_in(l, k->german_key) + ')';
        b->setToolTip(tip);
    }
}

void install_window_keys(QWidget& window, const std::function<void(WindowCommand)>& run) {
    for (const WindowKey& k : window_keys) {
        auto* shortcut = new QShortcut(QKeySequence(text_of(k.key)), &window);
        const WindowCommand command = k.command;
        QObject::connect(shortcut, &QShortcut::activated, &window,
                         [run, command] { run(command); });
    }
}

QString help_text(int n, model::Language l) {
    const auto tr = [l](std::string_view german) { return text_in(l, german); };
    const auto row = [&tr](std::string_view key, std::string_view what) {
        return tr(key) + QStringLiteral("\t") + tr(what) + '\r';
    };
    QString text = tr("Tasten von WELLOSKOP") + QStringLiteral("\r\r");
    for (const ButtonKey& k : button_keys) text += row(k.german_key, spoken_name(k.button));
    text += '\r' + tr("Im Bild") + '\r' + row("Rechtsklick", "Menü des Bildes öffnen");
    for (const PictureMenuEntry& entry : picture_menu_entries)
        text += tr(entry.german_key) + '\t' + picture_menu_text(entry, n, l) + '\r';
    text += '\r' + tr("Fenster") + '\r';
    for (const WindowKey& k : window_keys)
        if (!k.german_key.empty()) text += row(k.german_key, k.what);
    text += row("Tab, Umschalt+Tab", "nächstes, voriges Bedienelement");
    text += row("Leertaste, Eingabe", "die gewählte Schaltfläche drücken");
    text += row("Pfeiltasten", "Auswahl innerhalb einer Gruppe");
    return text + tr("Alle übrigen Schaltflächen erreicht man mit Tab.") + QStringLiteral("\r\r") +
           tr("WELLOSKOP " WELLOSKOP_VERSION " (Version 12.01, Stand 06.09.15)") + '\r' +
           tr("Lizenz: GNU General Public License, Version 3 oder später (GPL-3.0-or-later)");
}

} // namespace app
