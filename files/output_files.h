// SPDX-License-Identifier: GPL-3.0-or-later
// Writes several outputs all or nothing. A regular file (new, or existing, also behind a
// symbolic link) goes to a temporary file beside it first, and only when every one was
// written are they put in place; the old ones come back if one of those steps fails.
// Standard output and other existing non-regular files (devices, FIFOs) are written in
// place, never replaced, just before the files are put in place.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace files {

struct OutputTarget; // one output's state, kept in output_files.cpp
struct OutputSpool;

// Why an output cannot be written: the system's error number, so that each front end can
// say it in its own words. EISDIR: a directory; EACCES: no permission, or a file nobody may
// write (refused even for root); ENXIO: a FIFO nobody reads (or a socket); ENOENT: the
// folder is missing; ENOSPC, EROFS, EPIPE, ...: the write itself failed.
struct OutputFailure {
    std::size_t output = 0;             // the output at fault, counted from 0 as added
    int error = 0;                      // 0 when same_as is set
    std::optional<std::size_t> same_as; // the earlier output that names the same file
    bool planted_link = false; // EACCES for a link on the way that another user planted in a
                               // sticky, world-writable folder (such as /tmp): not followed
};

// The outputs of one run. Whatever is not committed is undone when the set ends: the
// temporary files are removed and every old file stays as it was.
class OutputSet {
  public:
    OutputSet();
    OutputSet(const OutputSet&) = delete;
    OutputSet& operator=(const OutputSet&) = delete;
    ~OutputSet();

    // Checks where path leads and makes it ready, as the next output: "-" is standard
    // output; an existing device or FIFO is opened to be written in place (a FIFO that no
    // process opens for reading within a second is refused); a regular file, new or
    // existing, links followed, gets an empty temporary file beside it. A file already
    // named by an earlier output (also through a link, or standard output under another
    // name such as /dev/stdout) is refused, and so is a path through a link that another
    // user planted in a sticky folder everyone may write (the kernel's protected_symlinks
    // rule). A replaced file gets the old one's permission bits, never its set-user-ID,
    // set-group-ID or sticky bit.
    std::optional<OutputFailure> add(const std::string& path);

    // The content of output k: a regular file's goes into its temporary file at once; a
    // stream's is kept aside (on disk where it can) until commit.
    std::optional<OutputFailure> write(std::size_t k, std::string_view content);

    // Writes the streams in order, then puts the regular files in place with the signals
    // that end a process held back. On a failure every regular file is as it was;
    // a stream keeps what it received.
    std::optional<OutputFailure> commit();

  private:
    std::vector<std::unique_ptr<OutputTarget>> targets_;
    std::unique_ptr<OutputSpool> spool_; // the streams' contents until commit
    bool committed_ = false;

    std::optional<OutputFailure> put_in_place();
    void roll_back();
};

// One output written all or nothing: what a window's "save" needs.
std::optional<OutputFailure> write_file(const std::string& path, std::string_view content);

} // namespace files
