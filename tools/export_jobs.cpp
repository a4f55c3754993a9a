// SPDX-License-Identifier: GPL-3.0-or-later
// From a run's options to the bytes of its outputs.
#include "tools/export_jobs.h"

#include "model/switch_on.h"
#include "model/system_response.h"
#include "painter/png_encoding.h"
#include "painter/vector_figures.h"
#include "tools/synthesis_outputs.h"
#include "tools/view_rendering.h"
#include "views/bode_view_csv.h"
#include "views/csv_tables.h"

#include <new>

namespace tools {

// subject holds the raw pointer from o.own, so o must outlive any use of p that reaches the own
// function. language is set after view_state_of, so --lang wins over whatever that state carries.
core::Program program_of(const ExportOptions& o) {
    core::Program p;
    p.state = model::view_state_of(o);
    p.state.language = o.language;
    p.subject = core::Subject(o.own.get());
    p.shown = o.view;
    p.system = o.system;
    p.spectrum_decibel = o.decibel;
    p.switch_on_periods = o.periods;
    return p;
}

// The key is the function number, subject, upper index, interval and argument. On a first call or
// a new key the core prepares p and a copy is kept; otherwise only the cached data and dx are
// copied in.
void Preparations::prepare(core::Program& p) {
    Key key{p.state.fktnr, p.subject, p.state.summind, p.state.xmax, p.state.arg_t};
    if (!prepared_ || key != key_) {
        // Without this reset a throwing core::prepare would leave the old copy beside an unchanged
        // key_, and the next run with the old key would skip preparing; a null prepared_ forces
        // it.
        prepared_.reset(); // a failed preparation leaves nothing to use again
        core::prepare(p);
        prepared_ = std::make_unique<core::Program>(p);
        key_ = std::move(key);
        return;
    }
    // Only the prepared fields are taken over, so options outside the key (view, language, system,
    // dB) still come from this run's program_of.
    p.data = prepared_->data;
    p.state.dx = prepared_->state.dx;
}

// Each request in o.outputs gives one file in the same order, and nothing is written here. In the
// synthesis view build_wave runs first; synthesis_content may supply an output, and a kind it
// returns nothing for falls through to the general switch.
std::vector<PendingFile> render_outputs(const ExportOptions& o, Preparations& preparations) {
    core::Program p = program_of(o);
    preparations.prepare(p);
    const bool synthesis = o.view == views::ViewKind::synthesis;
    if (synthesis) build_wave(o, p);
    // A reference into p.data, taken after build_wave, which may change p.
    const model::SignalData& d = p.data;
    std::vector<PendingFile> files;
    for (const OutputRequest& r : o.outputs) {
        if (synthesis)
            if (std::optional<std::string> content = synthesis_content(r.kind, p)) {
                files.push_back({option_name(r.kind), r.file, std::move(*content)});
                continue;
            }
        std::string content;
        switch (r.kind) {
        case Output::png: {
            // The figure is built anew for each PNG, SVG or PDF request, from the same prepared p.
            const QImage image = painter::figure_image(figure_of(p, o.panels), o.scale);
            // A null image means its pixels could not be allocated; this is the std::bad_alloc the
            // header promises.
            if (image.isNull()) throw std::bad_alloc();
            content = painter::png_bytes(image);
            break;
        }
        case Output::svg:
            content = painter::svg_bytes(figure_of(p, o.panels));
            break;
        case Output::pdf:
            content = painter::pdf_bytes(figure_of(p, o.panels));
            break;
        case Output::ops:
            content = render_ops(p);
            break;
        case Output::data:
            content = views::data_csv(core::title_caption(p), d);
            break;
        case Output::samples:
            content = views::samples_csv(p.state.summind, d);
            break;
        case Output::wav:
            content = sound_bytes(core::function_sound(p));
            break;
        case Output::convergence:
            content = views::convergence_csv(core::title_caption(p), core::convergence_figures(p));
            break;
        // The system's output coefficients come from the input coefficients d.a and d.b of the
        // prepared function.
        case Output::system_data:
            content = views::system_csv(core::title_caption(p), system_option_value(o.system.kind),
                                        o.system, d, model::system_response(o.system, d.a, d.b));
            break;
        case Output::bode_data:
            content = views::bode_csv(core::title_caption(p), system_option_value(o.system.kind),
                                      o.system);
            break;
        case Output::transient_data:
            // The partial sum up to summind is switched on at rest and sampled over o.periods
            // periods.
            content = views::transient_csv(
                core::title_caption(p), system_option_value(o.system.kind), o.system,
                model::switch_on_samples(model::SwitchOn(o.system, d.a, d.b, p.state.summind),
                                         o.periods));
            break;
        case Output::wav_partial:
            // What P plays in the view named: the prepared function's partial sum, in the
            // system view followed by the system's output.
            content = sound_bytes(*core::run(p, core::Command::play_partial_sum).play);
            break;
        }
        files.push_back({option_name(r.kind), r.file, std::move(content)});
    }
    return files;
}

} // namespace tools
