// SPDX-License-Identifier: GPL-3.0-or-later
// The exporter's words for the reasons an output cannot be written.
#include "tools/output_writer.h"

#include "tools/quoted_text.h"

#include <cerrno>
#include <cstring>

namespace tools {

namespace {

// Three error numbers get the exporter's own words; every other one falls back to strerror's text.
std::string reason_of(int error) {
    switch (error) {
    case EISDIR:
        return "it is a directory";
    case ENXIO:
        return "no process reads it";
    case EFBIG:
        return "file too large";
    default:
        return std::strerror(error);
    }
}

} // namespace

// A same_as failure names the earlier output that resolves to the same file as this one; any other
// failure gets the planted-link reason or the error number's. names_ is indexed by the output's
// number, so a name must be pushed for every output set_ knows.
std::string OutputWriter::line_of(const files::OutputFailure& failure) const {
    const Name& at = names_[failure.output];
    if (failure.same_as) {
        const Name& first = names_[*failure.same_as];
        return at.option + ": " + quoted(at.path) + " is the same file as " + first.option + "'s " +
               quoted(first.path);
    }
    const std::string reason =
        failure.planted_link
            ? "a link on the way belongs to another user in a shared folder; not followed"
            : reason_of(failure.error);
    if (at.path == "-") return at.option + ": cannot write standard output: " + reason;
    return at.option + ": cannot write " + quoted(at.path) + ": " + reason;
}

// The name goes in before set_.add, so line_of finds it even when this very output is refused.
std::string OutputWriter::add(const std::string& option, const std::string& path) {
    names_.push_back({option, path});
    const auto failure = set_.add(path);
    return failure ? line_of(*failure) : std::string();
}

// k is the number of an output already added: 0 for the first add, and so on.
std::string OutputWriter::write(std::size_t k, std::string_view content) {
    const auto failure = set_.write(k, content);
    return failure ? line_of(*failure) : std::string();
}

std::string OutputWriter::commit() {
    const auto failure = set_.commit();
    return failure ? line_of(*failure) : std::string();
}

// Every path is added and checked before any content is written, and the first error line returned
// stops the run.
std::string write_all_or_nothing(const std::vector<PendingFile>& files) {
    OutputWriter writer;
    for (const PendingFile& f : files)
        if (std::string error = writer.add(f.option, f.path); !error.empty()) return error;
    for (std::size_t k = 0; k < files.size(); ++k)
        if (std::string error = writer.write(k, files[k].content); !error.empty()) return error;
    return writer.commit();
}

} // namespace tools
