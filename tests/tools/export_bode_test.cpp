// SPDX-License-Identifier: GPL-3.0-or-later
// welloskop-export and the Bode and switch-on views run as a process: the views' display
// lists, the pictures, the tables against the model's figures, and an unwritable table.
#include "core/drawing.h"
#include "core/program.h"
#include "core/subject.h"
#include "export_run.h"
#include "model/bode.h"
#include "model/number_format.h"
#include "model/prepared_function.h"
#include "model/switch_on.h"
#include "views/picture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sstream>

using model::LinearSystem;
using model::SystemKind;

namespace {

// The display list of view v as the core draws it for function 11 at n = 30.
std::string core_ops(views::ViewKind v, const LinearSystem& system, int periods) {
    // Builds the same state the exporter is given on its command line, prepares it and draws one
    // view into a Picture; the expected text is whatever write_ops prints for that picture.
    core::Program p;
    p.state = model::view_state_of({.function = 11, .n = 30});
    p.system = system;
    p.switch_on_periods = periods;
    core::prepare(p);
    views::Picture picture;
    core::draw(p, v, picture);
    std::ostringstream out;
    picture.write_ops(out);
    return out.str();
}

} // namespace

TEST(ExportBode, OpsAreTheCoresDisplayList) {
    const LinearSystem system{SystemKind::bandpass, 3, 10};
    // Options shared by both runs; "--ops -" puts the display list on standard output, which is
    // what gets compared.
    const QStringList common{"--function", "11", "--n", "30", "--system", "bandpass",
                             "--fc",       "3",  "--q", "10", "--ops",    "-"};
    const ProcessRun bode = run_export(common + QStringList{"--view", "bode"});
    ASSERT_EQ(bode.status, 0) << bode.err.toStdString();
    // The Bode run passes no --periods, yet its expected list is drawn with 5 periods, so this
    // holds only while the exporter's default periods equal 5.
    EXPECT_EQ(bode.out.toStdString(), core_ops(views::ViewKind::bode, system, 5));
    const ProcessRun transient =
        run_export(common + QStringList{"--view", "transient", "--periods", "20"});
    ASSERT_EQ(transient.status, 0) << transient.err.toStdString();
    EXPECT_EQ(transient.out.toStdString(), core_ops(views::ViewKind::transient, system, 20));
}

TEST(ExportBode, PicturesAreDrawn) {
    QTemporaryDir dir;
    for (const char* view : {"bode", "transient"})
        for (const char* format : {"png", "svg", "pdf"}) {
            // Each view and format gets its own file, so a failed write cannot pass on a file left
            // by an earlier case.
            const QString file = dir.filePath(QString(view) + "." + format);
            const ProcessRun r =
                run_export({"--view", view, "--lang", "en", QString("--") + format, file});
            ASSERT_EQ(r.status, 0) << view << format << ": " << r.err.toStdString();
            // More than 1000 bytes is taken as the sign of a drawn picture rather than an empty or
            // header-only file.
            EXPECT_GT(read_file(file).size(), 1000) << view << format;
        }
}

TEST(ExportBode, BodeDataHasTheFormulasAtThe201Points) {
    const ProcessRun r = run_export({"--function", "8", "--view", "bode", "--system", "lowpass2",
                                     "--fc", "0.5", "--q", "5", "--bode-data", "-"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QList<QByteArray> lines = r.out.split('\n');
    // Three header lines (the data title, the system line, the column names), then one row per
    // frequency k = 0 to 200.
    ASSERT_EQ(lines.size(), 3 + 201 + 1); // the last line is empty after the final newline
    EXPECT_EQ(lines[0], run_export({"--function", "8", "--data", "-"}).out.split('\n').front());
    EXPECT_EQ(lines[1].toStdString(), "system,lowpass2,fc,0.5,q,5");
    EXPECT_EQ(lines[2], "f_f1,f_hz,H_dB,H_deg");
    EXPECT_TRUE(
        lines[3].startsWith((model::exact(0.1L) + ",30,").c_str())); // 0.1 as near as it goes
    // Row k = 200 is the last: f/f1 = 100 and 100 * 300 = 30000 Hz, the same factor 300 as in 0.1
    // -> 30 on the first row.
    EXPECT_TRUE(lines[203].startsWith("100,30000,"));
    const LinearSystem system{SystemKind::lowpass2, 0.5L, 5};
    for (int k : {0, 1, 66, 67, 150, 200}) {
        const long double f = model::bode_frequency(k);
        const model::BodePoint p = model::bode_point(system, f);
        // Every field is compared as text through model::exact, so the exporter must format
        // numbers the same way.
        EXPECT_EQ(lines[3 + k].toStdString(), model::exact(f) + ',' + model::exact(300 * f) + ',' +
                                                  model::exact(p.gain_db) + ',' +
                                                  model::exact(p.phase))
            << k;
    }
}

TEST(ExportBode, TransientDataFromRest) {
    const ProcessRun r =
        run_export({"--function", "10", "--n", "9", "--view", "transient", "--system", "highpass1",
                    "--fc", "0.5", "--periods", "3", "--transient-data", "-"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QList<QByteArray> lines = r.out.split('\n');
    // Three periods of samples plus one row for the end point t = 3, which the last check below
    // reads.
    constexpr int rows = 3 * model::switch_on_samples_per_period + 1;
    ASSERT_EQ(lines.size(), 3 + rows + 1);
    // A first-order system writes its q field empty.
    EXPECT_EQ(lines[1].toStdString(), "system,highpass1,fc,0.5,q,");
    EXPECT_EQ(lines[2], "t_T,input,output");
    const prepared_function::Prepared p({.function = 10, .n = 9});
    // The command line gives no --q; the reference uses q = 0.707, so the values match only if the
    // exporter uses the same q or the first-order response does not depend on it.
    const model::SwitchOn response({SystemKind::highpass1, 0.5L, 0.707L}, p.d->a, p.d->b, 9);
    for (int i : {0, 1, 200, 457, rows - 1}) {
        const QList<QByteArray> fields = lines[3 + i].split(',');
        ASSERT_EQ(fields.size(), 3);
        // Time is counted in periods: with s samples per period, row i lies at t = i / s.
        const long double t = static_cast<long double>(i) / model::switch_on_samples_per_period;
        EXPECT_EQ(fields[0].toStdString(), model::exact(t));
        // Input and output are compared as numbers within 1E-12, unlike the time column, which
        // must match model::exact's text.
        EXPECT_NEAR(fields[1].toDouble(), static_cast<double>(response.input(t)), 1E-12);
        EXPECT_NEAR(fields[2].toDouble(), static_cast<double>(response.output(t)), 1E-12);
    }
    EXPECT_EQ(lines.back(), "");
    EXPECT_EQ(lines[3 + rows - 1].split(',')[0], "3");
}

// A table that cannot be written is refused before anything is.
TEST(ExportBode, UnwritableTableWritesNothing) {
    QTemporaryDir dir;
    // keep.png alone would be a valid output, but it must not be written either, because the
    // folder for the table does not exist.
    expect_refused(
        {"--png", "keep.png", "--view", "transient", "--transient-data", "no/such/folder/x.csv"},
        dir.path(), "--transient-data");
}
