// SPDX-License-Identifier: GPL-3.0-or-later
// Which file a name leads to, so that two names of one file (through links, "..", hard
// links, or standard output under another name) are known as one.
#pragma once

#include <optional>
#include <string>

namespace files {

// The regular file behind path, as a key to compare: its device and inode when it exists
// (links followed); the absolute path with links and ".." resolved when it does not exist
// yet. Nothing for a folder, device, FIFO or socket, or a name the system cannot look at:
// none of them is a file that is read whole or replaced.
std::optional<std::string> regular_file_identity(const std::string& path);

// The name a chain of symbolic links ends at; a link that leads nowhere names the file it
// would make.
std::string follow_links(const std::string& path);

// Device and inode of the regular file open as fd; nothing for anything else.
std::optional<std::string> descriptor_identity(int fd);

// The file an output named path writes, by the rule of OutputSet: "-" and the names a
// process has for its standard output (also a pipe or file that standard output is) are
// standard output, one key whatever it is; otherwise as regular_file_identity. Nothing for
// a device, FIFO or socket that is not standard output: written in place, it may take
// several outputs.
std::optional<std::string> output_identity(const std::string& path);

} // namespace files
