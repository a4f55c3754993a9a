// SPDX-License-Identifier: GPL-3.0-or-later
// The table of German and English texts: the catalogue's and the systems' texts walked
// directly, the pieces of texts with numbers and names, and German left as it is.
#include "model/english_texts.h"

#include "model/catalogue.h"
#include "model/constants.h"
#include "model/own_function_file.h"
#include "model/own_function_name.h"
#include "model/run_time_errors.h"
#include "model/transfer_function.h"

#include <gtest/gtest.h>

#include <set>

using model::english_of;
using model::Language;

TEST(EnglishTexts, EveryCatalogueAndSystemTextHasItsEnglish) {
    for (int e = 1; e <= model::function_count; ++e) {
        const model::CatalogueEntry& entry = model::catalogue_entry(model::EntryNumber(e));
        SCOPED_TRACE(entry.title_t);
        for (const std::string_view text : {entry.title_t, entry.title_x, entry.k_text})
            EXPECT_TRUE(english_of(text).has_value()) << text;
        EXPECT_TRUE(english_of("F9 eff = " + model::rms_text(e)).has_value());
    }
    for (const model::SystemTexts& t : model::system_texts)
        for (const std::string_view text : {t.name, t.formula, t.frequency})
            EXPECT_TRUE(english_of(text).has_value()) << text;
}

// Why a .wsk file, its points or its name are refused, as the reader gives it, and the
// run-time errors a command ends with.
TEST(EnglishTexts, EveryFileFaultAndRunTimeErrorHasItsEnglish) {
    struct Row {
        const char* name;
        std::string file;
    };
    const Row rows[] = {
        {"too large", std::string(model::wsk_max_bytes + 1, ' ')},
        {"first line", "WELLOSKOP\n"},
        {"cut short", "WELLOSKOP-FE 2 x\n0,0\n1,0\n"},
        {"not two numbers", "WELLOSKOP-FE 1 x\n0,0\n0;1\n1,0\n"},
        {"after the end", "WELLOSKOP-FE 2 x\n0,0\n1,0\nEND 2\nmehr\n"},
        {"count", "WELLOSKOP-FE 2 x\n0,0\n1,0\nEND 3\n"},
        {"point", "WELLOSKOP-FE 1 x\n0,0\n1.5,0\n"},
        {"name", "WELLOSKOP-FE 1 \x01\n0,0\n1,0\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto read = model::read_own_function_file(row.file);
        ASSERT_TRUE(std::holds_alternative<model::FileFault>(read));
        const std::string message = model::fault_message(std::get<model::FileFault>(read));
        EXPECT_TRUE(english_of(message).has_value()) << message;
    }
    // Every fault but none, the last one of each list included.
    for (int f = 1; f <= static_cast<int>(model::PointFault::too_many); ++f)
        EXPECT_TRUE(english_of(model::point_fault_text(model::PointFault(f))).has_value()) << f;
    for (int f = 1; f <= static_cast<int>(model::NameFault::too_long); ++f)
        EXPECT_TRUE(english_of(model::name_fault_text(model::NameFault(f))).has_value()) << f;
    EXPECT_TRUE(english_of(model::RangeError().what()).has_value());
    EXPECT_TRUE(english_of(model::IntegerOverflow().what()).has_value());
}

// One row per German text; the English texts hold no German letters.
TEST(EnglishTexts, TableRowsAreUniqueAndEnglish) {
    std::set<std::string_view> german;
    for (const model::TextPair& row : model::english_text_rows()) {
        EXPECT_TRUE(german.insert(row.german).second) << row.german;
        for (const std::string_view letter : {"Ä", "Ö", "Ü", "ä", "ö", "ü", "ß"})
            EXPECT_EQ(row.english.find(letter), std::string_view::npos) << row.english;
    }
}

TEST(EnglishTexts, PiecesAreNumbersNamesOrTextsOfTheirOwn) {
    struct Row {
        const char* name;
        std::string german;
        std::optional<std::string> english;
    };
    const Row rows[] = {
        {"whole text", "KEINE", "NONE"},
        {"number piece", "BEI   n = 30 :", "AT   n = 30 :"},
        {"signed number", "PHI [ -3 ] =   -90.00 °", "PHI [ -3 ] =   -90.00 °"},
        {"name piece", "F12 ( - X )", "F12 ( - X )"},
        {"text piece", "   KATALOG:  k entfällt, da Grundwelle fehlt",
         "   CATALOGUE:  k undefined: no fundamental"},
        {"name as it is", "EIGENE FUNKTION Mein Dreieck", "OWN FUNCTION Mein Dreieck"},
        {"number alone", "-0.6366198", "-0.6366198"},
        {"caption",
         "                F5 ( X ) : SINUS NACH EINWEG- GLEICHRICHTUNG ,   k = 39.9 % ,    F5 eff "
         "= 0.5000",
         "                F5 ( X ) : HALF-WAVE RECTIFIED SINE ,   k = 39.9 % ,    F5 rms = 0.5000"},
        {"file fault", "Zeile 3: t liegt nicht zwischen 0 und 1",
         "Line 3: t is not between 0 and 1"},
        {"unknown text", "UNBEKANNT", std::nullopt},
        {"unknown piece", "BEI   n = x :", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(english_of(row.german), row.english);
    }
}

// German is the text as it is, through no table; English keeps a text the table lacks.
TEST(EnglishTexts, InLanguage) {
    for (const std::string_view text : {"KEINE", "UNBEKANNT", ""}) {
        EXPECT_EQ(model::in_language(Language::german, text), text);
        EXPECT_EQ(model::in_language(Language::english, text),
                  english_of(text).value_or(std::string(text)));
    }
    EXPECT_EQ(model::in_language(Language::english, "KEINE"), "NONE");
}
