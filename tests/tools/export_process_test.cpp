// SPDX-License-Identifier: GPL-3.0-or-later
// welloskop-export run as a process with good and bad arguments.
#include "export_run.h"
#include "model/number_format.h"
#include "model/prepared_function.h"
#include "views/function_view.h"
#include "views/picture.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sstream>

using prepared_function::Prepared;

// Without --n the table has rows n = 0 .. 30; with the title and header that is 33 lines, plus one
// empty piece after the final newline.
TEST(Export, DataTableHasTitleHeaderAndExtendedValues) {
    const ProcessRun r = run_export({"--function", "2", "--data", "-"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QList<QByteArray> lines = r.out.split('\n');
    ASSERT_EQ(lines.size(), 2 + 31 + 1); // the last line is empty after the final newline
    EXPECT_EQ(lines[0],
              "title,\"                F2 ( t ) : COSINUS NACH EINWEG- GLEICHRICHTUNG ,   "
              "k = 39.9 % ,    F2 eff = 0.5000\"");
    EXPECT_EQ(lines[1], "n,a,b,A,phi,c_re,c_im,c_betrag,c_phi");
    // a[0] = 1/π survives the trip with its 21 digits.
    const QList<QByteArray> row0 = lines[2].split(',');
    ASSERT_EQ(row0.size(), 9);
    EXPECT_EQ(row0[0], "0");
    // The CSV field must be exactly the string model::exact gives for 1/π.
    EXPECT_EQ(row0[1].toStdString(), model::exact(1 / model::pi));
    EXPECT_TRUE(lines[32].startsWith("30,"));
}

TEST(Export, SamplesFollowTheUpperIndex) {
    const ProcessRun r =
        run_export({"--function", "9", "--n", "2", "--halvings", "1", "--samples", "-"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QList<QByteArray> lines = r.out.split('\n');
    // 711 sample rows follow the header, so lines[711] is the row of sample i = 710.
    ASSERT_EQ(lines.size(), 1 + 711 + 1);
    EXPECT_EQ(lines[0], "i,x,psumme,harm0,harm1,harm2");
    EXPECT_TRUE(lines[1].startsWith("0,0,"));
    EXPECT_EQ(lines[711].split(',').size(), 6);

    // The same options built in the process give psumme, and its entry 710 must match the exported
    // value exactly.
    const Prepared p({.function = 9, .n = 2, .halvings = 1});
    EXPECT_EQ(lines[711].split(',')[2].toStdString(), model::exact(p.d->psumme[710]));
}

TEST(Export, OpsAreTheViewsDisplayList) {
    const ProcessRun r =
        run_export({"--function", "12", "--argument", "X", "--single", "no", "--ops", "-"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // arg_t = false and single = false stand for --argument X and --single no; drawing into a
    // Picture and writing its ops gives the text the exporter must print byte for byte.
    const Prepared p({.function = 12, .arg_t = false, .single = false});
    views::Picture picture;
    views::zeichne_fkt(p.s, *p.d, picture);
    std::ostringstream expected;
    picture.write_ops(expected);
    EXPECT_EQ(r.out.toStdString(), expected.str());

    // Apart from the views' code, what the program's documents place there: the frame, the
    // texts of argument X, no single harmonics (in aqua), and the curve of F12 (entry 9:
    // the pulse 0 .. pi/2 and 3pi/2 .. 2pi) with its corners at columns 82, 239, 553, 710.
    const QList<QByteArray> ops = r.out.split('\n');
    ASSERT_GT(ops.size(), 3);
    EXPECT_EQ(ops[0], "clear #000000");
    EXPECT_EQ(ops[1], "rect 2 36 750 677 solid 3 #808080");
    EXPECT_EQ(ops[2], R"op(text 17 231 #ffffff -11 "F12 ( X )")op");
    const char* const texts_of_x[] = {
        R"op(text 62 627 #ffffff -11 "X = 0.00")op",
        R"op(text 670 627 #ffffff -11 "X max = 2*PI ")op",
        R"op(text 396 627 #ffffff -11 "----> X")op",
        R"op(text 82 644 #ffffff -11 " INTERVALL EINER PERIODE VON  F12 ( X ) :  0 <= X < 2*PI")op",
    };
    for (const char* text : texts_of_x) EXPECT_TRUE(ops.contains(text)) << text;
    QList<QList<int>> f_columns;
    for (const QByteArray& op : ops) {
        // No op may end in aqua, the colour of single harmonics.
        EXPECT_FALSE(op.endsWith("#00ffff")) << op.toStdString();
        const QList<QByteArray> w = op.split(' ');
        // A line op has eight words, line x1 y1 x2 y2, then two more, the last two being width and
        // colour; yellow lines of width 2 are the curve, and their start and end columns are
        // collected.
        if (w[0] == "line" && w.size() == 8 && w[6] == "2" && w[7] == "#ffff00")
            f_columns.append({w[1].toInt(), w[3].toInt()});
    }
    // Flat from 82 to 239, a jump at 239, the segment to 553, a jump at 553, then flat to 710.
    EXPECT_EQ(f_columns,
              (QList<QList<int>>{{82, 239}, {239, 239}, {239, 553}, {553, 553}, {553, 710}}));
}

TEST(Export, EveryViewAndFormRendersToPng) {
    QTemporaryDir dir;
    // Each entry is added to the same function, scheme, --png and --ops arguments.
    const QStringList views[] = {{"--view", "function"},
                                 {"--view", "spectrum", "--form", "cos-sin"},
                                 {"--view", "spectrum", "--form", "amp-phase"},
                                 {"--view", "spectrum", "--form", "re-im"},
                                 {"--view", "spectrum", "--form", "mag-phase"},
                                 {"--view", "evenodd"}};
    for (const QStringList& view : views) {
        // Every view writes to the same two files, so each run overwrites the previous one's
        // output.
        const QString png = dir.filePath("v.png"), ops = dir.filePath("v.ops");
        const ProcessRun r = run_export(
            QStringList{"--function", "17", "--scheme", "1", "--png", png, "--ops", ops} + view);
        ASSERT_EQ(r.status, 0) << view.join(' ').toStdString() << r.err.toStdString();
        const QImage image(png);
        // Every view and form gives a picture of 751 × 714 pixels.
        ASSERT_EQ(image.size(), QSize(751, 714)) << view.join(' ').toStdString();
        EXPECT_EQ(image.pixel(20, 50), qRgb(255, 255, 255)) << "scheme 1: white background";
        EXPECT_TRUE(read_file(ops).startsWith("clear #ffffff\n")) << view.join(' ').toStdString();
    }
}

// The last thing a view draws is in the picture too: the odd part, the even/odd view's
// last curve, ends in a lime segment on the axis at x = 622.
TEST(Export, PngHoldsTheLastCurveDrawn) {
    QTemporaryDir dir;
    const QString png = dir.filePath("v.png");
    const ProcessRun r =
        run_export({"--function", "17", "--view", "evenodd", "--png", png, "--ops", "-"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QList<QByteArray> ops = r.out.trimmed().split('\n');
    // trimmed() drops the final newline, so back() is the last op and not an empty piece.
    const QList<QByteArray> last = ops.back().split(' ');
    ASSERT_EQ(last.size(), 8);
    ASSERT_EQ(last[0], "line");
    ASSERT_EQ(last[7], "#00ff00");
    const QImage image(png);
    // Words 3 and 4 of the last line op are its end point, which must be lime in the PNG.
    EXPECT_EQ(image.pixel(last[3].toInt(), last[4].toInt()), qRgb(0, 255, 0));
}

// An output that cannot be written is one line with status 2, and the good output beside it is
// not written either (the parser's refusals: export_options_test.cpp).
TEST(Export, AnUnwritableOutputIsOneLineWithStatusTwoAndNoFile) {
    QTemporaryDir dir;
    const QString out = dir.filePath("out.csv");
    // The PNG goes into a folder that does not exist, while out.csv could be written.
    const ProcessRun r = run_export({"--png", "/nonexistent-folder/out.png", "--data", out});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("--png")) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty());
    // The writable output is not written either.
    EXPECT_FALSE(QFile::exists(out));
}

TEST(Export, AFailedOutputLeavesEveryOtherFileAsItWas) {
    QTemporaryDir dir;
    const QString data = dir.filePath("data.csv");
    QFile old(data);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old content\n");
    old.close();
    // The --samples folder does not exist, so that output fails while data.csv already holds old
    // content.
    const ProcessRun r =
        run_export({"--data", data, "--samples", dir.filePath("no/such/dir/s.csv")});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains("--samples")) << r.err.toStdString();
    EXPECT_EQ(read_file(data), "old content\n");
    // data.csv is the only file left, so the failed run left no temporary behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1)
        << "no temporary left";

    // A later run that succeeds does replace data.csv, so the file was not left unwritable.
    const ProcessRun ok = run_export({"--data", data, "--ops", dir.filePath("ops.txt")});
    ASSERT_EQ(ok.status, 0) << ok.err.toStdString();
    EXPECT_TRUE(read_file(data).startsWith("title,"));
    EXPECT_TRUE(read_file(dir.filePath("ops.txt")).startsWith("clear #000000"));
}

TEST(Export, HelpPrintsTheUsage) {
    const ProcessRun r = run_export({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.out.startsWith("welloskop-export [options]"));
    for (const char* option :
         {"--function", "--n", "--halvings", "--argument", "--single", "--scheme", "--view",
          "--form", "--png", "--ops", "--data", "--samples", "--wav"})
        EXPECT_TRUE(r.out.contains(option)) << option;
}

TEST(Export, WavIsTheItemTheWindowPlays) {
    QTemporaryDir dir;
    const QString f1 = dir.filePath("f1.wav"), f22 = dir.filePath("f22.wav");
    ASSERT_EQ(run_export({"--function", "1", "--wav", f1}).status, 0);
    ASSERT_EQ(run_export({"--function", "22", "--wav", f22}).status, 0);
    const QByteArray wav = read_file(f1);
    // f1.wav must be exactly 40046 bytes long.
    EXPECT_EQ(wav.size(), 40046);
    EXPECT_TRUE(wav.startsWith("RIFF"));
    // Function 22 gives the same bytes as function 1.
    EXPECT_EQ(read_file(f22), wav); // F22 plays F1's sound
}
