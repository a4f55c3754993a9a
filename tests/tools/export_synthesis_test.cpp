// SPDX-License-Identifier: GPL-3.0-or-later
// welloskop-export and the synthesis view run as a process: a function's coefficients give its
// partial sum, the puzzle's score in --data, the sum's sound, and a refused run.
#include "export_run.h"
#include "model/number_format.h"
#include "model/synthesis_sound.h"
#include "model/wave_builder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>

namespace {

// The columns i, x and psumme of a --samples table.
QList<QByteArray> sum_columns(const QByteArray& csv) {
    // Only the first three fields of each line, i, x and psumme, are kept; the header line is cut
    // the same way.
    QList<QByteArray> out;
    for (const QByteArray& line : csv.split('\n'))
        out.push_back(line.split(',').mid(0, 3).join(','));
    return out;
}

} // namespace

TEST(ExportSynthesis, FromAFunctionIsItsPartialSum) {
    // The loop runs once with --function 9 and once without, and both runs must give F9's partial
    // sum with --n 7.
    for (const QStringList& function : {QStringList{"--function", "9"}, QStringList{}}) {
        const ProcessRun wave = run_export(
            QStringList{"--view", "synthesis", "--from", "9", "--n", "7", "--samples", "-"} +
            function);
        // The reference is function 9's own --samples table with the same --n.
        const ProcessRun f9 = run_export({"--function", "9", "--n", "7", "--samples", "-"});
        ASSERT_EQ(wave.status, 0) << wave.err.toStdString();
        EXPECT_EQ(sum_columns(wave.out), sum_columns(f9.out));
        EXPECT_TRUE(
            wave.out.startsWith("i,x,psumme,harm0,harm1,harm2,harm3,harm4,harm5,harm6,harm7\n"));
    }
}

TEST(ExportSynthesis, DataScoresTheWaveAgainstThePuzzle) {
    const ProcessRun r = run_export({"--view", "synthesis", "--puzzle", "2:4711", "--harmonics",
                                     "1:0.5,2:0.3:90", "--data", "-"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // The same puzzle and harmonics set up in the process give the difference the exporter must
    // report.
    auto w = std::make_unique<model::WaveBuilder>();
    model::start_puzzle(*w, 2, 4711, model::initial_view_state());
    model::set_harmonic(w->set, 1, 0.5L, 0);
    model::set_harmonic(w->set, 2, 0.3L, 90);
    const QList<QByteArray> lines = r.out.trimmed().split('\n');
    // After trimming: title, header, 31 rows for n = 0 .. 30, and the rms_difference line.
    ASSERT_EQ(lines.size(), 2 + 31 + 1);
    // lines[3] is the row for n = 1: a = 0, b = 0.5, A = 0.5, phi = 0.
    EXPECT_TRUE(lines[3].startsWith("1,0,0.5,0.5,0,")) << lines[3].toStdString(); // n,a,b,A,phi
    EXPECT_TRUE(lines[4].startsWith(
        ("2," + model::exact(0.3L) + ",0," + model::exact(0.3L) + ",90,").c_str()))
        << lines[4].toStdString();
    // The last line carries the difference between the wave and the puzzle, formatted by
    // model::exact.
    EXPECT_EQ(lines.back().toStdString(), "rms_difference," + model::exact(*model::difference(*w)));
    // Without a set of its own, the puzzle's solution: no difference.
    EXPECT_TRUE(run_export({"--view", "synthesis", "--puzzle", "2:4711", "--data", "-"})
                    .out.endsWith("\nrms_difference,0\n"));
}

TEST(ExportSynthesis, WavPartialIsTheSumsSound) {
    const ProcessRun r =
        run_export({"--view", "synthesis", "--harmonics", "0:1,1:1,3:0.333", "--wav-partial", "-"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    model::HarmonicSet h;
    model::set_harmonic(h, 0, 1, 0);
    model::set_harmonic(h, 1, 1, 0);
    model::set_harmonic(h, 3, 0.333L, 0);
    const std::vector<std::int16_t> samples = model::synthesis_sound_samples(h);
    // A 44-byte header comes before the samples, and each 16-bit sample takes 2 bytes.
    ASSERT_EQ(r.out.size(), 44 + 2 * static_cast<qsizetype>(samples.size()));
    // The sample bytes must equal the in-process samples exactly.
    EXPECT_EQ(std::memcmp(r.out.constData() + 44, samples.data(), 2 * samples.size()), 0);
}

TEST(ExportSynthesis, ARefusedRunWritesNothing) {
    const QTemporaryDir dir;
    // Harmonic 1 is given twice; the run is refused, its error names --harmonics, and neither
    // a.png nor a.csv is written into the empty folder.
    expect_refused(
        {"--view", "synthesis", "--harmonics", "1:1,1:2", "--png", "a.png", "--data", "a.csv"},
        dir.path(), "--harmonics");
}
