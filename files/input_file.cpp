// SPDX-License-Identifier: GPL-3.0-or-later
// The kind of file is looked at twice: by name before opening, so that nothing but a
// regular file is opened at all, and by descriptor after, in case the name changed hands.
#include "files/input_file.h"

#include <cerrno>
#include <fcntl.h>
#include <ios>
#include <optional>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace files {

namespace {

// Nothing when st is a regular file; otherwise why it is not read.
std::optional<InputFailure> refusal_of(const struct stat& st) {
    if (S_ISREG(st.st_mode)) return std::nullopt;
    if (S_ISDIR(st.st_mode)) return InputFailure{InputRefusal::directory, 0};
    if (S_ISFIFO(st.st_mode)) return InputFailure{InputRefusal::fifo, 0};
    if (S_ISSOCK(st.st_mode)) return InputFailure{InputRefusal::socket, 0};
    return InputFailure{InputRefusal::device, 0};
}

InputFailure system_failure() {
    return {InputRefusal::unreadable, errno};
}

// Up to n bytes from fd; where it would block, waits for data at most `wait`, then fails
// with ETIMEDOUT. Returns what read(2) returns.
ssize_t read_waiting(int fd, char* to, std::size_t n, std::chrono::milliseconds wait) {
    for (;;) {
        const ssize_t got = ::read(fd, to, n);
        if (got >= 0 || (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)) return got;
        if (errno == EINTR) continue;
        pollfd ready{fd, POLLIN, 0};
        const int answer = ::poll(&ready, 1, static_cast<int>(wait.count()));
        if (answer == 0) errno = ETIMEDOUT;
        if (answer == 0 || (answer < 0 && errno != EINTR)) return -1;
    }
}

} // namespace

std::variant<InputFile, InputFailure> InputFile::open(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return system_failure();
    if (auto refused = refusal_of(st)) return *refused;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return system_failure();
    InputFile file(fd);
    if (::fstat(fd, &st) != 0) return system_failure();
    if (auto refused = refusal_of(st)) return *refused;
    return file;
}

InputFile::InputFile(InputFile&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

InputFile& InputFile::operator=(InputFile&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
}

InputFile::~InputFile() {
    if (fd_ >= 0) ::close(fd_);
}

std::variant<std::string, InputFailure>
read_input_file(const std::string& path, std::size_t max_bytes, std::chrono::milliseconds wait) {
    auto opened = InputFile::open(path);
    if (auto* failure = std::get_if<InputFailure>(&opened)) return *failure;
    const int fd = std::get<InputFile>(opened).descriptor();
    std::string text(max_bytes, '\0');
    std::size_t done = 0;
    while (done < max_bytes) {
        const ssize_t n = read_waiting(fd, text.data() + done, max_bytes - done, wait);
        if (n < 0) return system_failure();
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    text.resize(done);
    return text;
}

DescriptorStream::DescriptorStream(int fd, std::chrono::milliseconds wait)
    : std::istream(nullptr), buffer_(fd, wait) {
    rdbuf(&buffer_);
}

DescriptorStream::Buffer::int_type DescriptorStream::Buffer::underflow() {
    const ssize_t n = read_waiting(fd_, data_, sizeof data_, wait_);
    if (n < 0) throw std::ios_base::failure("read"); // the stream sets badbit
    if (n == 0) return traits_type::eof();
    setg(data_, data_, data_ + n);
    return traits_type::to_int_type(data_[0]);
}

} // namespace files
