// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts in German: the standard dialogs' buttons and labels.
#pragma once

class QTranslator;

namespace app {

// Loads Qt's German translations into translator and installs it, whatever the system's
// language: the whole program speaks German. False where they are not installed (Debian's
// qt6-translations-l10n); Qt's English texts stay then.
bool use_qt_german(QTranslator& translator);

} // namespace app
