// SPDX-License-Identifier: GPL-3.0-or-later
// The sound items carried in the program: one complete RIFF/WAVE file per function.
#pragma once

#include <QByteArray>

namespace resources {

// The bytes of the item "W_SKOPnn", nn = item; empty when there is no such item.
QByteArray sound_item(int item);

} // namespace resources
