// SPDX-License-Identifier: GPL-3.0-or-later
// The remembered zoom in QSettings (~/.config/welloskop/welloskop.conf).
#include "app/zoom_memory.h"

#include "app/zoom.h"

#include <QSettings>
#include <algorithm>

namespace app {

namespace {

QSettings settings() {
    return QSettings(QStringLiteral("welloskop"), QStringLiteral("welloskop"));
}

const QString key = QStringLiteral("window/zoom");

} // namespace

double remembered_zoom() {
    bool ok = false;
    const double z = settings().value(key).toDouble(&ok);
    return ok && std::ranges::find(zoom_steps, z) != zoom_steps.end() ? z : 1;
}

void remember_zoom(double zoom) {
    settings().setValue(key, zoom);
}

} // namespace app
