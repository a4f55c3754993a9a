// SPDX-License-Identifier: GPL-3.0-or-later
// The look-up of a German text in the table of English texts: whole texts first, then the
// rows with pieces ("{}"), whose pieces are numbers, function names or texts of their own.
#include "model/english_texts.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace model {

namespace {

constexpr std::string_view piece = "{}", verbatim = "{*}";

// Where the next piece of a pattern begins, and how long its mark is.
std::pair<std::size_t, std::size_t> next_mark(std::string_view pattern) {
    const std::size_t a = pattern.find(piece), b = pattern.find(verbatim);
    if (a == std::string_view::npos && b == std::string_view::npos) return {pattern.size(), 0};
    return a < b ? std::pair{a, piece.size()} : std::pair{b, verbatim.size()};
}

struct Table {
    std::map<std::string_view, std::string_view> whole;
    std::vector<TextPair> with_pieces;
};

const Table& table() {
    static const Table t = [] {
        Table made;
        for (const TextPair& row : english_text_rows()) {
            if (next_mark(row.german).second == 0)
                made.whole.emplace(row.german, row.english);
            else
                made.with_pieces.push_back(row);
        }
        return made;
    }();
    return t;
}

// A number with its signs and blanks ("-0.25", " 4.7", "+3"), or a function's name.
bool is_neutral(std::string_view text) {
    if (text.size() >= 2 && text[0] == 'F')
        return text == "FE" || std::all_of(text.begin() + 1, text.end(),
                                           [](char c) { return c >= '0' && c <= '9'; });
    bool digit = false;
    for (char c : text) {
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c != '.' && c != '-' && c != '+' && c != ' ')
            return false;
    }
    return digit;
}

std::optional<std::string> english_of_piece(std::string_view text) {
    if (is_neutral(text)) return std::string(text);
    return english_of(text);
}

// Matches the text against the German pattern, collecting the pieces' English texts.
bool matches(std::string_view pattern, std::string_view text, std::vector<std::string>& pieces) {
    const auto [at, mark] = next_mark(pattern);
    if (at > 0 || mark == 0) {
        if (!text.starts_with(pattern.substr(0, at))) return false;
        if (mark == 0) return text.size() == at;
        return matches(pattern.substr(at), text.substr(at), pieces);
    }
    const bool as_it_is = pattern.starts_with(verbatim);
    const auto english = [&](std::string_view part) -> std::optional<std::string> {
        if (as_it_is) return std::string(part);
        return english_of_piece(part);
    };
    const std::string_view rest = pattern.substr(mark);
    const std::string_view literal = rest.substr(0, next_mark(rest).first);
    if (literal.empty()) {
        // The piece runs to the end (a piece never directly follows another).
        if (!rest.empty() || text.empty()) return false;
        std::optional<std::string> e = english(text);
        if (!e) return false;
        pieces.push_back(std::move(*e));
        return true;
    }
    for (std::size_t end = text.find(literal, 1); end != std::string_view::npos;
         end = text.find(literal, end + 1)) {
        std::optional<std::string> e = english(text.substr(0, end));
        if (!e) continue;
        pieces.push_back(std::move(*e));
        if (matches(rest, text.substr(end), pieces)) return true;
        pieces.pop_back();
    }
    return false;
}

std::string filled(std::string_view english, const std::vector<std::string>& pieces) {
    std::string out;
    std::size_t k = 0;
    for (std::size_t at = english.find(piece); at != std::string_view::npos;
         at = english.find(piece)) {
        out.append(english.substr(0, at)).append(pieces.at(k++));
        english.remove_prefix(at + piece.size());
    }
    return out.append(english);
}

} // namespace

std::optional<std::string> english_of(std::string_view german) {
    const Table& t = table();
    if (const auto it = t.whole.find(german); it != t.whole.end()) return std::string(it->second);
    std::vector<std::string> pieces;
    for (const TextPair& row : t.with_pieces) {
        pieces.clear();
        if (matches(row.german, german, pieces)) return filled(row.english, pieces);
    }
    if (is_neutral(german)) return std::string(german);
    return std::nullopt;
}

std::string in_language(Language l, std::string_view german) {
    if (l == Language::german) return std::string(german);
    return english_of(german).value_or(std::string(german));
}

} // namespace model
