// SPDX-License-Identifier: GPL-3.0-or-later
// The window's language from the command line or the settings (~/.config/welloskop).
#include "app/language_choice.h"

#include "app/program_settings.h"

namespace app {

namespace {

// The settings key where remember_language writes "de" or "en" and remembered_language reads it
// back.
const QString key = QStringLiteral("window/language");

} // namespace

LanguageChoice language_of(const QStringList& arguments) {
    const qsizetype at = arguments.indexOf(QStringLiteral("--lang"));
    if (at < 0) return {remembered_language(), {}};
    // A --lang given as the last argument has an empty value, which the checks below refuse.
    const QString value = at + 1 < arguments.size() ? arguments[at + 1] : QString();
    if (value == QStringLiteral("de")) return {model::Language::german, {}};
    if (value == QStringLiteral("en")) return {model::Language::english, {}};
    // Any other value, e.g. "--lang fr", gives German together with "welloskop: --lang: 'fr' is
    // not accepted; expects de or en", which main prints before ending with code 2.
    return {model::Language::german,
            "welloskop: --lang: '" + value.toStdString() + "' is not accepted; expects de or en"};
}

model::Language remembered_language() {
    // Only a stored "en" gives English; a missing or different value falls back to German.
    return program_settings().value(key).toString() == QStringLiteral("en")
               ? model::Language::english
               : model::Language::german;
}

void remember_language(model::Language language) {
    program_settings().setValue(key, language == model::Language::english ? QStringLiteral("en")
                                                                          : QStringLiteral("de"));
}

} // namespace app
