// SPDX-License-Identifier: GPL-3.0-or-later
// The PNG of a figure: a palette image that decodes to exactly the pixels the painter
// surface drew, for a table of states.
#include "painter/png_encoding.h"

#include "core/drawing.h"
#include "core/program.h"
#include "model/prepared_function.h"
#include "painter/figure.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// One row of the table of states: function number, partial-sum count n, colour scheme, whether the
// argument is t, the single flag, the view to paint and the spectrum form.
struct State {
    int function, n, scheme;
    bool arg_t, single;
    views::ViewKind view;
    model::SpectrumForm form;
};

// The rows cover three views, schemes 1 to 3 and all four spectrum forms, with n from 0 to 30.
const State states[] = {
    {1, 5, 2, true, true, views::ViewKind::function, model::SpectrumForm::cos_sin},
    {9, 30, 1, false, true, views::ViewKind::function, model::SpectrumForm::cos_sin},
    {17, 0, 3, true, false, views::ViewKind::function, model::SpectrumForm::cos_sin},
    {3, 12, 2, true, true, views::ViewKind::spectrum, model::SpectrumForm::amp_phase},
    {12, 30, 1, false, true, views::ViewKind::spectrum, model::SpectrumForm::re_im},
    {22, 7, 3, true, true, views::ViewKind::spectrum, model::SpectrumForm::mag_phase},
    {17, 5, 1, true, true, views::ViewKind::even_odd, model::SpectrumForm::cos_sin},
    {6, 5, 2, false, true, views::ViewKind::even_odd, model::SpectrumForm::cos_sin},
};

// Builds and prepares a program for the row, then paints its figure at factor 1 and converts it to
// RGB32, so that it compares like for like with the decoded image.
QImage render(const State& st) {
    const auto p = std::make_unique<core::Program>();
    p->state = model::view_state_of({.function = st.function,
                                     .n = st.n,
                                     .arg_t = st.arg_t,
                                     .single = st.single,
                                     .scheme = st.scheme});
    // The spectrum form is set after view_state_of, which is not given one.
    p->state.spectrum_form = st.form;
    core::prepare(*p);
    return painter::figure_image(
               {core::drawing_of(*p, st.view), p->state.window_colour, p->state.language, {}}, 1)
        .convertToFormat(QImage::Format_RGB32);
}

// Qt's PNG reader yields a null image if the bytes do not decode, and then both comparisons below
// fail.
QImage decode(const std::string& png) {
    return QImage::fromData(reinterpret_cast<const uchar*>(png.data()),
                            static_cast<int>(png.size()), "PNG");
}

} // namespace

// Each figure must come back as an 8-bit palette image whose colours, expanded to RGB32, match the
// painted pixels one for one.
TEST(PngEncoding, PaletteImageHoldsExactlyThePaintedPixels) {
    for (const State& st : states) {
        SCOPED_TRACE(testing::Message() << "F" << st.function << " view "
                                        << static_cast<int>(st.view) << " scheme " << st.scheme);
        const QImage painted = render(st);
        const QImage decoded = decode(painter::png_bytes(painted));
        EXPECT_EQ(decoded.format(), QImage::Format_Indexed8);
        EXPECT_EQ(decoded.convertToFormat(QImage::Format_RGB32), painted);
    }
}

// Red is x % 256, green x / 256 and blue y, so 300 columns by 2 rows give 600 distinct colours,
// too many for a palette; the encoding must still be lossless.
TEST(PngEncoding, MoreThan256ColoursStayFullColour) {
    QImage ramp(300, 2, QImage::Format_RGB32);
    for (int x = 0; x < ramp.width(); ++x)
        for (int y = 0; y < ramp.height(); ++y) ramp.setPixel(x, y, qRgb(x % 256, x / 256, y));
    const QImage decoded = decode(painter::png_bytes(ramp));
    EXPECT_NE(decoded.format(), QImage::Format_Indexed8);
    EXPECT_EQ(decoded.convertToFormat(QImage::Format_RGB32), ramp);
}
