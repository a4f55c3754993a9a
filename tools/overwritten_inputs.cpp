// SPDX-License-Identifier: GPL-3.0-or-later
// The inputs of a run against its outputs, line by line, before anything is read or drawn.
#include "tools/overwritten_inputs.h"

#include "files/file_identity.h"
#include "tools/quoted_text.h"

#include <map>

namespace tools {

namespace {

struct Input {
    std::string option; // "--own", "--batch"
    std::string path;
    int line; // the first job that reads it; 0: the command line or the batch file itself
};

std::string input_name(const Input& in) {
    return in.option == "--batch" && in.path == "-" ? "standard input" : quoted(in.path);
}

std::string output_name(const std::string& path) {
    return path == "-" ? "standard output" : quoted(path);
}

std::string line_prefix(int line) {
    return line ? "line " + std::to_string(line) + ": " : std::string();
}

} // namespace

std::string overwritten_input(const std::vector<BatchJob>& jobs,
                              const std::optional<BatchSource>& batch) {
    std::map<std::string, Input> inputs; // an input's identity -> who reads it first
    if (batch && batch->identity)
        inputs.emplace(*batch->identity, Input{"--batch", batch->name, 0});
    std::map<std::string, int> written_by; // an output's identity -> the first line writing it
    for (const BatchJob& job : jobs) {
        const std::string& own = job.options.own_file;
        if (const auto identity = own.empty() ? std::nullopt : files::regular_file_identity(own)) {
            if (const auto w = written_by.find(*identity); w != written_by.end())
                return line_prefix(job.line) + "--own: " + quoted(own) + " is written by line " +
                       std::to_string(w->second);
            inputs.emplace(*identity, Input{"--own", own, job.line});
        }
        for (const OutputRequest& r : job.options.outputs) {
            const auto identity = files::output_identity(r.file);
            if (!identity) continue;
            if (const auto read = inputs.find(*identity); read != inputs.end()) {
                const Input& in = read->second;
                return line_prefix(job.line) + option_name(r.kind) + ": " + output_name(r.file) +
                       " is the same file as " + in.option + "'s " + input_name(in) +
                       (in.line && in.line != job.line ? " of line " + std::to_string(in.line)
                                                       : std::string());
            }
            written_by.emplace(*identity, job.line);
        }
    }
    return {};
}

} // namespace tools
