// SPDX-License-Identifier: GPL-3.0-or-later
// The window icon of WELLOSKOP, carried in the program itself so that no icon theme is needed.
#pragma once

#include <QIcon>

namespace app {

// The program's icon from its own resources; never null.
QIcon app_icon();

} // namespace app
