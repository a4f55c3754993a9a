// SPDX-License-Identifier: GPL-3.0-or-later
// The harmonic m, fc on it, and Q where there is none.
#include "core/system_commands.h"

#include "model/system_response.h"

#include <algorithm>

namespace core {

namespace {

// The harmonic m never takes 0; it runs from the fundamental up to the last summand.
constexpr int first_harmonic = 1, last_harmonic = model::max_summind;

Outcome show_system() {
    return {views::ViewKind::system, {}, {}};
}

} // namespace

int strongest_output_harmonic(const Program& p) {
    const model::SystemResponse out = model::system_response(p.system, p.data.a, p.data.b);
    int strongest = first_harmonic;
    // The loop starts above the fundamental, and only a strictly larger amplitude wins. So a tie
    // keeps the lower harmonic, and an output with no amplitude leaves 1.
    for (int m = first_harmonic + 1; m <= last_harmonic; ++m)
        if (out.A[m] > out.A[strongest]) strongest = m;
    return strongest;
}

Outcome step_harmonic(Program& p, int direction) {
    // The first press ignores direction and picks the strongest harmonic; later presses are
    // clamped, so Shift+M on m = 1 gives clamp(0, 1, last) = 1.
    p.system_harmonic = p.system_harmonic ? std::clamp(*p.system_harmonic + direction,
                                                       first_harmonic, last_harmonic)
                                          : strongest_output_harmonic(p);
    return show_system();
}

Outcome frequency_on_harmonic(Program& p) {
    if (!p.system_harmonic) p.system_harmonic = strongest_output_harmonic(p);
    // fc takes the harmonic number itself as the characteristic frequency.
    p.system.fc = *p.system_harmonic;
    return show_system();
}

views::ViewKind view_after_system_change(const Program& p) {
    const bool stays = p.shown == views::ViewKind::bode || p.shown == views::ViewKind::transient;
    return stays ? p.shown : views::ViewKind::system;
}

Outcome step_quality(Program& p, int direction) {
    // The view is settled before q changes. Only a second-order kind steps q through q_steps;
    // otherwise q stays as it is and the notice is set.
    Outcome o{view_after_system_change(p), {}, {}};
    if (model::texts_of(p.system.kind).second_order)
        p.system.q = model::next_step(model::q_steps(), p.system.q, direction);
    else
        o.notice = no_quality_notice;
    return o;
}

std::string_view menu_text_in_view(Command c, std::string_view text, views::ViewKind shown) {
    // Only the play-partial-sum row in the system view is changed; the literal returned lives for
    // the whole program.
    if (c == Command::play_partial_sum && shown == views::ViewKind::system)
        return "Eingang, dann Ausgang anhören (n = {n})";
    return text;
}

} // namespace core
