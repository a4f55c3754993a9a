// SPDX-License-Identifier: GPL-3.0-or-later
// The subject alone: a catalogue function or FE, prepared, stepped from, named, sounded and
// handed to the own function's editor.
#include "core/subject.h"

#include "model/catalogue.h"
#include "model/own_function_file.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace {

using core::Subject;
using Kind = core::SoundRequest::Kind;

const model::OwnFunction triangle{"Dreieck", {{0, 0}, {0.5L, 1}, {1, 0}}};

model::ViewState at(int fktnr) {
    model::ViewState s = model::initial_view_state();
    s.fktnr = fktnr;
    return s;
}

} // namespace

// "<--" and "-->" step through the catalogue, but from FE first return to the function it was
// shown in place of.
TEST(Subject, AStepLeavesFeForTheFunctionItReplaced) {
    struct Row {
        const char* name;
        Subject before;
        int fktnr;
        void (*step)(model::ViewState&);
        int fktnr_after;
    };
    const Row rows[] = {
        {"F5 forward", Subject(), 5, model::fktnr_vor, 6},
        {"F1 back wraps", Subject(), 1, model::fktnr_zur, 22},
        {"FE forward", Subject(triangle), 5, model::fktnr_vor, 5},
        {"FE back", Subject(triangle), 1, model::fktnr_zur, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        model::ViewState s = at(row.fktnr);
        const Subject after = row.before.after_step(s, row.step);
        EXPECT_EQ(after, Subject());
        EXPECT_EQ(s.fktnr, row.fktnr_after);
    }
}

// Each subject prepares its own coefficients, is named by its own name and asks for its own
// sound.
TEST(Subject, PreparesNamesAndSoundsItsFunction) {
    model::ViewState s = at(5);
    model::SignalData catalogue, own;
    Subject().prepare(s, catalogue);
    Subject(triangle).prepare(s, own);

    model::CoefficientArray a{}, b{};
    model::fill_coefficients(model::fkt_typ(5), a, b);
    EXPECT_EQ(catalogue.a, a);
    model::own_coefficients(triangle.points, a, b);
    EXPECT_EQ(own.a, a);
    EXPECT_EQ(own.b, b);
    EXPECT_NE(own.fkt_name.find("EIGENE FUNKTION Dreieck"), std::string::npos) << own.fkt_name;

    EXPECT_EQ(Subject().name(s), "F5");
    EXPECT_EQ(Subject(triangle).name(s), "FE");

    const core::SoundRequest item = Subject().sound(s);
    EXPECT_EQ(item.kind, Kind::catalogue_item);
    EXPECT_EQ(item.fktnr, 5);
    const core::SoundRequest samples = Subject(triangle).sound(s);
    EXPECT_EQ(samples.kind, Kind::own_function);
    EXPECT_EQ(samples.own, triangle);
}

// The own function's editor takes FE whole from the subject, as a .wsk file keeps it; a
// catalogue function gives it nothing.
TEST(Subject, TheEditorTakesFeAndNothingOfACatalogueFunction) {
    const Subject catalogue(nullptr);
    EXPECT_EQ(catalogue, Subject());
    EXPECT_EQ(catalogue.own_name(), "");
    EXPECT_TRUE(catalogue.own_points().empty());
    EXPECT_EQ(catalogue.own_file_text(), "");

    const Subject fe(&triangle);
    EXPECT_EQ(fe, Subject(triangle));
    EXPECT_NE(fe, catalogue);
    EXPECT_EQ(fe.own_name(), "Dreieck");
    EXPECT_EQ(fe.own_points(), triangle.points);
    const auto read = model::read_own_function_file(fe.own_file_text());
    ASSERT_TRUE(std::holds_alternative<model::OwnFunction>(read));
    EXPECT_EQ(std::get<model::OwnFunction>(read), triangle);
}
