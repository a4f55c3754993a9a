// SPDX-License-Identifier: GPL-3.0-or-later
// Batch lines and files from strangers: the batch reader refuses each with one line before
// anything is drawn (the option parser's refusals: export_options_test.cpp), and the runs
// that only a process shows keep the contract: status 2, one line, nothing written, nothing
// lost.
#include "export_run.h"
#include "tools/batch_file.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct BatchCase {
    const char* name;
    std::string text;
    std::string error; // empty: accepted
};

const std::string long_word(tools::max_batch_line, 'x');

const BatchCase batch_cases[] = {
    {"NUL after a file name", std::string("--png x.svg\0\n", 13), "line 1: holds a NUL byte"},
    {"two names differing after a NUL", std::string("--data a\0x --wav b\n", 19),
     "line 1: holds a NUL byte"},
    {"line over the limit", "--data a.csv --n 3 #" + long_word + '\n',
     "line 1: longer than 65536 bytes"},
    {"comment over the limit", "--data a.csv\n#" + long_word, "line 2: longer than 65536 bytes"},
    {"no line break at all", std::string(3 * tools::max_batch_line, '\0'),
     "line 1: longer than 65536 bytes"},
    {"byte-order mark", "\xef\xbb\xbf--function 3 --data a.csv\n", ""},
    {"byte-order mark later", "--data a.csv\n\xef\xbb\xbf--data b.csv\n", "line 2: unknown option"},
    {"line of the limit", "--data " + long_word.substr(7) + '\n', ""},
    {"empty", "", "holds no run"},
    {"only comments and blanks", "# a\n\n \t\n  # b", "holds no run"},
    {"--help beside an output", "--help --png a.png\n", "line 1: --help: takes no other option"},
    {"--version beside an output", "--data a.csv\n--version --data b.csv\n",
     "line 2: --version: takes no other option"},
    {"carriage returns", "--function 2 --data a.csv\r\n--function 3 --data b.csv\r\n", ""},
    // A device takes several outputs, as on the command line; standard output one.
    {"a device twice in a line", "--png /dev/null --data /dev/null\n", ""},
    {"a device in two lines", "--png /dev/null\n--function 2 --wav /dev/null\n", ""},
    {"standard output under two names", "--png -\n--data /dev/stdout\n",
     "line 2: --data: '/dev/stdout' is written by line 1 too"},
};

TEST(ExportHostile, BatchLinesAreCheckedBeforeAnythingIsDrawn) {
    for (const BatchCase& c : batch_cases) {
        SCOPED_TRACE(c.name);
        std::istringstream in(c.text);
        const tools::BatchParse parsed = tools::parse_batch(in);
        if (c.error.empty()) {
            EXPECT_EQ(parsed.error, "");
            EXPECT_FALSE(parsed.jobs.empty());
        } else {
            EXPECT_TRUE(parsed.error.starts_with(c.error)) << parsed.error;
            EXPECT_TRUE(parsed.jobs.empty());
        }
    }
}

// A run in a folder of its own through `sh -c SCRIPT` ("$0" is the exporter).
// AddressSanitizer reserves terabytes of address space, so under it a memory limit ends
// every run before the program starts, and the sanitizers' own reports need descriptors
// beyond a tight descriptor limit; those rows are left to the plain build.
#ifdef __SANITIZE_ADDRESS__
constexpr bool under_address_sanitizer = true;
#else
constexpr bool under_address_sanitizer = false;
#endif

struct HostileRun {
    const char* name;
    const char* script;
    std::function<void(const QString& dir)> setup;
    const char* names; // what the one line on standard error says
    std::function<void(const QString& dir, const ProcessRun&)> check = {};
    int status = 2;          // 0: written, with nothing on standard error
    bool needs_root = false; // only root can give a file to another user
};

void write(const QString& path, const QByteArray& content) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// A link to "target" that another user planted in a sticky folder everyone may write.
void plant_link(const QString& d) {
    write(d + "/target", "secret\n");
    ASSERT_TRUE(QDir(d).mkdir("shared"));
    ASSERT_EQ(::chmod((d + "/shared").toLocal8Bit().constData(), 01777), 0);
    const QByteArray link = (d + "/shared/out.csv").toLocal8Bit();
    ASSERT_EQ(::symlink("../target", link.constData()), 0);
    ASSERT_EQ(::lchown(link.constData(), 65534, 65534), 0);
}

void expect_content(const QString& file, const QByteArray& content) {
    EXPECT_EQ(read_file(file), content) << file.toStdString();
}

void make_fifo(const QString& dir) {
    ASSERT_EQ(::mkfifo((dir + "/fifo").toLocal8Bit().constData(), 0644), 0);
}

// An own function f.wsk, a link to it and a batch file jobs, all to be kept as they are.
const QByteArray own_function = "WELLOSKOP-FE 1 Dreieck\n0,0\n0.5,1\n1,0\n";
std::function<void(const QString&)> inputs_with_jobs(const QByteArray& jobs) {
    return [jobs](const QString& d) {
        write(d + "/f.wsk", own_function);
        ASSERT_TRUE(QFile::link(d + "/f.wsk", d + "/link"));
        write(d + "/jobs", jobs);
    };
}
void inputs_kept(const QString& d, const ProcessRun&) {
    EXPECT_EQ(read_file(d + "/f.wsk"), own_function);
}

QStringList entries(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot |
                               QDir::System);
}

const HostileRun hostile_runs[] = {
    {"nothing asked for", R"(exec "$0" --function 1)", {}, "no output; usage: welloskop-export"},
    {"--version beside an output", R"(exec "$0" --version --png a.png)", {}, "--version"},
    {"empty batch", R"(exec "$0" --batch jobs)", [](const QString& d) { write(d + "/jobs", ""); },
     "holds no run"},
    {"closed standard input", R"(exec "$0" --batch - <&-)", {}, "cannot read the file"},
    {"endless standard input", R"(exec "$0" --batch - </dev/zero)", {}, "longer than 65536"},
    {"endless device", R"(exec "$0" --batch /dev/zero)", {}, "is a device"},
    {"FIFO as the batch", R"(exec "$0" --batch fifo)", make_fifo, "is a FIFO"},
    {"FIFO as the own function", R"(exec "$0" --own fifo --data x.csv)", make_fifo, "is a FIFO"},
    {"FIFO nobody reads", R"(exec "$0" --png fifo)", make_fifo, "no process reads it"},
    {"standard output twice", R"(exec "$0" --png - --data /dev/stdout)", {}, "same file"},
    {"full device", R"(exec "$0" --function 9 --data keep.csv --png /dev/full)",
     [](const QString& d) { write(d + "/keep.csv", "old\n"); }, "/dev/full",
     [](const QString& d, const ProcessRun&) { EXPECT_EQ(read_file(d + "/keep.csv"), "old\n"); }},
    {"reader gone", R"("$0" --n 30 --samples - | head -c 10 >/dev/null)", {}, "Broken pipe"},
    {"picture larger than the memory",
     R"(ulimit -v 200000; exec "$0" --scale 8 --png big.png)",
     {},
     "not enough memory"},
    // An output that is a file the run reads.
    {"own function as its picture", R"(exec "$0" --own f.wsk --png f.wsk)", inputs_with_jobs(""),
     "--png: 'f.wsk' is the same file as --own's", inputs_kept},
    {"own function as its table, through a link", R"(exec "$0" --own f.wsk --data link)",
     inputs_with_jobs(""), "--data: 'link' is the same file as --own's", inputs_kept},
    {"own function through ..", R"(exec "$0" --own s/../f.wsk --svg s/../link)",
     [](const QString& d) {
         inputs_with_jobs("")(d);
         QDir(d).mkdir("s");
     },
     "is the same file as --own's", inputs_kept},
    {"batch writing itself", R"(exec "$0" --batch jobs)",
     inputs_with_jobs("--function 9 --png a.png\n--function 9 --data jobs\n"),
     "line 2: --data: 'jobs' is the same file as --batch's 'jobs'",
     [](const QString& d, const ProcessRun&) {
         EXPECT_EQ(read_file(d + "/jobs"), "--function 9 --png a.png\n--function 9 --data jobs\n");
     }},
    {"batch on standard input writing itself", R"(exec "$0" --batch - <jobs)",
     inputs_with_jobs("--function 9 --samples ./jobs\n"), "--batch's standard input"},
    {"batch line reading what an earlier line writes", R"(exec "$0" --batch jobs)",
     inputs_with_jobs("--function 9 --data f.wsk\n--own link --png f.png\n"),
     "line 2: --own: 'link' is written by line 1", inputs_kept},
    {"batch line writing what an earlier line reads", R"(exec "$0" --batch jobs)",
     inputs_with_jobs("--own f.wsk --png f.png\n--function 9 --wav link\n"),
     "line 2: --wav: 'link' is the same file as --own's 'f.wsk' of line 1", inputs_kept},
    // Limits and traps of the system: one line, every old file kept, no temporary left.
    {.name = "link planted in a shared folder",
     .script = R"(exec "$0" --function 9 --data shared/out.csv)",
     .setup = plant_link,
     .names = "not followed",
     .check = [](const QString& d,
                 const ProcessRun&) { expect_content(d + "/target", "secret\n"); },
     .needs_root = true},
    {.name = "set-ID bits of a replaced file",
     .script = R"(exec "$0" --function 9 --data prog)",
     .setup =
         [](const QString& d) {
             write(d + "/prog", "old\n");
             ASSERT_EQ(::chmod((d + "/prog").toLocal8Bit().constData(), 07755), 0);
         },
     .names = "",
     .check =
         [](const QString& d, const ProcessRun&) {
             EXPECT_EQ(QFileInfo(d + "/prog").permissions(),
                       QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser |
                           QFile::WriteUser | QFile::ExeUser | QFile::ReadGroup | QFile::ExeGroup |
                           QFile::ReadOther | QFile::ExeOther);
             struct stat st {};
             EXPECT_EQ(::stat((d + "/prog").toLocal8Bit().constData(), &st), 0);
             EXPECT_EQ(st.st_mode & 07000, 0U);
             EXPECT_TRUE(read_file(d + "/prog").startsWith("title,"));
         },
     .status = 0},
    {.name = "file size limit",
     .script = R"(ulimit -f 10; exec "$0" --function 9 --data keep.csv --n 30 --samples big.csv)",
     .setup = [](const QString& d) { write(d + "/keep.csv", "old\n"); },
     .names = "'big.csv': file too large",
     .check = [](const QString& d,
                 const ProcessRun&) { expect_content(d + "/keep.csv", "old\n"); }},
    {.name = "address space too small for Qt's start",
     .script = R"(ulimit -v 100000; exec "$0" --function 9 --png o.png)",
     .setup = {},
     .names = "not enough memory"},
    // Descriptors the test's own runner left open are closed first; the system's loader
    // needs one beside the standard streams.
    {.name = "four file descriptors",
     .script = R"(for fd in $(ls /proc/$$/fd); do ((fd > 2)) && eval "exec $fd>&-"; done
                  ulimit -n 4; exec "$0" --function 9 --data keep.csv --png o.png)",
     .setup = [](const QString& d) { write(d + "/keep.csv", "old\n"); },
     .names = "too few file descriptors",
     .check = [](const QString& d,
                 const ProcessRun&) { expect_content(d + "/keep.csv", "old\n"); }},
    // Names from a stranger: a name that takes room is counted by what it takes, and an error
    // line never hands a terminal a control or direction character.
    {.name = "name of 100 W joined by zero-width joiners",
     .script = R"(exec "$0" --own zwj.wsk --data out.csv)",
     .setup =
         [](const QString& d) {
             QString name;
             for (int i = 0; i < 100; ++i) name += (i ? QStringLiteral("\u200dW") : "W");
             write(d + "/zwj.wsk",
                   ("WELLOSKOP-FE 2 " + name + "\n0,1\n0.5,1\n0.5,-1\n1,-1\nEND 4\n").toUtf8());
         },
     .names = "der Name ist zu lang (höchstens 27 Zeichen)"},
    {.name = "C1 control in a file name",
     .script = R"(exec "$0" --own $'\xc2\x9b'1m.wsk --data o.csv)",
     .setup = {},
     .names = "\\x9b1m.wsk"},
    {.name = "direction override in a file name",
     .script = R"(exec "$0" --own $'a\xe2\x80\xaetxt.wsk' --data o.csv)",
     .setup = {},
     .names = "a\\u202etxt.wsk"},
    {.name = "line separator in a file name",
     .script = R"(exec "$0" --own $'a\xe2\x80\xa8b.wsk' --data o.csv)",
     .setup = {},
     .names = "a\\u2028b.wsk"},
};

TEST(ExportHostile, EachHostileRunIsOneLineAndChangesNothing) {
    for (const HostileRun& c : hostile_runs) {
        SCOPED_TRACE(c.name);
        const std::string_view script(c.script);
        const bool limits_the_process = script.find("ulimit -v") != std::string_view::npos ||
                                        script.find("ulimit -n") != std::string_view::npos;
        if ((under_address_sanitizer && limits_the_process) || (c.needs_root && ::geteuid() != 0))
            continue;
        QTemporaryDir dir;
        if (c.setup) c.setup(dir.path());
        const QStringList before = entries(dir.path());
        const ProcessRun r =
            run_program("bash", {"-o", "pipefail", "-c", c.script, WELLOSKOP_EXPORT}, dir.path());
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.err.count('\n'), c.status == 0 ? 0 : 1) << r.err.toStdString();
        EXPECT_TRUE(c.status == 0 || r.err.startsWith("welloskop-export: ")) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(c.names)) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_EQ(entries(dir.path()), before);
        if (c.check) c.check(dir.path(), r);
    }
}

// An own function named with markup: its SVG is XML that shows the name and runs nothing.
TEST(ExportHostile, AnOwnFunctionsNameIsTextInTheSvg) {
    QTemporaryDir dir;
    write(dir.filePath("x.wsk"), "WELLOSKOP-FE 1 <script>&'\"]]>\n0,0\n0.5,1\n1,0\n");
    const ProcessRun r =
        run_export({"--own", "x.wsk", "--panels", "yes", "--svg", "-"}, dir.path());
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    QXmlStreamReader xml(r.out);
    QString title;
    while (!xml.atEnd()) {
        if (!xml.readNext() || !xml.isStartElement()) continue;
        EXPECT_NE(xml.name(), u"script");
        if (xml.name() == u"title") title = xml.readElementText();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_TRUE(title.contains("<script>&'\"]]>")) << title.toStdString();
}

} // namespace
