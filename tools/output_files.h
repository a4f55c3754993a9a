// SPDX-License-Identifier: GPL-3.0-or-later
// Writes several outputs all or nothing. A regular file (new, or existing, also behind a
// symbolic link) goes to a temporary file beside it first, and only when every one was
// written are they put in place; the old ones come back if one of those steps fails.
// Standard output and other existing non-regular files (devices, FIFOs) are written in
// place, never replaced, after every file is in place.
#pragma once

#include <string>
#include <vector>

namespace tools {

struct PendingFile {
    std::string option; // for the error line, e.g. "--png"
    std::string path;   // "-" is standard output
    std::string content;
};

// Empty on success; otherwise one line naming the option and the reason. Whatever is refused
// before writing (a directory, a file without write permission, two outputs naming one
// file, a folder that does not exist) leaves every file as it was.
std::string write_all_or_nothing(const std::vector<PendingFile>& files);

} // namespace tools
