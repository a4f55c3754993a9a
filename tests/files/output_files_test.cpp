// SPDX-License-Identifier: GPL-3.0-or-later
// Outputs written all or nothing: what each kind of path gets, the system's reason for a
// refusal, and a set that ends uncommitted leaving every old file and no temporary.
#include "files/output_files.h"
#include "temporary_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct RefusalCase {
    const char* name;
    std::function<void(const Folder&)> setup;
    std::vector<const char*> outputs; // the last one is refused
    int error;                        // 0: refused as the same file as output 0
};

const RefusalCase refusals[] = {
    {"directory", [](const Folder& d) { fs::create_directory(d.at("dir")); }, {"dir"}, EISDIR},
    {"nobody may write it, also root",
     [](const Folder& d) { d.write("ro.csv", "old\n", 0444); },
     {"ro.csv"},
     EACCES},
    {"missing folder", [](const Folder&) {}, {"no/such.csv"}, ENOENT},
    {"FIFO without a reader",
     [](const Folder& d) { ::mkfifo(d.at("fifo").c_str(), 0644); },
     {"fifo"},
     ENXIO},
    {"one new file twice", [](const Folder&) {}, {"x.csv", "./x.csv"}, 0},
    {"a link to another output",
     [](const Folder& d) {
         d.write("real.csv", "old\n");
         fs::create_symlink("real.csv", d.at("link.csv"));
     },
     {"real.csv", "link.csv"},
     0},
    {"a hard link to another output",
     [](const Folder& d) {
         d.write("real.csv", "old\n");
         fs::create_hard_link(d.at("real.csv"), d.at("hard.csv"));
     },
     {"real.csv", "hard.csv"},
     0},
    {"a link to a new output",
     [](const Folder& d) { fs::create_symlink("new.csv", d.at("link.csv")); },
     {"new.csv", "link.csv"},
     0},
    {"standard output by name", [](const Folder&) {}, {"-", "/dev/stdout"}, 0},
    {"standard output by descriptor", [](const Folder&) {}, {"/proc/self/fd/1", "-"}, 0},
};

TEST(OutputFiles, EachRefusalCarriesItsReasonAndChangesNothing) {
    for (const RefusalCase& c : refusals) {
        SCOPED_TRACE(c.name);
        const Folder d;
        c.setup(d);
        const auto before = d.entries();
        {
            files::OutputSet set;
            std::optional<files::OutputFailure> failure;
            for (std::size_t k = 0; k < c.outputs.size() && !failure; ++k) {
                const char* out = c.outputs[k];
                failure = set.add(out[0] == '/' || out[0] == '-' ? out : d.at(out));
                if (!failure) {
                    EXPECT_FALSE(set.write(k, "new\n"));
                }
            }
            ASSERT_TRUE(failure);
            EXPECT_EQ(failure->output, c.outputs.size() - 1);
            EXPECT_EQ(failure->error, c.error);
            EXPECT_EQ(failure->same_as.has_value(), c.error == 0);
        }
        EXPECT_EQ(d.entries(), before);
    }
}

// A set that is not committed leaves the old files and removes its temporaries.
TEST(OutputFiles, AnUncommittedSetLeavesEverythingAsItWas) {
    const Folder d;
    d.write("old.csv", "old\n", 0640);
    {
        files::OutputSet set;
        ASSERT_FALSE(set.add(d.at("old.csv")));
        ASSERT_FALSE(set.add(d.at("new.csv")));
        ASSERT_FALSE(set.write(0, "new\n"));
        ASSERT_FALSE(set.write(1, "new\n"));
        EXPECT_EQ(d.entries().size(), 3U) << "two temporary files beside the old one";
    }
    EXPECT_EQ(d.entries(), std::vector<std::string>{"old.csv"});
    EXPECT_EQ(d.read("old.csv"), "old\n");
}

TEST(OutputFiles, ACommittedSetPutsEveryFileInPlace) {
    const Folder d;
    d.write("old.csv", "old\n", 0640);
    fs::create_symlink("old.csv", d.at("link.csv"));
    files::OutputSet set;
    ASSERT_FALSE(set.add(d.at("link.csv")));
    ASSERT_FALSE(set.add(d.at("new.csv")));
    ASSERT_FALSE(set.add("/dev/null"));
    ASSERT_FALSE(set.add("/dev/null")) << "a device takes several outputs";
    for (std::size_t k = 0; k < 4; ++k) ASSERT_FALSE(set.write(k, "new " + std::to_string(k)));
    ASSERT_FALSE(set.commit());
    EXPECT_EQ(d.entries(), (std::vector<std::string>{"link.csv", "new.csv", "old.csv"}));
    EXPECT_EQ(d.read("old.csv"), "new 0");
    EXPECT_EQ(d.read("new.csv"), "new 1");
    EXPECT_TRUE(fs::is_symlink(d.at("link.csv")));
    EXPECT_EQ(fs::status(d.at("old.csv")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// A stream is written before any file is put in place: when it fails, the files stay old.
TEST(OutputFiles, AFailingStreamLeavesTheFilesOld) {
    const Folder d;
    d.write("keep.csv", "old\n");
    files::OutputSet set;
    ASSERT_FALSE(set.add(d.at("keep.csv")));
    ASSERT_FALSE(set.add("/dev/full"));
    ASSERT_FALSE(set.write(0, "new\n"));
    ASSERT_FALSE(set.write(1, "picture"));
    const auto failure = set.commit();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->output, 1U);
    EXPECT_EQ(failure->error, ENOSPC);
    EXPECT_EQ(d.read("keep.csv"), "old\n");
}

// The reader of a FIFO may open it a moment after the writer; it gets the content.
TEST(OutputFiles, AFifoIsWrittenInPlaceForItsReader) {
    const Folder d;
    ASSERT_EQ(::mkfifo(d.at("fifo").c_str(), 0644), 0);
    std::string got;
    std::jthread reader([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        got = d.read("fifo");
    });
    EXPECT_FALSE(files::write_file(d.at("fifo"), "through the pipe"));
    reader.join();
    EXPECT_EQ(got, "through the pipe");
    EXPECT_TRUE(fs::is_fifo(d.at("fifo")));
}

// The kernel's rule against planted links, kept by the program: a link in a sticky folder
// that everyone may write is followed only when the writer or the folder's owner owns it.
// Only root can give a link to another user, so only root runs it.
TEST(OutputFiles, ALinkAnotherUserPlantedInASharedFolderIsNotFollowed) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a link to another user";
    constexpr uid_t self = 0, stranger = 65534, folder_owner = 65533;
    struct Case {
        const char* name;
        mode_t folder_mode;
        uid_t folder_uid, link_uid;
        const char* output; // in the folder "shared", whose "link" points at the folder "real"
        bool followed;
    };
    const Case cases[] = {
        {"a stranger's link", 01777, self, stranger, "shared/link/out.csv", false},
        {"a stranger's link as the file", 01777, self, stranger, "shared/file", false},
        {"the writer's own link", 01777, stranger, self, "shared/link/out.csv", true},
        {"the folder owner's link", 01777, folder_owner, folder_owner, "shared/file", true},
        {"a folder that is not sticky", 0777, self, stranger, "shared/link/out.csv", true},
        {"a folder only its owner writes", 01755, self, stranger, "shared/file", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Folder d;
        fs::create_directory(d.at("real"));
        d.write("real/out.csv", "old\n");
        fs::create_directory(d.at("shared"));
        fs::create_symlink(d.at("real"), d.at("shared/link"));
        fs::create_symlink(d.at("real/out.csv"), d.at("shared/file"));
        for (const char* link : {"shared/link", "shared/file"})
            ASSERT_EQ(::lchown(d.at(link).c_str(), c.link_uid, 0), 0);
        ASSERT_EQ(::chown(d.at("shared").c_str(), c.folder_uid, 0), 0);
        ASSERT_EQ(::chmod(d.at("shared").c_str(), c.folder_mode), 0);
        const auto failure = files::write_file(d.at(c.output), "new\n");
        EXPECT_EQ(d.read("real/out.csv"), c.followed ? "new\n" : "old\n");
        EXPECT_EQ(failure.has_value(), !c.followed);
        if (failure) {
            EXPECT_EQ(failure->error, EACCES);
            EXPECT_TRUE(failure->planted_link);
        }
    }
}

// A replaced file keeps its permission bits but never the set-user-ID, set-group-ID or
// sticky bit: the new content is not the program they were given to.
TEST(OutputFiles, AReplacedFileLosesItsSetIdAndStickyBits) {
    const Folder d;
    d.write("prog", "old\n", 07755);
    ASSERT_EQ(fs::status(d.at("prog")).permissions() & fs::perms::set_uid, fs::perms::set_uid);
    ASSERT_FALSE(files::write_file(d.at("prog"), "new\n"));
    struct stat st {};
    ASSERT_EQ(::stat(d.at("prog").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0755U);
    EXPECT_EQ(d.read("prog"), "new\n");
}

// Over the file size limit (ulimit -f), with SIGXFSZ not ending the process, a write is a
// failure with EFBIG: the old file stays, no temporary is left.
TEST(OutputFiles, AFileOverTheSizeLimitIsAFailureThatChangesNothing) {
    const Folder d;
    d.write("keep.csv", "old\n");
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 10240;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto failure = files::write_file(d.at("keep.csv"), std::string(50000, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->error, EFBIG);
    EXPECT_EQ(d.entries(), std::vector<std::string>{"keep.csv"});
    EXPECT_EQ(d.read("keep.csv"), "old\n");
}

} // namespace
