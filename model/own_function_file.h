// SPDX-License-Identifier: GPL-3.0-or-later
// The .wsk file of an own function, as text (UTF-8): a first line "WELLOSKOP-FE 2 <name>",
// then one line "t,y" per corner point with "." as decimal point, and a last line
// "END <count of points>", by which a file cut short is told from a whole one. Version 1
// files ("WELLOSKOP-FE 1 <name>", no last line) are still read. Blank lines are skipped, a
// line may end in "\r\n", and a byte-order mark at the start is ignored. A name may have
// own_file_name_max_chars characters, as earlier versions wrote them.
#pragma once

#include "model/own_function.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace model {

// Larger files are refused unread: 64 points need some 3 KiB.
inline constexpr std::size_t wsk_max_bytes = 64 * 1024;

// Why a file was refused: the line (counted from 1; 0 where the file as a whole is at fault)
// and the reason in German.
struct FileFault {
    int line = 0;
    std::string reason;
    friend bool operator==(const FileFault&, const FileFault&) = default;
};

// "Zeile 3: t liegt nicht zwischen 0 und 1"; the reason alone for line 0.
std::string fault_message(const FileFault& fault);

// The function in the text, or the first fault in the order of the lines.
std::variant<OwnFunction, FileFault> read_own_function_file(std::string_view text);

// The version the first line names: 1 (a file whose end cannot be checked) or 2; 0 for
// neither.
int own_function_file_version(std::string_view text);

// The text of the file, in version 2; every number in the shortest form that reads back to
// the same value.
// A name or points that the reader would refuse are a range error.
std::string write_own_function_file(const OwnFunction& f);

} // namespace model
