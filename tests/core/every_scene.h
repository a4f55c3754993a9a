// SPDX-License-Identifier: GPL-3.0-or-later
// Every scene whose texts differ: each view and spectrum form of every function and of three
// own functions, at both ends of n, with both arguments and at the deepest interval, and the
// system, Bode and switch-on views through every system; each drawn by the core in a
// language of choice.
#pragma once

#include "core/drawing.h"
#include "core/program.h"
#include "model/own_function.h"
#include "model/prepared_function.h"
#include "views/picture.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace every_scene {

// Draws view v of p in language l; returns the title caption the view writes, or else the
// title label's.
inline std::string draw_in(core::Program& p, views::ViewKind v, model::Language l,
                           views::Picture& picture) {
    p.state.language = l;
    return core::draw(p, v, picture).value_or(core::title_caption(p));
}

// The scenes of one prepared program: every view, the spectrum in its four forms and the
// system view through each system at the ends of fc and Q.
template <typename Visit>
void visit_views(const std::string& name, core::Program& p, Visit& visit) {
    using views::ViewKind;
    for (const ViewKind v : {ViewKind::function, ViewKind::even_odd, ViewKind::convergence})
        visit(std::string(name).append(" view ").append(std::to_string(static_cast<int>(v))), p, v);
    for (const model::SpectrumForm f :
         {model::SpectrumForm::cos_sin, model::SpectrumForm::amp_phase, model::SpectrumForm::re_im,
          model::SpectrumForm::mag_phase}) {
        p.state.spectrum_form = f;
        visit(std::string(name).append(" spectrum ").append(std::to_string(static_cast<int>(f))), p,
              ViewKind::spectrum);
    }
    const std::array<model::LinearSystem, 4> systems{{{model::SystemKind::lowpass1, 0.1L, 0.707L},
                                                      {model::SystemKind::highpass1, 30, 0.707L},
                                                      {model::SystemKind::lowpass2, 1, 20},
                                                      {model::SystemKind::bandpass, 1.5L, 0.5L}}};
    for (const model::LinearSystem& system : systems) {
        p.system = system;
        visit(std::string(name)
                  .append(" system ")
                  .append(std::to_string(static_cast<int>(system.kind))),
              p, ViewKind::system);
        for (const ViewKind v : {ViewKind::bode, ViewKind::transient})
            visit(std::string(name)
                      .append(" system view ")
                      .append(std::to_string(static_cast<int>(v)))
                      .append(" ")
                      .append(std::to_string(static_cast<int>(system.kind))),
                  p, v);
    }
}

// Calls visit(name, program, view) for every scene; the visit may change the program's
// language.
template <typename Visit> void for_every_scene(Visit visit) {
    struct Setting {
        int n, halvings;
        bool arg_t;
    };
    constexpr std::array<Setting, 3> settings{{{0, 0, true}, {30, 0, false}, {5, 20, true}}};
    const auto p = std::make_unique<core::Program>();
    for (int nr = 1; nr <= model::function_count; ++nr)
        for (const Setting& c : settings) {
            *p = core::Program{};
            p->state = model::view_state_of(
                {.function = nr, .n = c.n, .halvings = c.halvings, .arg_t = c.arg_t});
            core::prepare(*p);
            std::string name = "F";
            name.append(std::to_string(nr)).append(" n ").append(std::to_string(c.n));
            name.append(" halvings ")
                .append(std::to_string(c.halvings))
                .append(c.arg_t ? " t" : " X");
            visit_views(name, *p, visit);
        }
    const std::vector<model::OwnFunction> own{
        {"Dreieck", {{0, 0}, {0.25L, 1}, {0.75L, -1}, {1, 0}}},
        {"konstant", {{0, 0.5L}, {1, 0.5L}}},
        {"Sprung", {{0, 1}, {0.5L, 1}, {0.5L, -1}, {1, -1}}},
    };
    for (const model::OwnFunction& f : own) {
        *p = core::Program{};
        p->subject = core::Subject(f);
        core::prepare(*p);
        visit_views(std::string("FE ").append(f.name), *p, visit);
    }
    // The synthesis view with a function as target, and a puzzle heard only, checked, and
    // one revealed.
    *p = core::Program{};
    core::prepare(*p);
    model::prepare_wave(p->wave, p->state);
    p->wave.target = model::catalogue_target(9, p->wave.sum.x);
    visit(std::string("synthesis F9"), *p, views::ViewKind::synthesis);
    for (const bool reveal : {false, true}) {
        model::start_puzzle(p->wave, reveal ? 1 : 4, 4711, p->state);
        if (reveal) model::reveal_puzzle(p->wave);
        model::check_puzzle(p->wave);
        model::prepare_wave(p->wave, p->state);
        visit(std::string("synthesis puzzle"), *p, views::ViewKind::synthesis);
    }
}

} // namespace every_scene
