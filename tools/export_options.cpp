// SPDX-License-Identifier: GPL-3.0-or-later
// Parsing of welloskop-export's options: every value checked against what it accepts.
#include "tools/export_options.h"

#include "model/constants.h"
#include "model/view_state.h"
#include "tools/decibel_option.h"
#include "tools/quoted_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <functional>
#include <string_view>
#include <vector>

namespace tools {

// Printed for --help. The ranges and defaults shown here repeat those checked in rules() and set
// in ExportOptions, so a change to one must be made in the other.
const char* const export_usage =
    R"(welloskop-export [options]
  --function N      display number 1..22                      (default 1)
  --own FILE        the own function FE from a .wsk file, in place of --function
  --n N             upper index of the partial sum, 0..30     (default 5)
  --halvings K      drawn interval = one period / 2^K, K = 0..20 (default 0)
  --argument t|X    argument t (time) or X (angle)            (default t)
  --single yes|no   draw the single harmonics                 (default yes)
  --scheme 1|2|3    colour scheme                             (default 2)
  --view function|spectrum|evenodd|convergence|system|bode|transient|synthesis
                    (default function)
  --form cos-sin|amp-phase|re-im|mag-phase  spectrum form     (default cos-sin)
  --db yes|no       the magnitudes of amp-phase and mag-phase in dB, 0 dB at the largest
                    line down to -80 dB                       (default no)
  --system lowpass1|highpass1|lowpass2|bandpass  the system the function is sent through
                    (RC low-pass, RC high-pass, LC low-pass, band-pass; default lowpass1)
  --fc X            its characteristic frequency fg or f0 in multiples of f1, 0.1..30
                    (default 1)
  --q Q             the quality factor of lowpass2 and bandpass, 0.5..20 (default 0.707)
  --periods K       the switch-on view's periods from rest, K = 1..100 (default 5)
  --harmonics LIST  synthesis: the harmonics "n:A:phi,..." (n = 0..30 once each, A = 0..4,
                    phi in degrees, left out as 0; n = 0 is the direct component A0)
  --from N|own      synthesis: the coefficients of function N (own: FE, with --own) up to --n
  --target N|own    synthesis: the target the sum is compared with (own: FE, with --own)
  --puzzle L:S      synthesis: the wave puzzle of level L = 1..4 and seed S as the target;
                    without --harmonics or --from its solution is the set
  --png FILE        the view as the window shows it (the canvas left of the control panel)
  --scale K         the PNG drawn at K pixels per pixel, K = 1..8     (default 1)
  --svg FILE        the view as a vector figure, SVG
  --pdf FILE        the view as a vector figure, PDF (one page of the picture's size)
  --panels yes|no   the title and info panels in PNG, SVG and PDF    (default no)
  --lang de|en      the texts in German or English, in every output   (default de)
  --ops FILE        the view's drawing operations, one per line
  --data FILE       CSV: title line and the 31 coefficients in all forms
  --samples FILE    CSV: the samples behind the function view
  --wav FILE        the sound item the window plays for this function
  --convergence FILE  CSV: title line, n,power_share,rms_error,rms_error_rel,overshoot for
                    n = 0..30 (percentages as numbers), and k_computed (a fraction,
                    an empty field for a constant function)
  --wav-partial FILE  the partial sum up to --n as sound: 300 Hz, 2 s, 48000 Hz mono; in
                    the system view 1 s of the input's, then 1 s of the output's, one scale
  --system-data FILE  CSV: title line, system line, n,H_abs,H_arg,a,b,out_a,out_b,out_A,out_phi
                    for n = 0..30 (|H|, arg H in degrees, input and output coefficients)
  --bode-data FILE  CSV: title line, system line, f_f1,f_hz,H_dB,H_deg at the 201 points
                    f/f1 = 10^(-1 + 3k/200), k = 0..200 (f_hz = 300 f/f1, arg H in degrees)
  --transient-data FILE  CSV: title line, system line, t_T,input,output at t/T = i/200 from
                    0 to --periods: the partial sum switched on at t = 0, the output from rest
  --list            the 22 functions: display number and title line
  --version         the program's version
  --batch FILE      one run per line of FILE (- for standard input): the options of that
                    run; blank lines and lines starting with # skipped. Every line is
                    checked before anything is drawn; no file is written if one fails.
  --help, -h        this text
FILE may be - for standard output, for one output of a run. Several outputs may be written
in one run. A FILE ending in another output's format (.png .svg .pdf .csv .wav .ops ...)
is refused. --option=value is the same as --option value.
)";

// parse_export_options accepts an empty output list, so the caller must refuse such a run with
// this line itself.
const char* const no_output_line =
    "no output; usage: welloskop-export [options] with at least one of --png, --svg, --pdf, "
    "--ops, --data, --samples, --wav, --convergence or --wav-partial FILE (see --help)";

namespace {

using Apply = std::function<bool(ExportOptions&, std::string_view)>;

// One option that takes a value. name is compared exactly with the argument before any '='; apply
// returns false on a value it refuses and then sets nothing.
struct OptionRule {
    std::string_view name;
    std::string_view accepts; // for the error line
    Apply apply;
};

// from_chars takes only decimal digits with an optional leading minus: "+3", " 3" and "3x" fail,
// since end must reach the value's end, and a value beyond int fails with result_out_of_range.
// "07" passes as 7. The bounds are inclusive.
Apply whole_number(int ExportOptions::*field, int lo, int hi) {
    return [=](ExportOptions& o, std::string_view v) {
        int value = 0;
        const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
        if (ec != std::errc() || end != v.data() + v.size() || value < lo || value > hi)
            return false;
        o.*field = value;
        return true;
    };
}

// The first word sets the field true, the second false, case-sensitively: choice("t", "X",
// &ExportOptions::arg_t) turns "X" into arg_t = false.
Apply choice(std::string_view a, std::string_view b, bool ExportOptions::*field) {
    return [=](ExportOptions& o, std::string_view v) {
        if (v != a && v != b) return false;
        o.*field = v == a;
        return true;
    };
}

// The outputs, one row each: the option, what it writes, and the file name ending that
// names its format.
struct OutputFormat {
    std::string_view option;
    Output kind;
    std::string_view extension;
};

// Every Output needs a row here, as format_of dereferences its search without a check. Several
// kinds share csv or wav, so an ending alone does not name one output.
constexpr std::array<OutputFormat, 12> output_formats{{
    {"--png", Output::png, "png"},
    {"--svg", Output::svg, "svg"},
    {"--pdf", Output::pdf, "pdf"},
    {"--ops", Output::ops, "ops"},
    {"--data", Output::data, "csv"},
    {"--samples", Output::samples, "csv"},
    {"--wav", Output::wav, "wav"},
    {"--convergence", Output::convergence, "csv"},
    {"--wav-partial", Output::wav_partial, "wav"},
    {"--system-data", Output::system_data, "csv"},
    {"--bode-data", Output::bode_data, "csv"},
    {"--transient-data", Output::transient_data, "csv"},
}};

// Endings that name a picture format other programs would read such a file as.
constexpr std::array<std::string_view, 4> picture_extensions{"bmp", "jpg", "jpeg", "gif"};

// The ending of the last path part, lowercased; "out/Fig.PNG" gives "png". A name without a dot or
// with only a leading one, like ".hidden", gives no ending, and "a.b/c" gives none because the
// part before the slash is cut off first. Only '/' splits the path.
std::string lower_extension(std::string_view file) {
    const std::size_t slash = file.rfind('/');
    const std::string_view name = slash == file.npos ? file : file.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot == name.npos || dot == 0) return {};
    std::string ext(name.substr(dot + 1));
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

// True for the ending of any output or of a listed picture format, whatever the option the file
// was given to.
bool names_a_format(const std::string& ext) {
    return std::any_of(output_formats.begin(), output_formats.end(),
                       [&](const OutputFormat& f) { return f.extension == ext; }) ||
           std::find(picture_extensions.begin(), picture_extensions.end(), ext) !=
               picture_extensions.end();
}

// Each use appends one request, so the same option given twice asks for two files; checks across
// requests wait for check_outputs.
Apply output(Output kind) {
    return [=](ExportOptions& o, std::string_view v) {
        if (v.empty()) return false;
        o.outputs.push_back({kind, std::string(v)});
        return true;
    };
}

// An empty name is refused; "-" is kept as the word for standard input.
bool batch(ExportOptions& o, std::string_view v) {
    if (v.empty()) return false;
    o.batch = v;
    return true;
}

bool own(ExportOptions& o, std::string_view v) {
    if (v.empty()) return false;
    o.own_file = v;
    return true;
}

// Case-sensitive: "EN" is refused.
bool language(ExportOptions& o, std::string_view v) {
    if (v != "de" && v != "en") return false;
    o.language = v == "en" ? model::Language::english : model::Language::german;
    return true;
}

// On an unknown word o.view keeps its previous value and false is returned.
bool view(ExportOptions& o, std::string_view v) {
    const std::optional<views::ViewKind> kind = core::word_value(core::view_words, v);
    if (kind) o.view = *kind;
    return kind.has_value();
}

bool form(ExportOptions& o, std::string_view v) {
    const std::optional<model::SpectrumForm> f = core::word_value(core::form_words, v);
    if (f) o.form = *f;
    return f.has_value();
}

// In the order of model::SystemKind.
constexpr std::array<std::string_view, model::system_count> system_values{"lowpass1", "highpass1",
                                                                          "lowpass2", "bandpass"};

// The index of the matching word becomes the SystemKind, so system_values must follow the enum's
// order.
bool linear_system(ExportOptions& o, std::string_view v) {
    const auto it = std::find(system_values.begin(), system_values.end(), v);
    if (it == system_values.end()) return false;
    o.system.kind = static_cast<model::SystemKind>(it - system_values.begin());
    return true;
}

// A decimal number from lo to hi.
Apply real_number(long double model::LinearSystem::*field, long double lo, long double hi) {
    // The negated range test also refuses NaN, which from_chars can read from "nan"; "inf" fails
    // the upper bound. Forms like "1e1" pass as 10.
    return [=](ExportOptions& o, std::string_view v) {
        long double value = 0;
        const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
        if (ec != std::errc() || end != v.data() + v.size() || !(value >= lo && value <= hi))
            return false;
        o.system.*field = value;
        return true;
    };
}

// The reader sees only o.synthesis; how these options fit together and with the view is checked
// later by check_synthesis.
Apply synthesis_value(bool (*read)(SynthesisOptions&, std::string_view)) {
    return [=](ExportOptions& o, std::string_view v) { return read(o.synthesis, v); };
}

// Built once, on the first call, and shared by every parse afterwards, batch lines included.
const std::vector<OptionRule>& rules() {
    static const std::vector<OptionRule> table = [] {
        std::vector<OptionRule> t{
            {"--function", "a display number from 1 to 22",
             [](ExportOptions& o, std::string_view v) {
                 // Set before the value is checked; a refused value ends the parse anyway, so the
                 // flag never outlives it.
                 o.function_given = true;
                 return whole_number(&ExportOptions::function, 1, model::function_count)(o, v);
             }},
            {"--own", "a .wsk file name", own},
            {"--n", "a whole number from 0 to 30", whole_number(&ExportOptions::n, 0, 30)},
            {"--halvings", "a whole number from 0 to 20",
             whole_number(&ExportOptions::halvings, 0, model::max_halvings)},
            {"--argument", "t or X", choice("t", "X", &ExportOptions::arg_t)},
            {"--single", "yes or no", choice("yes", "no", &ExportOptions::single)},
            {"--scheme", "1, 2 or 3", whole_number(&ExportOptions::scheme, 1, 3)},
            {"--view",
             "function, spectrum, evenodd, convergence, system, bode, transient or synthesis",
             view},
            {"--form", "cos-sin, amp-phase, re-im or mag-phase", form},
            {"--scale", "a whole number from 1 to 8", whole_number(&ExportOptions::scale, 1, 8)},
            {"--panels", "yes or no", choice("yes", "no", &ExportOptions::panels)},
            {"--lang", "de or en", language},
            {"--batch", "a file name or -", batch},
            {"--system", "lowpass1, highpass1, lowpass2 or bandpass", linear_system},
            {"--fc", "a number from 0.1 to 30",
             real_number(&model::LinearSystem::fc, model::fc_min, model::fc_max)},
            // The synthesis view (tools/synthesis_options.h).
            {"--harmonics", harmonics_accepts, synthesis_value(read_harmonics)},
            {"--from", function_accepts, synthesis_value(read_from)},
            {"--target", function_accepts, synthesis_value(read_target)},
            {"--puzzle", puzzle_accepts, synthesis_value(read_puzzle)},
            {"--q", "a number from 0.5 to 20",
             [](ExportOptions& o, std::string_view v) {
                 // As with --function, marked before the check, so that --q can be refused later
                 // for a first-order system.
                 o.q_given = true;
                 return real_number(&model::LinearSystem::q, model::q_min, model::q_max)(o, v);
             }},
            // The switch-on view.
            {"--periods", "a whole number from 1 to 100",
             whole_number(&ExportOptions::periods, model::min_periods, model::max_periods)},
        };
        // The filter lesson's options.
        t.push_back({"--db", "yes or no", apply_decibel});
        // One rule per output row, so every output option takes any non-empty file name or -.
        for (const OutputFormat& f : output_formats)
            t.push_back({f.option, "a file name or -", output(f.kind)});
        return t;
    }();
    return table;
}

// An option without a value that sets field; an empty alias means none.
struct Flag {
    std::string_view name, alias;
    bool ExportOptions::*field;
    bool takes_language; // --lang may stand beside it
};

// Only --list may stand beside --lang; --help and --version stand alone.
constexpr std::array<Flag, 3> flags{{
    {"--help", "-h", &ExportOptions::help, false},
    {"--list", "", &ExportOptions::list, true},
    {"--version", "", &ExportOptions::version, false},
}};

// Precondition: kind has a row in output_formats.
const OutputFormat& format_of(Output kind) {
    return *std::find_if(output_formats.begin(), output_formats.end(),
                         [=](const OutputFormat& f) { return f.kind == kind; });
}

// What no single value shows: two outputs to standard output, a file named for another
// format.
std::string check_outputs(const ExportOptions& o) {
    // The first request that went to standard output, so a second can be named against it.
    const OutputRequest* to_stdout = nullptr;
    for (const OutputRequest& r : o.outputs) {
        const OutputFormat& format = format_of(r.kind);
        // "-" is checked before any ending, so standard output needs no file name ending.
        if (r.file == "-") {
            if (to_stdout)
                return std::string(format.option) + ": standard output is already taken by " +
                       std::string(format_of(to_stdout->kind).option) + "; one output may go there";
            to_stdout = &r;
            continue;
        }
        const std::string ext = lower_extension(r.file);
        // A name passes with its own format's ending or with none a known format uses: "x.txt" and
        // "x.csv" pass for --data, "x.csv" passes for --samples, "x.png" is refused for --data.
        if (ext != format.extension && names_a_format(ext))
            return std::string(format.option) + ": " + tools::quoted(r.file) +
                   " names another format; expects a file name ending in ." +
                   std::string(format.extension) + " or in no format's ending, or -";
    }
    return {};
}

} // namespace

// The views come from string literals, so data() points at a NUL-terminated string.
const char* option_name(Output kind) {
    return format_of(kind).option.data();
}

// at() throws std::out_of_range for a kind outside the four values.
const char* system_option_value(model::SystemKind kind) {
    return system_values.at(static_cast<std::size_t>(kind)).data();
}

// One pass sets the options in argument order, a later value overwriting an earlier one; the
// checks across options follow, in a fixed order, and only the first failing check's line is
// returned.
ParseResult parse_export_options(const std::vector<std::string>& args) {
    ExportOptions options;
    // Each flag or option counts once, whether its value came with '=' or as the next argument.
    int given = 0;          // options given, each with its value
    int language_given = 0; // of them --lang
    for (std::size_t k = 0; k < args.size(); ++k, ++given) {
        // --option=value is --option value.
        const std::size_t equals =
            args[k].starts_with("--") ? args[k].find('=') : std::string::npos;
        const std::string arg = args[k].substr(0, equals);
        const auto flag = std::find_if(flags.begin(), flags.end(), [&](const Flag& f) {
            return arg == f.name || (!f.alias.empty() && arg == f.alias);
        });
        if (flag != flags.end()) {
            // "--help=yes" is refused rather than read as a flag.
            if (equals != std::string::npos) return {std::nullopt, arg + ": takes no value"};
            options.*flag->field = true;
            continue;
        }
        const auto rule = std::find_if(rules().begin(), rules().end(),
                                       [&](const OptionRule& r) { return arg == r.name; });
        if (rule == rules().end())
            return {std::nullopt, "unknown option " + tools::quoted(args[k]) + " (see --help)"};
        // A value is missing only when no argument follows; a following option word is taken as
        // the value, so "--png --svg" writes a file named "--svg".
        if (equals == std::string::npos && k + 1 == args.size())
            return {std::nullopt, arg + ": missing value; expects " + std::string(rule->accepts)};
        // Counted before the value is checked; a refused --lang ends the parse anyway.
        if (arg == "--lang") ++language_given;
        const std::string value =
            equals == std::string::npos ? args[++k] : args[k].substr(equals + 1);
        if (!rule->apply(options, value))
            return {std::nullopt, arg + ": " + tools::quoted(value) + " is not accepted; expects " +
                                      std::string(rule->accepts)};
    }
    // "--list --lang en" gives 2 - 1 = 1 and passes, while "--help --lang en" gives 2 and is
    // refused.
    for (const Flag& f : flags)
        if (options.*f.field && given - (f.takes_language ? language_given : 0) > 1)
            return {std::nullopt, std::string(f.name) + ": takes no other option"};
    // A batch line holds no --batch, so each run's options are parsed from its own line.
    if (!options.batch.empty() && given > 1)
        return {std::nullopt, "--batch: takes no other option; each line of its file holds the "
                              "options of one run"};
    // Both were named explicitly, so the default function never clashes with --own.
    if (options.function_given && !options.own_file.empty())
        return {std::nullopt, "--own: takes the place of --function; give one of them"};
    // Checked only after the loop, so --q before --system is judged against the system finally
    // chosen.
    if (options.q_given && !model::texts_of(options.system.kind).second_order)
        return {std::nullopt, std::string("--q: ") + system_option_value(options.system.kind) +
                                  " has no quality factor; only lowpass2 and bandpass take --q"};
    if (std::string error = decibel_refusal(options); !error.empty()) return {std::nullopt, error};
    if (std::string error =
            check_synthesis(options.synthesis, options.view == views::ViewKind::synthesis,
                            !options.own_file.empty());
        !error.empty())
        return {std::nullopt, error};
    // The per-output checks run last, so an error between options is reported before one about
    // file names.
    if (std::string error = check_outputs(options); !error.empty()) return {std::nullopt, error};
    return {options, {}};
}

} // namespace tools
