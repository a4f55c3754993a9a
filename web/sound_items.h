// SPDX-License-Identifier: GPL-3.0-or-later
// The sounds the page plays, made by the same code as the desktop's: the 21 sound items as
// the build makes them, the own function's and the partial sum's samples as the core makes
// them.
#pragma once

#include "core/sound.h"

namespace web {

// Sound s as samples: an item's read from the items the build's own generator makes, others
// as they are. No samples where there is no such item.
core::Sound with_samples(core::Sound s);

} // namespace web
