// Writes several output files all or nothing: each goes to a temporary file beside its
// target first, and only when every one was written are they renamed into place.
#pragma once

#include <string>
#include <vector>

namespace tools {

struct PendingFile {
    std::string option; // for the error line, e.g. "--png"
    std::string path;   // "-" is standard output
    std::string content;
};

// Empty on success; otherwise one line naming the option and the reason, and no file was
// created or changed. Standard output is written last, after every file is in place.
std::string write_all_or_nothing(const std::vector<PendingFile>& files);

} // namespace tools
