// SPDX-License-Identifier: GPL-3.0-or-later
// Outputs against the files a run reads: an --own file or the batch file under any name
// is refused with the line that writes it, other outputs pass.
#include "tools/overwritten_inputs.h"

#include "files/file_identity.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace {

// "{d}" in lines and messages stands for the case's folder.
std::string in_folder(std::string text, const std::string& dir) {
    // Each pass finds the first "{d}" still left and replaces its three characters with the
    // folder, so "{d}/sub/../f.wsk" with folder "/tmp/x" becomes "/tmp/x/sub/../f.wsk".
    for (std::size_t at; (at = text.find("{d}")) != std::string::npos;) text.replace(at, 3, dir);
    return text;
}

// Splits each line at whitespace and parses the words as a command line. Lines of a batch are
// numbered 1, 2, … in the order they parse; a lone command line gets 0. A line that fails to parse
// records a failure and is left out, so the lines after it are numbered one lower.
std::vector<tools::BatchJob> jobs_of(const std::vector<std::string>& lines, bool batch,
                                     const std::string& dir) {
    std::vector<tools::BatchJob> jobs;
    for (const std::string& line : lines) {
        std::istringstream in(in_folder(line, dir));
        std::vector<std::string> words;
        for (std::string w; in >> w;) words.push_back(w);
        const tools::ParseResult parsed = tools::parse_export_options(words);
        EXPECT_TRUE(parsed.options) << parsed.error;
        if (parsed.options)
            jobs.push_back({batch ? static_cast<int>(jobs.size()) + 1 : 0, *parsed.options});
    }
    return jobs;
}

// Where the run's lines come from: a single command line, a batch file named by its path, a batch
// read from standard input that is a regular file, or a batch read from a pipe.
enum class Source { command_line, jobs_file, standard_input_file, pipe };

struct ClashCase {
    const char* name;
    Source source;
    std::vector<std::string> lines;
    const char* error; // empty: accepted
};

// The folder holds f.wsk, jobs, a link to f.wsk and an empty sub, so "link", "sub/../f.wsk" and
// "./jobs" each reach a file by another name. Clashes are with an --own file, on its own line or
// another, or with the batch file itself; a later --own that an earlier line writes is refused
// even when the file does not exist yet.
const ClashCase clash_cases[] = {
    {"own function as the picture",
     Source::command_line,
     {"--own {d}/f.wsk --png {d}/f.wsk"},
     "--png: '{d}/f.wsk' is the same file as --own's '{d}/f.wsk'"},
    {"own function through a link",
     Source::command_line,
     {"--own {d}/f.wsk --svg {d}/link"},
     "--svg: '{d}/link' is the same file as --own's '{d}/f.wsk'"},
    {"own function through ..",
     Source::command_line,
     {"--own {d}/sub/../f.wsk --png {d}/f.png --data {d}/f.wsk"},
     "--data: '{d}/f.wsk' is the same file as --own's '{d}/sub/../f.wsk'"},
    {"own function and other files",
     Source::command_line,
     {"--own {d}/f.wsk --png {d}/f.png --data /dev/null --wav -"},
     ""},
    {"batch file as a table",
     Source::jobs_file,
     {"--function 3 --png {d}/a.png", "--function 9 --data {d}/jobs"},
     "line 2: --data: '{d}/jobs' is the same file as --batch's '{d}/jobs'"},
    {"batch from standard input, a file",
     Source::standard_input_file,
     {"--function 9 --ops {d}/./jobs"},
     "line 1: --ops: '{d}/./jobs' is the same file as --batch's standard input"},
    {"batch from a pipe", Source::pipe, {"--function 9 --data -"}, ""},
    {"own function a later line reads",
     Source::jobs_file,
     {"--function 9 --data {d}/f.wsk", "--own {d}/link --png {d}/f.png"},
     "line 2: --own: '{d}/link' is written by line 1"},
    {"own function not there yet",
     Source::jobs_file,
     {"--function 2 --png {d}/a.png", "--function 9 --data {d}/new.wsk",
      "--own {d}/sub/../new.wsk --png {d}/b.png"},
     "line 3: --own: '{d}/sub/../new.wsk' is written by line 2"},
    {"own function an earlier line read",
     Source::jobs_file,
     {"--own {d}/f.wsk --png {d}/a.png", "--function 2 --wav {d}/f.wsk"},
     "line 2: --wav: '{d}/f.wsk' is the same file as --own's '{d}/f.wsk' of line 1"},
    {"own function of its own line",
     Source::jobs_file,
     {"--function 2 --png {d}/a.png", "--own {d}/f.wsk --samples {d}/link"},
     "line 2: --samples: '{d}/link' is the same file as --own's '{d}/f.wsk'"},
    {"lines sharing an own function",
     Source::jobs_file,
     {"--own {d}/f.wsk --png {d}/a.png", "--own {d}/link --data {d}/a.csv"},
     ""},
    {"own function nobody writes, missing",
     Source::jobs_file,
     {"--own {d}/missing.wsk --png {d}/a.png"},
     ""},
};

TEST(OverwrittenInputs, NoOutputIsAFileTheRunReads) {
    for (const ClashCase& c : clash_cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QDir d(folder.path());
        const std::string dir = folder.path().toStdString();
        // Both files are created empty only so that they exist and have an identity the checks can
        // compare; the link and sub need them in place first.
        QFile(d.filePath("f.wsk")).open(QIODevice::WriteOnly);
        QFile(d.filePath("jobs")).open(QIODevice::WriteOnly);
        ASSERT_TRUE(QFile::link(d.filePath("f.wsk"), d.filePath("link")));
        ASSERT_TRUE(d.mkdir("sub"));
        std::optional<tools::BatchSource> batch;
        // A batch from standard input is named "-" yet carries the jobs file's identity, so an
        // output naming that file still clashes; a pipe has no identity, so nothing can clash with
        // it and "--data -" passes.
        if (c.source == Source::jobs_file)
            batch = tools::BatchSource{dir + "/jobs", files::regular_file_identity(dir + "/jobs")};
        if (c.source == Source::standard_input_file)
            batch = tools::BatchSource{"-", files::regular_file_identity(dir + "/jobs")};
        if (c.source == Source::pipe) batch = tools::BatchSource{"-", std::nullopt};
        const auto jobs = jobs_of(c.lines, batch.has_value(), dir);
        // The expected message gets the same folder as the lines; an empty one means the run is
        // accepted.
        EXPECT_EQ(tools::overwritten_input(jobs, batch), in_folder(c.error, dir));
    }
}

} // namespace
