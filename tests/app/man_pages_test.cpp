// SPDX-License-Identifier: GPL-3.0-or-later
// The manual pages of the window, English and German, name every picture-menu row, every key
// of the window's tables and the window's size at zoom 1, as the window has them.
#include "core/commands.h"
#include "views/canvas.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <string_view>
#include <utility>

namespace {

QString qt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The page's text with the few escapes it uses written out.
QString man_page(const char* path) {
    QFile file(QStringLiteral(WELLOSKOP_SOURCE_DIR "/") + path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    QString text = QString::fromUtf8(file.readAll());
    const std::pair<const char*, const char*> escapes[] = {
        {"\\&", ""},    {"\\-", "-"},   {"\\~", " "},   {"\\(:a", "ä"},
        {"\\(:o", "ö"}, {"\\(:u", "ü"}, {"\\(:U", "Ü"}, {"\\(ss", "ß"},
        {"\\(ua", "↑"}, {"\\(da", "↓"}, {"\\(mi", "−"}, {"\\(mu", "×"},
    };
    for (const auto& [escape, written] : escapes)
        text.replace(QString::fromUtf8(escape), QString::fromUtf8(written));
    return text;
}

// The key as a word of its own: not part of a longer key or name.
bool names_key(const QString& page, const QString& key) {
    const QRegularExpression word(
        QStringLiteral(R"((^|[\s"(,])%1($|[\s",).]))").arg(QRegularExpression::escape(key)));
    return word.match(page).hasMatch();
}

} // namespace

TEST(ManPages, NameEveryMenuRowEveryKeyAndTheWindowsSize) {
    const struct {
        const char* path;
        bool german;
    } pages[] = {{"packaging/welloskop.1", false}, {"packaging/de/welloskop.1", true}};
    for (const auto& page : pages) {
        SCOPED_TRACE(page.path);
        const QString text = man_page(page.path);
        QStringList keys;
        for (const core::CommandFacts& row : core::commands) {
            if (!row.menu_text.empty()) {
                const QString shown = qt(row.menu_text).replace("{n}", "...").replace("…", "...");
                EXPECT_TRUE(text.contains(shown)) << shown.toStdString();
            }
            if (row.key.empty()) continue;
            keys << qt(page.german ? row.key_name : row.key).split(", ");
            if (!page.german && !row.second_key.empty()) keys << qt(row.second_key);
        }
        for (const QString& key : keys) EXPECT_TRUE(names_key(text, key)) << key.toStdString();
        EXPECT_TRUE(text.contains(
            QStringLiteral("%1×%2").arg(views::client_width).arg(views::client_height)));
    }
}
