// SPDX-License-Identifier: GPL-3.0-or-later
// Temporary files in the target's directory, so that putting one in place stays on one file
// system and is one step; the old file is swapped out, not removed, until all are in place.
#include "files/output_files.h"

#include "files/file_identity.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <linux/magic.h>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>
#include <utility>

namespace files {

namespace fs = std::filesystem;

struct OutputTarget {
    std::string path;
    bool in_place = false;     // standard output or an existing device, FIFO, ...
    int fd = -1;               // in place: where to write
    fs::path final_path;       // replaced: the file itself, links followed
    bool existed = false;      // replaced: an old file is there
    mode_t mode = 0;           // replaced: the permission bits the new file gets
    bool planted_link = false; // refused: a link on the way is another user's trap
    std::string identity;      // of a file that may take one output: device and inode, or the
                               // canonical path of a new one
    std::string temp_path;     // replaced: the new content, later the old one
    bool swapped = false;      // replaced: the temporary now holds the old file
    bool committed = false;    // replaced: the new content is in place
    off_t spool_offset = 0;    // in place: where its content lies in the spool
    std::size_t spool_length = 0;
    std::string held; // in place: its content, where no spool file could be made
};

// One unnamed temporary file for the contents of all streams, so that a long run keeps
// none of them in memory.
struct OutputSpool {
    std::FILE* file = std::tmpfile();
    off_t end = 0;
    ~OutputSpool() {
        if (file) std::fclose(file);
    }
};

namespace {

// A FIFO's reader may still be starting: it gets this long to open its end.
constexpr int fifo_wait_ms = 700;
constexpr int fifo_poll_ms = 20;

// Writes all of content, at offset `at` when it is given; false with errno set on a failure.
bool write_fully(int fd, std::string_view content, std::optional<off_t> at = std::nullopt) {
    std::size_t done = 0;
    while (done < content.size()) {
        const char* from = content.data() + done;
        const std::size_t left = content.size() - done;
        const ssize_t n =
            at ? ::pwrite(fd, from, left, *at + static_cast<off_t>(done)) : ::write(fd, from, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Copies length bytes from offset in `from` to `to`; false with errno set on a failure.
bool copy_range(int from, off_t offset, std::size_t length, int to) {
    std::array<char, 1 << 16> buffer{};
    while (length > 0) {
        const ssize_t n = ::pread(from, buffer.data(), std::min(length, buffer.size()), offset);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        if (!write_fully(to, {buffer.data(), static_cast<std::size_t>(n)})) return false;
        offset += n;
        length -= static_cast<std::size_t>(n);
    }
    return true;
}

// A link in a sticky folder that everyone may write is followed only when the writer or
// the folder's owner owns it: the kernel's rule against planted links (protected_symlinks),
// kept by the program also where the system does not.
bool planted(const struct stat& link, const struct stat& folder) {
    const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
    return shared && link.st_uid != ::geteuid() && link.st_uid != folder.st_uid;
}

// Pushes the parts of path onto `left`, the first one last.
void push_parts(const std::string& path, std::vector<std::string>& left) {
    std::vector<std::string> parts;
    for (std::size_t at = 0; at <= path.size();) {
        const std::size_t end = std::min(path.find('/', at), path.size());
        parts.push_back(path.substr(at, end - at));
        at = end + 1;
    }
    left.insert(left.end(), parts.rbegin(), parts.rend());
}

// Walks path part by part as the kernel does and tells whether it would follow a planted
// link on the way (the last part or any folder before it). A link of /proc (the kernel's
// own, such as /dev/stdout's) ends the walk: what it points at need not be a path.
bool leads_through_planted_link(const std::string& path) {
    std::string done; // the folders walked so far, no links in it; empty is the root
    if (path.front() != '/') {
        std::error_code ec;
        done = fs::current_path(ec).string();
        if (ec || done == "/") done.clear();
    }
    std::vector<std::string> left;
    push_parts(path, left);
    for (int hops = 0; !left.empty();) {
        const std::string part = std::move(left.back());
        left.pop_back();
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            done.resize(std::min(done.size(), done.rfind('/')));
            continue;
        }
        const std::string next = done + '/' + part;
        struct stat link {};
        if (::lstat(next.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) {
            done = next;
            continue;
        }
        const std::string folder_path = done.empty() ? "/" : done;
        struct statfs kind {};
        struct stat folder {};
        if (::statfs(folder_path.c_str(), &kind) == 0 && kind.f_type == PROC_SUPER_MAGIC)
            return false;
        if (::lstat(folder_path.c_str(), &folder) == 0 && planted(link, folder)) return true;
        std::array<char, PATH_MAX> to{};
        const ssize_t n = ::readlink(next.c_str(), to.data(), to.size());
        if (n <= 0 || ++hops > 40) return false; // the system gives its own error
        if (to[0] == '/') done.clear();
        push_parts({to.data(), static_cast<std::size_t>(n)}, left);
    }
    return false;
}

// Opens a device or FIFO for writing without waiting for a reader, then makes writing
// block as usual. A FIFO without a reader is asked again until fifo_wait_ms have passed.
int open_in_place(const std::string& path, bool fifo) {
    for (int waited = 0;; waited += fifo_poll_ms) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd >= 0) {
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
            return fd;
        }
        if (!fifo || errno != ENXIO || waited >= fifo_wait_ms) return -1;
        const timespec pause{0, fifo_poll_ms * 1000L * 1000L};
        ::nanosleep(&pause, nullptr);
    }
}

mode_t current_umask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// 0 when the target can be written; otherwise the error number.
int plan(OutputTarget& t) {
    const std::string& path = t.path;
    struct stat st {};
    if (path == "-") {
        t.in_place = true;
        t.fd = STDOUT_FILENO;
        t.identity = output_identity(path).value_or("");
        return 0;
    }
    if (!path.empty() && leads_through_planted_link(path)) {
        t.planted_link = true;
        return EACCES;
    }
    if (::stat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return EISDIR;
        // None for a device, FIFO or socket that is not standard output: it may take
        // several outputs.
        t.identity = output_identity(path).value_or("");
        if (!S_ISREG(st.st_mode)) {
            t.in_place = true;
            t.fd = open_in_place(path, S_ISFIFO(st.st_mode));
            return t.fd < 0 ? errno : 0;
        }
        t.final_path = follow_links(path);
        t.existed = true;
        // Never the set-user-ID, set-group-ID or sticky bit: the new content is not the
        // program they were given to.
        t.mode = st.st_mode & 0777;
        // Root may write anything, but a file nobody may write is not to be replaced either.
        if (::faccessat(AT_FDCWD, t.final_path.c_str(), W_OK, AT_EACCESS) != 0 ||
            (st.st_mode & 0222) == 0)
            return EACCES;
        return 0;
    }
    if (errno != ENOENT) return errno;
    t.final_path = follow_links(path);
    t.mode = 0666 & ~current_umask();
    // A name that is not there is a new file, even one of standard output's names.
    t.identity = regular_file_identity(path).value_or("");
    return 0;
}

// 0 when the target has its empty temporary file; otherwise the error number.
int make_temporary(OutputTarget& t) {
    const fs::path dir = t.final_path.has_parent_path() ? t.final_path.parent_path() : ".";
    // A short name of its own, so that even a target name at the system's limit works.
    std::string name = (dir / ".welloskop-export.XXXXXX").string();
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return errno;
    t.temp_path = name;
    const int error = ::fchmod(fd, t.mode) == 0 ? 0 : errno;
    return ::close(fd) != 0 && error == 0 ? errno : error;
}

// Puts the new content in place; the old file, if any, moves to the temporary name.
bool swap_in(OutputTarget& t) {
    if (t.existed) {
        if (::renameat2(AT_FDCWD, t.temp_path.c_str(), AT_FDCWD, t.final_path.c_str(),
                        RENAME_EXCHANGE) == 0) {
            t.swapped = t.committed = true;
            return true;
        }
        if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return false;
        // A file system that cannot swap: replace, without a way back for this one.
    }
    t.committed = std::rename(t.temp_path.c_str(), t.final_path.c_str()) == 0;
    return t.committed;
}

// Holds back every signal that can be held, for its lifetime: one that comes meanwhile is
// delivered when it ends. The faults a process brings on itself stay as they are.
class HeldSignals {
  public:
    HeldSignals() {
        sigset_t held;
        sigfillset(&held);
        for (const int s : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS}) sigdelset(&held, s);
        pthread_sigmask(SIG_BLOCK, &held, &before_);
    }
    ~HeldSignals() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
    HeldSignals(const HeldSignals&) = delete;
    HeldSignals& operator=(const HeldSignals&) = delete;

  private:
    sigset_t before_{};
};

} // namespace

OutputSet::OutputSet() = default;

OutputSet::~OutputSet() {
    if (!committed_) roll_back();
}

std::optional<OutputFailure> OutputSet::add(const std::string& path) {
    const std::size_t k = targets_.size();
    auto& t = *targets_.emplace_back(std::make_unique<OutputTarget>());
    t.path = path;
    if (const int error = plan(t); error != 0) return OutputFailure{k, error, {}, t.planted_link};
    if (!t.identity.empty())
        for (std::size_t j = 0; j < k; ++j)
            if (targets_[j]->identity == t.identity) return OutputFailure{k, 0, j};
    if (!t.in_place)
        if (const int error = make_temporary(t); error != 0) return OutputFailure{k, error, {}};
    return std::nullopt;
}

std::optional<OutputFailure> OutputSet::write(std::size_t k, std::string_view content) {
    OutputTarget& t = *targets_.at(k);
    if (t.in_place) {
        if (!spool_) spool_ = std::make_unique<OutputSpool>();
        // A stream's content that the spool cannot take (no temporary file, disk full) is
        // held in memory; the next one is tried at the same place again.
        if (spool_->file && write_fully(::fileno(spool_->file), content, spool_->end)) {
            t.spool_offset = spool_->end;
            t.spool_length = content.size();
            spool_->end += static_cast<off_t>(content.size());
        } else {
            t.held.assign(content);
        }
        return std::nullopt;
    }
    const int fd = ::open(t.temp_path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) return OutputFailure{k, errno, {}};
    const bool written = write_fully(fd, content);
    const int error = errno;
    if (::close(fd) != 0 && written) return OutputFailure{k, errno, {}};
    if (!written) return OutputFailure{k, error, {}};
    return std::nullopt;
}

std::optional<OutputFailure> OutputSet::commit() {
    // Streams first: a stream that fails leaves every file as it was.
    for (std::size_t k = 0; k < targets_.size(); ++k) {
        OutputTarget& t = *targets_[k];
        if (!t.in_place) continue;
        const bool written = t.spool_length > 0 ? copy_range(::fileno(spool_->file), t.spool_offset,
                                                             t.spool_length, t.fd)
                                                : write_fully(t.fd, t.held);
        const int error = errno;
        const bool closed = t.fd <= STDOUT_FILENO || ::close(std::exchange(t.fd, -1)) == 0;
        if (!written || !closed) return OutputFailure{k, written ? errno : error, {}};
    }
    return put_in_place();
}

std::optional<OutputFailure> OutputSet::put_in_place() {
    const HeldSignals held;
    for (std::size_t k = 0; k < targets_.size(); ++k) {
        OutputTarget& t = *targets_[k];
        if (!t.in_place && !swap_in(t)) return OutputFailure{k, errno, {}};
    }
    committed_ = true;
    for (const auto& t : targets_)
        if (t->swapped) ::unlink(t->temp_path.c_str()); // the old file
    return std::nullopt;
}

// Everything back as it was: old files in place, new files and temporaries gone.
void OutputSet::roll_back() {
    const HeldSignals held;
    for (const auto& t : targets_) {
        if (t->swapped)
            ::renameat2(AT_FDCWD, t->temp_path.c_str(), AT_FDCWD, t->final_path.c_str(),
                        RENAME_EXCHANGE);
        else if (t->committed && !t->existed)
            ::unlink(t->final_path.c_str());
        if (!t->temp_path.empty() && !(t->committed && !t->swapped)) ::unlink(t->temp_path.c_str());
        if (t->fd > STDOUT_FILENO) ::close(t->fd);
    }
}

std::optional<OutputFailure> write_file(const std::string& path, std::string_view content) {
    OutputSet set;
    if (auto failure = set.add(path)) return failure;
    if (auto failure = set.write(0, content)) return failure;
    return set.commit();
}

} // namespace files
