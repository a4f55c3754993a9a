// SPDX-License-Identifier: GPL-3.0-or-later
// The Bode and switch-on tables.
#include "views/bode_view_csv.h"

#include "model/bode.h"
#include "model/number_format.h"

namespace views {

namespace {

// Quotes the title for CSV by doubling each embedded double quote and wrapping the result in
// quotes, so a title of He said "hi" becomes "He said ""hi""". The system line and the given
// header follow, each ending in a newline.
std::string head(const std::string& title, const std::string& system, const model::LinearSystem& s,
                 const char* header) {
    std::string quoted = "\"";
    for (char c : title) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return "title," + quoted + "\"\n" + system_line(system, s) + '\n' + header + '\n';
}

} // namespace

// The system text is written unquoted. For a first-order system the q field stays empty rather
// than being dropped, so every system line has the same number of fields.
std::string system_line(const std::string& system, const model::LinearSystem& s) {
    return "system," + system + ",fc," + model::exact(s.fc) + ",q," +
           (model::texts_of(s.kind).second_order ? model::exact(s.q) : "");
}

std::string bode_csv(const std::string& title, const std::string& system,
                     const model::LinearSystem& s) {
    std::string out = head(title, system, s, "f_f1,f_hz,H_dB,H_deg");
    // Each row turns the curve point's frequency into Hz by multiplying f/f1 by sound_f1_hz, so
    // every row holds both frequency columns.
    for (const model::BodePoint& p : model::bode_curve(s))
        out += model::exact(p.f) + ',' + model::exact(p.f * model::sound_f1_hz) + ',' +
               model::exact(p.gain_db) + ',' + model::exact(p.phase) + '\n';
    return out;
}

std::string transient_csv(const std::string& title, const std::string& system,
                          const model::LinearSystem& s, const model::SwitchOnSamples& samples) {
    std::string out = head(title, system, s, "t_T,input,output");
    // The row count follows the output samples, and input is read at the same index, so input must
    // hold at least as many samples. t/T is i divided by switch_on_samples_per_period; for
    // example, i = 3 · switch_on_samples_per_period gives 3.
    for (std::size_t i = 0; i < samples.output.size(); ++i)
        out += model::exact(static_cast<long double>(i) / model::switch_on_samples_per_period) +
               ',' + model::exact(samples.input[i]) + ',' + model::exact(samples.output[i]) + '\n';
    return out;
}

} // namespace views
