// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the window: German unless --lang en is given or English was chosen in an
// earlier run; the choice is kept in the user's settings beside the zoom.
#pragma once

#include "model/language.h"

#include <QStringList>

#include <optional>
#include <string>

namespace app {

// The language that --lang names in the program's arguments, the language remembered where
// none is named; an error line where --lang names none it knows.
struct LanguageChoice {
    model::Language language = model::Language::german;
    std::string error;
};
LanguageChoice language_of(const QStringList& arguments);

model::Language remembered_language();
void remember_language(model::Language language);

} // namespace app
