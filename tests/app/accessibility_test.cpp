// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader learns of the main window: names and descriptions of the controls
// in-process through QAccessible, and the real AT-SPI tree of the running program.
#include "app/accessibility.h"
#include "test_window.h"

#include <QAccessible>
#include <QLabel>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

using namespace app;

namespace {

using Window = TestWindow;

// Returns Qt's accessible interface for a widget. Only the first test checks the result for null;
// the others dereference it directly.
QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// A name a person can speak: at least two letters together, not just "<--" or "| A |".
bool speakable(const QString& name) {
    // Static, so the pattern is compiled once. \p{L}{2,} needs two adjacent Unicode letters, so
    // "Ä" counts as a letter, while "<--" has none and "| A |" has only single letters.
    static const QRegularExpression word(QStringLiteral("\\p{L}{2,}"));
    return word.match(name).hasMatch();
}

} // namespace

TEST(Accessibility, EveryFocusableControlHasASpeakableName) {
    Window win;
    int focusable = 0;
    for (QWidget* c : win.w.findChildren<QWidget*>()) {
        // Only widgets reachable by Tab are counted; the TabFocus bit is also set in StrongFocus
        // and WheelFocus.
        if (!(c->focusPolicy() & Qt::TabFocus)) continue;
        ++focusable;
        QAccessibleInterface* a = accessible(c);
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(speakable(a->text(QAccessible::Name))) << c->objectName().toStdString();
        // Radio buttons need a name but may lack a description.
        if (!qobject_cast<QRadioButton*>(c)) {
            EXPECT_FALSE(a->text(QAccessible::Description).isEmpty())
                << c->objectName().toStdString();
        }
    }
    EXPECT_EQ(focusable, 16 + 7); // the buttons but Button1, and the radio items
}

TEST(Accessibility, NamesOfControlsAndGroups) {
    const std::pair<const char*, const char*> names[] = {
        {"Bfktnr_zur", "Vorige Funktion"},
        {"Bfktnr_vor", "Nächste Funktion"},
        {"Bxmax_halb", "Intervall halbieren"},
        {"Bxmax_dopp", "Intervall verdoppeln"},
        {"Bsummind_plu", "Obergrenze n vergrößern"},
        {"Bko_phi", "Komplexe Form, Betrag und Phase"},
        {"Rfktarg", "Wahl des Arguments der periodischen Funktion"},
        {"Reinzel", "Auch alle Einzelschwingungen im Bild darstellen"},
        {"Rbunt", "Darstellung am Bildschirm"},
    };
    Window win;
    for (const auto& [control, name] : names)
        EXPECT_EQ(accessible(win.w.control(control))->text(QAccessible::Name),
                  QString::fromUtf8(name))
            << control;
    // A label keeps its text as its name and is linked to what it describes.
    auto* label8 = qobject_cast<QLabel*>(win.w.control("Label8"));
    // The label's accessible name is its own text, while the full wording is carried by the radio
    // group it is the buddy of.
    EXPECT_EQ(accessible(label8)->text(QAccessible::Name), "Wahl des Arguments der");
    EXPECT_EQ(label8->buddy(), win.w.control("Rfktarg"));
    // Asking the button for its Label relations yields the widgets that label it; the first must
    // be Label3.
    const auto labelled = accessible(win.w.control("Bxmax_halb"))->relations(QAccessible::Label);
    ASSERT_FALSE(labelled.isEmpty());
    EXPECT_EQ(labelled[0].first->object(), win.w.control("Label3"));
}

// The picture is an image named by the title line and described by what it shows.
TEST(Accessibility, ThePictureIsAnImageWithTitleAndDescription) {
    Window win;
    auto* area = win.w.findChild<PictureArea*>();
    ASSERT_NE(area, nullptr);
    QAccessibleInterface* a = accessible(area);
    EXPECT_EQ(a->role(), QAccessible::Graphic);
    EXPECT_EQ(a->text(QAccessible::Name),
              "F1 ( t ) : BIPOLARE SÄGEZAHN- SCHWINGUNG , k = 62.6 % , F1 eff = 0.5774");
    EXPECT_EQ(a->text(QAccessible::Description),
              "Funktion mit Partialsumme; Obergrenze n = 5; Intervall: eine Periode; "
              "Darstellung: farbig auf schwarzem Hintergrund");
    // The picture takes no mouse events, so clicks on it reach the widgets beneath.
    EXPECT_TRUE(area->testAttribute(Qt::WA_TransparentForMouseEvents));

    // Two halvings from one period give 1 → 1/2 → 1/4; the same interface is read again, so the
    // description must follow the current state.
    QTest::mouseClick(win.w.control("Bxmax_halb"), Qt::LeftButton);
    QTest::mouseClick(win.w.control("Bxmax_halb"), Qt::LeftButton);
    EXPECT_TRUE(a->text(QAccessible::Description).contains("Intervall: 1/4 Periode"));
    // This switches the view, and the description's first words must change with it.
    QTest::mouseClick(win.w.control("Bger_unger"), Qt::LeftButton);
    EXPECT_TRUE(a->text(QAccessible::Description).startsWith("Gerader und ungerader Anteil"));
}

// In the spectrum the values of the table can be read as text, row by row.
TEST(Accessibility, TheSpectrumTableIsReadable) {
    Window win;
    QTest::mouseClick(win.w.control("Bko_phi"), Qt::LeftButton);
    const QString d = accessible(win.w.findChild<PictureArea*>())->text(QAccessible::Description);
    EXPECT_TRUE(d.startsWith("Linienspektrum, komplexe Form, Betrag und Phase;"))
        << d.toStdString();
    const QStringList lines = d.split('\n');
    // More than 31 lines: the summary line, the "Werte:" header, then the table's rows.
    ASSERT_GT(lines.size(), 31);
    EXPECT_EQ(lines[1], "Werte:");
}

TEST(Accessibility, PictureTextReadsRowByRowFromTheLeft) {
    using K = views::Op::Kind;
    // Ops in scrambled order, with a line op that contributes no text. Sorted by y and then x,
    // this gives "oben" (y 5), "links rechts" (y 10, x 10 before x 200, blanks trimmed), then
    // "unten" (y 30).
    const std::vector<views::Op> ops = {
        {K::text, 200, 10, 0, 0, {}, {}, -11, "rechts"},
        {K::line, 0, 0, 5, 5},
        {K::text, 10, 10, 0, 0, {}, {}, -11, "  links "},
        {K::text, 10, 30, 0, 0, {}, {}, -11, "unten"},
        {K::text, 10, 5, 0, 0, {}, {}, -11, "oben"},
    };
    EXPECT_EQ(picture_text(ops), "oben\nlinks rechts\nunten");
}

// The running program through AT-SPI, as a screen reader sees it.
TEST(Accessibility, AtSpiTreeNamesEveryFocusableControl) {
    // The tree is probed by a Python script under its own D-Bus session; missing tools skip the
    // test instead of failing it.
    const QString launcher = QStandardPaths::findExecutable("dbus-run-session");
    if (launcher.isEmpty()) GTEST_SKIP() << "dbus-run-session is not installed (dbus package)";
    if (QStandardPaths::findExecutable("Xvfb").isEmpty())
        GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps installs it)";
    QProcess probe;
    probe.start(launcher, {"--", "/usr/bin/python3", WELLOSKOP_ATSPI_SCRIPT, WELLOSKOP_EXECUTABLE});
    // Launching the program and walking its tree may take long, so up to 90 s are allowed.
    ASSERT_TRUE(probe.waitForFinished(90000));
    const QString out = QString::fromUtf8(probe.readAllStandardOutput());
    // Exit code 77 is the script's signal to skip; its output becomes the reason.
    if (probe.exitCode() == 77) GTEST_SKIP() << out.toStdString();
    ASSERT_EQ(probe.exitCode(), 0)
        << out.toStdString() << probe.readAllStandardError().toStdString();
    QStringList names;
    QString image;
    // Output is tab-separated lines: "FOCUSABLE" lines with three fields carry the name in the
    // third, "IMAGE" lines the picture's name in the second, and "ERROR" lines are failures.
    for (const QString& line : out.split('\n', Qt::SkipEmptyParts)) {
        const QStringList f = line.split('\t');
        EXPECT_NE(f[0], "ERROR") << line.toStdString();
        if (f[0] == "FOCUSABLE" && f.size() == 3) names << f[2];
        if (f[0] == "IMAGE" && f.size() >= 2) image = f[1];
    }
    // At least as many as the 23 focusable controls counted in-process.
    EXPECT_GE(names.size(), 23) << out.toStdString();
    for (const QString& name : names) EXPECT_TRUE(speakable(name)) << name.toStdString();
    EXPECT_TRUE(names.contains("Vorige Funktion")) << out.toStdString();
    EXPECT_TRUE(names.contains("Intervall halbieren"));
    EXPECT_TRUE(image.contains("BIPOLARE SÄGEZAHN- SCHWINGUNG")) << out.toStdString();
}
