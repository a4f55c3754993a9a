// SPDX-License-Identifier: GPL-3.0-or-later
// The program's texts, written in UTF-8, as the Qt strings the widgets show.
#pragma once

#include <QString>

#include <string_view>

namespace app {

inline QString text_of(std::string_view s) {
    return QString::fromUtf8(s);
}

} // namespace app
