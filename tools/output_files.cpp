// SPDX-License-Identifier: GPL-3.0-or-later
// Temporary files in the target's directory, so that putting one in place stays on one file
// system and is one step; the old file is swapped out, not removed, until all are in place.
#include "tools/output_files.h"

#include "tools/quoted_text.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace tools {

namespace {

namespace fs = std::filesystem;

struct Target {
    const PendingFile* file = nullptr;
    bool in_place = false;  // standard output or an existing device, FIFO, ...
    int fd = -1;            // in place: where to write
    fs::path final_path;    // replaced: the file itself, links followed
    bool existed = false;   // replaced: an old file is there
    mode_t mode = 0;        // replaced: the permission bits the new file gets
    std::string identity;   // of a regular file: device and inode, or the canonical path of
                            // a new one; devices and FIFOs may take several outputs
    std::string temp_path;  // replaced: the new content, later the old one
    bool swapped = false;   // replaced: the temporary now holds the old file
    bool committed = false; // replaced: the new content is in place
};

std::string failure(const PendingFile& f, const std::string& reason) {
    if (f.path == "-") return f.option + ": cannot write standard output: " + reason;
    return f.option + ": cannot write " + tools::quoted(f.path) + ": " + reason;
}

bool write_fully(int fd, const std::string& content) {
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::string identity_of(const struct stat& st) {
    return std::to_string(st.st_dev) + ':' + std::to_string(st.st_ino);
}

// The file a chain of symbolic links ends at (it need not exist yet).
fs::path follow_links(fs::path p) {
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(p, ec)) break;
        const fs::path to = fs::read_symlink(p, ec);
        if (ec) break;
        p = to.is_absolute() ? to : p.parent_path() / to;
    }
    return p;
}

// Empty when the target can be written; otherwise the reason.
std::string plan(Target& t, mode_t mask) {
    const std::string& path = t.file->path;
    struct stat st {};
    if (path == "-") {
        t.in_place = true;
        t.fd = STDOUT_FILENO;
        if (::fstat(t.fd, &st) == 0 && S_ISREG(st.st_mode)) t.identity = identity_of(st);
        return {};
    }
    if (::stat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return "it is a directory";
        if (!S_ISREG(st.st_mode)) {
            t.in_place = true;
            t.fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
            return t.fd < 0 ? std::strerror(errno) : std::string();
        }
        t.identity = identity_of(st);
        t.final_path = follow_links(path);
        t.existed = true;
        t.mode = st.st_mode & 07777;
        // Root may write anything, but a file nobody may write is not to be replaced either.
        if (::faccessat(AT_FDCWD, t.final_path.c_str(), W_OK, AT_EACCESS) != 0 ||
            (st.st_mode & 0222) == 0)
            return std::strerror(EACCES);
        return {};
    }
    if (errno != ENOENT) return std::strerror(errno);
    t.final_path = follow_links(path);
    t.mode = 0666 & ~mask;
    std::error_code ec;
    t.identity = fs::weakly_canonical(fs::absolute(t.final_path, ec), ec).string();
    return {};
}

// Empty when the new content is in the temporary file; otherwise the reason.
std::string write_temporary(Target& t) {
    const fs::path dir = t.final_path.has_parent_path() ? t.final_path.parent_path() : ".";
    // A short name of its own, so that even a target name at the system's limit works.
    std::string name = (dir / ".welloskop-export.XXXXXX").string();
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return std::strerror(errno);
    t.temp_path = name;
    const bool ok = write_fully(fd, t.file->content) && ::fchmod(fd, t.mode) == 0;
    const int error = errno;
    if (::close(fd) != 0 || !ok) return std::strerror(ok ? errno : error);
    return {};
}

// Puts the new content in place; the old file, if any, moves to the temporary name.
bool commit(Target& t) {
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

// Everything back as it was: old files in place, new files and temporaries gone.
void roll_back(std::vector<Target>& targets) {
    for (Target& t : targets) {
        if (t.swapped)
            ::renameat2(AT_FDCWD, t.temp_path.c_str(), AT_FDCWD, t.final_path.c_str(),
                        RENAME_EXCHANGE);
        else if (t.committed && !t.existed)
            ::unlink(t.final_path.c_str());
        if (!t.temp_path.empty() && !(t.committed && !t.swapped)) ::unlink(t.temp_path.c_str());
        if (t.fd > STDOUT_FILENO) ::close(t.fd);
    }
}

std::string same_file(const std::vector<Target>& targets) {
    for (std::size_t i = 0; i < targets.size(); ++i)
        for (std::size_t j = i + 1; j < targets.size(); ++j)
            if (!targets[i].identity.empty() && targets[i].identity == targets[j].identity)
                return targets[j].file->option + ": " + tools::quoted(targets[j].file->path) +
                       " is the same file as " + targets[i].file->option + "'s " +
                       tools::quoted(targets[i].file->path);
    return {};
}

} // namespace

std::string write_all_or_nothing(const std::vector<PendingFile>& files) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    std::vector<Target> targets;
    for (const PendingFile& f : files) {
        Target t;
        t.file = &f;
        targets.push_back(t);
    }

    std::string error;
    for (Target& t : targets)
        if (const std::string reason = plan(t, mask); !reason.empty()) {
            error = failure(*t.file, reason);
            break;
        }
    if (error.empty()) error = same_file(targets);
    for (Target& t : targets) {
        if (!error.empty()) break;
        if (t.in_place) continue;
        if (const std::string reason = write_temporary(t); !reason.empty())
            error = failure(*t.file, reason);
    }
    for (Target& t : targets) {
        if (!error.empty()) break;
        if (!t.in_place && !commit(t)) error = failure(*t.file, std::strerror(errno));
    }
    if (!error.empty()) {
        roll_back(targets);
        return error;
    }
    for (const Target& t : targets)
        if (t.swapped) ::unlink(t.temp_path.c_str()); // the old file
    // Streams last: what they received cannot be taken back.
    for (const Target& t : targets) {
        if (!t.in_place) continue;
        const bool written = write_fully(t.fd, t.file->content);
        const int reason = errno;
        if (t.fd > STDOUT_FILENO && ::close(t.fd) != 0 && written && error.empty())
            error = failure(*t.file, std::strerror(errno));
        if (!written && error.empty()) error = failure(*t.file, std::strerror(reason));
    }
    return error;
}

} // namespace tools
