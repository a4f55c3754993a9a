// SPDX-License-Identifier: GPL-3.0-or-later
// The table of German and English texts: the catalogue's and the systems' texts walked
// directly, the pieces of texts with numbers and names, and German left as it is.
#include "model/english_texts.h"

#include "model/catalogue.h"
#include "model/constants.h"
#include "model/transfer_function.h"

#include <gtest/gtest.h>

#include <set>

using model::english_of;
using model::Language;

TEST(EnglishTexts, EveryCatalogueAndSystemTextHasItsEnglish) {
    for (int e = 1; e <= model::function_count; ++e) {
        const model::CatalogueEntry& entry = model::catalogue_entry(e);
        SCOPED_TRACE(entry.title_t);
        for (const std::string_view text : {entry.title_t, entry.title_x, entry.k_text})
            EXPECT_TRUE(english_of(text).has_value()) << text;
        EXPECT_TRUE(english_of("F9 eff = " + model::rms_text(e)).has_value());
    }
    for (const model::SystemTexts& t : model::system_texts)
        for (const std::string_view text : {t.name, t.formula, t.frequency})
            EXPECT_TRUE(english_of(text).has_value()) << text;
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
