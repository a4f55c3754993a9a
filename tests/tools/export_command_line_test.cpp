// SPDX-License-Identifier: GPL-3.0-or-later
// welloskop-export's command line beyond the outputs: --list, --version, -h, --option=value,
// and the contract of a run it refuses before anything is written.
#include "export_run.h"
#include "model/constants.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray title_of(int function) {
    const QByteArray title = run_export({"--function", QByteArray::number(function), "--data", "-"})
                                 .out.split('\n')
                                 .front();
    return title.mid(title.indexOf('"') + 1).chopped(1).trimmed(); // title,"   ...   "
}

} // namespace

TEST(ExportCommandLine, ListGivesEachFunctionsNumberAndTitleLine) {
    const ProcessRun r = run_export({"--list"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QList<QByteArray> lines = r.out.split('\n');
    ASSERT_EQ(lines.size(), model::function_count + 1);
    for (const int nr : {1, 2, 13, 22})
        EXPECT_EQ(lines[nr - 1], QByteArray::number(nr) + '\t' + title_of(nr));
    EXPECT_EQ(lines[1], "2\tF2 ( t ) : COSINUS NACH EINWEG- GLEICHRICHTUNG ,   k = 39.9 % ,    "
                        "F2 eff = 0.5000");
}

TEST(ExportCommandLine, VersionIsTheProjectsVersion) {
    const ProcessRun r = run_export({"--version"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "welloskop-export " WELLOSKOP_VERSION "\n");
}

TEST(ExportCommandLine, ShortAndEqualsSpellingsMeanTheSame) {
    struct Case {
        QStringList spelled, plain;
    };
    const Case cases[] = {
        {{"-h"}, {"--help"}},
        {{"--n=7", "--function=9", "--data=-"}, {"--n", "7", "--function", "9", "--data", "-"}},
        {{"--view=spectrum", "--form=re-im", "--ops=-"},
         {"--view", "spectrum", "--form", "re-im", "--ops", "-"}},
    };
    for (const Case& c : cases) {
        const ProcessRun spelled = run_export(c.spelled), plain = run_export(c.plain);
        EXPECT_EQ(spelled.status, 0) << spelled.err.toStdString();
        EXPECT_FALSE(plain.out.isEmpty());
        EXPECT_EQ(spelled.out, plain.out) << c.spelled.join(' ').toStdString();
    }
}

TEST(ExportCommandLine, NoArgumentsGiveTheUsageOnStandardError) {
    const ProcessRun r = run_export({});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_EQ(r.err, run_export({"--help"}).out);
}

// The contract of a refused run, on one row of each kind of refusal (every refused command
// line and its message: export_options_test.cpp): status 2, the parser's line on standard
// error, nothing on standard output and nothing written, not even the good output beside it.
TEST(ExportCommandLine, RefusedRunsWriteNothing) {
    struct Case {
        QStringList args;
        const char* names; // the option the message must name
    };
    const Case cases[] = {
        {{"--n", "31"}, "--n: '31' is not accepted"},
        {{"--png", "x.svg"}, "--png: 'x.svg' names another format"},
        {{"--png", "-", "--data", "-"}, "--data: standard output is already taken by --png"},
    };
    QTemporaryDir dir;
    for (const Case& c : cases)
        expect_refused(c.args + QStringList{"--wav", "keep.wav"}, dir.path(), c.names);
}

TEST(ExportCommandLine, EndingsOfNoOtherFormatAreAccepted) {
    QTemporaryDir dir;
    const ProcessRun r = run_export({"--png", "Bild.PNG", "--ops", "ops.txt", "--data", "data",
                                     "--samples", "s.csv", "--wav", "f.wav"},
                                    dir.path());
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 5);
}
