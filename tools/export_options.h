// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of welloskop-export: what to render and where to write it.
#pragma once

#include "core/settings.h"
#include "model/language.h"
#include "model/own_function.h"
#include "model/switch_on.h"
#include "model/transfer_function.h"
#include "model/view_settings.h"
#include "tools/synthesis_options.h"
#include "views/view_kind.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tools {

enum class Output {
    png,
    svg,
    pdf,
    ops,
    data,
    samples,
    wav,
    convergence,
    wav_partial,
    system_data,
    // The Bode and switch-on views' tables.
    bode_data,
    transient_data,
};

struct OutputRequest {
    Output kind;
    std::string file; // "-" is standard output
};

// --function, --n, --halvings, --argument, --single, --scheme and --form are the settings.
struct ExportOptions : model::ViewSettings {
    bool function_given = false; // --function named
    std::string own_file;        // --own: the own function FE's .wsk file, in place of --function
    std::shared_ptr<const model::OwnFunction> own; // read from own_file before the run
    views::ViewKind view = views::ViewKind::function;
    model::LinearSystem system; // --system, --fc, --q
    bool q_given = false;       // --q named
    int scale = 1;              // --scale: device pixels per pixel of the PNG
    bool panels = false;        // --panels: the title and info panels in the pictures
    std::string batch;          // --batch: the file of jobs, "-" standard input; empty: none
    bool help = false;          // --help, -h
    bool list = false;          // --list
    bool version = false;       // --version
    std::vector<OutputRequest> outputs;
    // --lang: the language of the texts
    model::Language language = model::Language::german;
    // --db: the spectrum's magnitude chart in dB (tools/decibel_option.h)
    bool decibel = false;
    bool decibel_given = false;

    // --periods: K of the switch-on view
    int periods = model::start_periods;

    SynthesisOptions synthesis; // --harmonics, --from, --target, --puzzle
};

struct ParseResult {
    std::optional<ExportOptions> options;
    std::string error; // one line naming the option and what it accepts
};

ParseResult parse_export_options(const std::vector<std::string>& args);

extern const char* const export_usage;

// The line for a run that asks for no output: it would do nothing.
extern const char* const no_output_line;

// The option that asks for an output, e.g. "--png".
const char* option_name(Output kind);

// The value of --system that names kind, e.g. "lowpass1".
const char* system_option_value(model::SystemKind kind);

} // namespace tools
