// SPDX-License-Identifier: GPL-3.0-or-later
// Reads at most one byte more than a .wsk file may hold, so that a huge file is refused
// without being read whole; only a regular file is opened, so nothing can hang the run.
#include "tools/own_function_input.h"

#include "files/input_file.h"
#include "model/english_texts.h"
#include "model/own_function_file.h"
#include "tools/input_refusal.h"
#include "tools/quoted_text.h"

#include <map>
#include <memory>

namespace tools {

std::variant<model::OwnFunction, std::string> read_own_input(const std::string& path,
                                                             model::Language l) {
    const std::string prefix = "--own: " + quoted(path) + ": ";
    const auto text = files::read_input_file(path, model::wsk_max_bytes + 1);
    if (const auto* failure = std::get_if<files::InputFailure>(&text))
        return prefix + input_refusal_text(*failure);
    auto result = model::read_own_function_file(std::get<std::string>(text));
    if (const auto* fault = std::get_if<model::FileFault>(&result))
        return prefix + model::in_language(l, model::fault_message(*fault));
    return std::get<model::OwnFunction>(std::move(result));
}

std::string read_own_inputs(std::vector<BatchJob>& jobs) {
    std::map<std::string, std::shared_ptr<const model::OwnFunction>> read;
    for (BatchJob& job : jobs) {
        const std::string& path = job.options.own_file;
        if (path.empty()) continue;
        auto& own = read[path];
        if (!own) {
            auto input = read_own_input(path, job.options.language);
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
