// SPDX-License-Identifier: GPL-3.0-or-later
// Input files: a regular file is read up to the limit, anything else is refused at once
// with its kind, and a descriptor reads as a stream.
#include "files/input_file.h"
#include "temporary_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Binding a Unix stream socket to the path leaves a socket node in the filesystem. The node
// outlasts the close, and that node is all the socket case needs.
void make_socket(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // At most sizeof sun_path − 1 bytes are copied into the zeroed address, so the path keeps its
    // terminating null.
    path.copy(addr.sun_path, sizeof addr.sun_path - 1);
    ::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr);
    ::close(fd);
}

// make builds its object inside the case's own folder and returns the path to read. The other
// fields are the refusal kind and system error the read must report; only the missing file carries
// an error other than 0.
struct RefusalCase {
    const char* name;
    std::function<std::string(const Folder&)> make; // the path to read
    files::InputRefusal refusal;
    int error;
};

const RefusalCase refusals[] = {
    {"missing", [](const Folder& d) { return d.at("missing"); }, files::InputRefusal::unreadable,
     ENOENT},
    {"folder", [](const Folder& d) { return d.path.string(); }, files::InputRefusal::directory, 0},
    // Nobody writes it: an ordinary open would wait for ever.
    {"FIFO",
     [](const Folder& d) {
         ::mkfifo(d.at("fifo").c_str(), 0644);
         return d.at("fifo");
     },
     files::InputRefusal::fifo, 0},
    {"endless device", [](const Folder&) { return std::string("/dev/zero"); },
     files::InputRefusal::device, 0},
    {"empty device", [](const Folder&) { return std::string("/dev/null"); },
     files::InputRefusal::device, 0},
    {"socket",
     [](const Folder& d) {
         make_socket(d.at("sock"));
         return d.at("sock");
     },
     files::InputRefusal::socket, 0},
    {"link to a device",
     [](const Folder& d) {
         // The link points at /dev/zero and is expected to be refused as a device: the kind
         // reported is the target's, not the link's.
         fs::create_symlink("/dev/zero", d.at("zero.wsk"));
         return d.at("zero.wsk");
     },
     files::InputRefusal::device, 0},
};

// Each case gets a fresh Folder, so the fifo and sock names never collide between cases. get_if
// yields null when the variant holds text, which stops that case at the assertion.
TEST(InputFile, AnythingButARegularFileIsRefusedWithItsKind) {
    for (const RefusalCase& c : refusals) {
        SCOPED_TRACE(c.name);
        const Folder d;
        const auto read = files::read_input_file(c.make(d), 100);
        const auto* failure = std::get_if<files::InputFailure>(&read);
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->refusal, c.refusal);
        EXPECT_EQ(failure->error, c.error);
    }
}

TEST(InputFile, ARegularFileIsReadUpToTheLimit) {
    const Folder d;
    std::ofstream(d.at("f")) << "0123456789";
    // The relative target "f" resolves against the link's own folder, so the link reaches the file
    // written just above.
    fs::create_symlink("f", d.at("link"));
    struct Row {
        const char* name;
        const char* file;
        std::size_t limit;
        const char* text;
    };
    // The file is 10 bytes. A limit of exactly 10 still gives the whole text, and a limit of 4
    // keeps only "0123".
    const Row rows[] = {
        {"whole", "f", 100, "0123456789"},
        {"exactly", "f", 10, "0123456789"},
        {"cut at the limit", "f", 4, "0123"},
        {"through a link", "link", 100, "0123456789"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto read = files::read_input_file(d.at(row.file), row.limit);
        ASSERT_TRUE(std::holds_alternative<std::string>(read));
        EXPECT_EQ(std::get<std::string>(read), row.text);
    }
}

TEST(InputFile, ADescriptorReadsAsAStream) {
    const Folder d;
    std::string text;
    for (int k = 0; k < 20000; ++k) text += "line " + std::to_string(k) + '\n';
    std::ofstream(d.at("lines")) << text;
    auto opened = files::InputFile::open(d.at("lines"));
    ASSERT_TRUE(std::holds_alternative<files::InputFile>(opened));
    files::DescriptorStream in(std::get<files::InputFile>(opened).descriptor());
    std::string line, back;
    while (std::getline(in, line)) back += line + '\n';
    EXPECT_EQ(back, text);
    // The loop ends at end of file, which must not count as an error.
    EXPECT_FALSE(in.bad());
}

// A descriptor that would block and gives nothing (a FIFO nobody writes to, a file of the
// kernel such as /proc/kmsg) fails after the wait instead of hanging; data that comes is read.
TEST(InputFile, ADescriptorThatGivesNothingFailsAfterTheWait) {
    const Folder d;
    ASSERT_EQ(::mkfifo(d.at("fifo").c_str(), 0644), 0);
    // Opening a FIFO read-write does not wait on Linux and makes this test its own writer. Reads
    // then never see end of file, and with nothing written they would block.
    const int fd = ::open(d.at("fifo").c_str(), O_RDWR | O_NONBLOCK); // its own writer
    ASSERT_GE(fd, 0);
    {
        // After 50 ms with nothing to read, getline fails and bad() tells this apart from a plain
        // end of file.
        files::DescriptorStream in(fd, std::chrono::milliseconds(50));
        std::string line;
        EXPECT_FALSE(std::getline(in, line));
        EXPECT_TRUE(in.bad());
    }
    ASSERT_EQ(::write(fd, "two\nlines\n", 10), 10);
    // A new stream on the same descriptor, since the first one went out of scope in its failed
    // state.
    files::DescriptorStream in(fd, std::chrono::milliseconds(50));
    std::string first, second;
    EXPECT_TRUE(std::getline(in, first) && std::getline(in, second));
    // getline drops each newline, so "two\nlines\n" comes back as "twolines".
    EXPECT_EQ(first + second, "twolines");
    ::close(fd);
}

} // namespace
