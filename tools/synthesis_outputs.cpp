// SPDX-License-Identifier: GPL-3.0-or-later
// The synthesis view's wave and outputs in the exporter.
#include "tools/synthesis_outputs.h"

#include "core/wave_building.h"
#include "model/english_texts.h"
#include "model/number_format.h"
#include "model/synthesis_sound.h"
#include "model/wave_format.h"
#include "views/csv_tables.h"

namespace tools {

// The puzzle is started before the set is chosen, so the branch on w.puzzle below can see the
// puzzle it makes.
void build_wave(const ExportOptions& o, core::Program& p) {
    const SynthesisOptions& y = o.synthesis;
    model::WaveBuilder& w = p.wave;
    if (y.puzzle_level) core::start_wave_puzzle(p, *y.puzzle_level, y.puzzle_seed);
    // Priority is --harmonics, then --from (up to p.state.summind), then the puzzle's target; with
    // none of them, w.set keeps whatever it already held.
    if (y.harmonics)
        w.set = *y.harmonics;
    else if (y.from)
        w.set = core::wave_from(p, y.from->fktnr, p.state.summind);
    else if (w.puzzle)
        w.set = w.puzzle->target;
    core::prepare_wave(p);
    // --target is assigned only after prepare_wave, so it overwrites any target the wave had at
    // that point.
    if (y.target) w.target = core::target_of(p, y.target->fktnr);
}

// Only data, samples and wav_partial get their own content here; every other kind yields nullopt.
std::optional<std::string> synthesis_content(Output kind, const core::Program& p) {
    const model::WaveBuilder& w = p.wave;
    switch (kind) {
    case Output::data: {
        const std::string title = model::in_language(
            p.state.language,
            "WELLE AUFBAUEN:  SUMME DER HARMONISCHEN  n = 0 ... " + std::to_string(w.set.top));
        std::string csv = views::data_csv(title, w.sum);
        // The rms_difference line is added only when model::difference yields a value; otherwise
        // the CSV ends with the sum's table.
        if (const std::optional<long double> d = model::difference(w))
            csv += "rms_difference," + model::exact(*d) + "\n";
        return csv;
    }
    case Output::samples:
        return views::samples_csv(w.set.top, w.sum);
    case Output::wav_partial: {
        // The sound is made from the set alone, at the partial sound rate, and its bytes are
        // copied unchanged into the returned string.
        const std::vector<unsigned char> wav =
            model::wave_file(model::synthesis_sound_samples(w.set), model::partial_sound_rate);
        return std::string(wav.begin(), wav.end());
    }
    default:
        return std::nullopt;
    }
}

} // namespace tools
