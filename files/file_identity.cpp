// SPDX-License-Identifier: GPL-3.0-or-later
// Keys of files by device and inode, or by the resolved path of a file not there yet.
#include "files/file_identity.h"

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace fs = std::filesystem;

namespace {

std::string key_of(const struct stat& st) {
    return std::to_string(st.st_dev) + ':' + std::to_string(st.st_ino);
}

std::string standard_output_key() {
    struct stat st {};
    return ::fstat(STDOUT_FILENO, &st) == 0 ? key_of(st) : std::string("-");
}

bool names_standard_output(const std::string& path) {
    return path == "-" || path == "/dev/stdout" || path == "/dev/fd/1" || path == "/proc/self/fd/1";
}

} // namespace

std::string follow_links(const std::string& path) {
    fs::path p = path;
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(p, ec)) break;
        const fs::path to = fs::read_symlink(p, ec);
        if (ec) break;
        p = to.is_absolute() ? to : p.parent_path() / to;
    }
    return p.string();
}

std::optional<std::string> regular_file_identity(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        if (S_ISREG(st.st_mode)) return key_of(st);
        return std::nullopt;
    }
    if (errno != ENOENT) return std::nullopt;
    std::error_code ec;
    const fs::path resolved = fs::weakly_canonical(fs::absolute(follow_links(path), ec), ec);
    if (ec) return std::nullopt;
    return resolved.string();
}

std::optional<std::string> descriptor_identity(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return key_of(st);
}

std::optional<std::string> output_identity(const std::string& path) {
    if (names_standard_output(path)) return standard_output_key();
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        // A pipe or file that standard output is is standard output under another name; a
        // device such as /dev/null is not, even when standard output goes there too.
        if (!S_ISDIR(st.st_mode) && !S_ISCHR(st.st_mode) && key_of(st) == standard_output_key())
            return key_of(st);
        return std::nullopt;
    }
    return regular_file_identity(path);
}

} // namespace files
