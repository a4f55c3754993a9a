// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and checking a batch file line by line, before anything is drawn.
#include "tools/batch_file.h"

#include "files/file_identity.h"
#include "tools/quoted_text.h"

#include <ios>
#include <map>
#include <optional>
#include <streambuf>
#include <string_view>

namespace tools {

namespace {

// The words of one line, or nothing when a quote is left open.
std::optional<std::vector<std::string>> words_of(const std::string& line) {
    std::vector<std::string> words;
    std::size_t k = 0;
    while (true) {
        while (k < line.size() && (line[k] == ' ' || line[k] == '\t')) ++k;
        if (k == line.size()) return words;
        std::string word;
        while (k < line.size() && line[k] != ' ' && line[k] != '\t') {
            const char c = line[k++];
            if (c != '"' && c != '\'') {
                word += c;
                continue;
            }
            const std::size_t end = line.find(c, k);
            if (end == std::string::npos) return std::nullopt;
            word += line.substr(k, end - k);
            k = end + 1;
        }
        words.push_back(std::move(word));
    }
}

// Empty when the options make a run of a batch; otherwise the problem.
std::string batch_problem(const ExportOptions& o) {
    if (o.help) return "--help is not a run of a batch";
    if (o.list) return "--list is not a run of a batch";
    if (o.version) return "--version is not a run of a batch";
    if (!o.batch.empty()) return "--batch may not be nested";
    if (o.outputs.empty())
        return "no output (--png, --svg, --pdf, --ops, --data, --samples, --wav)";
    return {};
}

enum class LineRead { line, end, too_long, failed };

constexpr std::string_view byte_order_mark = "\xef\xbb\xbf";

// The next line without its line feed, read byte by byte so that a line longer than
// max_batch_line is refused after that many bytes, not held whole.
LineRead next_line(std::istream& in, std::string& text) {
    text.clear();
    std::streambuf* bytes = in.rdbuf();
    try {
        for (bool any = false;; any = true) {
            const auto c = bytes->sbumpc();
            if (c == std::streambuf::traits_type::eof())
                return any ? LineRead::line : LineRead::end;
            if (c == '\n') return LineRead::line;
            if (text.size() == max_batch_line) return LineRead::too_long;
            text += static_cast<char>(c);
        }
    } catch (const std::ios_base::failure&) { // a stream that reports read errors so
        return LineRead::failed;
    }
}

} // namespace

BatchParse parse_batch(std::istream& in) {
    BatchParse result;
    // The file an output writes -> its line. A device or FIFO takes several outputs, as on
    // the command line; standard output, under any of its names, only one.
    std::map<std::string, int> written_by;
    std::string text;
    LineRead read = LineRead::line;
    for (int number = 1; (read = next_line(in, text)) != LineRead::end; ++number) {
        const auto bad = [&](const std::string& problem) {
            result.jobs.clear();
            result.error = "line " + std::to_string(number) + ": " + problem;
            return result;
        };
        if (read == LineRead::too_long)
            return bad("longer than " + std::to_string(max_batch_line) + " bytes");
        if (read == LineRead::failed) {
            result.jobs.clear();
            result.error = "cannot read the file";
            return result;
        }
        if (number == 1 && text.starts_with(byte_order_mark)) text.erase(0, byte_order_mark.size());
        if (text.find('\0') != std::string::npos) return bad("holds a NUL byte");
        if (!text.empty() && text.back() == '\r') text.pop_back();
        const std::size_t first = text.find_first_not_of(" \t");
        if (first == std::string::npos || text[first] == '#') continue;
        const auto words = words_of(text);
        if (!words) return bad("a quote is not closed");
        const ParseResult parsed = parse_export_options(*words);
        if (!parsed.options) return bad(parsed.error);
        if (const std::string problem = batch_problem(*parsed.options); !problem.empty())
            return bad(problem);
        for (const OutputRequest& r : parsed.options->outputs) {
            const auto identity = files::output_identity(r.file);
            if (!identity) continue;
            const auto [at, added] = written_by.emplace(*identity, number);
            if (!added)
                return bad(
                    std::string(option_name(r.kind)) + ": " +
                    (r.file == "-" ? std::string("standard output") : tools::quoted(r.file)) +
                    " is written by line " + std::to_string(at->second) + " too");
        }
        result.jobs.push_back({number, *parsed.options});
    }
    if (result.jobs.empty()) result.error = "holds no run";
    return result;
}

} // namespace tools
