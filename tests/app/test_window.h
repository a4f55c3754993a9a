// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as the window tests drive it: recording dialogs and audio, a screen of
// set facts, clicks on its real controls; and the canvas of its picture.
#pragma once

#include "app/main_window.h"
#include "recording_audio.h"
#include "recording_dialogs.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

inline const app::ScreenFacts standard_screen{1280, 1024, 96};

// A click on the control of window named name.
inline void click_control(app::MainWindow& w, const char* name) {
    QTest::mouseClick(w.control(name), Qt::LeftButton);
}

// Item k (from 1) of a radio group.
inline void choose_item(app::MainWindow& w, const char* group, int k) {
    const auto radios = w.control(group)->findChildren<QRadioButton*>();
    QTest::mouseClick(radios.at(k - 1), Qt::LeftButton, {},
                      QPoint(6, radios.at(k - 1)->height() / 2));
}

// The window shown and active, so that keys go to it.
inline void activate_window(app::MainWindow& w) {
    w.show();
    w.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
}

struct TestWindow {
    RecordingDialogs dialogs;
    RecordingAudio audio{true};
    app::MainWindow w;

    explicit TestWindow(app::ScreenFacts screen = standard_screen,
                        app::Answer to_questions = app::Answer::ja)
        : dialogs(to_questions), w(dialogs, audio, [screen] { return screen; }) {}

    QString caption(const char* name) const {
        QWidget* c = w.control(name);
        if (auto* b = qobject_cast<QAbstractButton*>(c)) return b->text();
        if (auto* l = qobject_cast<QLabel*>(c)) return l->text();
        return {};
    }
    void click(const char* name) { click_control(w, name); }
    void choose(const char* group, int k) { choose_item(w, group, k); }
    void activate() { activate_window(w); }
};

// The part of a window picture (client coordinates) that the views draw, between the title
// panel and the control panel.
inline QImage canvas_of(const QImage& picture) {
    return picture.copy(0, 34, 751, 644);
}
