// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers are read and written as std::from_chars and std::to_chars do, never consulting
// the locale. The points are read first and checked together by check_points, whose first
// fault is then mapped back to its line; a line that is not two numbers ends the reading,
// but a fault of the points before it is reported first, since it comes first in the file.
#include "model/own_function_file.h"

#include "model/number_format.h"
#include "model/run_time_errors.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

namespace model {

namespace {

// Reads and writes the text form of an own function. The reader drops a byte-order mark, splits
// the text into lines, takes the name from the first line, then parses each filled line as "t,y"
// through number and point. It records each point's line so that a fault from check_points can be
// shown on that line. Version 2 also needs a last filled line "END n" whose n matches the point
// count. The writer always produces version 2, with numbers in the shortest form that reads back
// to the same value.
constexpr std::string_view header_v1 = "WELLOSKOP-FE 1", header_v2 = "WELLOSKOP-FE 2";
constexpr std::string_view end_word = "END";
constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

// Only blanks and tabs are trimmed; lines_of has already removed a final "\r".
std::string_view trimmed(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

std::optional<long double> number(std::string_view s) {
    s = trimmed(s);
    long double v = 0;
    const auto [end, error] = model::read_chars(s.data(), s.data() + s.size(), v);
    // The whole trimmed field must be used up, so "0.5x" fails. For "0.5,1,2" the y field "1,2"
    // stops reading at the comma and also fails.
    if (s.empty() || error != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

std::optional<PeriodCorner> point(std::string_view line) {
    const std::size_t comma = line.find(',');
    // The line is split at its first comma; any further comma stays in y's field.
    if (comma == std::string_view::npos) return std::nullopt;
    const auto t = number(line.substr(0, comma)), y = number(line.substr(comma + 1));
    if (!t || !y) return std::nullopt;
    return PeriodCorner{*t, *y};
}

// The lines of the text, each without its "\n" or "\r\n".
std::vector<std::string_view> lines_of(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // "A\n\nB\n" gives "A", "", "B": a final "\n" adds no empty line.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// "END", then the count after a blank.
bool is_end_line(std::string_view line) {
    line = trimmed(line);
    // "END" must stand alone or be followed by a blank. "END 3" is an end line; "END3" and "ENDE
    // 3" are not, because trimming leaves their rest unchanged.
    return line.starts_with(end_word) &&
           (line.size() == end_word.size() ||
            trimmed(line.substr(end_word.size())) != line.substr(end_word.size()));
}

std::string shortest(long double v) {
    char buffer[64];
    const auto result = model::shortest_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

} // namespace

std::string fault_message(const FileFault& fault) {
    if (fault.line == 0) return fault.reason;
    return "Zeile " + std::to_string(fault.line) + ": " + fault.reason;
}

int own_function_file_version(std::string_view text) {
    if (text.starts_with(byte_order_mark)) text.remove_prefix(byte_order_mark.size());
    for (const std::string_view header : {header_v1, header_v2}) {
        // Clipping to text.size() keeps substr within a short text. The header must end at a
        // blank, a line end or the text's end, so "WELLOSKOP-FE 10" is version 0.
        const std::string_view rest = text.substr(std::min(text.size(), header.size()));
        if (text.starts_with(header) &&
            (rest.empty() || rest.front() == ' ' || rest.front() == '\n' || rest.front() == '\r'))
            return header == header_v1 ? 1 : 2;
    }
    return 0;
}

std::variant<OwnFunction, FileFault> read_own_function_file(std::string_view text) {
    if (text.size() > wsk_max_bytes)
        return FileFault{0, "Die Datei ist zu groß (höchstens 65536 Bytes)"};
    // The version check skips the mark itself, so the mark is removed again here for the line
    // split.
    const int version = own_function_file_version(text);
    if (text.starts_with(byte_order_mark)) text.remove_prefix(byte_order_mark.size());
    const std::vector<std::string_view> lines = lines_of(text);
    // A nonzero version means the text is not empty, so lines[0] exists below.
    if (version == 0) return FileFault{1, "die erste Zeile ist nicht \"WELLOSKOP-FE 2 <Name>\""};

    OwnFunction f;
    const std::size_t header_size = header_v2.size();
    // Both headers have the same length, so one size serves both versions; the name starts after
    // the blank that follows the header.
    if (lines[0].size() > header_size) f.name = lines[0].substr(header_size + 1);
    if (const NameFault fault = own_name_fault(f.name, own_file_name_max_chars);
        fault != NameFault::none)
        return FileFault{1, name_fault_text(fault, own_file_name_max_chars)};

    std::vector<int> line_of_point;
    const auto fault_at = [&](const PointCheck& check) {
        // For too_few the index equals the point count, which has no line of its own, so the fault
        // goes to the last line.
        const int line = check.index < static_cast<int>(line_of_point.size())
                             ? line_of_point[check.index]
                             : static_cast<int>(lines.size());
        return FileFault{line, std::string(point_fault_text(check.fault))};
    };
    // A fault of the points read so far comes before whatever ends the reading.
    const auto fault_before = [&]() -> std::optional<FileFault> {
        const PointCheck before = check_points(f.points);
        // too_few is left out here because later lines may still add points.
        if (before.fault != PointFault::none && before.fault != PointFault::too_few)
            return fault_at(before);
        return std::nullopt;
    };
    const auto last_filled = [&] {
        std::size_t last = 0;
        // Starts at 1 so the header never counts; 0 means no filled line follows it.
        for (std::size_t i = 1; i < lines.size(); ++i)
            if (!trimmed(lines[i]).empty()) last = i;
        return last;
    }();
    const FileFault cut_short{static_cast<int>(lines.size()),
                              "die Datei ist unvollständig: die letzte Zeile \"END <Anzahl der "
                              "Punkte>\" fehlt"};
    std::size_t i = 1;
    // Reading stops after a 65th point, one over own_max_points, so check_points reports too_many
    // at that point's line.
    for (; i < lines.size() && f.points.size() <= own_max_points; ++i) {
        if (trimmed(lines[i]).empty()) continue;
        if (version == 2 && is_end_line(lines[i])) break;
        const std::optional<PeriodCorner> p = point(lines[i]);
        if (!p) {
            if (auto fault = fault_before()) return *fault;
            // In version 2 a broken last line is where the file was cut.
            if (version == 2 && i == last_filled) return cut_short;
            return FileFault{static_cast<int>(i + 1), "keine zwei Zahlen \"t,y\""};
        }
        f.points.push_back(*p);
        line_of_point.push_back(static_cast<int>(i + 1));
    }
    // Skipped after too many points, so too_many comes before any END fault.
    if (version == 2 && f.points.size() <= own_max_points) {
        if (auto fault = fault_before()) return *fault;
        // The lines ran out without an END line.
        if (i >= lines.size()) return cut_short;
        const std::optional<long double> count = number(trimmed(lines[i]).substr(end_word.size()));
        // An END with an unreadable count on the last filled line counts as a cut file. Any filled
        // line after END is a fault on END's line.
        if (!count || i != last_filled)
            return i == last_filled ? cut_short
                                    : FileFault{static_cast<int>(i + 1),
                                                "nach der Zeile \"END <Anzahl der Punkte>\" "
                                                "folgt noch etwas"};
        // The comparison is numeric, so "END 3.0" matches three points; "END 2.5" is reported as
        // 2.5.
        if (*count != static_cast<long double>(f.points.size()))
            return FileFault{static_cast<int>(i + 1), "END nennt " + shortest(*count) +
                                                          " Punkte, die Datei hat " +
                                                          std::to_string(f.points.size())};
    }
    // This full check reports too_few and, in version 1, every fault of the points.
    if (const PointCheck check = check_points(f.points); check.fault != PointFault::none)
        return fault_at(check);
    return f;
}

std::string write_own_function_file(const OwnFunction& f) {
    if (!valid_own_name(f.name, own_file_name_max_chars) ||
        check_points(f.points).fault != PointFault::none)
        throw RangeError();
    // One blank separates header and name, as the reader expects at header_size + 1.
    std::string text = std::string(header_v2) + " " + f.name + "\n";
    for (const PeriodCorner& p : f.points) text += shortest(p.t) + "," + shortest(p.y) + "\n";
    return text + std::string(end_word) + " " + std::to_string(f.points.size()) + "\n";
}

} // namespace model
