// SPDX-License-Identifier: GPL-3.0-or-later
// welloskop-export --own: the own function from a .wsk file in every view and output, and
// bad files refused with one line before anything is written.
#include "core/drawing.h"
#include "core/program.h"
#include "model/own_function_file.h"
#include "model/own_sound_samples.h"
#include "model/partial_sum_sound.h"
#include "model/wave_format.h"
#include "views/csv_tables.h"
#include "views/picture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

namespace {

// Exit status and both streams of one exporter process.
struct ExportRun {
    int status;
    QByteArray out, err;
};

// Runs the exporter at the path WELLOSKOP_EXPORT and waits up to 60 seconds; an empty dir keeps
// the test's own working directory, so relative output names land there.
ExportRun run_export(const QStringList& args, const QString& dir = {}) {
    QProcess p;
    if (!dir.isEmpty()) p.setWorkingDirectory(dir);
    p.start(WELLOSKOP_EXPORT, args);
    p.waitForFinished(60000);
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

// An unopened file reads as an empty array, so a missing file compares as empty instead of
// stopping the test.
QByteArray read(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// An ASSERT here returns only from this helper, so after a failed open the calling test goes on
// with the file unwritten.
void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Points as (t, value) from t 0 to 1; the two points at t 0.25 make a jump from 1 down to 0.5.
const model::OwnFunction steps{"Stufen",
                               {{0, 0}, {0.25L, 1}, {0.25L, 0.5L}, {0.75L, -1.5L}, {1, 0}}};

// FE prepared for s, as the exporter prepares it.
struct Prepared {
    // ops() is const yet changes state through this pointer, since the object's constness does not
    // reach the pointee.
    std::unique_ptr<core::Program> p = std::make_unique<core::Program>();

    // prepare must run after subject and state are set, as it reads both; arg_t false corresponds
    // to --argument X, and the default n of 5 is what exporter runs without --n are compared
    // against.
    explicit Prepared(int n = 5, bool arg_t = true) {
        p->subject = core::Subject(steps);
        p->state.summind = n;
        p->state.arg_t = arg_t;
        core::prepare(*p);
    }
    // Sets the spectrum form, draws the view into a Picture and writes its operations as text, the
    // same text --ops produces.
    std::string ops(views::ViewKind view, model::SpectrumForm form = {}) const {
        p->state.spectrum_form = form;
        views::Picture picture;
        core::draw(*p, view, picture);
        std::ostringstream out;
        picture.write_ops(out);
        return out.str();
    }
};

// dir is declared before path, and members are initialised in declaration order, so path is built
// from a directory that already exists.
struct WskFile {
    QTemporaryDir dir;
    QString path = dir.filePath("stufen.wsk");
    WskFile() { write(path, QByteArray::fromStdString(model::write_own_function_file(steps))); }
    // Output paths in the same temporary directory as the .wsk file.
    QString file(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};

} // namespace

// One run writes four outputs: the ops must match an in-process drawing with argument X, the CSV
// starts with the own function's title, the WAV must equal the own function's sound, and the PNG
// only has to load.
TEST(ExportOwnFunction, EveryOutputShowsTheOwnFunction) {
    const WskFile wsk;
    const ExportRun r = run_export({"--own", wsk.path, "--view", "evenodd", "--argument", "X",
                                    "--ops", wsk.file("v.ops"), "--data", wsk.file("d.csv"),
                                    "--wav", wsk.file("s.wav"), "--png", wsk.file("v.png")});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(read(wsk.file("v.ops")).toStdString(),
              Prepared(5, false).ops(views::ViewKind::even_odd));
    EXPECT_TRUE(
        read(wsk.file("d.csv"))
            .startsWith("title,\"                FE ( X ) : EIGENE FUNKTION Stufen ,   k = "));
    // The sound is built from the points alone, at model::own_sound_rate, with no dependence on n.
    const std::vector<unsigned char> own_wav =
        model::wave_file(model::own_sound_samples(steps), model::own_sound_rate);
    EXPECT_EQ(read(wsk.file("s.wav")),
              QByteArray(reinterpret_cast<const char*>(own_wav.data()), qsizetype(own_wav.size())));
    EXPECT_FALSE(QImage(wsk.file("v.png")).isNull());

    // Without --view the function view is drawn, here with 7 terms.
    const ExportRun f = run_export({"--own", wsk.path, "--n", "7", "--ops", "-"});
    ASSERT_EQ(f.status, 0) << f.err.toStdString();
    EXPECT_EQ(f.out.toStdString(), Prepared(7).ops(views::ViewKind::function));

    // The spectrum is drawn from the coefficients the preparation left.
    const ExportRun spectrum =
        run_export({"--own", wsk.path, "--view", "spectrum", "--form", "mag-phase", "--ops", "-"});
    ASSERT_EQ(spectrum.status, 0) << spectrum.err.toStdString();
    EXPECT_EQ(spectrum.out.toStdString(),
              Prepared().ops(views::ViewKind::spectrum, model::SpectrumForm::mag_phase));
}

// Convergence view and its CSV, the partial-sum sound and the vector formats, all with n 9.
TEST(ExportOwnFunction, VectorFiguresConvergenceAndPartialSum) {
    const WskFile wsk;
    const ExportRun r =
        run_export({"--own", wsk.path, "--n", "9", "--view", "convergence", "--ops",
                    wsk.file("c.ops"), "--convergence", wsk.file("c.csv"), "--wav-partial",
                    wsk.file("p.wav"), "--svg", wsk.file("c.svg"), "--pdf", wsk.file("c.pdf")});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // The expected values come from an in-process program prepared with the same 9 terms.
    const Prepared prepared(9);
    const core::Program& p = *prepared.p;
    EXPECT_EQ(read(wsk.file("c.ops")).toStdString(), prepared.ops(views::ViewKind::convergence));
    EXPECT_EQ(read(wsk.file("c.csv")).toStdString(),
              views::convergence_csv(core::title_caption(p), core::convergence_figures(p)));
    EXPECT_TRUE(read(wsk.file("c.csv")).contains("FE ( t ) : EIGENE FUNKTION Stufen"));
    // The partial-sum sound is made from the coefficient arrays a and b the preparation left,
    // summed to 9 terms.
    const std::vector<unsigned char> wav = model::wave_file(
        model::partial_sum_samples(p.data.a, p.data.b, 9), model::partial_sound_rate);
    EXPECT_EQ(read(wsk.file("p.wav")),
              QByteArray(reinterpret_cast<const char*>(wav.data()), qsizetype(wav.size())));
    EXPECT_TRUE(read(wsk.file("c.svg")).contains("<title>FE ( t ) : EIGENE FUNKTION Stufen"));
    // The PDF is only checked for its leading %PDF marker.
    EXPECT_TRUE(read(wsk.file("c.pdf")).startsWith("%PDF"));
}

// A batch mixes own and catalogue functions; a bad own file in any line stops the batch
// before anything is written, naming the line.
TEST(ExportOwnFunction, InsideBatchLines) {
    const WskFile wsk;
    // Own-file and output names are relative, resolved against the batch's working directory.
    write(wsk.file("jobs"), "--own stufen.wsk --view evenodd --ops a.ops\n"
                            "--function 3 --ops b.ops\n"
                            "--own stufen.wsk --n 2 --svg c.svg\n");
    const ExportRun r = run_export({"--batch", "jobs"}, wsk.dir.path());
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(read(wsk.file("a.ops")).toStdString(), Prepared().ops(views::ViewKind::even_odd));
    // A catalogue line in a batch must write what a standalone run of the same options prints.
    EXPECT_EQ(read(wsk.file("b.ops")),
              run_export({"--function", "3", "--ops", "-"}, wsk.dir.path()).out);
    EXPECT_TRUE(read(wsk.file("c.svg")).contains("EIGENE FUNKTION Stufen"));

    write(wsk.file("bad.wsk"), "WELLOSKOP-FE 1 x\n0,0\n2,1\n");
    write(wsk.file("jobs2"), "--function 3 --ops d.ops\n--own bad.wsk --ops e.ops\n");
    const ExportRun bad = run_export({"--batch", "jobs2"}, wsk.dir.path());
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.err, "welloskop-export: line 2: --own: 'bad.wsk': Zeile 3: t liegt nicht "
                       "zwischen 0 und 1\n");
    EXPECT_FALSE(QFile::exists(wsk.file("d.ops")));
    EXPECT_FALSE(QFile::exists(wsk.file("e.ops")));
}

TEST(ExportOwnFunction, BadFileIsOneLineExitTwoAndNoOutput) {
    QTemporaryDir dir;
    // 65 points with t from 0 to 0.64 in steps of 0.01, enough to be refused as too many.
    QByteArray many = "WELLOSKOP-FE 1 viele\n";
    for (int k = 0; k <= 64; ++k) many += QByteArray::number(k / 100.0) + ",0\n";
    const struct {
        const char* name;
        QByteArray content; // empty: no such file
        const char* reason;
    } cases[] = {
        {"missing", {}, "No such file"},
        {"header", "WELLOSKOP 1 x\n0,0\n1,1\n", "Zeile 1"},
        {"not two numbers", "WELLOSKOP-FE 1 x\n0,0\n0.5;1\n", "Zeile 3"},
        {"t outside", "WELLOSKOP-FE 1 x\n0,0\n1.5,1\n", "Zeile 3: t liegt nicht zwischen 0 und 1"},
        {"t decreasing", "WELLOSKOP-FE 1 x\n0.5,0\n0.25,1\n", "Zeile 3: t ist kleiner"},
        {"three at one t", "WELLOSKOP-FE 1 x\n0.5,0\n0.5,1\n0.5,0\n", "Zeile 4: mehr als zwei"},
        {"value outside", "WELLOSKOP-FE 1 x\n0,0\n0.5,1.6\n", "Zeile 3: Wert liegt nicht"},
        {"too few", "WELLOSKOP-FE 1 x\n0,0\n", "zu wenige Punkte"},
        {"too many", many, "zu viele Punkte"},
        {"too large", QByteArray(70000, '#'), "zu groß"},
    };
    // Each case must give status 2, one stderr line naming --own and the file, the case's reason,
    // and no out.csv; the missing case's file is never written.
    for (const auto& c : cases) {
        const QString wsk = dir.filePath(QString::fromLatin1(c.name) + ".wsk");
        if (!c.content.isEmpty()) write(wsk, c.content);
        const QString out = dir.filePath("out.csv");
        const ExportRun r = run_export({"--own", wsk, "--data", out});
        EXPECT_EQ(r.status, 2) << c.name;
        EXPECT_TRUE(r.err.startsWith("welloskop-export: --own: '" + wsk.toUtf8() + "': "))
            << c.name << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(c.reason)) << c.name << ": " << r.err.toStdString();
        EXPECT_EQ(r.err.count('\n'), 1) << c.name;
        EXPECT_FALSE(QFile::exists(out)) << c.name;
    }
    // With --lang en the file's fault is told in English.
    const QString t_outside = dir.filePath("t outside.wsk");
    // Reuses the t outside file from the loop; only the reason's language changes, the prefix does
    // not.
    const ExportRun english = run_export({"--own", t_outside, "--lang", "en", "--data", "-"});
    EXPECT_EQ(english.err, "welloskop-export: --own: '" + t_outside.toUtf8() +
                               "': Line 3: t is not between 0 and 1\n");
    // A directory given as --own is refused and nothing goes to standard output.
    const ExportRun folder = run_export({"--own", dir.path(), "--data", "-"});
    EXPECT_EQ(folder.status, 2);
    EXPECT_TRUE(folder.out.isEmpty());
}

TEST(ExportOwnFunction, OwnTakesThePlaceOfFunction) {
    const ExportRun r = run_export({"--function", "3", "--own", "x.wsk", "--data", "-"});
    EXPECT_EQ(r.status, 2);
    // The same refusal the parser gives in-process, here with the program-name prefix and the
    // newline from a real run.
    EXPECT_EQ(r.err, "welloskop-export: --own: takes the place of --function; give one of them\n");
    EXPECT_TRUE(r.out.isEmpty());
}
