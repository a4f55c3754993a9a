// SPDX-License-Identifier: GPL-3.0-or-later
// The title and info panels as the window shows them are the panels the views paint for
// pictures of the whole window.
#include "app/main_window.h"
#include "painter/text_panels.h"
#include "recording_audio.h"
#include "recording_dialogs.h"
#include "views/function_view.h"
#include "views/info_line.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace app;

TEST(Panel, WindowShowsThePanelsOfTheFigures) {
    RecordingDialogs dialogs;
    RecordingAudio audio{true};
    MainWindow w(dialogs, audio, [] { return ScreenFacts{1280, 1024, 96}; });
    w.show();
    const QImage shown = w.grab().toImage().convertToFormat(QImage::Format_RGB32);

    QImage painted(shown.size(), QImage::Format_RGB32);
    painted.fill(Qt::black);
    QPainter p(&painted);
    const std::string title = views::fkt_text_caption(w.state(), w.data());
    painter::paint_text_panel(p, painter::title_text_panel, title);
    painter::paint_text_panel(p, painter::info_text_panel, views::info_line);
    p.end();
    // The canvas part of both panels; the control panel covers their last column.
    for (const painter::TextPanel& panel : {painter::title_text_panel, painter::info_text_panel}) {
        const views::Rect& r = panel.panel;
        const QRect strip(r.x, r.y, views::canvas.width, r.height);
        EXPECT_EQ(shown.copy(strip), painted.copy(strip)) << r.y;
    }
}
