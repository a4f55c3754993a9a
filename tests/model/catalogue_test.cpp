// SPDX-License-Identifier: GPL-3.0-or-later
// Catalogue texts as the preparation leaves them, and the display-number table.
#include "model/catalogue.h"
#include "model/constants.h"
#include "model/run_time_errors.h"
#include "prepared_function.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <type_traits>

using namespace model;
using prepared_function::Prepared;

// The display-number table and the texts below are typed from the program's documents, not
// copied from the code.
TEST(Catalogue, DisplayNumbersMapToEntries) {
    const int expected[] = {1, 5,  13, 7,  14, 15, 8,  6,  2,  3,  4,
                            9, 10, 11, 12, 16, 17, 18, 19, 20, 21, 22};
    for (int nr = 1; nr <= model::function_count; ++nr)
        EXPECT_EQ(fkt_typ(nr), expected[nr - 1]) << nr;
    EXPECT_THROW(fkt_typ(0), RangeError);
    EXPECT_THROW(fkt_typ(23), RangeError);
}

// A display number and an entry number never stand in for each other: only fkt_typ turns the
// one into the other, and a plain number is an entry only where it is said to be one.
static_assert(!std::is_convertible_v<EntryNumber, DisplayNumber>);
static_assert(!std::is_convertible_v<DisplayNumber, EntryNumber>);
static_assert(!std::is_convertible_v<int, EntryNumber>);
static_assert(!std::is_convertible_v<DisplayNumber, int>);
static_assert(std::is_convertible_v<int, DisplayNumber>);
static_assert(std::is_convertible_v<EntryNumber, int>);

// The look-ups by display number go through its entry: F2 is entry 5, and the starting shape
// of each display number lies on its entry's curve.
TEST(Catalogue, LookUpsByDisplayNumberGoThroughTheEntry) {
    EXPECT_EQ(&catalogue_entry(fkt_typ(2)), &catalogue_entry(EntryNumber(5)));
    int shapes = 0;
    for (int nr = 1; nr <= function_count; ++nr) {
        SCOPED_TRACE(nr);
        const std::span<const RadianCorner> curve = straight_line_curve(fkt_typ(nr));
        for (const PeriodCorner& p : catalogue_corner_points(nr)) {
            ++shapes;
            EXPECT_TRUE(std::ranges::any_of(
                curve, [&p](const RadianCorner& c) { return c.t / two_pi == p.t && c.y == p.y; }))
                << p.t << " " << p.y;
        }
    }
    EXPECT_GT(shapes, 0);
}

TEST(Catalogue, TextsOfEveryDisplayNumber) {
    struct Case {
        int nr;
        const char *name_t, *name_x, *k, *eff;
    };
    const Case cases[] = {
        {1, "BIPOLARE SÄGEZAHN- SCHWINGUNG", nullptr, "k = 62.6 %", "F1 eff = 0.5774"},
        {2, "COSINUS NACH EINWEG- GLEICHRICHTUNG", nullptr, "k = 39.9 %", "F2 eff = 0.5000"},
        {3, "BIPOLARER RECHTECK- PULS", nullptr, "k = 43.5 %", "F3 eff = 0.7071"},
        {4, "BIPOLARE DREIECK- SCHWINGUNG", nullptr, "k = 12.0 %", "F4 eff = 0.5774"},
        {5, "REINE SINUS- FUNKTION", nullptr, "k = 0, da ohne Verzerrung", "F5 eff = 0.7071"},
        {6, "REINE CSSINUS- FUNKTION", nullptr, "k = 0, da ohne Verzerrung", "F6 eff = 0.7071"},
        {7, "BIPOLARE TRAPEZ- SCHWINGUNG ( dt = T / 6 )",
         "BIPOLARE TRAPEZ- SCHWINGUNG ( dx = PI / 3 )", "k =  4.7 %", "F7 eff = 0.7454"},
        {8, "COSINUS NACH ZWEIWEG- GLEICHRICHTUNG", nullptr, "k entfällt, da Grundwelle fehlt",
         "F8 eff = 0.7071"},
        {9, "UNGERADER BIPOLARER RECHTECK- PULS", nullptr, "k = 43.5 %", "F9 eff = 1.0000"},
        {10, "GERADER BIPOLARER RECHTECK- PULS", nullptr, "k = 43.5 %", "F10 eff = 1.0000"},
        {11, "BIPOLARER RECHTECK- PULS ( T / 4 )", nullptr, "k = 43.5 %", "F11 eff = 0.7071"},
        {12, "UNIPOLARER RECHTECK- PULS   e = 1/2", nullptr, "k = 43.5 %", "F12 eff = 0.7071"},
        {13, "UNIPOLARER RECHTECK- PULS   e = 1/4", nullptr, "k = 67.8 %", "F13 eff = 0.5000"},
        {14, "UNIPOLARER RECHTECK- PULS e = 1/8", nullptr, "k = 85.4 %", "F14 eff = 0.3536"},
        {15, "UNIPOLARER RECHTECK- PULS e = 1/16", nullptr, "k = 93.2 %", "F15 eff = 0.2500"},
        {16, "ABKLINGENDE EXPONENTIAL- FUNKTION", nullptr, "k = 64.2 %", "F16 eff = 0.4954"},
        {17, "SINUS- HALBSCHWINGUNG  AB   t = T / 6", "SINUS- HALBSCHWINGUNG  AB   X = PI / 3",
         "k = 74.0 %", "F17 eff = 0.4485"},
        {18, "SINUS NACH EINWEG- GLEICHRICHTUNG", nullptr, "k = 39.9 %", "F18 eff = 0.5000"},
        {19, "BIPOLARER RECHTECK- PULS ( T / 8 )", nullptr, "k = 81.0 %", "F19 eff = 0.5000"},
        {20, "UNIPOLARER RECHTECK- PULS ( 0 .. T / 8 )", nullptr, "k = 85.4 %", "F20 eff = 0.3536"},
        {21, "SINUS- ANSCHNITT  AB   t = T / 4", "SINUS- ANSCHNITT  AB   X = PI / 2", "k = 54.3 %",
         "F21 eff = 0.5000"},
        {22, "SÄGEZAHN- SCHWINGUNG MIT GLEICHANTEIL", nullptr, "k = 62.6 %", "F22 eff = 0.7638"},
    };
    for (const Case& c : cases) {
        for (bool arg_t : {true, false}) {
            Prepared p({.function = c.nr, .arg_t = arg_t});
            const char* name = (!arg_t && c.name_x) ? c.name_x : c.name_t;
            EXPECT_EQ(p.d->fkt_name, name) << c.nr << ' ' << arg_t;
            EXPECT_EQ(p.d->k_text, c.k) << c.nr;
            EXPECT_EQ(p.d->eff_text, c.eff) << c.nr;
            // A second preparation assigns the texts afresh: no second prefix.
            p.prepare();
            EXPECT_EQ(p.d->eff_text, c.eff) << c.nr;
        }
    }
}
