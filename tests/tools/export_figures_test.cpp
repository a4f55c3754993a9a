// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of welloskop-export: SVG and PDF painted from the view's drawing operations,
// the PNG at K pixels per pixel, and the title and info panels.
#include "core/program.h"
#include "export_run.h"
#include "model/prepared_function.h"
#include "painter/png_encoding.h"
#include "painter/text_panels.h"
#include "tools/view_rendering.h"
#include "views/info_line.h"

#include <QDir>
#include <QImage>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The texts of the --ops display list, in drawing order.
QStringList ops_texts(const QByteArray& ops) {
    QStringList texts;
    for (const QByteArray& line : ops.split('\n'))
        if (line.startsWith("text ")) {
            const qsizetype open = line.indexOf('"');
            texts << QString::fromUtf8(line.mid(open + 1, line.size() - open - 2))
                         .replace("\\\"", "\"")
                         .replace("\\\\", "\\");
        }
    return texts;
}

struct SvgContent {
    QString width, height, view_box;
    QStringList texts;
    QSet<QString> strokes;     // stroke colours of lines
    int dashed = 0, lines = 0; // elements with a stroke-dasharray; stroked elements
};

SvgContent parse_svg(const QByteArray& bytes) {
    SvgContent svg;
    QXmlStreamReader xml(bytes);
    QString stroke, dasharray; // inherited from the enclosing group
    while (!xml.atEnd()) {
        if (!xml.readNext() || !xml.isStartElement()) continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == u"svg") {
            svg.width = a.value("width").toString();
            svg.height = a.value("height").toString();
            svg.view_box = a.value("viewBox").toString();
        } else if (xml.name() == u"g") {
            stroke = a.value("stroke").toString();
            dasharray = a.value("stroke-dasharray").toString();
        } else if (xml.name() == u"text") {
            svg.texts << xml.readElementText();
        } else if ((xml.name() == u"polyline" || xml.name() == u"path" || xml.name() == u"line" ||
                    xml.name() == u"rect") &&
                   stroke != "none" && !stroke.isEmpty()) {
            svg.strokes << stroke;
            ++svg.lines;
            if (!dasharray.isEmpty() && dasharray != "none") ++svg.dashed;
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return svg;
}

// Pixels darker than mid-grey: the ink of a black-on-white picture.
std::vector<QPoint> ink(const QImage& image) {
    std::vector<QPoint> points;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) points.emplace_back(x, y);
    return points;
}

// The share of a's ink with ink of b at most reach pixels away.
double matched(const std::vector<QPoint>& a, const QImage& b, int reach) {
    std::size_t found = 0;
    for (const QPoint& p : a) {
        bool near = false;
        for (int dy = -reach; dy <= reach && !near; ++dy)
            for (int dx = -reach; dx <= reach && !near; ++dx) {
                const QPoint q = p + QPoint(dx, dy);
                near = b.valid(q) && qGray(b.pixel(q)) < 128;
            }
        found += near;
    }
    return a.empty() ? 0 : static_cast<double>(found) / static_cast<double>(a.size());
}

} // namespace

TEST(ExportFigures, SvgHoldsTheViewsLinesAndTextsAsVectors) {
    const QStringList views[] = {{"--view", "function", "--n", "7"},
                                 {"--view", "spectrum", "--form", "amp-phase"},
                                 {"--view", "evenodd"}};
    for (const QStringList& view : views) {
        const QStringList state = QStringList{"--function", "9", "--scheme", "1"} + view;
        const ProcessRun svg = run_export(state + QStringList{"--svg", "-"});
        const ProcessRun ops = run_export(state + QStringList{"--ops", "-"});
        ASSERT_EQ(svg.status, 0) << svg.err.toStdString();
        const SvgContent content = parse_svg(svg.out);
        EXPECT_EQ(content.view_box, "0 0 751 714");
        EXPECT_EQ(content.width, "198.702mm"); // 751 pixels at 96 dpi
        EXPECT_EQ(content.texts, ops_texts(ops.out)) << view.join(' ').toStdString();
        // Every pen colour of the display list strokes lines in the SVG.
        for (const QByteArray& line : ops.out.split('\n'))
            if (line.startsWith("line ") || line.startsWith("rect ")) {
                EXPECT_TRUE(content.strokes.contains(QString::fromUtf8(line.split(' ')[7])))
                    << line.toStdString();
            }
        EXPECT_EQ(content.dashed > 0, ops.out.contains(" dash 1 ") || ops.out.contains(" dot 1 "))
            << view.join(' ').toStdString();
    }
}

// pdftoppm renders the page aliased at 72 dpi, one point to the pixel: the PDF's ink lies
// where the PNG's does. Lines are the same pixels; a glyph drawn from the PDF's outlines
// may be a pixel thicker or thinner than the PNG's hinted one, so a pixel of ink counts as
// matched when the other picture has ink at most 1 pixel away, and 99 % of either must
// match.
TEST(ExportFigures, PdfRendersToThePngsLinesAndTexts) {
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    ASSERT_FALSE(pdftoppm.isEmpty()) << "pdftoppm (poppler-utils) is needed";
    QTemporaryDir dir;
    const QStringList states[] = {{"--function", "9", "--n", "7"},
                                  {"--function", "2", "--view", "spectrum", "--form", "re-im"},
                                  {"--function", "13", "--view", "evenodd", "--panels", "yes"}};
    for (const QStringList& state : states) {
        const QString name = state.join('_');
        const ProcessRun r = run_export(
            state + QStringList{"--scheme", "3", "--png", name + ".png", "--pdf", name + ".pdf"},
            dir.path());
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        ASSERT_EQ(run_program(pdftoppm,
                              {"-r", "72", "-aa", "no", "-aaVector", "no", "-png", "-singlefile",
                               name + ".pdf", name + "-pdf"},
                              dir.path())
                      .status,
                  0);
        const QImage png(dir.filePath(name + ".png"));
        const QImage pdf(dir.filePath(name + "-pdf.png"));
        ASSERT_EQ(pdf.size(), png.size()) << name.toStdString();
        EXPECT_GT(matched(ink(png), pdf, 1), 0.99) << name.toStdString();
        EXPECT_GT(matched(ink(pdf), png, 1), 0.99) << name.toStdString();
    }
}

QSet<QRgb> colours_of(const QImage& image) {
    QSet<QRgb> seen;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) seen << rgb.pixel(x, y);
    return seen;
}

// Aliased at every scale: the K-fold picture holds exactly the colours of the picture at
// 96 dpi, the scheme's colours the views draw with, and no blend of them.
TEST(ExportFigures, ScaledPngIsSharpAndHoldsOnlyTheSchemesColours) {
    QTemporaryDir dir;
    for (const char* scheme : {"1", "2"})
        for (const char* view : {"function", "spectrum", "evenodd"}) {
            const QStringList state{"--function", "17", "--scheme", scheme, "--view", view};
            const QSet<QRgb> plain =
                colours_of(QImage::fromData(run_export(state + QStringList{"--png", "-"}).out));
            ASSERT_GE(plain.size(), 3) << view;
            EXPECT_LE(plain.size(), 12) << view;
            for (const int k : {2, 3}) {
                const QString png = dir.filePath("k.png");
                const ProcessRun r =
                    run_export(state + QStringList{"--scale", QString::number(k), "--png", png});
                ASSERT_EQ(r.status, 0) << r.err.toStdString();
                const QImage image(png);
                ASSERT_EQ(image.size(), QSize(k * 751, k * 714));
                EXPECT_EQ(image.dotsPerMeterX(), k * 3780); // prints at the 96-dpi size
                EXPECT_EQ(colours_of(image), plain) << view << " K=" << k;
            }
        }
}

// Options that leave the picture as it was: --scale 1 and --panels no.
TEST(ExportFigures, DefaultsKeepThePngsBytes) {
    const QByteArray plain = run_export({"--function", "5", "--png", "-"}).out;
    ASSERT_FALSE(plain.isEmpty());
    for (const QStringList& same : {QStringList{"--scale", "1"}, QStringList{"--panels", "no"}})
        EXPECT_EQ(run_export(QStringList{"--function", "5", "--png", "-"} + same).out, plain)
            << same.join(' ').toStdString();
}

// The exporter's PNG is the painter's figure, byte for byte, every run.
TEST(ExportFigures, PngIsTheFigureTheSameEveryRun) {
    const QStringList args{"--function", "9",          "--n", "30",    "--scheme",
                           "1",          "--argument", "X",   "--png", "-"};
    QByteArray runs[2];
    for (QByteArray& out : runs) out = run_export(args).out;
    EXPECT_EQ(runs[0], runs[1]);
    auto p = std::make_unique<core::Program>();
    p->state = model::view_state_of({.function = 9, .n = 30, .arg_t = false, .scheme = 1});
    core::prepare(*p);
    EXPECT_EQ(runs[0].toStdString(),
              painter::png_bytes(painter::figure_image(tools::figure_of(*p, false), 1)));
}

TEST(ExportFigures, PanelsShowTheTitleAndInfoLines) {
    QTemporaryDir dir;
    const ProcessRun r =
        run_export({"--function", "2", "--view", "spectrum", "--panels", "yes", "--png", "p.png",
                    "--svg", "p.svg", "--pdf", "p.pdf", "--data", "p.csv"},
                   dir.path());
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QByteArray data = read_file(dir.filePath("p.csv"));
    const QString title = QString::fromUtf8(data.mid(7, data.indexOf('\n') - 8)).trimmed();
    const QString info = QString::fromUtf8(views::info_line.data()).trimmed();

    const QImage png(dir.filePath("p.png"));
    for (const painter::TextPanel& panel : {painter::title_text_panel, painter::info_text_panel}) {
        const views::Rect& r = panel.panel;
        EXPECT_EQ(png.pixel(r.x + 6, r.y + r.height / 2), qRgb(255, 255, 255)) << r.y;
        EXPECT_EQ(png.pixel(r.x + 3, r.y + 3), qRgb(160, 160, 160)) << "inner bevel, " << r.y;
        int dark = 0; // the text's ink
        for (int x = r.x + panel.text_x; x < r.x + r.width - 1; ++x)
            dark += qGray(png.pixel(x, r.y + panel.text_y + 6)) < 128;
        EXPECT_GT(dark, 20) << r.y;
    }
    const SvgContent svg = parse_svg(read_file(dir.filePath("p.svg")));
    QStringList trimmed;
    for (const QString& t : svg.texts) trimmed << t.trimmed();
    EXPECT_TRUE(trimmed.contains(title));
    EXPECT_TRUE(trimmed.contains(info));

    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    ASSERT_FALSE(pdftotext.isEmpty()) << "pdftotext (poppler-utils) is needed";
    const QString text =
        QString::fromUtf8(run_program(pdftotext, {"p.pdf", "-"}, dir.path()).out).simplified();
    EXPECT_TRUE(text.contains(info.simplified())) << text.toStdString();
    EXPECT_TRUE(text.contains(title.simplified())) << text.toStdString();
}
