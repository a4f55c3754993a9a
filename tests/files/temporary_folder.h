// SPDX-License-Identifier: GPL-3.0-or-later
// A folder of its own for each case, removed with everything in it.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdlib.h>
#include <string>
#include <sys/stat.h>
#include <vector>

// Each Folder makes its own new directory under the system's temporary directory and removes it,
// with everything in it, when destroyed.
struct Folder {
    std::filesystem::path path;
    Folder() {
        std::string name =
            (std::filesystem::temp_directory_path() / "welloskop-files.XXXXXX").string();
        // mkdtemp rewrites the six X's inside the string's own buffer, which is why name is a
        // mutable string passed by data().
        path = ::mkdtemp(name.data());
    }
    ~Folder() { std::filesystem::remove_all(path); }
    std::string at(const char* name) const { return (path / name).string(); }
    // The mode is set after the content is written, so a read-only mode such as 0444 cannot block
    // the write itself.
    void write(const char* name, const std::string& content, mode_t mode = 0644) const {
        std::ofstream(at(name)) << content;
        ::chmod(at(name).c_str(), mode);
    }
    std::string read(const char* name) const {
        std::ifstream in(at(name));
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(path))
            names.push_back(e.path().filename());
        // Sorting makes comparisons against a listed vector independent of directory order.
        std::sort(names.begin(), names.end());
        return names;
    }
};
