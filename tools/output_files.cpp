// Temporary files in the target's directory, so that the final rename stays on one file
// system and replaces the target in one step.
#include "tools/output_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>

namespace tools {

namespace {

struct Temporary {
    std::string temp_path, final_path;
};

void remove_all(const std::vector<Temporary>& temps) {
    for (const Temporary& t : temps) ::unlink(t.temp_path.c_str());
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

std::string failure(const PendingFile& f, const std::string& reason) {
    return f.option + ": cannot write '" + f.path + "': " + reason;
}

} // namespace

std::string write_all_or_nothing(const std::vector<PendingFile>& files) {
    namespace fs = std::filesystem;
    std::vector<Temporary> temps;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    for (const PendingFile& f : files) {
        if (f.path == "-") continue;
        std::error_code ec;
        if (fs::is_directory(f.path, ec)) {
            remove_all(temps);
            return failure(f, "it is a directory");
        }
        const fs::path target(f.path);
        const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
        std::string hidden = target.filename().string();
        hidden.insert(hidden.begin(), '.');
        std::string pattern = (dir / (hidden + ".XXXXXX")).string();
        const int fd = ::mkstemp(pattern.data());
        if (fd < 0) {
            const std::string reason = std::strerror(errno);
            remove_all(temps);
            return failure(f, reason);
        }
        temps.push_back({pattern, f.path});
        const bool ok = write_fully(fd, f.content) && ::fchmod(fd, 0666 & ~mask) == 0;
        const std::string reason = std::strerror(errno);
        if (::close(fd) != 0 || !ok) {
            remove_all(temps);
            return failure(f, reason);
        }
    }
    for (std::size_t k = 0; k < temps.size(); ++k) {
        if (std::rename(temps[k].temp_path.c_str(), temps[k].final_path.c_str()) != 0) {
            const std::string reason = std::strerror(errno);
            remove_all({temps.begin() + static_cast<long>(k), temps.end()});
            return "cannot write '" + temps[k].final_path + "': " + reason;
        }
    }
    for (const PendingFile& f : files)
        if (f.path == "-") std::cout.write(f.content.data(), static_cast<long>(f.content.size()));
    std::cout.flush();
    return {};
}

} // namespace tools
