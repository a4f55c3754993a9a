// SPDX-License-Identifier: GPL-3.0-or-later
// The count's timer, and the keys and clicks that stop it.
#include "app/auto_count_timer.h"

#include "app/picture_menu.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <algorithm>

namespace app {

namespace {

// True for a key bound in the picture menu to counting up, faster or slower; these keys steer the
// count and so must not stop it.
bool is_count_key(QKeyCombination key) {
    return std::any_of(picture_menu_entries.begin(), picture_menu_entries.end(),
                       [key](const PictureMenuEntry& e) {
                           return e.key == key && (e.command == core::Command::count_up ||
                                                   e.command == core::Command::count_faster ||
                                                   e.command == core::Command::count_slower);
                       });
}

// A modifier pressed alone, such as the Shift before the U of Shift+U, must not stop the count.
bool is_modifier(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr;
}

} // namespace

AutoCountTimer::AutoCountTimer(QObject* parent, std::function<void(int)> show)
    : QObject(parent), show_(std::move(show)) {
    connect(&timer_, &QTimer::timeout, this, &AutoCountTimer::step);
}

void AutoCountTimer::start() {
    // Removing before installing leaves the filter on the application once, as the newest, however
    // often start is called.
    QCoreApplication::instance()->removeEventFilter(this);
    QCoreApplication::instance()->installEventFilter(this);
    // The count's first n is shown at once; the timer brings the following ones at the count's
    // interval.
    show_(count_.start());
    timer_.start(count_.interval_ms());
}

void AutoCountTimer::stop() {
    count_.stop();
    timer_.stop();
    QCoreApplication::instance()->removeEventFilter(this);
}

void AutoCountTimer::faster() {
    count_.faster();
    timer_.setInterval(count_.interval_ms());
}

void AutoCountTimer::slower() {
    count_.slower();
    timer_.setInterval(count_.interval_ms());
}

void AutoCountTimer::step() {
    // An empty result is the end of the count: the timer stops and the application filter is
    // removed.
    const std::optional<int> n = count_.tick();
    if (!n) {
        stop();
        return;
    }
    show_(*n);
}

// Never takes the event: the key or click goes on to do what it does.
bool AutoCountTimer::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    // A key that triggers a shortcut may arrive only as ShortcutOverride and never as KeyPress, so
    // both types are checked.
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (!is_modifier(key->key()) && !is_count_key(key->keyCombination())) stop();
        break;
    }
    // A press of any mouse button on any of the program's objects stops the count, seen here
    // because the filter sits on the application.
    case QEvent::MouseButtonPress:
        stop();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace app
