// SPDX-License-Identifier: GPL-3.0-or-later
// The browser build's display lists: a state named with welloskop-export's options is
// prepared and drawn by the same core, and its --ops and --data texts written exactly as
// the exporter writes them, so that a diff compares the two builds of the core.
#include "core/drawing.h"
#include "core/program.h"
#include "core/settings.h"
#include "model/view_settings.h"
#include "views/csv_tables.h"
#include "views/picture.h"
#include "views/pixel.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// How far --near moves every real before it is rounded: a pixel that changes with it lies
// this close to a rounding boundary.
constexpr long double near_tie = 1e-9L;

struct Job : model::ViewSettings {
    views::ViewKind view = views::ViewKind::function;
    std::string ops, data, near, err; // files; empty: not written
};

const std::array<std::pair<std::string_view, bool>, 2> argument_words{{{"t", true}, {"X", false}}};
const std::array<std::pair<std::string_view, bool>, 2> yes_no{{{"yes", true}, {"no", false}}};

template <typename T, std::size_t N>
bool word(const std::array<std::pair<std::string_view, T>, N>& words, std::string_view v, T& out) {
    const std::optional<T> value = core::word_value(words, v);
    if (value) out = *value;
    return value.has_value();
}

bool whole(std::string_view v, int low, int high, int& out) {
    int n = 0;
    if (v.empty() || v.size() > 3) return false;
    for (char c : v) {
        if (c < '0' || c > '9') return false;
        n = 10 * n + (c - '0');
    }
    if (n < low || n > high) return false;
    out = n;
    return true;
}

using Setter = std::function<bool(Job&, std::string_view)>;

const std::vector<std::pair<std::string_view, Setter>> options{
    {"--function",
     [](Job& j, std::string_view v) { return whole(v, 1, model::function_count, j.function); }},
    {"--n", [](Job& j, std::string_view v) { return whole(v, 0, 30, j.n); }},
    {"--halvings", [](Job& j, std::string_view v) { return whole(v, 0, 999, j.halvings); }},
    {"--scheme", [](Job& j, std::string_view v) { return whole(v, 1, 3, j.scheme); }},
    {"--argument", [](Job& j, std::string_view v) { return word(argument_words, v, j.arg_t); }},
    {"--single", [](Job& j, std::string_view v) { return word(yes_no, v, j.single); }},
    {"--view", [](Job& j, std::string_view v) { return word(core::view_words, v, j.view); }},
    {"--form", [](Job& j, std::string_view v) { return word(core::form_words, v, j.form); }},
    {"--ops", [](Job& j, std::string_view v) { return (j.ops = v, true); }},
    {"--data", [](Job& j, std::string_view v) { return (j.data = v, true); }},
    {"--near", [](Job& j, std::string_view v) { return (j.near = v, true); }},
    {"--err", [](Job& j, std::string_view v) { return (j.err = v, true); }},
};

// Empty when every option is known and its value accepted; otherwise what is wrong.
std::string parse(const std::vector<std::string>& args, Job& job) {
    for (std::size_t k = 0; k < args.size(); k += 2) {
        const auto option = std::find_if(options.begin(), options.end(),
                                         [&](const auto& o) { return o.first == args[k]; });
        if (option == options.end()) return "unknown option " + args[k];
        if (k + 1 == args.size() || !option->second(job, args[k + 1]))
            return "bad value for " + args[k];
    }
    return {};
}

std::string ops_of(const core::Program& p, views::ViewKind view) {
    views::Picture picture;
    core::draw(p, view, picture);
    std::ostringstream out;
    picture.write_ops(out);
    return out.str();
}

// The display lists with every real moved down and up by near_tie before rounding.
std::string near_ops(const core::Program& p, views::ViewKind view) {
    std::string out;
    for (const auto& [name, shift] : {std::pair{"down", -near_tie}, std::pair{"up", near_tie}}) {
        views::rounding_probe_shift = shift;
        try {
            out += std::string(name) + '\n' + ops_of(p, view);
        } catch (const std::runtime_error& e) {
            out += std::string(name) + " failed: " + e.what() + '\n';
        }
    }
    views::rounding_probe_shift = 0;
    return out;
}

void write(const std::string& file, const std::string& content) {
    if (file.empty()) return;
    std::ofstream out(file, std::ios::binary);
    out << content;
}

// Writes the job's files; on the program's range or overflow error its message instead,
// and no picture or table, as the exporter does.
void run(const Job& job) {
    auto p = std::make_unique<core::Program>();
    std::string ops, data, near;
    try {
        p->state = model::view_state_of(job);
        core::prepare(*p);
        ops = ops_of(*p, job.view);
        data = views::data_csv(core::title_caption(*p), p->data);
        if (!job.near.empty()) near = near_ops(*p, job.view);
    } catch (const std::runtime_error& e) {
        write(job.err, std::string("welloskop-export: ") + e.what() + "\nexit 1\n");
        return;
    }
    write(job.ops, ops);
    write(job.data, data);
    write(job.near, near);
    write(job.err, "");
}

std::vector<std::string> words_of(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

} // namespace

// ops_dump OPTIONS: one state. ops_dump with no options: one state per line of standard
// input. OPTIONS are welloskop-export's --function --n --halvings --argument --single
// --scheme --view --form --ops --data, and --near FILE (the display lists with every real
// moved by ±1e-9 before rounding) and --err FILE (the error message and "exit 1", or
// nothing).
int main(int argc, char** argv) {
    std::vector<std::vector<std::string>> jobs;
    if (argc > 1)
        jobs.emplace_back(argv + 1, argv + argc);
    else
        for (std::string line; std::getline(std::cin, line);)
            if (!line.empty()) jobs.push_back(words_of(line));
    for (const std::vector<std::string>& args : jobs) {
        Job job;
        if (const std::string error = parse(args, job); !error.empty()) {
            std::cerr << "ops_dump: " << error << '\n';
            return 2;
        }
        run(job);
    }
    return 0;
}
