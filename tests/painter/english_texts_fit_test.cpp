// SPDX-License-Identifier: GPL-3.0-or-later
// The English texts measured in the fonts the pictures are painted in: in every view of every
// function and form, an English text stands whole inside the picture where its German text
// does, and touches no other text and no frame its German text does not touch.
#include "core/every_scene.h"
#include "painter/painter_surface.h"
#include "views/canvas.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

#include <map>

using model::Language;
using views::Op;

namespace {

struct Box {
    int left, top, right, bottom; // inclusive
};

bool touch(const Box& a, const Box& b) {
    return a.left <= b.right + 1 && b.left <= a.right + 1 && a.top <= b.bottom + 1 &&
           b.top <= a.bottom + 1;
}

// Where the glyphs of a text op lie, in the font the painter surface uses for its height.
Box ink_of(const Op& text) {
    static std::map<int, QFontMetrics> metrics;
    auto it = metrics.find(text.font_height);
    if (it == metrics.end())
        it = metrics
                 .emplace(text.font_height,
                          QFontMetrics(painter::PainterSurface::font_for_height(text.font_height)))
                 .first;
    const QRect r = it->second.boundingRect(QString::fromStdString(text.text));
    const int ascent = it->second.ascent();
    return {text.x1 + r.left(), text.y1 + ascent + r.top(), text.x1 + r.right(),
            text.y1 + ascent + r.bottom()};
}

// The grey frame lines, three pixels wide, as boxes.
std::vector<Box> frames_of(const views::Picture& p) {
    std::vector<Box> frames;
    for (const Op& op : p.ops())
        if (op.kind == Op::Kind::line && op.pen.width == 3 && op.pen.colour == model::colours::grey)
            frames.push_back({std::min(op.x1, op.x2) - 1, std::min(op.y1, op.y2) - 1,
                              std::max(op.x1, op.x2) + 1, std::max(op.y1, op.y2) + 1});
    return frames;
}

// What each text of a picture touches: the other texts and the frames, and whether it is
// whole inside the picture.
struct Neighbourhood {
    std::vector<Box> boxes;
    std::vector<const Op*> texts;
    std::vector<Box> frames;

    explicit Neighbourhood(const views::Picture& p) : frames(frames_of(p)) {
        for (const Op& op : p.ops())
            if (op.kind == Op::Kind::text && !op.text.empty()) {
                texts.push_back(&op);
                boxes.push_back(ink_of(op));
            }
    }
    bool inside(std::size_t i) const {
        const Box& b = boxes[i];
        return b.left >= 0 && b.right < views::canvas.width && b.top > views::title_panel.height &&
               b.bottom < views::info_panel.y;
    }
    bool touch_text(std::size_t i, std::size_t j) const { return touch(boxes[i], boxes[j]); }
    bool touch_frame(std::size_t i, std::size_t f) const { return touch(boxes[i], frames[f]); }
};

} // namespace

TEST(EnglishTextsFit, EveryEnglishTextStandsWhereItsGermanTextFits) {
    every_scene::for_every_scene([](const std::string& name, core::Program& p, views::ViewKind v) {
        SCOPED_TRACE(name);
        views::Picture german_picture, english_picture;
        every_scene::draw_in(p, v, Language::german, german_picture);
        every_scene::draw_in(p, v, Language::english, english_picture);
        const Neighbourhood german(german_picture), english(english_picture);
        ASSERT_EQ(german.texts.size(), english.texts.size());
        ASSERT_EQ(german.frames.size(), english.frames.size());
        for (std::size_t i = 0; i < english.texts.size(); ++i) {
            const std::string& text = english.texts[i]->text;
            EXPECT_TRUE(english.inside(i) || !german.inside(i)) << text;
            for (std::size_t j = i + 1; j < english.texts.size(); ++j)
                EXPECT_TRUE(!english.touch_text(i, j) || german.touch_text(i, j))
                    << text << " / " << english.texts[j]->text;
            for (std::size_t f = 0; f < english.frames.size(); ++f)
                EXPECT_TRUE(!english.touch_frame(i, f) || german.touch_frame(i, f)) << text;
        }
    });
}
