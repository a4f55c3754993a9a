// SPDX-License-Identifier: GPL-3.0-or-later
// --db, checked against the view and the form.
#include "tools/decibel_option.h"

#include "tools/export_options.h"
#include "views/spektrum_view.h"

namespace tools {

// Only the exact words yes and no pass; anything else leaves o untouched. decibel_given marks even
// a named --db no, for decibel_refusal.
bool apply_decibel(ExportOptions& o, std::string_view value) {
    if (value != "yes" && value != "no") return false;
    o.decibel = value == "yes";
    o.decibel_given = true;
    return true;
}

// Runs once all options are read, since --view and --form may follow --db; a named --db no is
// refused as well.
std::string decibel_refusal(const ExportOptions& o) {
    if (!o.decibel_given) return {};
    if (o.view != views::ViewKind::spectrum || !views::has_decibel_form(o.form))
        return "--db: only --view spectrum with --form amp-phase or mag-phase has a dB scale";
    return {};
}

} // namespace tools
