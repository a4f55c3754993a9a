// SPDX-License-Identifier: GPL-3.0-or-later
// The window's language: --lang on the command line, else the one kept between runs.
#include "app/language_choice.h"
#include "app/program_settings.h"

#include <QStandardPaths>
#include <gtest/gtest.h>

using model::Language;

// Test mode moves the settings to a test location, so clearing and writing them leaves the user's
// own untouched; right after clearing, German is what comes back.
TEST(LanguageChoice, CommandLineBeforeTheRememberedChoice) {
    QStandardPaths::setTestModeEnabled(true);
    app::program_settings().clear();
    EXPECT_EQ(app::remembered_language(), Language::german);
    app::remember_language(Language::english);
    EXPECT_EQ(app::remembered_language(), Language::english);

    struct Row {
        const char* name;
        QStringList arguments;
        Language language;
        bool refused;
    };
    // Only a run without --lang takes the remembered English; an unknown value or a missing value
    // gives German together with an error, not the remembered choice.
    const Row rows[] = {
        {"none: the remembered one", {"welloskop"}, Language::english, false},
        {"German", {"welloskop", "--lang", "de"}, Language::german, false},
        {"English", {"welloskop", "--lang", "en"}, Language::english, false},
        {"unknown", {"welloskop", "--lang", "fr"}, Language::german, true},
        {"no value", {"welloskop", "--lang"}, Language::german, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const app::LanguageChoice choice = app::language_of(row.arguments);
        EXPECT_EQ(choice.language, row.language);
        EXPECT_EQ(!choice.error.empty(), row.refused) << choice.error;
    }
    // German is remembered again, then the settings are cleared and test mode turned off, so later
    // tests in the same process start from the defaults.
    app::remember_language(Language::german);
    EXPECT_EQ(app::remembered_language(), Language::german);
    app::program_settings().clear();
    QStandardPaths::setTestModeEnabled(false);
}
