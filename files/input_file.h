// SPDX-License-Identifier: GPL-3.0-or-later
// Files from elsewhere opened for reading: only regular files, opened without waiting, so
// that a FIFO, a device or a folder is refused at once with one clear reason.
#pragma once

#include <chrono>
#include <cstddef>
#include <istream>
#include <streambuf>
#include <string>
#include <variant>

namespace files {

// Why an input file is not read.
enum class InputRefusal {
    unreadable, // the system refused it: see the error number
    directory,
    fifo,
    device,
    socket,
};

struct InputFailure {
    InputRefusal refusal = InputRefusal::unreadable;
    int error = 0; // the system's error number where the refusal is unreadable, else 0
};

// How long a read waits for a file that has nothing to give yet (a regular file of the
// kernel such as /proc/kmsg blocks until something happens): then it fails with ETIMEDOUT.
constexpr std::chrono::milliseconds input_wait_limit{10000};

// A regular file open for reading without blocking, links followed; the descriptor closes
// with it.
class InputFile {
  public:
    // Looks at what path is before opening it, and opens it without waiting (an ordinary
    // open of a FIFO waits for a writer); only a regular file is kept.
    static std::variant<InputFile, InputFailure> open(const std::string& path);

    InputFile(InputFile&& other) noexcept;
    InputFile& operator=(InputFile&& other) noexcept;
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    ~InputFile();

    int descriptor() const { return fd_; }

  private:
    explicit InputFile(int fd) : fd_(fd) {}
    int fd_ = -1;
};

// At most the first max_bytes bytes of the regular file at path. A caller that refuses
// larger files asks for one byte more than it accepts, so that a huge file is never read
// whole. A file that gives nothing for `wait` fails with ETIMEDOUT.
std::variant<std::string, InputFailure>
read_input_file(const std::string& path, std::size_t max_bytes,
                std::chrono::milliseconds wait = input_wait_limit);

// A descriptor that stays open elsewhere (standard input, an InputFile's) read as a
// stream. A failed read sets badbit, as in a std::ifstream; so does a descriptor that does
// not block and gives nothing for `wait` (one that blocks, such as a terminal's, waits).
class DescriptorStream : public std::istream {
  public:
    explicit DescriptorStream(int fd, std::chrono::milliseconds wait = input_wait_limit);

  private:
    class Buffer : public std::streambuf {
      public:
        Buffer(int fd, std::chrono::milliseconds wait) : fd_(fd), wait_(wait) {}

      protected:
        int_type underflow() override;

      private:
        int fd_;
        std::chrono::milliseconds wait_;
        char data_[1 << 16];
    };
    Buffer buffer_;
};

} // namespace files
