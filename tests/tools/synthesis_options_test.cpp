// SPDX-License-Identifier: GPL-3.0-or-later
// The synthesis view's options in the parser: what they set, and every command line they
// refuse with its one line.
#include "tools/export_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using tools::ExportOptions;

namespace {

using Args = std::vector<std::string>;

// Every case gets the synthesis view and a data output, so it differs from an accepted run only in
// the words it adds.
Args synthesis(Args more) {
    Args args{"--view", "synthesis", "--data", "a.csv"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// The parser's refusal for a bad value: expects("--from", "23", function_accepts) gives "--from:
// '23' is not accepted; expects " followed by function_accepts.
std::string expects(const std::string& option, const std::string& value, std::string_view accepts) {
    return option + ": '" + value + "' is not accepted; expects " + std::string(accepts);
}

} // namespace

TEST(SynthesisOptions, RefusedCommandLinesAndTheirLine) {
    using tools::function_accepts, tools::harmonics_accepts, tools::puzzle_accepts;
    struct Row {
        const char* name;
        Args args;
        std::string error;
    };
    struct Value {
        const char* name;
        std::string value;
    };
    // Items take the form n:A or n:A:phi, separated by commas. Each list breaks one rule: n from 0
    // to 30 and given once, A from 0 to 4, both finite numbers, no phase at n = 0, no empty list
    // or item, at most three fields, no blank.
    const Value refused_lists[] = {
        {"n above 30", "31:1"},    {"n below 0", "-1:1"},         {"n twice", "1:1,1:0.5"},
        {"A above 4", "1:4.01"},   {"A below 0", "1:-0.1"},       {"A not finite", "1:inf"},
        {"A not a number", "1:x"}, {"phi not finite", "1:1:nan"}, {"phi at n = 0", "0:1:90"},
        {"empty list", ""},        {"empty item", "1:1,"},        {"four fields", "1:1:0:0"},
        {"a blank", "1: 1"},
    };
    std::vector<Row> rows;
    for (const Value& v : refused_lists)
        rows.push_back({v.name, synthesis({"--harmonics", v.value}),
                        expects("--harmonics", v.value, harmonics_accepts)});
    // 4294967296 is one above the largest 32-bit unsigned value, so that seed is refused. The
    // remaining rows refuse synthesis options outside the synthesis view, two sources for the same
    // setting, and own without --own.
    const std::vector<Row> others{
        {"unknown level", synthesis({"--puzzle", "5:1"}),
         expects("--puzzle", "5:1", puzzle_accepts)},
        {"level 0", synthesis({"--puzzle", "0:1"}), expects("--puzzle", "0:1", puzzle_accepts)},
        {"seed too large", synthesis({"--puzzle", "1:4294967296"}),
         expects("--puzzle", "1:4294967296", puzzle_accepts)},
        {"no seed", synthesis({"--puzzle", "2"}), expects("--puzzle", "2", puzzle_accepts)},
        {"from 23", synthesis({"--from", "23"}), expects("--from", "23", function_accepts)},
        {"target 0", synthesis({"--target", "0"}), expects("--target", "0", function_accepts)},
        {"without the view",
         {"--harmonics", "1:1", "--data", "a.csv"},
         "--harmonics: only with --view synthesis"},
        {"puzzle without the view",
         {"--puzzle", "1:1", "--data", "a.csv"},
         "--puzzle: only with --view synthesis"},
        {"two sets", synthesis({"--harmonics", "1:1", "--from", "3"}),
         "--from: takes the place of --harmonics; give one of them"},
        {"two targets", synthesis({"--target", "3", "--puzzle", "1:1"}),
         "--target: --puzzle brings its own target; give one of them"},
        {"own without --own", synthesis({"--target", "own"}),
         "--target: own needs the own function (--own FILE)"},
        {"from own without --own", synthesis({"--from", "own"}),
         "--from: own needs the own function (--own FILE)"},
    };
    rows.insert(rows.end(), others.begin(), others.end());
    // Each row must be refused, with exactly its message and no options.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const tools::ParseResult r = tools::parse_export_options(row.args);
        EXPECT_FALSE(r.options);
        EXPECT_EQ(r.error, row.error);
    }
}

TEST(SynthesisOptions, AcceptedValues) {
    const tools::ParseResult r = tools::parse_export_options(
        synthesis({"--harmonics", "0:0.5,3:0.333,1:1:-45.5", "--target", "9", "--n", "7"}));
    ASSERT_TRUE(r.options) << r.error;
    const tools::SynthesisOptions& y = r.options->synthesis;
    ASSERT_TRUE(y.harmonics);
    EXPECT_EQ(y.harmonics->A[0], 0.5L);
    EXPECT_EQ(y.harmonics->A[3], 0.333L);
    EXPECT_EQ(y.harmonics->phi[1], -45.5L);
    // top is the highest n given, here 3, not the number of items.
    EXPECT_EQ(y.harmonics->top, 3);
    EXPECT_EQ(y.target, tools::NamedFunction{9});
    const tools::ParseResult puzzle = tools::parse_export_options(
        synthesis({"--puzzle", "4:4711", "--from", "own", "--own", "x.wsk"}));
    ASSERT_TRUE(puzzle.options) << puzzle.error;
    EXPECT_EQ(puzzle.options->synthesis.puzzle_level, 4);
    EXPECT_EQ(puzzle.options->synthesis.puzzle_seed, 4711u);
    // The own function is stored as function number 0.
    EXPECT_EQ(puzzle.options->synthesis.from, tools::NamedFunction{0});
}
