// SPDX-License-Identifier: GPL-3.0-or-later
// Sound items from the program's resources, found by name under ":/WAVE/".
#include "resources/sound_item.h"

#include <QFile>
#include <QString>

namespace resources {

QByteArray sound_item(int item) {
    QFile file(QStringLiteral(":/WAVE/W_SKOP%1").arg(item, 2, 10, QLatin1Char('0')));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

} // namespace resources
