// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up texts, exactly as the program shows them ("\r" is a line break).
#include "app/startup_texts.h"

#include "views/info_line.h"

namespace app {

QString window_title() {
    // The usual title, with the program's subject as its notice.
    return window_title(QStringLiteral("Fourier-Reihen periodischer Funktionen"));
}

QString window_title(const QString& notice) {
    // The notice sits between the fixed name part and the fixed version part.
    return QStringLiteral("    PROGRAMM    WELLOSKOP     ") + notice +
           QStringLiteral("    Version 12.01    Stand 06.09.15");
}

QString info_caption() {
    // The info line is read as UTF-8 with its explicit size, so it needs no closing zero.
    return QString::fromUtf8(views::info_line.data(),
                             static_cast<qsizetype>(views::info_line.size()));
}

// Only logical_dpi_x counts for the font. If it is 96 and the screen is small, only the resolution
// line is shown. If it is not 96 and the screen is small, both lines are shown, worded in the
// plural, with " / Weitere Optionen". If it is not 96 and the screen is large enough, only the
// font line is shown. A screen at 96 dpi of at least 1024×768 gets no warning. For example,
// 800×600 at 120 dpi gives both lines.
std::optional<QString> display_warning(const ScreenFacts& f) {
    const bool dpi96 = f.logical_dpi_x == 96;
    const bool small = f.width < 1024 || f.height < 768;
    const QString head = QStringLiteral("Für einen optimalen Betrieb des Programms  WELLOSKOP\r");
    const QString resolution = QStringLiteral("  +  Minimalauflösung   1024 pixel * 768 pixel \r");
    const QString font = QStringLiteral("  +  Systemschrift   k l e i n   ( 96 dpi )\r");
    const QString where =
        QStringLiteral("\rEinstellung unter   Systemsteuerung / Anzeige / Einstellungen");
    const QString more = QStringLiteral(" / Weitere Optionen");
    const QString one =
        QStringLiteral("ist die folgende Eistellung für die Anzeige erforderlich:\r\r");
    const QString two =
        QStringLiteral("sind die folgenden Eistellungen für die Anzeige erforderlich:\r\r");
    if (dpi96 && small) return head + one + resolution + where;
    if (!dpi96 && small) return head + two + resolution + font + where + more;
    if (!dpi96) return head + one + font + where + more;
    return std::nullopt;
}

} // namespace app
