// SPDX-License-Identifier: GPL-3.0-or-later
// The picture out of the window: "Bild speichern …" writes PNG, SVG and PDF through the
// figure writers with the title line in the file, says why where it cannot, and "Bild
// kopieren" puts the picture on the clipboard at the window's zoom.
#include "app/picture_files.h"
#include "app/picture_menu.h"
#include "app/zoom.h"
#include "core/drawing.h"
#include "painter/png_encoding.h"
#include "painter/vector_figures.h"
#include "test_window.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace app;

namespace {

struct Window : TestWindow {
    Window() : TestWindow({3840, 2160, 96}) {}
    // Runs the picture menu's row with this text.
    void choose(const char* text) {
        for (QAction* action : w.actions())
            if (action->text() == QString::fromUtf8(text)) {
                action->trigger();
                return;
            }
        ADD_FAILURE() << "no row " << text;
    }
};

QByteArray read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The figure the window shows: F9 at n = 7 in the line spectrum.
painter::Figure figure_of(const Window& win) {
    const core::Program& p = win.w.program();
    return {core::drawing_of(p, views::ViewKind::spectrum),
            p.state.window_colour,
            p.state.language,
            win.caption("L_Fkt_text").toStdString(),
            true,
            "WELLOSKOP"};
}

} // namespace

TEST(PictureFiles, SavedAsTheWriterWritesItWithTheTitleLine) {
    const QTemporaryDir dir;
    Window win;
    for (int k = 0; k < 8; ++k) win.click("Bfktnr_vor");
    win.click("Bsummind_plu");
    win.click("Bsummind_plu");
    win.click("Bspek");
    win.w.use_zoom(2);
    const QString png = dir.filePath("bild.png"), svg = dir.filePath("bild.SVG"),
                  pdf = dir.filePath("bild.pdf");
    win.dialogs.to_save = {png, svg, pdf};
    for (int k = 0; k < 3; ++k) win.choose("Bild speichern …");
    ASSERT_EQ(win.dialogs.asked_to_save.size(), 3u);
    EXPECT_EQ(win.dialogs.asked_to_save[0].suggested, "WELLOSKOP-F9.png");
    EXPECT_EQ(win.dialogs.asked_to_save[0].filters, picture_file_filters());
    EXPECT_TRUE(win.dialogs.shown.empty());

    const painter::Figure figure = figure_of(win);
    // The PNG at zoom 2: the writer's picture at two pixels per pixel.
    EXPECT_EQ(read(png).toStdString(), painter::png_bytes(painter::figure_image(figure, 2)));
    EXPECT_EQ(read(svg).toStdString(), painter::svg_bytes(figure));
    const QByteArray pdf_bytes = read(pdf);
    EXPECT_TRUE(pdf_bytes.startsWith("%PDF-"));
    const QString title = win.caption("L_Fkt_text").trimmed();
    EXPECT_TRUE(title.startsWith("F9 ( t ) :")) << title.toStdString();
    EXPECT_TRUE(QString::fromUtf8(read(svg)).contains("<title>" + title + "</title>"));
}

// What cannot be written is said in German and changes nothing; a cancelled question does
// nothing at all.
TEST(PictureFiles, WhatCannotBeSavedIsSaid) {
    const QTemporaryDir dir;
    struct Row {
        const char* name;
        QString path;
        const char* reason;
    };
    const Row rows[] = {
        {"other suffix", dir.filePath("bild.jpg"), "als PNG, SVG oder PDF"},
        {"missing folder", dir.filePath("fehlt/bild.png"), "Das Verzeichnis ist nicht mehr"},
        {"a folder", dir.path() + "/ordner.svg", "Das ist ein Ordner, keine Datei."},
    };
    ASSERT_TRUE(QDir(dir.path()).mkdir("ordner.svg"));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Window win;
        win.dialogs.to_save = {row.path};
        win.choose("Bild speichern …");
        ASSERT_EQ(win.dialogs.shown.size(), 1u);
        EXPECT_EQ(win.dialogs.shown[0].kind, DialogKind::warning);
        EXPECT_TRUE(win.dialogs.shown[0].text.startsWith("Das Bild konnte nicht gespeichert "
                                                         "werden:\r" +
                                                         row.path));
        EXPECT_TRUE(win.dialogs.shown[0].text.contains(QString::fromUtf8(row.reason)))
            << win.dialogs.shown[0].text.toStdString();
    }
    Window win;
    win.choose("Bild speichern …");
    EXPECT_TRUE(win.dialogs.shown.empty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 0);
}

// On the clipboard the picture is as large as the window shows it, and between its title and
// info lines the very pixels of the window's picture.
TEST(PictureFiles, CopiedAtTheZoom) {
    for (const double z : {1.0, 1.5, 0.75}) {
        SCOPED_TRACE(z);
        Window win;
        win.w.use_zoom(z);
        win.click("Bger_unger");
        win.choose("Bild kopieren");
        const QImage copied = QGuiApplication::clipboard()->image();
        ASSERT_EQ(copied.size(), QSize(zoomed(751, z), zoomed(714, z)));
        // A panel's edge, painted at a broken zoom, may reach one device row further.
        const QRect between(QPoint(0, zoomed(34, z) + 1),
                            QPoint(zoomed(751, z) - 1, zoomed(678, z) - 2));
        EXPECT_EQ(copied.copy(between).convertToFormat(QImage::Format_RGB32),
                  win.w.picture().copy(between));
        EXPECT_EQ(copied.pixel(zoomed(700, z), zoomed(6, z)), qRgb(255, 255, 255)); // the panel
    }
}
