// SPDX-License-Identifier: GPL-3.0-or-later
// From a run's options to the bytes of its outputs.
#include "tools/export_jobs.h"

#include "model/fkt_daten.h"
#include "model/partial_sum_sound.h"
#include "tools/export_tables.h"
#include "tools/png_encoding.h"
#include "tools/vector_figures.h"
#include "tools/view_rendering.h"
#include "views/convergence_view.h"

namespace tools {

model::ViewState state_of(const ExportOptions& o) {
    model::ViewState s = model::initial_view_state();
    s.fktnr = o.function;
    s.summind = o.n;
    for (int k = 0; k < o.halvings; ++k) model::xmax_halb(s);
    s.arg_t = o.arg_t;
    s.einzel = o.single;
    model::apply_colour_scheme(s, o.scheme);
    s.spek_reell = o.spek_reell;
    s.spek_kart = o.spek_kart;
    return s;
}

const model::SignalData& Preparations::prepare(model::ViewState& s) {
    const Key key{s.fktnr, s.summind, s.xmax, s.arg_t};
    if (!data_ || key != key_) {
        data_.reset(); // a failed preparation leaves nothing to use again
        auto d = std::make_unique<model::SignalData>();
        model::fkt_daten(static_cast<std::uint8_t>(s.fktnr), s, *d);
        data_ = std::move(d);
        key_ = key;
        dx_ = s.dx;
    }
    s.dx = dx_;
    return *data_;
}

std::vector<PendingFile> render_outputs(const ExportOptions& o, Preparations& preparations) {
    model::ViewState s = state_of(o);
    const model::SignalData& d = preparations.prepare(s);
    std::vector<PendingFile> files;
    for (const OutputRequest& r : o.outputs) {
        std::string content;
        switch (r.kind) {
        case Output::png:
            content = png_bytes(render_png_image(o, s, d));
            break;
        case Output::svg:
            content = svg_bytes(o, s, d);
            break;
        case Output::pdf:
            content = pdf_bytes(o, s, d);
            break;
        case Output::ops:
            content = render_ops(o, s, d);
            break;
        case Output::data:
            content = data_csv(title_caption(s, d), d);
            break;
        case Output::samples:
            content = samples_csv(s.summind, d);
            break;
        case Output::wav:
            content = sound_item_bytes(s.fktnr);
            break;
        case Output::convergence:
            content = convergence_csv(title_caption(s, d), views::convergence_of(s, d));
            break;
        case Output::wav_partial: {
            const std::vector<unsigned char> wav = model::partial_sum_wave(d.a, d.b, s.summind);
            content.assign(wav.begin(), wav.end());
            break;
        }
        }
        files.push_back({option_name(r.kind), r.file, std::move(content)});
    }
    return files;
}

} // namespace tools
