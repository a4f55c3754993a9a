// SPDX-License-Identifier: GPL-3.0-or-later
// Every kind of output path welloskop-export may meet: what is written where, what is left
// alone, and that every failure is one line with a non-zero status.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

struct PathRun {
    int status;
    QByteArray out, err;
};

// lstat does not follow links, so a symlink reports S_IFLNK rather than its target's kind; when
// the path is missing, st stays zeroed and the result is 0.
mode_t kind_of(const std::string& path) {
    struct stat st {};
    ::lstat(path.c_str(), &st);
    return st.st_mode & S_IFMT;
}

// Paths are built by joining with '/', so a name may reach into a subfolder, as "sub/real.csv"
// does.
struct Folder {
    QString path;
    QString at(const char* name) const { return path + '/' + name; }
    std::string at_std(const char* name) const { return at(name).toStdString(); }
    // A file that cannot be opened reads as an empty array, so a missing file and an empty one
    // compare alike.
    QByteArray read(const char* name) const {
        QFile f(at(name));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    // chmod runs after the file is written and closed, so the mode is exactly the one given
    // whatever the umask; 0444, for example, leaves a file that no permission bit lets anyone
    // write.
    void write(const char* name, const char* content, mode_t mode = 0644) const {
        QFile f(at(name));
        f.open(QIODevice::WriteOnly);
        f.write(content);
        f.close();
        ::chmod(at_std(name).c_str(), mode);
    }
    // ASSERT_EQ inside a void helper returns only from the helper; the calling case then goes on
    // with the link missing.
    void link(const char* name, const char* to) const {
        ASSERT_EQ(::symlink(to, at_std(name).c_str()), 0) << name;
    }
    mode_t kind(const char* name) const { return kind_of(at_std(name)); }
    // Hidden and system entries are listed too, so sockets, FIFOs, links and any leftover
    // temporary are counted; sorting by name lets whole lists be compared.
    QStringList entries() const {
        return QDir(path).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    }
};

// Only an effective root can chown files and run the exporter under another uid, so the user
// nobody is offered only then; otherwise the result is null.
const passwd* ordinary_user() {
    return ::geteuid() == 0 ? ::getpwnam("nobody") : nullptr;
}

// ordinary_user() must be non-null here; only as_user cases call this, and those run only after
// the test has checked for that user.
void own_by_ordinary_user(const Folder& d, const char* name) {
    ASSERT_EQ(::chown(d.at_std(name).c_str(), ordinary_user()->pw_uid, ordinary_user()->pw_gid), 0)
        << name;
}

// Binding an AF_UNIX socket creates the socket file at the path, and closing the descriptor leaves
// that file behind. At most sizeof sun_path - 1 bytes are copied, so the zeroed last byte ends the
// string.
void make_socket(const Folder& d, const char* name) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const std::string path = d.at_std(name);
    path.copy(addr.sun_path, sizeof addr.sun_path - 1);
    ::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr);
    ::close(fd);
}

// The exporter started through `sh -c SCRIPT` ("$@" is the exporter and its arguments), in
// the folder, optionally as an ordinary user and with extra environment.
PathRun run(const Folder& d, const char* script, const QStringList& args, bool as_user,
            const QStringList& env) {
    // setpriv sets real and effective uid and gid to nobody and drops the supplementary groups, so
    // root's rights no longer apply to the exporter.
    QStringList command;
    if (as_user)
        command << "setpriv" << QString("--reuid=%1").arg(ordinary_user()->pw_uid)
                << QString("--regid=%1").arg(ordinary_user()->pw_gid) << "--clear-groups";
    // The word "sh" after the script becomes $0, so "$@" in the script expands to the exporter
    // followed by the case's arguments.
    command << "sh"
            << "-c" << script << "sh" << WELLOSKOP_EXPORT;
    QProcess p;
    p.setWorkingDirectory(d.path);
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    // Each entry is split at its first '=', so "DISPLAY=" sets the variable to an empty value
    // rather than removing it.
    for (const QString& kv : env) e.insert(kv.section('=', 0, 0), kv.section('=', 1));
    p.setProcessEnvironment(e);
    // The first word becomes the program and the rest, followed by args, its argument list.
    const QString program = command.takeFirst();
    p.start(program, command + args);
    p.waitForFinished(60000);
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

// success selects the checks run_cases makes for every case; check adds the checks of this case.
// The default script replaces the shell with the exporter.
struct PathCase {
    const char* name;
    QStringList args;
    std::function<void(const Folder&)> setup;
    bool success;
    std::function<void(const Folder&, const PathRun&)> check;
    const char* script = R"(exec "$@")";
    bool as_user = false;
    QStringList env = {};
};

// 246 'l' characters plus ".csv" make a name of 250 characters.
const QString long_name = QString(246, 'l') + ".csv";

const PathCase path_cases[] = {
    // A device of its own (a link to /dev/null where the test may not make one), so that a
    // fault replaces nothing of the system's.
    {"device is written, not replaced",
     {"--wav", "null"},
     [](const Folder& d) {
         // mknod is usually refused to an unprivileged user, and then the symlink takes its place.
         if (::mknod(d.at_std("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
             d.link("null", "/dev/null");
     },
     true,
     [](const Folder& d, const PathRun&) {
         // stat follows links, so a character device is seen both for the node made here and for
         // the fallback link.
         struct stat st {};
         ::stat(d.at_std("null").c_str(), &st);
         EXPECT_TRUE(S_ISCHR(st.st_mode));
     }},
    {"FIFO is written into",
     {"--data", "fifo"},
     [](const Folder& d) { ::mkfifo(d.at_std("fifo").c_str(), 0644); },
     true,
     [](const Folder& d, const PathRun&) {
         // The script starts cat reading the FIFO into got in the background, runs the exporter,
         // waits for cat and exits with the exporter's status; got holds what came through the
         // FIFO.
         EXPECT_EQ(d.kind("fifo"), S_IFIFO);
         EXPECT_TRUE(d.read("got").startsWith("title,"));
     },
     R"(timeout 60 cat fifo > got & "$@"; s=$?; wait; exit $s)"},
    {"socket is refused and kept",
     {"--data", "sock"},
     [](const Folder& d) { make_socket(d, "sock"); },
     false,
     [](const Folder& d, const PathRun&) { EXPECT_EQ(d.kind("sock"), S_IFSOCK); }},
    {"link to standard output writes to it",
     {"--data", "out"},
     [](const Folder& d) { d.link("out", "/proc/self/fd/1"); },
     true,
     [](const Folder& d, const PathRun& r) {
         // The link is still a link afterwards, and the table arrived on the exporter's own
         // standard output, which /proc/self/fd/1 names inside the exporter.
         EXPECT_EQ(d.kind("out"), S_IFLNK);
         EXPECT_TRUE(r.out.startsWith("title,"));
     }},
    {"link: the file it points to is replaced, the link stays",
     {"--data", "link.csv"},
     [](const Folder& d) {
         QDir(d.path).mkdir("sub");
         d.write("sub/real.csv", "old\n", 0640);
         d.link("link.csv", "sub/real.csv");
     },
     true,
     [](const Folder& d, const PathRun&) {
         // The link stays, while its target sub/real.csv gets the new table.
         EXPECT_EQ(d.kind("link.csv"), S_IFLNK);
         EXPECT_TRUE(d.read("sub/real.csv").startsWith("title,"));
         struct stat st {};
         ::stat(d.at_std("sub/real.csv").c_str(), &st);
         // The replaced file keeps the 0640 mode of the file it replaced.
         EXPECT_EQ(st.st_mode & 07777, 0640u) << "the old file's permissions";
         // Only real.csv is left in sub, so no temporary file remains beside it.
         EXPECT_EQ(QDir(d.at("sub")).entryList(QDir::Files | QDir::Hidden).size(), 1);
     }},
    {"dangling link: the file is made where it points",
     {"--data", "link.csv"},
     [](const Folder& d) { d.link("link.csv", "new.csv"); },
     true,
     [](const Folder& d, const PathRun&) {
         // The link is relative, so new.csv is made in the folder that holds the link.
         EXPECT_EQ(d.kind("link.csv"), S_IFLNK);
         EXPECT_TRUE(d.read("new.csv").startsWith("title,"));
     }},
    {"file nobody may write is refused, even as root",
     {"--data", "ro.csv"},
     [](const Folder& d) { d.write("ro.csv", "old\n", 0444); },
     false,
     [](const Folder& d, const PathRun&) { EXPECT_EQ(d.read("ro.csv"), "old\n"); }},
    {"another user's file is refused",
     {"--data", "theirs.csv"},
     [](const Folder& d) {
         ::chmod(d.path.toLocal8Bit(), 0777);
         // The folder is opened to everyone, but theirs.csv belongs to root with mode 0644, so
         // nobody may not write it.
         d.write("theirs.csv", "old\n", 0644);
     },
     false,
     [](const Folder& d, const PathRun&) { EXPECT_EQ(d.read("theirs.csv"), "old\n"); },
     R"(exec "$@")",
     true},
    {"last step fails: every old file comes back",
     {"--data", "keep.csv", "--samples", "fixed.csv"},
     [](const Folder& d) {
         // In a sticky folder only its owner may replace fixed.csv, though anyone may
         // write into it.
         ::chmod(d.path.toLocal8Bit(), 01777);
         // keep.csv belongs to nobody, so the --data step may replace it.
         d.write("keep.csv", "old\n", 0644);
         own_by_ordinary_user(d, "keep.csv");
         // fixed.csv belongs to root and is writable by all, but in the sticky folder nobody may
         // not replace it, so the --samples step fails after --data has been written.
         d.write("fixed.csv", "fixed\n", 0666);
     },
     false,
     [](const Folder& d, const PathRun& r) {
         // The single error line names the option whose step failed.
         EXPECT_TRUE(r.err.contains("--samples")) << r.err.toStdString();
         EXPECT_EQ(d.read("keep.csv"), "old\n");
         EXPECT_EQ(d.read("fixed.csv"), "fixed\n");
         // Exactly the two old files remain: no temporary or backup is left.
         EXPECT_EQ(d.entries(), QStringList({"fixed.csv", "keep.csv"}));
     },
     R"(exec "$@")",
     true},
    {"one new file named twice",
     {"--data", "x.csv", "--samples", "./x.csv"},
     [](const Folder&) {},
     false,
     [](const Folder& d, const PathRun&) { EXPECT_TRUE(d.entries().isEmpty()); }},
    {"two links to one file",
     {"--data", "a.csv", "--samples", "b.csv"},
     [](const Folder& d) {
         // Both outputs resolve to real.csv, and the run is refused without touching it.
         d.write("real.csv", "old\n");
         d.link("a.csv", "real.csv");
         d.link("b.csv", "real.csv");
     },
     false,
     [](const Folder& d, const PathRun&) { EXPECT_EQ(d.read("real.csv"), "old\n"); }},
    {"standard output and a file are one file",
     {"--data", "-", "--ops", "out.txt"},
     [](const Folder&) {},
     false,
     [](const Folder& d, const PathRun& r) {
         // The shell sends standard output to out.txt and --ops also names out.txt, so both
         // outputs are one file.
         EXPECT_TRUE(r.err.contains("same file")) << r.err.toStdString();
         // The redirection created out.txt empty, and a refused run leaves it that way.
         EXPECT_TRUE(d.read("out.txt").isEmpty());
     },
     R"(exec "$@" >out.txt)"},
    {"a device takes several outputs",
     {"--wav", "null", "--data", "null"},
     [](const Folder& d) { d.link("null", "/dev/null"); },
     true,
     [](const Folder& d, const PathRun&) { EXPECT_EQ(d.kind("null"), S_IFLNK); }},
    {"standard output full",
     {"--data", "-"},
     [](const Folder&) {},
     false,
     [](const Folder&, const PathRun& r) { EXPECT_TRUE(r.err.contains("--data")); },
     R"(exec "$@" >/dev/full)"},
    {"standard output closed",
     {"--data", "-", "--ops", "ops.txt"},
     [](const Folder&) {},
     false,
     [](const Folder&, const PathRun& r) { EXPECT_TRUE(r.err.contains("--data")); },
     R"(exec "$@" >&-)"},
    {"file name of 250 characters",
     {"--data", long_name},
     [](const Folder&) {},
     true,
     [](const Folder& d, const PathRun&) {
         // The long name is read back as given, and it is the only entry, so nothing was written
         // beside it.
         EXPECT_TRUE(d.read(long_name.toLocal8Bit().constData()).startsWith("title,"));
         EXPECT_EQ(d.entries().size(), 1);
     }},
    {"line break in a value",
     {"--n", "5\n6", "--data", "x.csv"},
     [](const Folder&) {},
     false,
     [](const Folder& d, const PathRun& r) {
         // The error line shows the newline as the two characters \n, so the message stays one
         // line, as the check in run_cases requires.
         EXPECT_TRUE(r.err.contains("'5\\n6'")) << r.err.toStdString();
         EXPECT_TRUE(d.entries().isEmpty());
     }},
    {"line break in a file name",
     {"--data", "no\nsuch/x.csv"},
     [](const Folder&) {},
     false,
     [](const Folder& d, const PathRun&) { EXPECT_TRUE(d.entries().isEmpty()); }},
};

// "nonsense" is not a platform name, yet the run must still succeed.
const char* const platforms[] = {"xcb", "wayland", "nonsense"};

void run_cases(bool as_user) {
    for (const PathCase& c : path_cases) {
        // Each call runs only the cases of one kind; as_user cases need root and setpriv.
        if (c.as_user != as_user) continue;
        SCOPED_TRACE(c.name);
        // Each case gets a fresh folder, which is removed when dir goes out of scope at the end of
        // the iteration.
        QTemporaryDir dir;
        const Folder d{dir.path()};
        c.setup(d);
        const PathRun r = run(d, c.script, c.args, c.as_user, c.env);
        // A success must leave standard error empty; a failure must give a non-zero status and
        // exactly one line that starts with the program's name.
        if (c.success) {
            EXPECT_EQ(r.status, 0) << r.err.toStdString();
            EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
        } else {
            EXPECT_NE(r.status, 0);
            EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
            EXPECT_TRUE(r.err.startsWith("welloskop-export: ")) << r.err.toStdString();
        }
        c.check(d, r);
    }
}

} // namespace

TEST(ExportPaths, EachKindOfPathIsWrittenOrRefusedAsItShouldBe) {
    run_cases(false);
}

// Permissions only matter for a user who is not root.
TEST(ExportPaths, AnOrdinaryUserReplacesOnlyWhatItMay) {
    // ordinary_user() is null unless the test runs as root, and then the cases cannot switch
    // users.
    if (!ordinary_user() || QStandardPaths::findExecutable("setpriv").isEmpty())
        GTEST_SKIP() << "needs to run as root with setpriv and the user nobody";
    run_cases(true);
}

TEST(ExportPaths, DrawsHeadlesslyWhateverPlatformIsNamed) {
    for (const char* platform : platforms) {
        QTemporaryDir dir;
        const Folder d{dir.path()};
        // DISPLAY and WAYLAND_DISPLAY are emptied, so no display is at hand whatever platform is
        // named.
        const PathRun r =
            run(d, R"(exec "$@")", {"--png", "v.png"}, false,
                {QString("QT_QPA_PLATFORM=") + platform, "DISPLAY=", "WAYLAND_DISPLAY="});
        EXPECT_EQ(r.status, 0) << platform << r.err.toStdString();
        // The file must start with the PNG signature for every name.
        EXPECT_TRUE(d.read("v.png").startsWith("\x89PNG")) << platform;
    }
}
