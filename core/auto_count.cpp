// SPDX-License-Identifier: GPL-3.0-or-later
// The steps of n counting up, and one n shown and heard.
#include "core/auto_count.h"

#include "core/subject.h"
#include "model/constants.h"
#include "model/run_time_errors.h"

namespace core {

int AutoCount::start() {
    running_ = true;
    n_ = 0;
    return n_;
}

std::optional<int> AutoCount::tick() {
    // Once n_ has reached model::max_summind, the next tick stops the count. So after start() the
    // ticks give 1, 2, … max_summind and then nothing.
    if (!running_ || n_ >= model::max_summind) {
        running_ = false;
        return std::nullopt;
    }
    return ++n_;
}

void AutoCount::faster() {
    // faster stops at index 0 (150 ms) and slower at the last index (2400 ms); start() leaves the
    // chosen interval as it is.
    if (interval_ > 0) --interval_;
}

void AutoCount::slower() {
    if (interval_ + 1 < intervals.size()) ++interval_;
}

Outcome show_upper_index(Program& p, int n) {
    if (n < 0 || n > model::max_summind) throw model::RangeError();
    p.state.summind = n;
    prepare(p);
    // A view that does not follow the commands gives way to the function view.
    Outcome o{views::follows_commands(p.shown) ? p.shown : views::ViewKind::function, {}, {}};
    o.play = run(p, Command::play_partial_sum).play;
    return o;
}

} // namespace core
