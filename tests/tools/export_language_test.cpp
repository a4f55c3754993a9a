// SPDX-License-Identifier: GPL-3.0-or-later
// welloskop-export --lang: one state of each view in English, German as without it, and
// --list in English.
#include "export_run.h"

#include <QTemporaryDir>

namespace {

// Appends --ops - so the drawing operations come back on standard output; args is taken by value,
// so the caller's list is left unchanged.
QByteArray ops_of(QStringList args) {
    args << "--ops"
         << "-";
    const ProcessRun r = run_export(args);
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    return r.out;
}

} // namespace

// Without --lang the output must equal --lang de byte for byte, and the English output must
// contain the row's phrase, lack the German word DARGESTELLT and keep the same number of lines, so
// translation changes only words and not the layout.
TEST(ExportLanguage, OneStateOfEachViewInEnglish) {
    struct Row {
        const char* name;
        QStringList args;
        const char* english;
    };
    // Each phrase is matched exactly, spaces included, against the ops text.
    const Row rows[] = {
        {"function", {"--function", "9", "--n", "7"}, "SHOWN: THE PARTIAL SUM OVER   7   TERM(S)"},
        {"spectrum", {"--view", "spectrum", "--form", "mag-phase"}, "| c |    MAGNITUDES"},
        {"even/odd", {"--function", "8", "--view", "evenodd"}, "EVEN HALF-WAVE"},
        {"convergence", {"--view", "convergence"}, "RELATIVE RMS ERROR   E [ n ] / F rms"},
        {"system", {"--view", "system", "--system", "bandpass"}, "Band-pass (resonant circuit)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QByteArray german = ops_of(row.args);
        EXPECT_EQ(ops_of(row.args + QStringList{"--lang", "de"}), german);
        const QByteArray english = ops_of(row.args + QStringList{"--lang", "en"});
        EXPECT_TRUE(english.contains(row.english)) << english.toStdString();
        EXPECT_FALSE(english.contains("DARGESTELLT"));
        EXPECT_EQ(english.count('\n'), german.count('\n'));
    }
}

TEST(ExportLanguage, TitleLinesAndListInEnglish) {
    const ProcessRun data = run_export({"--function", "5", "--lang", "en", "--data", "-"});
    EXPECT_TRUE(data.out.startsWith("title,\"                F5 ( t ) : PURE SINE FUNCTION ,"))
        << data.out.left(120).toStdString();
    const ProcessRun list = run_export({"--list", "--lang", "en"});
    EXPECT_EQ(list.status, 0) << list.err.toStdString();
    // 22 lines, one per catalogue function, each a display number, a tab and its English caption.
    EXPECT_EQ(list.out.count('\n'), 22);
    EXPECT_TRUE(list.out.contains("22\tF22 ( t ) : SAWTOOTH WAVE WITH DC COMPONENT"));
    QTemporaryDir dir;
    // fr is refused, and the temporary directory is the working directory, so a wrongly written
    // x.ops cannot land beside the test.
    expect_refused({"--lang", "fr", "--ops", "x.ops"}, dir.path(), "--lang");
}
