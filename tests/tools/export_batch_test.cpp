// SPDX-License-Identifier: GPL-3.0-or-later
// --batch: every line checked before anything is drawn, then all runs in one process,
// writing the same bytes as the single runs.
#include "export_run.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A failed open ends only this helper, not the calling test, since a fatal gtest assertion returns
// from the function it sits in; WriteOnly truncates, so each rewrite of "jobs" replaces the
// earlier lines.
void write(const QString& path, const QByteArray& content) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// Each job writes files of its own; the words of a job are its options.
const QList<QStringList> good_jobs = {
    {"--function", "9", "--n", "30", "--png", "f9.png"},
    {"--function", "9", "--view", "spectrum", "--form", "amp-phase", "--png", "f9-s.png", "--svg",
     "f9-s.svg"},
    {"--function", "9", "--view", "evenodd", "--panels", "yes", "--png", "f9-e.png"},
    {"--function", "2", "--scale", "2", "--scheme", "3", "--png", "f2 x2.png", "--data", "f2.csv"},
    {"--function=22", "--argument", "X", "--view", "spectrum", "--form", "mag-phase", "--ops",
     "f22.ops"},
    {"--function", "13", "--halvings", "3", "--samples", "f13.csv", "--wav", "f13.wav"},
};

// A job as a line of a batch file: a word with a blank in quotes.
QByteArray line_of(const QStringList& job) {
    // Only words holding a blank are quoted, so "f2 x2.png" becomes 'f2 x2.png' and the batch
    // reader must split on quotes as a shell would.
    QStringList words;
    for (const QString& w : job) words << (w.contains(' ') ? '\'' + w + '\'' : w);
    return words.join(' ').toUtf8();
}

} // namespace

TEST(ExportBatch, WritesEveryFileWithTheBytesOfSingleRuns) {
    QTemporaryDir batch_dir, single_dir;
    // The batch opens with a comment line and an empty line, ends each job with CRLF and closes
    // with a line of blanks; all of these must be skipped without error.
    QByteArray lines = "# the figures of a worksheet\n\n";
    for (const QStringList& job : good_jobs) lines += line_of(job) + "\r\n";
    write(batch_dir.filePath("jobs"), lines + "   \n");
    const ProcessRun r = run_export({"--batch", "jobs"}, batch_dir.path());
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty()) << "no progress line when standard error is no terminal";

    // Each job is run again as its own process in a second folder, and that folder's files are the
    // reference: 1 + 2 + 1 + 2 + 1 + 2 = 9 outputs, and the batch folder also holds "jobs", hence
    // files + 1.
    int files = 0;
    for (const QStringList& job : good_jobs)
        ASSERT_EQ(run_export(job, single_dir.path()).status, 0) << line_of(job).toStdString();
    for (const QString& name : QDir(single_dir.path()).entryList(QDir::Files)) {
        EXPECT_EQ(read_file(batch_dir.filePath(name)), read_file(single_dir.filePath(name)))
            << name.toStdString();
        ++files;
    }
    EXPECT_EQ(files, 9);
    EXPECT_EQ(QDir(batch_dir.path()).entryList(QDir::Files).size(), files + 1);
}

TEST(ExportBatch, ReadsStandardInput) {
    QTemporaryDir dir;
    // The jobs come as the run's input; "--data -" writes the CSV to standard output, which starts
    // with its title row.
    const ProcessRun r = run_export({"--batch=-"}, dir.path(), "--function 3 --data -\n");
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith("title,\"")) << r.out.left(80).toStdString();
}

// A bad line anywhere: one line on standard error naming it, status 2, no file written.
TEST(ExportBatch, ABadLineStopsTheWholeBatch) {
    struct Case {
        QByteArray line;
        const char* names;
    };
    const Case cases[] = {
        {"--function 23 --png bad.png", "--function"},
        {"--fucntion 3 --png bad.png", "unknown option"},
        {"--function 3", "no output"},
        {"--list", "--list"},
        {"--help", "--help"},
        {"--batch other", "--batch"},
        {"--png f9.png", "line 1"},   // the first line's file once more
        {"--png ./f9.png", "line 1"}, // by another name
        {"--data - --wav -", "--wav"},
        {"--png 'open.png", "quote"},
        {"--png x.svg", "--png"},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        write(dir.filePath("jobs"), line_of(good_jobs[0]) + "\n# a comment\n" +
                                        line_of(good_jobs[1]) + '\n' + c.line + '\n' +
                                        line_of(good_jobs[2]) + '\n');
        // The folder is shared across cases, so the file-list check below also proves no earlier
        // case left anything behind.
        const ProcessRun r = run_export({"--batch", "jobs"}, dir.path());
        EXPECT_EQ(r.status, 2) << c.line.toStdString();
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains("line 4:")) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(c.names)) << r.err.toStdString();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"jobs"})
            << c.line.toStdString();
    }
}

TEST(ExportBatch, BatchItselfIsCheckedFirst) {
    struct Case {
        QStringList args;
        const char* names;
    };
    const Case cases[] = {
        {{"--batch", "missing"}, "cannot read"},
        {{"--batch", "jobs", "--png", "a.png"}, "--batch"},
    };
    QTemporaryDir dir;
    // The jobs file itself is valid, so any error here comes from how --batch is given: a file
    // that cannot be read, or other options beside it.
    write(dir.filePath("jobs"), line_of(good_jobs[0]) + '\n');
    for (const Case& c : cases) {
        const ProcessRun r = run_export(c.args, dir.path());
        EXPECT_EQ(r.status, 2) << c.args.join(' ').toStdString();
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(c.names)) << r.err.toStdString();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"jobs"});
    }
}

// The same outputs on the command line and as a line of a batch get the same answer: a
// device may take several, standard output, one file or an input of the run may not.
TEST(ExportBatch, AnswersALineAsTheCommandLine) {
    struct Case {
        const char* name;
        QStringList args;
        int status;
    };
    const Case cases[] = {
        {"a device twice", {"--png", "/dev/null", "--data", "/dev/null"}, 0},
        {"a device by a link and by name", {"--wav", "null", "--samples", "/dev/null"}, 0},
        {"standard output under two names", {"--png", "-", "--data", "/dev/stdout"}, 2},
        {"two links to one file", {"--data", "a.csv", "--samples", "b.csv"}, 2},
        {"the own function as the picture", {"--own", "f.wsk", "--png", "f.wsk"}, 2},
    };
    // Each case gets a fresh folder, so links and files from one case cannot affect the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QDir d(dir.path());
        // An own-function file for the case where the picture would overwrite an input of the run.
        write(d.filePath("f.wsk"), "WELLOSKOP-FE 1 Dreieck\n0,0\n0.5,1\n1,0\n");
        write(d.filePath("real.csv"), "old\n");
        // "null" is a link to /dev/null, and a.csv and b.csv are both links to real.csv, so two
        // names reach one file.
        ASSERT_TRUE(QFile::link("/dev/null", d.filePath("null")));
        ASSERT_TRUE(QFile::link(d.filePath("real.csv"), d.filePath("a.csv")));
        ASSERT_TRUE(QFile::link(d.filePath("real.csv"), d.filePath("b.csv")));
        // The same words run once as a command line and once as the only line of a batch, and both
        // must give the case's status.
        write(d.filePath("jobs"), line_of(c.args) + '\n');
        const ProcessRun command_line = run_export(c.args, dir.path());
        const ProcessRun batch = run_export({"--batch", "jobs"}, dir.path());
        EXPECT_EQ(command_line.status, c.status) << command_line.err.toStdString();
        EXPECT_EQ(batch.status, c.status) << batch.err.toStdString();
        // real.csv is never written in any case, neither when both links are refused nor in the
        // device cases that succeed.
        EXPECT_EQ(read_file(d.filePath("real.csv")), "old\n");
    }
}
