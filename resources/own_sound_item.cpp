// SPDX-License-Identifier: GPL-3.0-or-later
// The own function's sound as a WAVE file in the sound items' format.
#include "resources/own_sound_item.h"

#include "model/wave_format.h"
#include "resources/own_sound_samples.h"

namespace resources {

QByteArray own_sound_item(const model::OwnFunction& f) {
    const std::vector<unsigned char> bytes = model::wave_file(own_sound_samples(f), own_sound_rate);
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())};
}

} // namespace resources
