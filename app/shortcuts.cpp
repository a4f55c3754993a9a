// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the main window and the help that lists them.
#include "app/shortcuts.h"

#include "app/picture_menu.h"
#include "app/qt_text.h"
#include "app/window_language.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeyEvent>
#include <QPushButton>

namespace app {

namespace {

// Return and Enter press the focused button, as Space does.
class ReturnPressesButton : public QObject {
  public:
    using QObject::QObject;

  protected:
    // Only a key press of Return or Enter is taken. Every other event passes on unchanged. watched
    // is cast to a button without a check, so this filter may only be installed on buttons, as
    // install_return_keys does. Returning true keeps the key from the button and from the window's
    // shortcuts.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        static_cast<QAbstractButton*>(watched)->click();
        return true;
    }
};

QKeySequence key_sequence(std::string_view key) {
    return QKeySequence::fromString(text_of(key), QKeySequence::PortableText);
}

// The row of the command button runs, or nullptr.
const core::CommandFacts* button_row(std::string_view button) {
    // The first row in table order whose control is button and whose item is 0.
    for (const core::CommandFacts& row : core::commands)
        if (row.control == button && row.item == 0) return &row;
    return nullptr;
}

} // namespace

// Rows without a key get no action. Each action is parented to window, and Qt::WindowShortcut lets
// its keys work wherever the focus is in the window. The lambda holds row by reference into
// core::commands, so that table must outlive the actions. Where two rows share a command, both
// actions work, but the map keeps only the first one.
std::map<core::Command, QAction*>
make_command_actions(QWidget& window, const std::function<void(const core::CommandFacts&)>& give) {
    std::map<core::Command, QAction*> actions;
    for (const core::CommandFacts& row : core::commands) {
        if (row.key.empty()) continue;
        auto* action = new QAction(&window);
        // The row's key comes first, so it is the action's primary shortcut. The second key is
        // added only where the row has one.
        QList<QKeySequence> keys{key_sequence(row.key)};
        if (!row.second_key.empty()) keys.append(key_sequence(row.second_key));
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        window.addAction(action);
        QObject::connect(action, &QAction::triggered, &window, [give, &row] { give(row); });
        actions.emplace(row.command, action);
    }
    return actions;
}

// One filter, owned by window, is shared by the push buttons found now. A button created later
// gets none.
void install_return_keys(QWidget& window) {
    auto* filter = new ReturnPressesButton(&window);
    for (QPushButton* b : window.findChildren<QPushButton*>()) b->installEventFilter(filter);
}

// Each button's tooltip is the spoken name of its objectName. Where a command row with a key
// exists for that name, " (Taste <key name>)" is added, every part in language l. A button without
// such a row shows only its name.
void set_button_tooltips(QWidget& window, model::Language l) {
    for (QPushButton* b : window.findChildren<QPushButton*>()) {
        const std::string name = b->objectName().toStdString();
        QString tip = text_in(l, core::spoken_name(name));
        if (const core::CommandFacts* row = button_row(name); row && !row->key.empty())
            tip +=
                QStringLiteral(" (") + text_in(l, "Taste") + ' ' + text_in(l, row->key_name) + ')';
        b->setToolTip(tip);
    }
}

// The controls' keys come first, then "Im Bild" with the picture's menu, then "Fenster" with rows
// that have a key but neither control nor menu text. Fixed navigation rows and the version and
// licence close the text. A row with menu text and no control appears in neither list of rows. n
// reaches only picture_menu_text.
QString help_text(int n, model::Language l) {
    const auto tr = [l](std::string_view german) { return text_in(l, german); };
    const auto row = [&tr](std::string_view key, std::string_view what) {
        // A help row is the translated key, a tab, the translated meaning and a closing "\r".
        return tr(key) + QStringLiteral("\t") + tr(what) + '\r';
    };
    QString text = tr("Tasten von WELLOSKOP") + QStringLiteral("\r\r");
    for (const core::CommandFacts& c : core::commands)
        if (!c.control.empty() && !c.key.empty()) text += row(c.key_name, c.spoken);
    text += '\r' + tr("Im Bild") + '\r' +
            row("Rechtsklick", core::facts_of(core::Command::picture_menu).spoken);
    for (const PictureMenuEntry& entry : picture_menu_entries)
        text += tr(entry.german_key) + '\t' + picture_menu_text(entry, n, l) + '\r';
    text += '\r' + tr("Fenster") + '\r';
    for (const core::CommandFacts& c : core::commands)
        if (c.control.empty() && c.menu_text.empty() && !c.key.empty())
            text += row(c.key_name, c.spoken);
    text += row("Tab, Umschalt+Tab", "nächstes, voriges Bedienelement");
    text += row("Leertaste, Eingabe", "die gewählte Schaltfläche drücken");
    text += row("Pfeiltasten", "Auswahl innerhalb einer Gruppe");
    return text + tr("Alle übrigen Schaltflächen erreicht man mit Tab.") + QStringLiteral("\r\r") +
           tr("WELLOSKOP " WELLOSKOP_VERSION " (Version 12.01, Stand 06.09.15)") + '\r' +
           tr("Lizenz: GNU General Public License, Version 3 oder später (GPL-3.0-or-later)");
}

} // namespace app
