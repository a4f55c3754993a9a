// SPDX-License-Identifier: GPL-3.0-or-later
// welloskop-export and the system view run as a process: the view as ops and as pictures,
// the transfer and the output coefficients as CSV, and the runs it refuses.
#include "export_run.h"
#include "model/number_format.h"
#include "model/prepared_function.h"
#include "model/system_response.h"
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
