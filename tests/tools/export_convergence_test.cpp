// SPDX-License-Identifier: GPL-3.0-or-later
// welloskop-export's convergence outputs run as a process: the view as ops and PNG, the
// figures as CSV, the partial sum as WAVE, and the runs it refuses.
#include "export_run.h"
#include "model/catalogue.h"
#include "model/convergence.h"
#include "model/number_format.h"
#include "model/partial_sum_sound.h"
#include "model/prepared_function.h"
#include "model/wave_format.h"
#include "views/convergence_view.h"
#include "views/picture.h"
#include "views/picture_queries.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sstream>

using prepared_function::Prepared;

TEST(ExportConvergence, CsvHasTheDataTitleAndEveryFigure) {
    const ProcessRun r = run_export({"--function", "13", "--n", "7", "--convergence", "-"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QList<QByteArray> lines = r.out.split('\n');
    ASSERT_EQ(lines.size(), 2 + 31 + 1 + 1); // the last line is empty after the final newline
    const QByteArray data_title =
        run_export({"--function", "13", "--data", "-"}).out.split('\n').front();
    EXPECT_EQ(lines[0], data_title);
    EXPECT_EQ(lines[1], "n,power_share,rms_error,rms_error_rel,overshoot");

    const model::ConvergenceFigures f = model::catalogue_convergence(model::fkt_typ(13));
    for (int n = 0; n <= 30; ++n) {
        const model::ConvergenceRow& row = f.rows[n];
        const std::string expected = std::to_string(n) + ',' + model::exact(row.power_share) + ',' +
                                     model::exact(row.rms_error) + ',' +
                                     model::exact(row.rms_error_rel) + ',' +
                                     model::exact(row.overshoot);
        EXPECT_EQ(lines[2 + n].toStdString(), expected);
    }
    EXPECT_EQ(lines[33].toStdString(), "k_computed," + model::exact(f.k_computed));
    // The pulse of a quarter period: its constant part alone carries a quarter of its power.
    EXPECT_TRUE(lines[2].startsWith("0,25,")) << lines[2].toStdString();
}

// A constant has no alternating part, so no distortion factor: its field stays empty, where
// the number would read nan.
TEST(ExportConvergence, ConstantOwnFunctionHasAnEmptyDistortionFactor) {
    QTemporaryDir dir;
    for (const char* y : {"0", "1", "-1.5"}) {
        SCOPED_TRACE(y);
        const QString file = dir.filePath("konstant.wsk");
        QFile wsk(file);
        ASSERT_TRUE(wsk.open(QIODevice::WriteOnly));
        wsk.write(QString("WELLOSKOP-FE 1 konstant\n0,%1\n1,%1\n").arg(y).toUtf8());
        wsk.close();
        const ProcessRun r = run_export({"--own", file, "--convergence", "-"});
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_TRUE(r.out.endsWith("\nk_computed,\n")) << r.out.right(40).toStdString();
        EXPECT_FALSE(r.out.toLower().contains("nan")) << r.out.toStdString();
    }
}

TEST(ExportConvergence, WavPartialIsThePartialSumOfN) {
    QTemporaryDir dir;
    for (const int n : {0, 5, 30}) {
        const QString file = dir.filePath(QString("p%1.wav").arg(n));
        const ProcessRun r =
            run_export({"--function", "1", "--n", QString::number(n), "--wav-partial", file});
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        const Prepared p({.function = 1, .n = n});
        const std::vector<unsigned char> expected = model::wave_file(
            model::partial_sum_samples(p.d->a, p.d->b, n), model::partial_sound_rate);
        const QByteArray wav = read_file(file);
        EXPECT_EQ(wav.size(), 44 + 2 * 96000);
        EXPECT_EQ(wav, QByteArray(reinterpret_cast<const char*>(expected.data()),
                                  static_cast<qsizetype>(expected.size())));
        EXPECT_EQ(wav.mid(44).count('\0') == wav.size() - 44, n == 0) << "silent only at n = 0";
    }
}

TEST(ExportConvergence, ViewOpsAreTheDisplayListAndThePngIsDrawn) {
    const ProcessRun r =
        run_export({"--function", "16", "--n", "12", "--view", "convergence", "--ops", "-"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const Prepared p({.function = 16, .n = 12});
    views::Picture picture;
    views::draw_convergence(model::catalogue_convergence(model::fkt_typ(16)), p.s, *p.d, picture);
    std::ostringstream expected;
    picture.write_ops(expected);
    EXPECT_EQ(r.out.toStdString(), expected.str());
    // Apart from the views' code: the frame of the line spectrum, which the view shares.
    std::vector<std::string> first;
    for (const QByteArray& op : r.out.split('\n').mid(0, 5)) first.push_back(op.toStdString());
    EXPECT_EQ(first, picture_queries::divided_frame_ops("#000000"));

    QTemporaryDir dir;
    const QString png = dir.filePath("c.png");
    for (const auto& [scheme, background] :
         {std::pair{"1", qRgb(255, 255, 255)}, std::pair{"2", qRgb(0, 0, 0)}}) {
        ASSERT_EQ(run_export({"--view", "convergence", "--scheme", scheme, "--png", png}).status,
                  0);
        const QImage image(png);
        ASSERT_EQ(image.size(), QSize(751, 714));
        EXPECT_EQ(image.pixel(300, 150), background);
        EXPECT_EQ(image.pixel(300, 36), qRgb(128, 128, 128)); // the grey frame
    }
}

// A partial sum that cannot be written is refused before anything is (the parser's refusals:
// export_options_test.cpp).
TEST(ExportConvergence, AnUnwritablePartialSumWritesNothing) {
    QTemporaryDir dir;
    expect_refused({"--wav", "keep.wav", "--wav-partial", "no/such/folder/x.wav"}, dir.path(),
                   "--wav-partial");
}
