// SPDX-License-Identifier: GPL-3.0-or-later
// The views of the subject drawn by the core: the view routine of the catalogue function or
// of FE, the title caption where the view writes one, and the pictures in English, whose every
// text is the English of the German one.
#include "core/drawing.h"

#include "core/program.h"
#include "every_scene.h"
#include "model/english_texts.h"
#include "model/system_response.h"
#include "views/convergence_view.h"
#include "views/even_odd_view.h"
#include "views/function_view.h"
#include "views/own_function_curves.h"
#include "views/picture.h"
#include "views/spektrum_view.h"
#include "views/system_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

using model::Language;
using views::Op;
using views::Picture;
using views::ViewKind;

namespace {

const model::OwnFunction square{"Rechteck", {{0, 1}, {0.5L, 1}, {0.5L, -1}, {1, -1}}};

// The picture's operations as --ops writes them.
std::string ops_of(const Picture& p) {
    std::ostringstream out;
    p.write_ops(out);
    return out.str();
}

// Every text of the picture with no English one, and the caption if it has none.
std::vector<std::string> untranslated(const Picture& p, const std::string& caption) {
    std::vector<std::string> missing;
    for (const Op& op : p.ops())
        if (op.kind == Op::Kind::text && !model::english_of(op.text)) missing.push_back(op.text);
    if (!model::english_of(caption)) missing.push_back(caption);
    return missing;
}

} // namespace

// Each view of the catalogue function and of FE, drawn by the core, is the picture its view
// routine draws; the function and the system view write the title caption.
TEST(Drawing, EachViewIsDrawnByTheRoutineOfItsSubject) {
    using Draw = void (*)(const core::Program&, views::Surface&);
    struct Row {
        const char* name;
        ViewKind view;
        bool caption;
        Draw catalogue, own;
    };
    const Row rows[] = {
        {"function", ViewKind::function, true,
         [](const core::Program& p, views::Surface& g) { views::zeichne_fkt(p.state, p.data, g); },
         [](const core::Program& p, views::Surface& g) {
             views::zeichne_fkt(square, p.state, p.data, g);
         }},
        {"spectrum", ViewKind::spectrum, false,
         [](const core::Program& p, views::Surface& g) { views::zeichne_spek(p.state, p.data, g); },
         [](const core::Program& p, views::Surface& g) {
             views::zeichne_spek(p.state, p.data, g);
         }},
        {"even/odd", ViewKind::even_odd, false,
         [](const core::Program& p, views::Surface& g) { views::zeichne_ger_unger(p.state, g); },
         [](const core::Program& p, views::Surface& g) {
             views::zeichne_ger_unger(square, p.state, g);
         }},
        {"convergence", ViewKind::convergence, false,
         [](const core::Program& p, views::Surface& g) {
             views::draw_convergence(views::convergence_of(p.state, p.data), p.state, p.data, g);
         },
         [](const core::Program& p, views::Surface& g) {
             views::draw_convergence(views::own_convergence(square, p.data), p.state, p.data, g);
         }},
        {"system", ViewKind::system, true,
         [](const core::Program& p, views::Surface& g) {
             views::draw_system(
                 model::compare_through(p.system, p.data.a, p.data.b, p.state.summind), p.data,
                 "F9", p.state, g);
         },
         [](const core::Program& p, views::Surface& g) {
             views::draw_system(
                 model::compare_through(p.system, p.data.a, p.data.b, p.state.summind), p.data,
                 "FE", p.state, g);
         }},
    };
    const auto f9 = std::make_unique<core::Program>();
    f9->state.fktnr = 9;
    f9->system = {model::SystemKind::lowpass2, 2, 5};
    core::prepare(*f9);
    const auto fe = std::make_unique<core::Program>(*f9);
    fe->subject = core::Subject(square);
    core::prepare(*fe);
    const std::pair<const core::Program*, Draw Row::*> subjects[] = {{f9.get(), &Row::catalogue},
                                                                     {fe.get(), &Row::own}};
    for (const Row& row : rows)
        for (const auto& [p, routine] : subjects) {
            SCOPED_TRACE(std::string(row.name) + " " + core::subject_name(*p));
            Picture drawn, expected;
            const std::optional<std::string> caption = core::draw(*p, row.view, drawn);
            (row.*routine)(*p, expected);
            EXPECT_EQ(ops_of(drawn), ops_of(expected));
            EXPECT_EQ(caption.value_or(""), row.caption ? core::title_caption(*p) : "");
        }
}

// A figure's drawing is the core's drawing of the view.
TEST(Drawing, DrawingOfDrawsTheView) {
    const auto p = std::make_unique<core::Program>();
    p->subject = core::Subject(square);
    core::prepare(*p);
    for (const ViewKind v : {ViewKind::function, ViewKind::even_odd, ViewKind::system}) {
        SCOPED_TRACE(static_cast<int>(v));
        Picture direct, through;
        core::draw(*p, v, direct);
        core::drawing_of(*p, v)(through);
        EXPECT_EQ(ops_of(through), ops_of(direct));
    }
}

// Drawn in German from every view of every function: the place the texts come from.
TEST(Drawing, EveryTextOfEveryPictureHasItsEnglish) {
    every_scene::for_every_scene([](const std::string& name, core::Program& p, ViewKind v) {
        SCOPED_TRACE(name);
        Picture picture;
        const std::string caption = every_scene::draw_in(p, v, Language::german, picture);
        for (const std::string& text : untranslated(picture, caption)) ADD_FAILURE() << text;
    });
}

// The same operations with the same attributes; only the texts differ, each its English.
TEST(Drawing, EnglishPictureIsTheGermanOneWithEnglishTexts) {
    int scenes = 0;
    every_scene::for_every_scene([&scenes](const std::string& name, core::Program& p, ViewKind v) {
        if (++scenes % 7 != 0) return; // a spread of the scenes is enough here
        SCOPED_TRACE(name);
        Picture german, english;
        const std::string caption = every_scene::draw_in(p, v, Language::german, german);
        EXPECT_EQ(every_scene::draw_in(p, v, Language::english, english),
                  model::english_of(caption).value_or(""));
        ASSERT_EQ(german.ops().size(), english.ops().size());
        for (std::size_t i = 0; i < german.ops().size(); ++i) {
            Op expected = german.ops()[i];
            if (expected.kind == Op::Kind::text)
                expected.text = model::english_of(expected.text).value_or("");
            EXPECT_EQ(english.ops()[i].to_string(), expected.to_string());
        }
    });
    EXPECT_GT(scenes, 700);
}
