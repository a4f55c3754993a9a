// SPDX-License-Identifier: GPL-3.0-or-later
// The remembered zoom in QSettings (~/.config/welloskop/welloskop.conf).
#include "app/zoom_memory.h"

#include "app/program_settings.h"
#include "app/zoom.h"

#include <algorithm>

namespace app {

namespace {

const QString key = QStringLiteral("window/zoom");

} // namespace

double remembered_zoom() {
    bool ok = false;
    const double z = program_settings().value(key).toDouble(&ok);
    return ok && std::ranges::find(zoom_steps, z) != zoom_steps.end() ? z : 1;
}

void remember_zoom(double zoom) {
    program_settings().setValue(key, zoom);
}

} // namespace app
