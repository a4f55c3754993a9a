// SPDX-License-Identifier: GPL-3.0-or-later
// From a sound request to the item or the samples to play.
#include "core/sound.h"

#include "model/input_output_sound.h"
#include "model/own_sound_samples.h"
#include "model/partial_sum_sound.h"

namespace core {

Sound sound_of(const SoundRequest& r) {
    switch (r.kind) {
    case SoundRequest::Kind::catalogue_item:
        // Function 22 has no item of its own and sounds like function 1.
        return {r.fktnr == 22 ? 1 : r.fktnr, {}, 0};
    case SoundRequest::Kind::own_function:
        return {std::nullopt, model::own_sound_samples(r.own), model::own_sound_rate};
    case SoundRequest::Kind::partial_sum:
        return {std::nullopt, model::partial_sum_samples(r.a, r.b, r.summind),
                model::partial_sound_rate};
    case SoundRequest::Kind::input_then_output:
        return {std::nullopt, model::input_output_samples(r.a, r.b, r.out_a, r.out_b, r.summind),
                model::partial_sound_rate};
    }
    return {};
}

} // namespace core
