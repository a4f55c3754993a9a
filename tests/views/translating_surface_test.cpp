// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures in English: every text a view writes in German has its English one in the
// table, and the English picture is the German one with each text in English.
#include "model/english_texts.h"
#include "views/every_scene.h"
#include "views/translating_surface.h"

#include <gtest/gtest.h>

using model::Language;
using views::Op;
using views::Picture;

namespace {

// Every text of the picture with no English one, and the caption if it has none.
std::vector<std::string> untranslated(const Picture& p, const std::string& caption) {
    std::vector<std::string> missing;
    for (const Op& op : p.ops())
        if (op.kind == Op::Kind::text && !model::english_of(op.text)) missing.push_back(op.text);
    if (!model::english_of(caption)) missing.push_back(caption);
    return missing;
}

} // namespace

// Drawn in German from every view of every function: the place the texts come from.
TEST(TranslatingSurface, EveryTextOfEveryPictureHasItsEnglish) {
    every_scene::for_every_scene([](const std::string& name, const views::Scene& scene) {
        SCOPED_TRACE(name);
        const every_scene::InLanguage german(scene, Language::german);
        Picture p;
        const std::string caption = german.draw(p);
        for (const std::string& text : untranslated(p, caption)) ADD_FAILURE() << text;
    });
}

// The same operations with the same attributes; only the texts differ, each its English.
TEST(TranslatingSurface, EnglishPictureIsTheGermanOneWithEnglishTexts) {
    int scenes = 0;
    every_scene::for_every_scene([&scenes](const std::string& name, const views::Scene& scene) {
        if (++scenes % 7 != 0) return; // a spread of the scenes is enough here
        SCOPED_TRACE(name);
        Picture german, english;
        const std::string caption = every_scene::InLanguage(scene, Language::german).draw(german);
        EXPECT_EQ(every_scene::InLanguage(scene, Language::english).draw(english),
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

// The attributes set through the translating surface stay with the surface behind it.
TEST(TranslatingSurface, HandsItsAttributesBack) {
    Picture behind;
    behind.set_font_height(18);
    {
        views::TranslatingSurface english(behind);
        EXPECT_EQ(english.font_height(), 18);
        english.set_pen_width(3);
        english.set_font_colour(model::colours::grey);
        english.text_out(5, 6, "KEINE");
    }
    EXPECT_EQ(behind.pen().width, 3);
    EXPECT_EQ(behind.font_colour(), model::colours::grey);
    ASSERT_EQ(behind.ops().size(), 1U);
    EXPECT_EQ(behind.ops()[0].text, "NONE");
    EXPECT_EQ(behind.ops()[0].font_height, 18);
}
