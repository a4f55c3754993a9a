// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed texts of the start-up: window title, info line, and the display warnings.
#pragma once

#include "app/screen_facts.h"

#include <QString>
#include <optional>

namespace app {

QString window_title();
// The title with another notice between the program's name and its version.
QString window_title(const QString& notice);
QString info_caption();

// The display warning for these screen facts, if any (at most one applies).
std::optional<QString> display_warning(const ScreenFacts& facts);

} // namespace app
