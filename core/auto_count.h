// SPDX-License-Identifier: GPL-3.0-or-later
// n that counts up by itself: n = 0, 1, … 30, one step each interval, for the lecturer who
// would otherwise press "n : = n + 1" thirty times. The front end owns the timer; this is
// what it steps.
#pragma once

#include "core/program.h"

#include <array>
#include <cstddef>
#include <optional>

namespace core {

class AutoCount {
  public:
    // The intervals in ms from the fastest to the slowest; the first start takes 600.
    static constexpr std::array<int, 5> intervals{150, 300, 600, 1200, 2400};

    // Counting from n = 0; returns 0, the n to show first.
    int start();
    void stop() { running_ = false; }
    bool running() const { return running_; }

    // One interval passed: the next n to show, or nothing once 30 was shown (counting stops).
    std::optional<int> tick();

    // U and Shift+U: the next shorter or longer interval, kept at the ends.
    void faster();
    void slower();
    int interval_ms() const { return intervals.at(interval_); }

  private:
    bool running_ = false;
    int n_ = 0;
    std::size_t interval_ = 2;
};

// Shows n (0..30; a range error outside) as "n : = n + 1" shows it, with the partial sum's
// sound at n that P plays in the view on show.
Outcome show_upper_index(Program& p, int n);

} // namespace core
