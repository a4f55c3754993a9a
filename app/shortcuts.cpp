// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the main window and the help that lists them.
#include "app/shortcuts.h"

#include "app/control_texts.h"
#include "app/picture_menu.h"
#include "app/qt_text.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>

namespace app {

const std::array<ButtonKey, 6> button_keys{{
    {"Bfktnr_zur", "PgUp", "Bild ↑"},
    {"Bfktnr_vor", "PgDown", "Bild ↓"},
    {"Bsummind_min", "-", "−"},
    {"Bsummind_plu", "+", "+"},
    {"Bhardcopy", "Ctrl+S", "Strg+S"},
    {"Bende", "Ctrl+Q", "Strg+Q"},
}};

const std::array<WindowKey, 10> window_keys{{
    {WindowCommand::zoom_in, "Ctrl++", "Strg++", "Fenster vergrößern"},
    {WindowCommand::zoom_in, "Ctrl+=", "", ""},
    {WindowCommand::zoom_out, "Ctrl+-", "Strg+−", "Fenster verkleinern"},
    {WindowCommand::zoom_reset, "Ctrl+0", "Strg+0", "Fenster in Originalgröße"},
    {WindowCommand::full_screen, "F11", "F11", "Vollbild ein und aus"},
    {WindowCommand::leave_full_screen, "Esc", "Esc", "Vollbild oder nur das Bild verlassen"},
    {WindowCommand::picture_menu, "Shift+F10", "Umschalt+F10, Menütaste", "Menü des Bildes öffnen"},
    {WindowCommand::picture_menu, "Menu", "", ""},
    {WindowCommand::help, "F1", "F1", "Diese Hilfe"},
    {WindowCommand::help, "Help", "", ""},
}};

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
    for (QPushButton* b : window.findChildren<QPushButton*>()) {
        b->installEventFilter(filter);
        const std::string name = b->objectName().toStdString();
        QString tip = text_of(spoken_name(name));
        if (const ButtonKey* k = key_of(name))
            tip += QStringLiteral(" (Taste ") + text_of(k->german_key) + ')';
        b->setToolTip(tip);
    }
    for (const ButtonKey& k : button_keys) {
        QAbstractButton* b = button(k.button);
        auto* shortcut = new QShortcut(QKeySequence(text_of(k.key)), &window);
        QObject::connect(shortcut, &QShortcut::activated, b, &QAbstractButton::click);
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

QString help_text(int n) {
    const auto row = [](const QString& key, const QString& what) {
        return key + QStringLiteral("\t") + what + '\r';
    };
    QString text = QStringLiteral("Tasten von WELLOSKOP\r\r");
    for (const ButtonKey& k : button_keys)
        text += row(text_of(k.german_key), text_of(spoken_name(k.button)));
    text += QStringLiteral("\rIm Bild\r") +
            row(QStringLiteral("Rechtsklick"), QStringLiteral("Menü des Bildes öffnen"));
    for (const PictureMenuEntry& entry : picture_menu_entries)
        text += row(text_of(entry.german_key), picture_menu_text(entry, n));
    text += QStringLiteral("\rFenster\r");
    for (const WindowKey& k : window_keys)
        if (!k.german_key.empty()) text += row(text_of(k.german_key), text_of(k.what));
    text +=
        row(QStringLiteral("Tab, Umschalt+Tab"), QStringLiteral("nächstes, voriges Bedienelement"));
    text += row(QStringLiteral("Leertaste, Eingabe"),
                QStringLiteral("die gewählte Schaltfläche drücken"));
    text += row(QStringLiteral("Pfeiltasten"), QStringLiteral("Auswahl innerhalb einer Gruppe"));
    text += QStringLiteral(
        "Alle übrigen Schaltflächen erreicht man mit Tab.\r\r"
        "WELLOSKOP " WELLOSKOP_VERSION " (Version 12.01, Stand 06.09.15)\r"
        "Lizenz: GNU General Public License, Version 3 oder später (GPL-3.0-or-later)");
    return text;
}

} // namespace app
