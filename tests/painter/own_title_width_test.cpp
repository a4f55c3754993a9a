// SPDX-License-Identifier: GPL-3.0-or-later
// The title line of an own function measured in the title panel's font: with the longest
// name a file may carry, of wide characters or of any one Latin-1 character, the line ends
// inside its panel before the bevel (x = 748), with either argument and the longest k and
// RMS texts.
#include "core/program.h"
#include "painter/text_panels.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

#include <vector>

namespace {

std::string times(int n, const std::string& s) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

} // namespace

TEST(OwnTitleWidth, TheLongestNamesEndInsideTheTitlePanel) {
    const painter::TextPanel& panel = painter::title_text_panel;
    QFont font(QString::fromUtf8(panel.font_family.data(),
                                 static_cast<qsizetype>(panel.font_family.size())));
    font.setPixelSize(panel.font_pixel_size);
    const QFontMetrics metrics(font);
    const int longest = model::own_file_name_max_chars;
    struct Case {
        std::string name;
        std::string own_name;
    };
    std::vector<Case> cases = {
        {"W", times(longest, "W")},
        {"\u00C6, wider than W", times(longest, "\u00C6")},
        {"emoji", times(longest, "\U0001F600")},
        {"families", times(longest / 3, "\U0001F468\u200D\U0001F469\u200D\U0001F467")},
        {"CJK", times(longest, "\u6CE2")},
        {"W joined by joiners", times(100, "W\u200D")},
    };
    // Each character the model knows the advance of, as the whole name.
    for (char32_t c = 0x20; c <= 0xFF; c = c == 0x7E ? 0xA0 : c + 1) {
        const QString letter = QString::fromUcs4(&c, 1);
        cases.push_back({"U+" + QString::number(static_cast<uint>(c), 16).toStdString(),
                         times(longest, letter.toStdString())});
    }
    for (const Case& c : cases)
        for (const bool arg_t : {true, false}) {
            SCOPED_TRACE(c.name + (arg_t ? ", t" : ", X"));
            core::Program p;
            p.state.arg_t = arg_t;
            // A constant 1.5: no fundamental, the longest k text, FE eff = 1.5000.
            p.subject = core::Subject(model::OwnFunction{c.own_name, {{0, 1.5L}, {1, 1.5L}}});
            core::prepare(p);
            const std::string title = core::title_caption(p);
            ASSERT_NE(title.find("k entfällt, da Grundwelle fehlt ,    FE eff = 1.5000"),
                      std::string::npos)
                << title;
            EXPECT_LE(panel.panel.x + panel.text_x +
                          metrics.horizontalAdvance(QString::fromStdString(title)),
                      748)
                << title;
        }
}
