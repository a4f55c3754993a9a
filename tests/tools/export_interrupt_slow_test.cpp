// SPDX-License-Identifier: GPL-3.0-or-later
// A signal to a running batch at a random moment: no temporary file is left, and the batch's
// files are either all old or all new, never a mix. Limits of the address space at every
// step, and a file that blocks: one line, never a crash or a hang.
#include "export_run.h"
#include "model/constants.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <random>
#include <unistd.h>

namespace {

constexpr int runs = 200;

QString name_of(int k) {
    return QString("f%1.svg").arg(k);
}

void write(const QString& path, const QByteArray& content) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

int temporaries_in(const QString& dir) {
    return static_cast<int>(
        QDir(dir).entryList({".welloskop-export.*"}, QDir::Files | QDir::Hidden).size());
}

// A batch of `runs` SVG files in dir; the milliseconds it takes uninterrupted.
int make_batch(const QString& dir) {
    QByteArray jobs;
    for (int k = 0; k < runs; ++k)
        jobs += QString("--function %1 --n %2 --svg %3\n")
                    .arg(1 + k % model::function_count)
                    .arg(k % 31)
                    .arg(name_of(k))
                    .toUtf8();
    write(dir + "/jobs", jobs);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(run_export({"--batch", "jobs"}, dir).status, 0);
    return static_cast<int>(clock.elapsed());
}

} // namespace

// Every signal that ends a process by default, once each at a random moment.
TEST(ExportInterrupt, EverySignalThatEndsAProcessLeavesAllOldOrAllNew) {
    QTemporaryDir dir;
    const int full_ms = make_batch(dir.path());
    std::mt19937 random(std::random_device{}());
    for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM,
                             SIGPROF, SIGXCPU, SIGXFSZ, SIGPIPE}) {
        for (int k = 0; k < runs; ++k) write(dir.filePath(name_of(k)), "old");
        const int delay = std::uniform_int_distribution<int>(50, full_ms / 2)(random);
        SCOPED_TRACE(testing::Message() << "signal " << signal << " after " << delay << " ms");
        QProcess p;
        p.setWorkingDirectory(dir.path());
        p.start(WELLOSKOP_EXPORT, {"--batch", "jobs"});
        ASSERT_TRUE(p.waitForStarted());
        QThread::msleep(static_cast<unsigned long>(delay));
        ::kill(static_cast<pid_t>(p.processId()), signal);
        ASSERT_TRUE(p.waitForFinished(60000));
        int old = 0;
        for (int k = 0; k < runs; ++k) old += read_file(dir.filePath(name_of(k))) == "old";
        EXPECT_TRUE(old == 0 || old == runs) << old << " of " << runs << " old";
        EXPECT_EQ(temporaries_in(dir.path()), 0);
        if (p.exitStatus() == QProcess::NormalExit)
            EXPECT_EQ(p.exitCode(), old == runs ? 128 + signal : 0);
        else
            EXPECT_EQ(old, runs) << "stopped before it caught the signal";
    }
}

// From 50 MB of address space up: the outputs, or one line and status 2, or (below what
// the program's libraries take) the system's loader refusing to start it at all.
TEST(ExportInterrupt, EveryAddressSpaceLimitGivesTheOutputsOrOneLine) {
    QTemporaryDir dir;
    write(dir.filePath("jobs"), "--function 3 --png a.png --svg a.svg\n"
                                "--function 9 --view spectrum --pdf b.pdf --data b.csv\n");
    const char* const runs_under_limit[] = {
        "--function 9 --png o.png",
        "--function 9 --svg o.svg --pdf o.pdf",
        "--batch jobs",
        "--function 3 --scale 8 --png s.png",
        "--function 9 --n 30 --samples s.csv --data d.csv --ops o.txt --wav w.wav",
    };
    for (int limit = 51200; limit <= 409600; limit += 25600) {
        const auto under = [&](const QString& args) {
            return run_program("bash",
                               {"-c", QString("ulimit -v %1; exec \"$0\" %2").arg(limit).arg(args),
                                WELLOSKOP_EXPORT},
                               dir.path());
        };
        const bool starts = under("--version").status == 0;
        for (const char* args : runs_under_limit) {
            SCOPED_TRACE(testing::Message() << "ulimit -v " << limit << ": " << args);
            const ProcessRun r = under(args);
            if (!starts) {
                EXPECT_EQ(r.status, 127) << r.err.toStdString();
                continue;
            }
            EXPECT_TRUE(r.status == 0 || r.status == 2) << r.status;
            EXPECT_EQ(r.err.count('\n'), r.status == 0 ? 0 : 1) << r.err.toStdString();
            EXPECT_EQ(temporaries_in(dir.path()), 0);
        }
    }
}

// A regular file that blocks when it has nothing to give: the kernel's messages. Reading
// it takes them from whoever else reads them, so only where root runs the tests.
TEST(ExportInterrupt, AFileThatBlocksIsGivenUpWithOneLine) {
    const int kmsg = ::open("/proc/kmsg", O_RDONLY);
    if (kmsg < 0) GTEST_SKIP() << "/proc/kmsg cannot be read here";
    ::close(kmsg);
    QTemporaryDir dir;
    const ProcessRun r = run_export({"--own", "/proc/kmsg", "--data", "x.csv"}, dir.path());
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.startsWith("welloskop-export: --own: '/proc/kmsg': ")) << r.err.toStdString();
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST(ExportInterrupt, ABatchStoppedAnywhereLeavesAllOldOrAllNewFiles) {
    QTemporaryDir dir;
    const int full_ms = make_batch(dir.path());

    std::mt19937 random(std::random_device{}());
    for (int iteration = 0; iteration < 4; ++iteration) {
        for (int k = 0; k < runs; ++k) write(dir.filePath(name_of(k)), "old");
        const int delay = std::uniform_int_distribution<int>(0, full_ms)(random);
        SCOPED_TRACE(testing::Message() << "SIGINT after " << delay << " of " << full_ms << " ms");
        QProcess p;
        p.setWorkingDirectory(dir.path());
        p.start(WELLOSKOP_EXPORT, {"--batch", "jobs"});
        ASSERT_TRUE(p.waitForStarted());
        QThread::msleep(static_cast<unsigned long>(delay));
        ::kill(static_cast<pid_t>(p.processId()), SIGINT);
        ASSERT_TRUE(p.waitForFinished(60000));

        int old = 0;
        for (int k = 0; k < runs; ++k) old += read_file(dir.filePath(name_of(k))) == "old";
        EXPECT_TRUE(old == 0 || old == runs) << old << " of " << runs << " old";
        EXPECT_EQ(temporaries_in(dir.path()), 0);
        if (p.exitStatus() == QProcess::NormalExit) {
            EXPECT_EQ(p.exitCode(), old == runs ? 128 + SIGINT : 0);
            EXPECT_TRUE(p.exitCode() == 0 || p.readAllStandardError().isEmpty());
        } else {
            EXPECT_EQ(old, runs) << "stopped before it caught the signal";
        }
    }
}
