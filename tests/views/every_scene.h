// SPDX-License-Identifier: GPL-3.0-or-later
// Every scene whose texts differ: each view and spectrum form of every function and of three
// own functions, at both ends of n, with both arguments and at the deepest interval, and the
// system view through every system; each drawn in a language of choice.
#pragma once

#include "model/own_function.h"
#include "model/prepared_function.h"
#include "views/picture.h"
#include "views/scene.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace every_scene {

// A scene in the other language: its state with the language changed.
struct InLanguage {
    model::ViewState state;
    views::Scene scene;

    InLanguage(const views::Scene& s, model::Language l)
        : state(with_language(s.state, l)), scene{s.view, state, s.data, s.own, s.system} {}
    InLanguage(const InLanguage&) = delete;
    InLanguage& operator=(const InLanguage&) = delete;

    // Draws the scene; returns the title caption it writes, or else the title label's.
    std::string draw(views::Picture& picture) const {
        return views::draw(scene, picture).value_or(views::title_caption(scene));
    }

  private:
    static model::ViewState with_language(model::ViewState s, model::Language l) {
        s.language = l;
        return s;
    }
};

// The scenes of one prepared function: every view, the spectrum in its four forms and the
// system view through each system at the ends of fc and Q.
template <typename Visit>
void visit_views(const std::string& name, const model::ViewState& s, const model::SignalData& d,
                 const model::OwnFunction* own, Visit& visit) {
    using model::SpectrumForm;
    using views::ViewKind;
    for (const ViewKind v : {ViewKind::function, ViewKind::even_odd, ViewKind::convergence})
        visit(std::string(name).append(" view ").append(std::to_string(static_cast<int>(v))),
              views::scene_of(v, s, d, own));
    for (const SpectrumForm f : {SpectrumForm::cos_sin, SpectrumForm::amp_phase,
                                 SpectrumForm::re_im, SpectrumForm::mag_phase}) {
        model::ViewState in_form = s;
        in_form.spectrum_form = f;
        visit(std::string(name).append(" spectrum ").append(std::to_string(static_cast<int>(f))),
              views::scene_of(ViewKind::spectrum, in_form, d, own));
    }
    const std::array<model::LinearSystem, 4> systems{{{model::SystemKind::lowpass1, 0.1L, 0.707L},
                                                      {model::SystemKind::highpass1, 30, 0.707L},
                                                      {model::SystemKind::lowpass2, 1, 20},
                                                      {model::SystemKind::bandpass, 1.5L, 0.5L}}};
    for (const model::LinearSystem& system : systems) {
        views::Scene scene = views::scene_of(ViewKind::system, s, d, own);
        scene.system = system;
        visit(std::string(name)
                  .append(" system ")
                  .append(std::to_string(static_cast<int>(system.kind))),
              scene);
    }
}

// Calls visit(name, scene) for every scene, in German.
template <typename Visit> void for_every_scene(Visit visit) {
    struct Setting {
        int n, halvings;
        bool arg_t;
    };
    constexpr std::array<Setting, 3> settings{{{0, 0, true}, {30, 0, false}, {5, 20, true}}};
    for (int nr = 1; nr <= model::function_count; ++nr)
        for (const Setting& c : settings) {
            const prepared_function::Prepared p(
                {.nr = nr, .n = c.n, .halvings = c.halvings, .arg_t = c.arg_t});
            std::string name = "F";
            name.append(std::to_string(nr)).append(" n ").append(std::to_string(c.n));
            name.append(" halvings ")
                .append(std::to_string(c.halvings))
                .append(c.arg_t ? " t" : " X");
            visit_views(name, p.s, *p.d, nullptr, visit);
        }
    const std::vector<model::OwnFunction> own{
        {"Dreieck", {{0, 0}, {0.25L, 1}, {0.75L, -1}, {1, 0}}},
        {"konstant", {{0, 0.5L}, {1, 0.5L}}},
        {"Sprung", {{0, 1}, {0.5L, 1}, {0.5L, -1}, {1, -1}}},
    };
    for (const model::OwnFunction& f : own) {
        model::ViewState s = model::initial_view_state();
        auto d = std::make_unique<model::SignalData>();
        model::fkt_daten(model::own_function_entry(f), s, *d);
        visit_views(std::string("FE ").append(f.name), s, *d, &f, visit);
    }
}

} // namespace every_scene
