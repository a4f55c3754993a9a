// SPDX-License-Identifier: GPL-3.0-or-later
// The exporter's PNG: a palette image that decodes to exactly the pixels the painter
// surface drew, for a table of states, and the same bytes from the exporter as in-process.
#include "export_run.h"
#include "model/prepared_function.h"
#include "tools/png_encoding.h"
#include "tools/view_rendering.h"

#include <gtest/gtest.h>

namespace {

// One rendering setup: the function, its upper index and colour scheme, the two flags passed to
// state_of, the view, and the two spectrum flags set afterwards.
struct State {
    int function, n, scheme;
    bool arg_t, single;
    tools::View view;
    bool spek_reell, spek_kart;
};

// The rows cover three views, schemes 1 to 3, upper indices from 0 to 30, and all four settings of
// the two spectrum flags.
const State states[] = {
    {1, 5, 2, true, true, tools::View::function, true, true},
    {9, 30, 1, false, true, tools::View::function, true, true},
    {17, 0, 3, true, false, tools::View::function, true, true},
    {3, 12, 2, true, true, tools::View::spectrum, true, false},
    {12, 30, 1, false, true, tools::View::spectrum, false, true},
    {22, 7, 3, true, true, tools::View::spectrum, false, false},
    {17, 5, 1, true, true, tools::View::evenodd, true, true},
    {6, 5, 2, false, true, tools::View::evenodd, true, true},
};

// The spectrum flags are not arguments of state_of, so they are written into the state before it
// is prepared. The result is converted to RGB32 so that comparisons go pixel by pixel, whatever
// format the painter drew in.
QImage render(const State& st) {
    tools::ExportOptions o;
    o.view = st.view;
    model::ViewState s = prepared_function::state_of({.nr = st.function,
                                                      .n = st.n,
                                                      .arg_t = st.arg_t,
                                                      .einzel = st.single,
                                                      .scheme = st.scheme});
    s.spek_reell = st.spek_reell;
    s.spek_kart = st.spek_kart;
    const prepared_function::Prepared p(s);
    return tools::render_png_image(o, p.s, *p.d).convertToFormat(QImage::Format_RGB32);
}

// A PNG that fails to decode gives a null image, which then fails the comparisons below.
QImage decode(const std::string& png) {
    return QImage::fromData(reinterpret_cast<const uchar*>(png.data()),
                            static_cast<int>(png.size()), "PNG");
}

} // namespace

TEST(PngEncoding, PaletteImageHoldsExactlyThePaintedPixels) {
    for (const State& st : states) {
        SCOPED_TRACE(testing::Message() << "F" << st.function << " view "
                                        << static_cast<int>(st.view) << " scheme " << st.scheme);
        const QImage painted = render(st);
        const QImage decoded = decode(tools::png_bytes(painted));
        EXPECT_EQ(decoded.format(), QImage::Format_Indexed8);
        // The decoded palette image, brought back to RGB32, must match the painted one in every
        // pixel, so the palette lost no colour.
        EXPECT_EQ(decoded.convertToFormat(QImage::Format_RGB32), painted);
    }
}

TEST(PngEncoding, MoreThan256ColoursStayFullColour) {
    // Column x gets red x % 256 and green x / 256, so all 300 columns differ (x = 0 and x = 256
    // differ only in green), which is more colours than a palette can hold.
    QImage ramp(300, 2, QImage::Format_RGB32);
    for (int x = 0; x < ramp.width(); ++x)
        for (int y = 0; y < ramp.height(); ++y) ramp.setPixel(x, y, qRgb(x % 256, x / 256, y));
    const QImage decoded = decode(tools::png_bytes(ramp));
    EXPECT_NE(decoded.format(), QImage::Format_Indexed8);
    EXPECT_EQ(decoded.convertToFormat(QImage::Format_RGB32), ramp);
}

// The command line asks for the same function, upper index and scheme as states[1]; two runs must
// give identical bytes, and those bytes must equal the in-process encoding of that state.
TEST(PngEncoding, ExporterWritesTheSameBytesEveryRun) {
    const State& st = states[1];
    const QStringList args{"--function", "9",          "--n", "30",    "--scheme",
                           "1",          "--argument", "X",   "--png", "-"};
    QByteArray runs[2];
    for (QByteArray& out : runs) out = run_export(args).out;
    EXPECT_EQ(runs[0], runs[1]);
    EXPECT_EQ(runs[0].toStdString(), tools::png_bytes(render(st)));
}
