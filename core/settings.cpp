// SPDX-License-Identifier: GPL-3.0-or-later
// The words that name views and spectrum forms.
#include "core/settings.h"

namespace core {

// word_value scans these pairs in order and returns the first exact match. The even-odd view is
// written "evenodd", without a hyphen.
const std::array<std::pair<std::string_view, views::ViewKind>, 8> view_words{{
    {"function", views::ViewKind::function},
    {"spectrum", views::ViewKind::spectrum},
    {"evenodd", views::ViewKind::even_odd},
    {"convergence", views::ViewKind::convergence},
    {"system", views::ViewKind::system},
    {"bode", views::ViewKind::bode},
    {"transient", views::ViewKind::transient},
    {"synthesis", views::ViewKind::synthesis},
}};

// The spectrum forms are written with a hyphen between the two parts. Any other spelling yields no
// value.
const std::array<std::pair<std::string_view, model::SpectrumForm>, 4> form_words{{
    {"cos-sin", model::SpectrumForm::cos_sin},
    {"amp-phase", model::SpectrumForm::amp_phase},
    {"re-im", model::SpectrumForm::re_im},
    {"mag-phase", model::SpectrumForm::mag_phase},
}};

} // namespace core
