// SPDX-License-Identifier: GPL-3.0-or-later
// The symmetry texts of the even/odd view: the fixed table per catalogue entry, every blank
// and the misspelling of entry 15 included, at their places and in their rows' colours.
#include "even_odd_support.h"

#include "model/catalogue.h"
#include "model/constants.h"

#include <gtest/gtest.h>

#include <array>

using namespace even_odd_test;

namespace {

// Lines 1 and 2 of the F, g and u boxes; nullptr where nothing is written. The table is
// typed from the program's documents, not copied from the code.
struct Boxes {
    // Checked against fkt_typ, so a table row out of entry order fails.
    int entry;
    // Row r's first line is lines[2r] and its second lines[2r + 1]; rows 0, 1 and 2 are the F, g
    // and u boxes.
    std::array<const char*, 6> lines;
};

// odd_hp and odd_hp_tight differ only in the blank after HP-, and each entry expects one form
// exactly, as it does the two blanks before und.
constexpr const char* hashes = "############";
constexpr const char* odd_and = "UNGERADE  und";
constexpr const char* even_and = "GERADE  und";
constexpr const char* odd_hp = "UNGERADE HP- SYMM.";
constexpr const char* odd_hp_tight = "UNGERADE HP-SYMM.";

// Indexed by entry minus one, so it needs exactly one row per entry, in entry order.
const std::array<Boxes, model::function_count> table{{
    {1, {"UNGERADE", nullptr, hashes, nullptr, "UNGERADE", nullptr}},
    {2, {odd_and, odd_hp, hashes, nullptr, odd_and, odd_hp}},
    {3, {even_and, odd_hp, even_and, odd_hp, hashes, nullptr}},
    {4, {odd_hp_tight, nullptr, even_and, odd_hp_tight, odd_and, odd_hp_tight}},
    {5, {"GERADE", nullptr, "GERADE", nullptr, hashes, nullptr}},
    {6, {even_and, "GERADE HP- SYMM.", even_and, "GERADE HP- SYMM.", hashes, nullptr}},
    {7, {odd_and, odd_hp, hashes, nullptr, odd_and, odd_hp}},
    {8, {odd_and, odd_hp, hashes, nullptr, odd_and, odd_hp}},
    {9, {"GERADE", nullptr, "GERADE", nullptr, hashes, nullptr}},
    {10, {"GERADE", nullptr, "GERADE", nullptr, hashes, nullptr}},
    {11, {"GERADE", nullptr, "GERADE", nullptr, hashes, nullptr}},
    {12, {"GERADE", nullptr, "GERADE", nullptr, hashes, nullptr}},
    {13, {even_and, odd_hp, even_and, odd_hp, hashes, nullptr}},
    {14, {odd_and, odd_hp, hashes, nullptr, odd_and, odd_hp}},
    {15, {even_and, "UMGERADE HP- SYMM.", even_and, "UMGERADE HP- SYMM.", hashes, nullptr}},
    {16, {"KEINE", nullptr, "GERADE", nullptr, "UNGERADE", nullptr}},
    {17, {"KEINE", nullptr, "GERADE", nullptr, "UNGERADE", nullptr}},
    {18, {"KEINE", nullptr, "GERADE und", "GERADE HP-SYMM.", "UNGERADE und", odd_hp_tight}},
    {19, {odd_hp_tight, nullptr, even_and, odd_hp_tight, odd_and, odd_hp_tight}},
    {20, {"KEINE", nullptr, "GERADE", nullptr, "UNGERADE", nullptr}},
    {21, {odd_hp_tight, nullptr, "GERADE und", odd_hp_tight, "UNGERADE und", odd_hp_tight}},
    {22, {hashes, nullptr, "GERADE", nullptr, "UNGERADE", nullptr}},
}};

// The texts written in the surface's own font height.
std::vector<std::string> symmetry_texts(int nr) {
    std::vector<std::string> out;
    // Texts in any other font height are left out of the comparison.
    for (const views::Op& op : draw(nr))
        if (op.kind == views::Op::Kind::text && op.font_height == views::default_font_height)
            out.push_back(op.to_string());
    return out;
}

std::string expected_text(int x, int y, int slot, const char* text) {
    // Indexed by row: these are farbe[6], farbe[8] and farbe[9] of marked_state, the colours of
    // F(t), g and u, so row 0's texts take F(t)'s colour.
    const char* colour[] = {"#666666", "#888888", "#999999"};
    return "text " + std::to_string(x) + ' ' + std::to_string(y) + ' ' + colour[slot] + ' ' +
           std::to_string(views::default_font_height) + " \"" + text + '"';
}

} // namespace

TEST(EvenOddSymmetry, EveryDisplayNumberWritesItsEntrysTexts) {
    for (int nr = 1; nr <= model::function_count; ++nr) {
        // The row is chosen by entry, not by display number, so display numbers that show one
        // entry expect the same texts.
        const Boxes& b = table[model::fkt_typ(nr) - 1];
        ASSERT_EQ(b.entry, model::fkt_typ(nr));
        std::vector<std::string> expected;
        for (int row = 0; row < 3; ++row) {
            const int y0 = row_y0[row];
            expected.push_back(expected_text(632, y0 - 16, row, b.lines[2 * row]));
            if (b.lines[2 * row + 1])
                expected.push_back(expected_text(632, y0 + 24, row, b.lines[2 * row + 1]));
        }
        EXPECT_EQ(symmetry_texts(nr), expected) << "display number " << nr;
    }
}

TEST(EvenOddSymmetry, DisplayNumberNineIsTheOddSquareWave) {
    // These are the table lines shared by entries 2, 7, 8 and 14, written out with the font height
    // -11.
    EXPECT_EQ(symmetry_texts(9), (std::vector<std::string>{
                                     R"op(text 632 130 #666666 -11 "UNGERADE  und")op",
                                     R"op(text 632 170 #666666 -11 "UNGERADE HP- SYMM.")op",
                                     R"op(text 632 340 #888888 -11 "############")op",
                                     R"op(text 632 550 #999999 -11 "UNGERADE  und")op",
                                     R"op(text 632 590 #999999 -11 "UNGERADE HP- SYMM.")op",
                                 }));
}

TEST(EvenOddSymmetry, PulsesOfAQuarterAndAnEighthAndTheControlledSineHaveOneLineInTheFBox) {
    for (int nr : {11, 19, 21}) { // entries 4, 19 and 21
        const auto texts = symmetry_texts(nr);
        ASSERT_GE(texts.size(), 2u);
        EXPECT_EQ(texts[0], R"op(text 632 130 #666666 -11 "UNGERADE HP-SYMM.")op") << nr;
        // The second text must not be a second F-box line at y 170; for these entries it belongs
        // to the g box.
        EXPECT_NE(texts[1].substr(0, 13), "text 632 170 ") << nr;
    }
}
