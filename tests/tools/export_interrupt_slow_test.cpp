// SPDX-License-Identifier: GPL-3.0-or-later
// SIGINT to a running batch at a random moment: no temporary file is left, and the batch's
// files are either all old or all new, never a mix.
#include "export_run.h"
#include "model/constants.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <random>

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

} // namespace

TEST(ExportInterrupt, ABatchStoppedAnywhereLeavesAllOldOrAllNewFiles) {
    QTemporaryDir dir;
    QByteArray jobs;
    for (int k = 0; k < runs; ++k)
        jobs += QString("--function %1 --n %2 --svg %3\n")
                    .arg(1 + k % model::function_count)
                    .arg(k % 31)
                    .arg(name_of(k))
                    .toUtf8();
    write(dir.filePath("jobs"), jobs);
    QElapsedTimer clock;
    clock.start();
    ASSERT_EQ(run_export({"--batch", "jobs"}, dir.path()).status, 0);
    const int full_ms = static_cast<int>(clock.elapsed());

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
        EXPECT_TRUE(QDir(dir.path())
                        .entryList({".welloskop-export.*"}, QDir::Files | QDir::Hidden)
                        .isEmpty());
        if (p.exitStatus() == QProcess::NormalExit) {
            EXPECT_EQ(p.exitCode(), old == runs ? 128 + SIGINT : 0);
            EXPECT_TRUE(p.exitCode() == 0 || p.readAllStandardError().isEmpty());
        } else {
            EXPECT_EQ(old, runs) << "stopped before it caught the signal";
        }
    }
}
