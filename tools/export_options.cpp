// Parsing of welloskop-export's options: every value checked against what it accepts.
#include "tools/export_options.h"

#include "model/view_state.h"
#include "tools/quoted_text.h"

#include <array>
#include <charconv>
#include <functional>
#include <string_view>

namespace tools {

const char* const export_usage =
    R"(welloskop-export [options]
  --function N      display number 1..22                      (default 1)
  --n N             upper index of the partial sum, 0..30     (default 5)
  --halvings K      drawn interval = one period / 2^K, K = 0..20 (default 0)
  --argument t|X    argument t (time) or X (angle)            (default t)
  --single yes|no   draw the single harmonics                 (default yes)
  --scheme 1|2|3    colour scheme                             (default 2)
  --view function|spectrum|evenodd                            (default function)
  --form cos-sin|amp-phase|re-im|mag-phase  spectrum form     (default cos-sin)
  --png FILE        the view as the window shows it (the canvas left of the control panel)
  --ops FILE        the view's drawing operations, one per line
  --data FILE       CSV: title line and the 31 coefficients in all forms
  --samples FILE    CSV: the samples behind the function view
  --wav FILE        the sound item the window plays for this function
  --help            this text
FILE may be - for standard output. Several outputs may be written in one run.
)";

namespace {

using Apply = std::function<bool(ExportOptions&, std::string_view)>;

struct OptionRule {
    std::string_view name;
    std::string_view accepts; // for the error line
    Apply apply;
};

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

Apply choice(std::string_view a, std::string_view b, bool ExportOptions::*field) {
    return [=](ExportOptions& o, std::string_view v) {
        if (v != a && v != b) return false;
        o.*field = v == a;
        return true;
    };
}

Apply output(Output kind) {
    return [=](ExportOptions& o, std::string_view v) {
        if (v.empty()) return false;
        o.outputs.push_back({kind, std::string(v)});
        return true;
    };
}

bool view(ExportOptions& o, std::string_view v) {
    constexpr std::array<std::pair<std::string_view, View>, 3> views{
        {{"function", View::function}, {"spectrum", View::spectrum}, {"evenodd", View::evenodd}}};
    for (const auto& [name, value] : views)
        if (v == name) {
            o.view = value;
            return true;
        }
    return false;
}

bool form(ExportOptions& o, std::string_view v) {
    struct Form {
        std::string_view name;
        bool reell, kart;
    };
    constexpr std::array<Form, 4> forms{{{"cos-sin", true, true},
                                         {"amp-phase", true, false},
                                         {"re-im", false, true},
                                         {"mag-phase", false, false}}};
    for (const Form& f : forms)
        if (v == f.name) {
            o.spek_reell = f.reell;
            o.spek_kart = f.kart;
            return true;
        }
    return false;
}

const std::array<OptionRule, 13>& rules() {
    static const std::array<OptionRule, 13> table{{
        {"--function", "a display number from 1 to 22",
         whole_number(&ExportOptions::function, 1, 22)},
        {"--n", "a whole number from 0 to 30", whole_number(&ExportOptions::n, 0, 30)},
        {"--halvings", "a whole number from 0 to 20",
         whole_number(&ExportOptions::halvings, 0, model::max_halbierungen)},
        {"--argument", "t or X", choice("t", "X", &ExportOptions::arg_t)},
        {"--single", "yes or no", choice("yes", "no", &ExportOptions::single)},
        {"--scheme", "1, 2 or 3", whole_number(&ExportOptions::scheme, 1, 3)},
        {"--view", "function, spectrum or evenodd", view},
        {"--form", "cos-sin, amp-phase, re-im or mag-phase", form},
        {"--png", "a file name or -", output(Output::png)},
        {"--ops", "a file name or -", output(Output::ops)},
        {"--data", "a file name or -", output(Output::data)},
        {"--samples", "a file name or -", output(Output::samples)},
        {"--wav", "a file name or -", output(Output::wav)},
    }};
    return table;
}

} // namespace

ParseResult parse_export_options(const std::vector<std::string>& args) {
    ExportOptions options;
    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string& arg = args[k];
        if (arg == "--help") {
            options.help = true;
            continue;
        }
        const OptionRule* rule = nullptr;
        for (const OptionRule& r : rules())
            if (arg == r.name) rule = &r;
        if (!rule) return {std::nullopt, "unknown option " + tools::quoted(arg) + " (see --help)"};
        if (k + 1 == args.size())
            return {std::nullopt, arg + ": missing value; expects " + std::string(rule->accepts)};
        const std::string& value = args[++k];
        if (!rule->apply(options, value))
            return {std::nullopt, arg + ": " + tools::quoted(value) + " is not accepted; expects " +
                                      std::string(rule->accepts)};
    }
    return {options, {}};
}

} // namespace tools
