// SPDX-License-Identifier: GPL-3.0-or-later
// Reads at most one byte more than a .wsk file may hold, so that a huge file or an endless
// device is refused without being read whole.
#include "tools/own_function_input.h"

#include "model/own_function_file.h"
#include "tools/quoted_text.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <sys/stat.h>

namespace tools {

std::variant<model::OwnFunction, std::string> read_own_input(const std::string& path) {
    const std::string prefix = "--own: " + quoted(path) + ": ";
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return prefix + "is a folder";
    std::ifstream file(path, std::ios::binary);
    if (!file) return prefix + std::strerror(errno);
    std::string text(model::wsk_max_bytes + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (file.bad()) return prefix + "cannot be read";
    text.resize(static_cast<std::size_t>(file.gcount()));
    auto result = model::read_own_function_file(text);
    if (const auto* fault = std::get_if<model::FileFault>(&result))
        return prefix + model::fault_message(*fault);
    return std::get<model::OwnFunction>(std::move(result));
}

std::string read_own_inputs(std::vector<BatchJob>& jobs) {
    std::map<std::string, std::shared_ptr<const model::OwnFunction>> read;
    for (BatchJob& job : jobs) {
        const std::string& path = job.options.own_file;
        if (path.empty()) continue;
        auto& own = read[path];
        if (!own) {
            auto input = read_own_input(path);
            if (const auto* error = std::get_if<std::string>(&input))
                return (job.line ? "line " + std::to_string(job.line) + ": " : "") + *error;
            own = std::make_shared<const model::OwnFunction>(
                std::get<model::OwnFunction>(std::move(input)));
        }
        job.options.own = own;
    }
    return {};
}

} // namespace tools
