// SPDX-License-Identifier: GPL-3.0-or-later
// welloskop-export (or another program) run as a process by the exporter tests: its
// status and both output streams; and the bytes of a file it wrote.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

struct ProcessRun {
    int status;
    QByteArray out, err;
};

// Runs program in dir (the current folder when empty) with input on its standard input,
// which is closed after it.
inline ProcessRun run_program(const QString& program, const QStringList& args,
                              const QString& dir = {}, const QByteArray& input = {}) {
    QProcess p;
    if (!dir.isEmpty()) p.setWorkingDirectory(dir);
    p.start(program, args);
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(120000);
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

inline ProcessRun run_export(const QStringList& args, const QString& dir = {},
                             const QByteArray& input = {}) {
    return run_program(WELLOSKOP_EXPORT, args, dir, input);
}

inline QByteArray read_file(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// A run the exporter refuses before it writes anything: status 2, one line on standard
// error that names the option at fault, nothing on standard output, nothing in dir.
inline void expect_refused(const QStringList& args, const QString& dir, const char* names) {
    const ProcessRun r = run_export(args, dir);
    const std::string run = args.join(' ').toStdString();
    EXPECT_EQ(r.status, 2) << run;
    EXPECT_EQ(r.err.count('\n'), 1) << run << ": " << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(names)) << run << ": " << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty()) << run;
    EXPECT_TRUE(QDir(dir).isEmpty()) << run;
}
