// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window keeps what it remembers between runs (~/.config/welloskop/welloskop.conf):
// one place, so that the zoom and the language are never kept apart.
#pragma once

#include <QSettings>

namespace app {

inline QSettings program_settings() {
    return QSettings(QStringLiteral("welloskop"), QStringLiteral("welloskop"));
}

} // namespace app
