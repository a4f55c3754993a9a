// SPDX-License-Identifier: GPL-3.0-or-later
// The synthesis view in the window: its keys only while it is on show, a dragged bar.
#include "app/synthesis_input.h"

#include "test_window.h"

#include <QTest>
#include <gtest/gtest.h>

TEST(SynthesisInput, KeysBuildAWaveOnlyInItsView) {
    TestWindow win;
    win.activate();
    QTest::keyClick(&win.w, Qt::Key_A);
    ASSERT_EQ(win.w.program().shown, views::ViewKind::synthesis);
    const model::WaveBuilder& wave = win.w.program().wave;
    QTest::keyClick(&win.w, Qt::Key_Right);
    EXPECT_EQ(wave.chosen, 2);
    QTest::keyClick(&win.w, Qt::Key_Up, Qt::ShiftModifier);
    QTest::keyClick(&win.w, Qt::Key_Up);
    EXPECT_NEAR(wave.set.A[2], 0.11L, 1E-18L);
    QTest::keyClick(&win.w, Qt::Key_PageUp);
    EXPECT_EQ(wave.set.phi[2], 15);
    EXPECT_EQ(win.w.state().fktnr, 1); // not the previous function
    EXPECT_NE(wave.sum.psumme[100], win.w.data().psumme[100]);
    QTest::keyClick(&win.w, Qt::Key_0);
    EXPECT_EQ(wave.set.A[2], 0);
    // A bar's top dragged: harmonic 3 to A = 1 (row 480 of 0 … 2 over rows 530 … 430).
    ASSERT_EQ(win.w.picture_point(QPoint(152, 480)), QPoint(152, 480));
    QTest::mousePress(&win.w, Qt::LeftButton, {}, QPoint(152, 500));
    QTest::mouseMove(&win.w, QPoint(152, 480));
    QTest::mouseRelease(&win.w, Qt::LeftButton, {}, QPoint(152, 480));
    EXPECT_EQ(wave.chosen, 3);
    EXPECT_EQ(wave.set.A[3], 1);
    // Back in the function view Page Down is the next function again.
    win.click("Bfkt");
    QTest::keyClick(&win.w, Qt::Key_PageDown);
    EXPECT_EQ(win.w.state().fktnr, 2);
}

TEST(SynthesisInput, KeyTable) {
    EXPECT_EQ(app::wave_step_of(Qt::Key_Down, Qt::ShiftModifier),
              core::WaveStep::amplitude_down_big);
    EXPECT_EQ(app::wave_step_of(Qt::Key_A, Qt::ShiftModifier), core::WaveStep::check);
    EXPECT_EQ(app::wave_step_of(Qt::Key_A, Qt::NoModifier), std::nullopt); // opens the view
    EXPECT_EQ(app::wave_step_of(Qt::Key_Up, Qt::ControlModifier), std::nullopt);
    EXPECT_EQ(app::wave_step_of(Qt::Key_0, Qt::KeypadModifier), core::WaveStep::zero);
}
