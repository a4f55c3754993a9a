// SPDX-License-Identifier: GPL-3.0-or-later
// From a run's options to the bytes of its outputs.
#include "tools/export_jobs.h"

#include "model/fkt_daten.h"
#include "model/partial_sum_sound.h"
#include "model/system_response.h"
#include "painter/png_encoding.h"
#include "painter/vector_figures.h"
#include "tools/view_rendering.h"
#include "views/csv_tables.h"
#include "views/scene.h"

#include <new>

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
    s.language = o.language;
    return s;
}

const model::SignalData& Preparations::prepare(model::ViewState& s, const model::OwnFunction* own) {
    const Key key{s.fktnr, own, s.summind, s.xmax, s.arg_t};
    if (!data_ || key != key_) {
        data_.reset(); // a failed preparation leaves nothing to use again
        auto d = std::make_unique<model::SignalData>();
        if (own)
            model::fkt_daten(model::own_function_entry(*own), s, *d);
        else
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
    const model::OwnFunction* own = o.own.get();
    const model::SignalData& d = preparations.prepare(s, own);
    std::vector<PendingFile> files;
    for (const OutputRequest& r : o.outputs) {
        std::string content;
        switch (r.kind) {
        case Output::png: {
            const QImage image = painter::figure_image(figure_of(o, s, d), o.scale);
            if (image.isNull()) throw std::bad_alloc();
            content = painter::png_bytes(image);
            break;
        }
        case Output::svg:
            content = painter::svg_bytes(figure_of(o, s, d));
            break;
        case Output::pdf:
            content = painter::pdf_bytes(figure_of(o, s, d));
            break;
        case Output::ops:
            content = render_ops(o, s, d);
            break;
        case Output::data:
            content = views::data_csv(title_caption(s, d, own), d);
            break;
        case Output::samples:
            content = views::samples_csv(s.summind, d);
            break;
        case Output::wav:
            content = own ? own_sound_bytes(*own) : sound_item_bytes(s.fktnr);
            break;
        case Output::convergence:
            content = views::convergence_csv(title_caption(s, d, own),
                                             views::convergence_figures(views::scene_of(
                                                 views::ViewKind::convergence, s, d, own)));
            break;
        case Output::system_data:
            content =
                views::system_csv(title_caption(s, d, own), system_option_value(o.system.kind),
                                  o.system, d, model::system_response(o.system, d.a, d.b));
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
