// SPDX-License-Identifier: GPL-3.0-or-later
// welloskop-export's convergence outputs run as a process: the view as ops and PNG, the
// figures as CSV, the partial sum as WAVE, and the runs it refuses.
#include "model/catalogue.h"
#include "model/convergence.h"
#include "model/fkt_daten.h"
#include "model/number_format.h"
#include "model/partial_sum_sound.h"
#include "views/convergence_view.h"
#include "views/picture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace {

struct ExportRun {
    int status;
    QByteArray out, err;
};

ExportRun run_export(const QStringList& args, const QString& dir = {}) {
    QProcess p;
    if (!dir.isEmpty()) p.setWorkingDirectory(dir);
    p.start(WELLOSKOP_EXPORT, args);
    p.waitForFinished(60000);
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

QByteArray read(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

struct Prepared {
    model::ViewState s = model::initial_view_state();
    std::unique_ptr<model::SignalData> d = std::make_unique<model::SignalData>();
    Prepared(int nr, int n) {
        s.fktnr = nr;
        s.summind = n;
        model::fkt_daten(static_cast<std::uint8_t>(nr), s, *d);
    }
};

} // namespace

TEST(ExportConvergence, CsvHasTheDataTitleAndEveryFigure) {
    const ExportRun r = run_export({"--function", "13", "--n", "7", "--convergence", "-"});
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

TEST(ExportConvergence, WavPartialIsThePartialSumOfN) {
    QTemporaryDir dir;
    for (const int n : {0, 5, 30}) {
        const QString file = dir.filePath(QString("p%1.wav").arg(n));
        const ExportRun r =
            run_export({"--function", "1", "--n", QString::number(n), "--wav-partial", file});
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        const Prepared p(1, n);
        const std::vector<unsigned char> expected = model::partial_sum_wave(p.d->a, p.d->b, n);
        const QByteArray wav = read(file);
        EXPECT_EQ(wav.size(), 44 + 2 * 96000);
        EXPECT_EQ(wav, QByteArray(reinterpret_cast<const char*>(expected.data()),
                                  static_cast<qsizetype>(expected.size())));
        EXPECT_EQ(wav.mid(44).count('\0') == wav.size() - 44, n == 0) << "silent only at n = 0";
    }
}

TEST(ExportConvergence, ViewOpsAreTheDisplayListAndThePngIsDrawn) {
    const ExportRun r =
        run_export({"--function", "16", "--n", "12", "--view", "convergence", "--ops", "-"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const Prepared p(16, 12);
    views::Picture picture;
    views::draw_convergence(model::catalogue_convergence(model::fkt_typ(16)), p.s, *p.d, picture);
    std::ostringstream expected;
    picture.write_ops(expected);
    EXPECT_EQ(r.out.toStdString(), expected.str());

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

TEST(ExportConvergence, RefusedRunsAreOneLineWithStatusTwoAndWriteNothing) {
    struct Case {
        QStringList args;
        const char* names; // the option the message must name
    };
    const Case cases[] = {
        {{"--convergence"}, "--convergence"},
        {{"--wav-partial"}, "--wav-partial"},
        {{"--convergence", "x.png"}, "--convergence"},
        {{"--convergence", "x.wav"}, "--convergence"},
        {{"--wav-partial", "x.csv"}, "--wav-partial"},
        {{"--wav-partial", "no/such/folder/x.wav"}, "--wav-partial"},
        {{"--convergence", "-", "--data", "-"}, "--data"},
        {{"--wav-partial", "-", "--convergence", "-"}, "--convergence"},
        {{"--view", "konvergenz"}, "--view"},
        {{"--view", "convergence", "--n", "31"}, "--n"},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        const ExportRun r = run_export(QStringList{"--wav", "keep.wav"} + c.args, dir.path());
        EXPECT_EQ(r.status, 2) << c.args.join(' ').toStdString();
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(c.names)) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << c.args.join(' ').toStdString();
        EXPECT_TRUE(QDir(dir.path()).isEmpty()) << c.args.join(' ').toStdString();
    }
    const ExportRun help = run_export({"--help"});
    for (const char* option : {"--convergence", "--wav-partial", "convergence"})
        EXPECT_TRUE(help.out.contains(option)) << option;
}
