// SPDX-License-Identifier: GPL-3.0-or-later
// Why a file the user chose cannot be read, in German, for the window's messages.
#pragma once

#include "files/input_file.h"

#include <QString>

namespace app {

// "ist ein Ordner", "ist eine Pipe", …; the system's text where it gives no common reason.
QString input_refusal_text(const files::InputFailure& failure);

} // namespace app
