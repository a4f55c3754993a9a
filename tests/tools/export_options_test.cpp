// SPDX-License-Identifier: GPL-3.0-or-later
// The exporter's option parser in-process: the command lines it accepts and what they set,
// and every command line it refuses with its one line. That a refused run ends with status
// 2, that line on standard error and nothing written is checked on a few processes in
// export_command_line_test.cpp.
#include "tools/export_options.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using tools::ExportOptions;
using tools::Output;

namespace {

using Args = std::vector<std::string>;

// Exact refusal line for an unaccepted value; for example, expects("--n", "31", n_range) gives
// "--n: '31' is not accepted; expects a whole number from 0 to 30". The rows compare whole
// strings, so the parser's wording must match character for character.
std::string expects(const std::string& option, const std::string& value,
                    const std::string& accepts) {
    return option + ": '" + value + "' is not accepted; expects " + accepts;
}
// Line for an option that ends the command line with no value after it; "--n=" is not this case,
// since it yields an empty value refused by expects().
std::string missing(const std::string& option, const std::string& accepts) {
    return option + ": missing value; expects " + accepts;
}
// The first argument is the later option and the second the earlier one that claimed standard
// output; for example, --png - --data - gives taken("--data", "--png").
std::string taken(const std::string& second, const std::string& first) {
    return second + ": standard output is already taken by " + first + "; one output may go there";
}
// A file whose ending belongs to another output format; the rows show the ending is matched
// without regard to case (X.PNG), and that a name with no known ending is accepted.
std::string other_format(const std::string& option, const std::string& file,
                         const std::string& ending) {
    return option + ": '" + file + "' names another format; expects a file name ending in ." +
           ending + " or in no format's ending, or -";
}
// The system named is the one in force, lowpass1 when --system is absent, whether --q comes before
// or after --system.
std::string no_quality(const std::string& system) {
    return "--q: " + system + " has no quality factor; only lowpass2 and bandpass take --q";
}

// What every file-taking option expects; - stands for standard output.
const std::string file = "a file name or -";
const std::string n_range = "a whole number from 0 to 30";
const std::string scale_range = "a whole number from 1 to 8";
// Also the list that a plural like systems or a German word such as konvergenz fails against.
const std::string view_words =
    "function, spectrum, evenodd, convergence, system, bode, transient or synthesis";
const std::string systems = "lowpass1, highpass1, lowpass2 or bandpass";
const std::string fc_range = "a number from 0.1 to 30";
const std::string q_range = "a number from 0.5 to 20";
// A fixed line with no value in it, used whatever the --db value, even no.
const std::string no_decibel =
    "--db: only --view spectrum with --form amp-phase or mag-phase has a dB scale";
const std::string periods_range = "a whole number from 1 to 100";
// Given whether --batch comes first or after other options.
const std::string batch_alone =
    "--batch: takes no other option; each line of its file holds the options of one run";

} // namespace

// Checks only the in-process parser: a refused command line must yield no options and exactly the
// row's line.
TEST(ExportOptions, RefusedCommandLinesAndTheirLine) {
    struct Row {
        Args args;
        std::string error;
    };
    // Notable rows: --q alone is refused because the default system is first order; --view
    // spectrum --db yes is refused, so the default form is neither amp-phase nor mag-phase; -h is
    // reported as --help; and a flag given twice counts as another option.
    const Row rows[] = {
        // Values an option does not take.
        {{"--colour", "red"}, "unknown option '--colour' (see --help)"},
        {{"--n"}, missing("--n", n_range)},
        {{"--n", "31"}, expects("--n", "31", n_range)},
        {{"--n", "-1"}, expects("--n", "-1", n_range)},
        {{"--n", "5x"}, expects("--n", "5x", n_range)},
        {{"--n="}, expects("--n", "", n_range)},
        {{"--view", "convergence", "--n", "31"}, expects("--n", "31", n_range)},
        {{"--function", "0"}, expects("--function", "0", "a display number from 1 to 22")},
        {{"--function", "zwei"}, expects("--function", "zwei", "a display number from 1 to 22")},
        {{"--halvings", "21"}, expects("--halvings", "21", "a whole number from 0 to 20")},
        {{"--argument", "x"}, expects("--argument", "x", "t or X")},
        {{"--single", "ja"}, expects("--single", "ja", "yes or no")},
        {{"--scheme", "4"}, expects("--scheme", "4", "1, 2 or 3")},
        {{"--view", "table"}, expects("--view", "table", view_words)},
        {{"--view", "konvergenz"}, expects("--view", "konvergenz", view_words)},
        {{"--view", "systems"}, expects("--view", "systems", view_words)},
        {{"--form", "polar"}, expects("--form", "polar", "cos-sin, amp-phase, re-im or mag-phase")},
        {{"--scale", "0", "--png", "a.png"}, expects("--scale", "0", scale_range)},
        {{"--scale", "9", "--png", "a.png"}, expects("--scale", "9", scale_range)},
        {{"--scale", "2x", "--png", "a.png"}, expects("--scale", "2x", scale_range)},
        {{"--scale="}, expects("--scale", "", scale_range)},
        {{"--panels", "ja", "--svg", "a.svg"}, expects("--panels", "ja", "yes or no")},
        {{"--system", "tiefpass"}, expects("--system", "tiefpass", systems)},
        {{"--system"}, missing("--system", systems)},
        {{"--fc", "0.09"}, expects("--fc", "0.09", fc_range)},
        {{"--fc", "30.5"}, expects("--fc", "30.5", fc_range)},
        {{"--fc", "1k"}, expects("--fc", "1k", fc_range)},
        {{"--fc", "nan"}, expects("--fc", "nan", fc_range)},
        {{"--fc", ""}, expects("--fc", "", fc_range)},
        {{"--q", "0.4"}, expects("--q", "0.4", q_range)},
        {{"--q", "21"}, expects("--q", "21", q_range)},
        // A quality factor for a system of the first order (the RC low-pass by default).
        {{"--q", "2"}, no_quality("lowpass1")},
        {{"--system", "highpass1", "--q", "2", "--view", "system"}, no_quality("highpass1")},
        {{"--q", "2", "--system", "lowpass1"}, no_quality("lowpass1")},
        // A dB scale where the view or the form has no magnitude chart.
        {{"--db", "ja"}, expects("--db", "ja", "yes or no")},
        {{"--view", "spectrum", "--db", "yes"}, no_decibel},
        {{"--view", "spectrum", "--form", "re-im", "--db", "no"}, no_decibel},
        {{"--form", "amp-phase", "--db", "yes", "--png", "a.png"}, no_decibel},
        {{"--view", "system", "--form", "mag-phase", "--db", "yes"}, no_decibel},
        // The switch-on view's periods; the Bode and switch-on tables.
        {{"--periods", "0"}, expects("--periods", "0", periods_range)},
        {{"--periods", "101", "--view", "transient"}, expects("--periods", "101", periods_range)},
        {{"--periods", "2.5"}, expects("--periods", "2.5", periods_range)},
        {{"--view", "transient", "--periods"}, missing("--periods", periods_range)},
        {{"--bode-data"}, missing("--bode-data", file)},
        {{"--transient-data", "x.png"}, other_format("--transient-data", "x.png", "csv")},
        {{"--bode-data", "-", "--transient-data", "-"}, taken("--transient-data", "--bode-data")},
        {{"--view", "bode", "--q", "2", "--bode-data", "-"}, no_quality("lowpass1")},
        // Outputs without a file, two on standard output, a file named for another format.
        {{"--convergence"}, missing("--convergence", file)},
        {{"--wav-partial"}, missing("--wav-partial", file)},
        {{"--system-data"}, missing("--system-data", file)},
        {{"--svg", ""}, expects("--svg", "", file)},
        {{"--png", "-", "--data", "-"}, taken("--data", "--png")},
        {{"--data", "-", "--ops", "-"}, taken("--ops", "--data")},
        {{"--convergence", "-", "--data", "-"}, taken("--data", "--convergence")},
        {{"--wav-partial", "-", "--convergence", "-"}, taken("--convergence", "--wav-partial")},
        {{"--system-data", "-", "--data", "-"}, taken("--data", "--system-data")},
        {{"--svg", "-", "--pdf", "-"}, taken("--pdf", "--svg")},
        {{"--png", "x.svg"}, other_format("--png", "x.svg", "png")},
        {{"--png", "x.pdf"}, other_format("--png", "x.pdf", "png")},
        {{"--png", "x.csv"}, other_format("--png", "x.csv", "png")},
        {{"--data", "x.png"}, other_format("--data", "x.png", "csv")},
        {{"--samples", "X.PNG"}, other_format("--samples", "X.PNG", "csv")},
        {{"--wav", "x.csv"}, other_format("--wav", "x.csv", "wav")},
        {{"--ops", "x.wav"}, other_format("--ops", "x.wav", "ops")},
        {{"--svg", "a.png"}, other_format("--svg", "a.png", "svg")},
        {{"--pdf", "a.svg"}, other_format("--pdf", "a.svg", "pdf")},
        {{"--convergence", "x.png"}, other_format("--convergence", "x.png", "csv")},
        {{"--convergence", "x.wav"}, other_format("--convergence", "x.wav", "csv")},
        {{"--wav-partial", "x.csv"}, other_format("--wav-partial", "x.csv", "wav")},
        {{"--system-data", "x.png"}, other_format("--system-data", "x.png", "csv")},
        // Flags and --batch, which take the whole command line.
        {{"--help=yes"}, "--help: takes no value"},
        {{"--version", "--png", "a.png"}, "--version: takes no other option"},
        {{"-h", "--n", "3"}, "--help: takes no other option"},
        {{"--data", "-", "--list"}, "--list: takes no other option"},
        {{"--help", "--help"}, "--help: takes no other option"},
        {{"--batch"}, missing("--batch", file)},
        {{"--batch", "jobs", "--png", "a.png"}, batch_alone},
        {{"--n", "3", "--batch", "jobs"}, batch_alone},
        {{"--function", "3", "--own", "x.wsk", "--data", "-"},
         "--own: takes the place of --function; give one of them"},
    };
    // The arguments joined by spaces label any failure with the command line.
    for (const Row& row : rows) {
        std::string line;
        for (const std::string& a : row.args) line += a + ' ';
        SCOPED_TRACE(line);
        // The vector holds only the options, with no program name in front.
        const tools::ParseResult r = tools::parse_export_options(row.args);
        // Any refusal leaves the optional empty; no partly filled options come back.
        EXPECT_FALSE(r.options.has_value());
        EXPECT_EQ(r.error, row.error);
    }
}

// Each row pairs an accepted command line with a predicate over the options it produced.
TEST(ExportOptions, AcceptedCommandLinesAndWhatTheySet) {
    struct Row {
        Args args;
        std::function<bool(const ExportOptions&)> sets;
    };
    // Output kinds in the order the options stored them, so comparing vectors also checks order.
    const auto outputs = [](const ExportOptions& o) {
        std::vector<Output> kinds;
        for (const tools::OutputRequest& r : o.outputs) kinds.push_back(r.kind);
        return kinds;
    };
    // The rows show the --name=value form, options in any order (--db before --view), a --data
    // file with no ending, and an upper-case .PNG ending, all accepted.
    const Row rows[] = {
        {{"--version"}, [](const ExportOptions& o) { return o.version && o.outputs.empty(); }},
        {{"-h"}, [](const ExportOptions& o) { return o.help; }},
        {{"--n=7", "--function=9", "--data=-"},
         [](const ExportOptions& o) {
             // The file of --data=- is kept as the literal "-" rather than resolved here.
             return o.n == 7 && o.function == 9 && o.outputs.size() == 1 &&
                    o.outputs[0].file == "-";
         }},
        {{"--view=spectrum", "--form=re-im", "--ops=-"},
         [](const ExportOptions& o) {
             return o.view == views::ViewKind::spectrum && o.form == model::SpectrumForm::re_im;
         }},
        {{"--png", "Bild.PNG", "--ops", "ops.txt", "--data", "data", "--samples", "s.csv", "--wav",
          "f.wav"},
         [&](const ExportOptions& o) {
             // Five outputs come back in command-line order, with Bild.PNG taken as png.
             return outputs(o) == std::vector<Output>{Output::png, Output::ops, Output::data,
                                                      Output::samples, Output::wav};
         }},
        {{"--system", "bandpass", "--q", "20", "--fc", "0.1", "--system-data", "-"},
         [](const ExportOptions& o) {
             // fc is compared exactly with the long double literal 0.1L, so the parsed value must
             // equal that literal; q_given records that --q was written.
             return o.system.kind == model::SystemKind::bandpass && o.system.q == 20 &&
                    o.system.fc == 0.1L && o.q_given;
         }},
        {{"--batch", "-"}, [](const ExportOptions& o) { return o.batch == "-"; }},
        {{"--view", "spectrum", "--form", "mag-phase", "--db", "yes", "--ops", "-"},
         [](const ExportOptions& o) { return o.decibel; }},
        {{"--db", "no", "--form", "amp-phase", "--view", "spectrum", "--ops", "-"},
         [](const ExportOptions& o) { return !o.decibel && o.decibel_given; }},
        {{"--view", "transient", "--periods", "100", "--transient-data", "-"},
         [&](const ExportOptions& o) {
             // 100 is the top of the accepted periods range, so it is kept as given.
             return o.view == views::ViewKind::transient && o.periods == 100 &&
                    outputs(o) == std::vector<Output>{Output::transient_data};
         }},
        {{"--view=bode", "--bode-data=-"},
         [&](const ExportOptions& o) {
             // Without --periods, periods falls back to model::start_periods.
             return o.view == views::ViewKind::bode && o.periods == model::start_periods &&
                    outputs(o) == std::vector<Output>{Output::bode_data};
         }},
    };
    // Only the first argument labels the row; it differs across rows.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.args.front());
        const tools::ParseResult r = tools::parse_export_options(row.args);
        // ASSERT stops the row before an empty optional is dereferenced and prints the parser's
        // refusal.
        ASSERT_TRUE(r.options.has_value()) << r.error;
        EXPECT_TRUE(row.sets(*r.options));
    }
}

// export_usage must mention each option and value word added for convergence, systems, dB, Bode
// and switch-on output.
TEST(ExportOptions, UsageNamesTheOptionsAndValues) {
    const std::string usage = tools::export_usage;
    for (const char* word : {"--convergence", "--wav-partial", "convergence", "--system", "--fc",
                             "--q", "--system-data", "bandpass", "--db", "bode", "transient",
                             "--periods", "--bode-data", "--transient-data"})
        EXPECT_NE(usage.find(word), std::string::npos) << word;
}
