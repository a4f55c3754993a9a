// SPDX-License-Identifier: GPL-3.0-or-later
// Files from elsewhere opened for reading: only regular files, opened without waiting, so
// that a FIFO, a device or a folder is refused at once with one clear reason.
#pragma once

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

// A regular file open for reading, links followed; the descriptor closes with it.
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
// whole.
std::variant<std::string, InputFailure> read_input_file(const std::string& path,
                                                        std::size_t max_bytes);

// A descriptor that stays open elsewhere (standard input, an InputFile's) read as a
// stream. A failed read sets badbit, as in a std::ifstream.
class DescriptorStream : public std::istream {
  public:
    explicit DescriptorStream(int fd);

  private:
    class Buffer : public std::streambuf {
      public:
        explicit Buffer(int fd) : fd_(fd) {}

      protected:
        int_type underflow() override;

      private:
        int fd_;
        char data_[1 << 16];
    };
    Buffer buffer_;
};

} // namespace files
