// SPDX-License-Identifier: GPL-3.0-or-later
// The exporter's outputs written all or nothing (files/output_files.h), each failure told
// in one line that names the option and the file.
#pragma once

#include "files/output_files.h"

#include <string>
#include <string_view>
#include <vector>

namespace tools {

// One output of a run with its bytes.
struct PendingFile {
    std::string option; // for the error line, e.g. "--png"
    std::string path;   // "-" is standard output
    std::string content;
};

// Every method returns an empty string on success, otherwise the line (without the
// program's name): "--png: cannot write 'a.png': it is a directory".
class OutputWriter {
  public:
    // The next output, checked and made ready.
    std::string add(const std::string& option, const std::string& path);
    // The content of output k (counted from 0 as added).
    std::string write(std::size_t k, std::string_view content);
    // Every output in place, or none.
    std::string commit();

  private:
    struct Name {
        std::string option, path;
    };
    files::OutputSet set_;
    std::vector<Name> names_;

    std::string line_of(const files::OutputFailure& failure) const;
};

// All of files written, or none: the run's outputs one after another.
std::string write_all_or_nothing(const std::vector<PendingFile>& files);

} // namespace tools
