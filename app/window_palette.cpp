// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own palette: the light standard palette of the Fusion style, held role by role.
#include "app/window_palette.h"

#include <QStyle>
#include <QStyleFactory>

#include <memory>

namespace app {

QPalette window_palette() {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const QPalette light = fusion->standardPalette();
    QPalette fixed;
    for (int g = 0; g < QPalette::NColorGroups; ++g)
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto group = static_cast<QPalette::ColorGroup>(g);
            const auto role = static_cast<QPalette::ColorRole>(r);
            fixed.setBrush(group, role, light.brush(group, role)); // marks the role as set
        }
    return fixed;
}

} // namespace app
