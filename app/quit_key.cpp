// SPDX-License-Identifier: GPL-3.0-or-later
// A key press reaches a widget only where no shortcut took it: the main window's own quit
// shortcut goes first wherever it applies, this filter takes the rest.
#include "app/quit_key.h"

#include "core/keys.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>

namespace app {

namespace {

QKeySequence quit_key() {
    const auto row =
        std::ranges::find(core::button_keys, std::string_view("Bende"), &core::ButtonKey::button);
    return QKeySequence(
        QString::fromUtf8(row->key.data(), static_cast<qsizetype>(row->key.size())));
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
