// SPDX-License-Identifier: GPL-3.0-or-later
// The window icon of WELLOSKOP from the program's resources (see app/CMakeLists.txt).
#include "app/app_icon.h"

#include <QString>

namespace app {

QIcon app_icon() {
    return QIcon(QStringLiteral(":/icons/de.welloskop.Welloskop.png"));
}

} // namespace app
