// SPDX-License-Identifier: GPL-3.0-or-later
// Two names of one file are one key (links, "..", hard links, files not there yet); two
// files never are; devices, FIFOs and folders have none, standard output has one under
// each of its names.
#include "files/file_identity.h"
#include "temporary_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct NamePair {
    const char* name;
    std::function<void(const Folder&)> make;
    const char* first;
    const char* second; // both inside the folder
    bool one_file;
};

const NamePair name_pairs[] = {
    {"one name twice", [](const Folder& d) { d.write("f.wsk", "x"); }, "f.wsk", "f.wsk", true},
    {"a link and its file",
     [](const Folder& d) {
         d.write("f.wsk", "x");
         fs::create_symlink("f.wsk", d.at("link"));
     },
     "link", "f.wsk", true},
    {"a chain of links",
     [](const Folder& d) {
         d.write("f.wsk", "x");
         fs::create_symlink("f.wsk", d.at("one"));
         fs::create_symlink(d.at("one"), d.at("two"));
     },
     "two", "f.wsk", true},
    {"through ..",
     [](const Folder& d) {
         d.write("f.wsk", "x");
         fs::create_directory(d.at("sub"));
     },
     "sub/../f.wsk", "f.wsk", true},
    {"a hard link",
     [](const Folder& d) {
         d.write("f.wsk", "x");
         fs::create_hard_link(d.at("f.wsk"), d.at("hard"));
     },
     "hard", "f.wsk", true},
    {"a new file through ..", [](const Folder& d) { fs::create_directory(d.at("sub")); },
     "sub/../new.csv", "./new.csv", true},
    {"a link to a file not there yet",
     [](const Folder& d) { fs::create_symlink("new.csv", d.at("link")); }, "link", "new.csv", true},
    {"a new file behind a linked folder",
     [](const Folder& d) {
         fs::create_directory(d.at("real"));
         fs::create_directory_symlink("real", d.at("alias"));
     },
     "alias/new.csv", "real/new.csv", true},
    {"two files with one content",
     [](const Folder& d) {
         d.write("a.wsk", "x");
         d.write("b.wsk", "x");
     },
     "a.wsk", "b.wsk", false},
    {"two new files", [](const Folder&) {}, "a.csv", "b.csv", false},
};

TEST(FileIdentity, NamesOfOneFileAreOneKey) {
    for (const NamePair& c : name_pairs) {
        SCOPED_TRACE(c.name);
        const Folder d;
        c.make(d);
        const auto first = files::regular_file_identity(d.at(c.first));
        const auto second = files::regular_file_identity(d.at(c.second));
        ASSERT_TRUE(first && second);
        EXPECT_EQ(*first == *second, c.one_file) << *first << " / " << *second;
        // An output's key is the same as an input's for a regular or a new file.
        EXPECT_EQ(files::output_identity(d.at(c.first)), first);
    }
}

TEST(FileIdentity, OnlyRegularFilesHaveAKey) {
    const Folder d;
    ASSERT_EQ(::mkfifo(d.at("fifo").c_str(), 0644), 0);
    fs::create_symlink("/dev/null", d.at("null"));
    for (const std::string& path : {d.path.string(), d.at("fifo"), std::string("/dev/null"),
                                    d.at("null"), std::string("/dev/zero")}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(files::regular_file_identity(path), std::nullopt);
        // Written in place, a device or FIFO may take several outputs.
        EXPECT_EQ(files::output_identity(path), std::nullopt);
    }
}

TEST(FileIdentity, DescriptorOfARegularFileIsItsKey) {
    const Folder d;
    d.write("jobs", "--data a.csv\n");
    const int fd = ::open(d.at("jobs").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(files::descriptor_identity(fd), files::regular_file_identity(d.at("jobs")));
    ::close(fd);
    int pipe_ends[2];
    ASSERT_EQ(::pipe(pipe_ends), 0);
    EXPECT_EQ(files::descriptor_identity(pipe_ends[0]), std::nullopt);
    ::close(pipe_ends[0]);
    ::close(pipe_ends[1]);
}

// Standard output moved to a file for the test: each of its names is that file.
TEST(FileIdentity, StandardOutputIsOneFileUnderEachName) {
    const Folder d;
    d.write("out.txt", "");
    const int saved = ::dup(STDOUT_FILENO);
    const int fd = ::open(d.at("out.txt").c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ::dup2(fd, STDOUT_FILENO);
    ::close(fd);
    const auto file = files::regular_file_identity(d.at("out.txt"));
    std::vector<std::optional<std::string>> keys;
    for (const char* name : {"-", "/dev/stdout", "/dev/fd/1", "/proc/self/fd/1"})
        keys.push_back(files::output_identity(name));
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    ASSERT_TRUE(file);
    for (const auto& key : keys) EXPECT_EQ(key, file);
}

} // namespace
