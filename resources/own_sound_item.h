// SPDX-License-Identifier: GPL-3.0-or-later
// The own function's ideal wave as a sound, in the sound items' format.
#pragma once

#include "model/own_function.h"

#include <QByteArray>

namespace resources {

// A complete RIFF/WAVE file of 16-bit mono PCM: 2 s at 12 000 samples per second, a period
// of 40 samples (300 Hz), sample k the level at phase ((k mod 40) + 1) / 40 and the last one
// 0, as the items of the straight-line functions. Values beyond ±1 are scaled down into that
// range so that nothing clips. Points that fail check_points are a range error.
QByteArray own_sound_item(const model::OwnFunction& f);

} // namespace resources
