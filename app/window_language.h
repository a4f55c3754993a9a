// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own texts in the chosen language: captions, radio items, tooltips and what
// screen readers say, looked up in the table of German and English texts.
#pragma once

#include "model/language.h"

#include <QString>
#include <string_view>

class QObject;

namespace app {

// The text in language l (as model::in_language gives it, for Qt).
QString text_in(model::Language l, std::string_view german);

// A message in language l, line by line ("\r" parts its lines; a line the table lacks stays).
QString message_in(model::Language l, const QString& message);

// The German "text" of o, whichever language o shows.
QString german_text_of(const QObject& o);

// Shows the "text" of o in language l. The German text is kept on o; a text the window sets
// anew (in German, as it always does) replaces it. German shows the German text untouched.
void show_text_in(model::Language l, QObject& o);

} // namespace app
