// SPDX-License-Identifier: GPL-3.0-or-later
// A key press reaches a widget only where no shortcut took it: the main window's own quit
// shortcut goes first wherever it applies, this filter takes the rest.
#include "app/quit_key.h"

#include "app/qt_text.h"
#include "core/commands.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QWidget>

namespace app {

namespace {

QKeySequence quit_key() {
    return QKeySequence(text_of(core::facts_of(core::Command::quit).key));
}

} // namespace

QuitKey::QuitKey(std::function<void()> end) : key_(quit_key()), end_(std::move(end)) {}

bool QuitKey::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress ||
        QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination()) != key_)
        return QObject::eventFilter(watched, event);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        if (auto* dialog = qobject_cast<QDialog*>(w))
            dialog->reject();
        else if (w->windowType() == Qt::Popup)
            w->close();
    }
    end_();
    return true;
}

} // namespace app
