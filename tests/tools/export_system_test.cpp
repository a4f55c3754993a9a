// SPDX-License-Identifier: GPL-3.0-or-later
// welloskop-export and the system view run as a process: the view as ops and as pictures,
// the transfer and the output coefficients as CSV, and the runs it refuses.
#include "export_run.h"
#include "model/input_output_sound.h"
#include "model/number_format.h"
#include "model/partial_sum_sound.h"
#include "model/prepared_function.h"
#include "model/system_response.h"
#include "model/wave_format.h"
#include "views/picture.h"
#include "views/system_view.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sstream>

using model::LinearSystem;
using model::SystemKind;
using prepared_function::Prepared;

TEST(ExportSystem, OpsAreTheDisplayList) {
    const ProcessRun r =
        run_export({"--function", "11", "--n", "30", "--view", "system", "--system", "bandpass",
                    "--fc", "3", "--q", "10", "--ops", "-"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const Prepared p({.function = 11, .n = 30});
    views::Picture picture;
    views::draw_system(model::compare_through({SystemKind::bandpass, 3, 10}, p.d->a, p.d->b, 30),
                       *p.d, "F11", p.s, picture);
    std::ostringstream expected;
    picture.write_ops(expected);
    EXPECT_EQ(r.out.toStdString(), expected.str());
}

TEST(ExportSystem, SystemDataHasTheTransferAndTheCoefficients) {
    const ProcessRun r = run_export({"--function", "8", "--n", "3", "--system", "lowpass2", "--fc",
                                     "0.5", "--q", "0.707", "--system-data", "-"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QList<QByteArray> lines = r.out.split('\n');
    ASSERT_EQ(lines.size(), 3 + 31 + 1); // the last line is empty after the final newline
    EXPECT_EQ(lines[0], run_export({"--function", "8", "--data", "-"}).out.split('\n').front());
    EXPECT_EQ(lines[1].toStdString(), "system,lowpass2,fc,0.5,q," + model::exact(0.707L));
    EXPECT_EQ(lines[2], "n,H_abs,H_arg,a,b,out_a,out_b,out_A,out_phi");
    const Prepared p({.function = 8, .n = 3});
    const model::SystemResponse s =
        model::system_response({SystemKind::lowpass2, 0.5L, 0.707L}, p.d->a, p.d->b);
    for (int n = 0; n <= 30; ++n) {
        std::string expected = std::to_string(n);
        for (long double v :
             {s.h_abs[n], s.h_arg[n], p.d->a[n], p.d->b[n], s.a[n], s.b[n], s.A[n], s.phi[n]})
            expected += ',' + model::exact(v);
        EXPECT_EQ(lines[3 + n].toStdString(), expected);
    }
    // A first-order system has no Q.
    const ProcessRun rc = run_export({"--system", "highpass1", "--system-data", "-"});
    EXPECT_EQ(rc.out.split('\n')[1], "system,highpass1,fc,1,q,");
}

TEST(ExportSystem, PicturesAreDrawn) {
    QTemporaryDir dir;
    for (const char* format : {"png", "svg", "pdf"}) {
        const QString file = dir.filePath(QString("s.") + format);
        const ProcessRun r = run_export(
            {"--function", "9", "--view", "system", "--scheme", "1", QString("--") + format, file});
        ASSERT_EQ(r.status, 0) << format << ": " << r.err.toStdString();
        EXPECT_GT(read_file(file).size(), 1000) << format;
    }
    const QImage image(dir.filePath("s.png"));
    ASSERT_EQ(image.size(), QSize(751, 714));
    EXPECT_EQ(image.pixel(300, 36), qRgb(128, 128, 128)); // the grey frame
}

// System data that cannot be written is refused before anything is (the parser's refusals:
// export_options_test.cpp).
TEST(ExportSystem, UnwritableSystemDataWritesNothing) {
    QTemporaryDir dir;
    expect_refused({"--wav", "keep.wav", "--system-data", "no/such/folder/x.csv"}, dir.path(),
                   "--system-data");
}

// In the system view --wav-partial is what P plays there: 1 s of the input's partial sum, then
// 1 s of the output's, on one scale; --db draws the spectrum's magnitudes in dB.
TEST(ExportSystem, WavPartialIsInputThenOutputAndDbDrawsDecibels) {
    QTemporaryDir dir;
    const QString file = dir.filePath("io.wav");
    const ProcessRun r = run_export({"--function", "1", "--n", "7", "--view", "system", "--system",
                                     "lowpass1", "--fc", "0.3", "--wav-partial", file});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const Prepared p({.function = 1, .n = 7});
    const model::SystemResponse out =
        model::system_response({SystemKind::lowpass1, 0.3L, 0.707L}, p.d->a, p.d->b);
    const std::vector<unsigned char> expected = model::wave_file(
        model::input_output_samples(p.d->a, p.d->b, out.a, out.b, 7), model::partial_sound_rate);
    EXPECT_EQ(read_file(file), QByteArray(reinterpret_cast<const char*>(expected.data()),
                                          static_cast<qsizetype>(expected.size())));

    const ProcessRun db = run_export({"--function", "1", "--view", "spectrum", "--form",
                                      "amp-phase", "--db", "yes", "--ops", "-"});
    ASSERT_EQ(db.status, 0) << db.err.toStdString();
    EXPECT_TRUE(db.out.contains("\"0 dB\"")) << db.out.left(200).toStdString();
    EXPECT_TRUE(db.out.contains("\"-80\""));
    const ProcessRun refused = run_export({"--view", "spectrum", "--db", "yes", "--ops", "-"});
    EXPECT_EQ(refused.status, 2);
}
