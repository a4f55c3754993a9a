// SPDX-License-Identifier: GPL-3.0-or-later
// The title line shared by the Bode and switch-on views.
#include "views/bode_view_title.h"

#include "model/bode.h"
#include "model/number_format.h"

namespace views {

std::string short_number(long double v) {
    std::string text = model::fixed(v, 0, 3);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

// The parts are separated by six spaces. The frequency is shown twice: in Hz as fc · sound_f1_hz,
// and as fc in multiples of f1.
std::string system_title_line(const model::LinearSystem& system) {
    const model::SystemTexts& t = model::texts_of(system.kind);
    std::string text = std::string(t.name) + "      " + std::string(t.formula) + "      " +
                       std::string(t.frequency) + " = " +
                       short_number(system.fc * model::sound_f1_hz) +
                       " Hz = " + short_number(system.fc) + " · f1";
    if (t.second_order) return text + "      Q = " + short_number(system.q);
    // Reached only when the system is not second-order. It dereferences the result of
    // time_constant_ms, so that result must hold a value for every first-order kind.
    return text + "      τ = RC = " + model::fixed(*model::time_constant_ms(system), 0, 4) + " ms";
}

} // namespace views
