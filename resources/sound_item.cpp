// SPDX-License-Identifier: GPL-3.0-or-later
// Sound items from the program's resources, found by name under ":/WAVE/".
#include "resources/sound_item.h"

#include <QFile>
#include <QString>

namespace resources {

QByteArray sound_item(int fktnr) {
    // Function 22 has no item of its own and sounds like function 1.
    const int number = fktnr == 22 ? 1 : fktnr;
    QFile item(QStringLiteral(":/WAVE/W_SKOP%1").arg(number, 2, 10, QLatin1Char('0')));
    if (!item.open(QIODevice::ReadOnly)) return {};
    return item.readAll();
}

} // namespace resources
