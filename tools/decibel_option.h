// SPDX-License-Identifier: GPL-3.0-or-later
// --db yes|no: the line spectrum's magnitude chart in dB, for the forms that have one.
#pragma once

#include <string>
#include <string_view>

namespace tools {

struct ExportOptions;

// Takes yes or no; false for anything else.
bool apply_decibel(ExportOptions& o, std::string_view value);

// The line that refuses --db where the view or the form has no dB scale; empty where it may
// stand.
std::string decibel_refusal(const ExportOptions& o);

} // namespace tools
