// SPDX-License-Identifier: GPL-3.0-or-later
// A control's text in German or English, its German text kept beside the one shown.
#include "app/window_language.h"

#include "model/english_texts.h"

#include <QLabel>
#include <QObject>
#include <QVariant>

namespace app {

namespace {

constexpr const char* german_key = "welloskop_german_text";
constexpr const char* shown_key = "welloskop_shown_text";

} // namespace

QString text_in(model::Language l, std::string_view german) {
    return QString::fromStdString(model::in_language(l, german));
}

QString message_in(model::Language l, const QString& message) {
    if (l == model::Language::german) return message;
    QStringList lines = message.split(QLatin1Char('\r'));
    for (QString& line : lines) line = text_in(l, line.toStdString());
    return lines.join(QLatin1Char('\r'));
}

QString german_text_of(const QObject& o) {
    QString shown = o.property("text").toString();
    // A text the window set anew since it was last shown in a language is German.
    if (o.property(shown_key).isValid() && o.property(shown_key).toString() == shown)
        return o.property(german_key).toString();
    return shown;
}

void show_text_in(model::Language l, QObject& o) {
    const QString german = german_text_of(o);
    o.setProperty(german_key, german);
    const QString text = text_in(l, german.toStdString());
    o.setProperty(shown_key, text);
    if (text == o.property("text").toString()) return;
    o.setProperty("text", text);
    if (auto* label = qobject_cast<QLabel*>(&o)) label->adjustSize();
}

} // namespace app
