// SPDX-License-Identifier: GPL-3.0-or-later
// Vector files of a figure whose title line came from elsewhere: the SVG stays XML that
// holds the title as text, never markup, and the PDF's title reads back as given.
#include "painter/vector_figures.h"

#include "model/prepared_function.h"
#include "views/function_view.h"

#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

struct HostileTitle {
    const char* name;
    std::string title;
    QString in_svg;    // the SVG's title: the text with what XML cannot hold replaced
    bool drawn = true; // the title panel shows it so (text layout drops control characters)
};

const QString replaced(QChar::ReplacementCharacter);

const HostileTitle titles[] = {
    {"script", "  FE <script>throw 7</script> ", "FE <script>throw 7</script>"},
    {"markup and quotes", R"(<a&b>"']]>--)", R"(<a&b>"']]>--)"},
    {"comment and entity", "<!-- &amp; &#0; -->", "<!-- &amp; &#0; -->"},
    {"control characters",
     "a\x01"
     "b\x1b"
     "c\x7f",
     "a" + replaced + "b" + replaced + "c\x7f", false},
    {"NUL", std::string("a\0b", 3), "a" + replaced + "b", false},
    {"U+FFFE and U+FFFF", "x\xef\xbf\xbey\xef\xbf\xbf", "x" + replaced + "y" + replaced, false},
    {"encoded surrogate", "s\xed\xa0\x80t", "s" + replaced + replaced + replaced + "t", false},
};

struct SvgReading {
    bool well_formed;
    QString error, title;
    QStringList elements;
    QStringList texts;
};

SvgReading read_svg(const std::string& bytes) {
    SvgReading r;
    QXmlStreamReader xml(QByteArray::fromStdString(bytes));
    while (!xml.atEnd()) {
        if (!xml.readNext() || !xml.isStartElement()) continue;
        r.elements << xml.name().toString();
        if (xml.name() == u"title")
            r.title = xml.readElementText();
        else if (xml.name() == u"text")
            r.texts << xml.readElementText();
    }
    r.well_formed = !xml.hasError();
    r.error = xml.errorString();
    return r;
}

// The /Title string of a PDF: a literal string with backslash escapes, UTF-16BE after a
// byte-order mark.
QString pdf_title(const std::string& pdf) {
    const std::size_t at = pdf.find("/Title (");
    if (at == std::string::npos) return {};
    QByteArray utf16;
    for (std::size_t k = at + 8; k < pdf.size() && pdf[k] != ')'; ++k)
        utf16 += pdf[pdf[k] == '\\' ? ++k : k];
    if (!utf16.startsWith("\xfe\xff")) return QString::fromLatin1(utf16);
    QString text;
    for (qsizetype k = 2; k + 1 < utf16.size(); k += 2)
        text += QChar(static_cast<char16_t>((static_cast<uchar>(utf16[k]) << 8) |
                                            static_cast<uchar>(utf16[k + 1])));
    return text;
}

// The function view of p as a figure.
painter::Figure figure_of(const prepared_function::Prepared& p, const std::string& title,
                          bool panels = false) {
    return {[&p](views::Surface& g) { views::zeichne_fkt(p.s, *p.d, g); }, p.s.window_colour,
            p.s.language, title, panels};
}

} // namespace

TEST(VectorFigures, AnyTitleLeavesTheSvgWellFormedAndTheTitleText) {
    const prepared_function::Prepared p(model::view_state_of({.function = 9}));
    for (const HostileTitle& t : titles) {
        SCOPED_TRACE(t.name);
        const painter::Figure figure = figure_of(p, t.title, true);
        const SvgReading svg = read_svg(painter::svg_bytes(figure));
        ASSERT_TRUE(svg.well_formed) << svg.error.toStdString();
        EXPECT_EQ(svg.title, t.in_svg);
        EXPECT_FALSE(svg.elements.contains("script"));
        if (t.drawn) {
            EXPECT_TRUE(std::any_of(svg.texts.begin(), svg.texts.end(), [&](const QString& s) {
                return s.trimmed() == t.in_svg;
            })) << "the title panel's text";
        }
    }
}

TEST(VectorFigures, ThePdfTitleReadsBackAsGiven) {
    const prepared_function::Prepared p(model::view_state_of({.function = 9}));
    for (const std::string title : {"(a) \\b) (c", "<a&b>\"']]>--", "Fläche ∑ (π)"}) {
        SCOPED_TRACE(title);
        const painter::Figure figure = figure_of(p, title);
        EXPECT_EQ(pdf_title(painter::pdf_bytes(figure)), QString::fromStdString(title));
    }
}
