// SPDX-License-Identifier: GPL-3.0-or-later
// The kinds of file that are never opened, and the common reasons the system gives.
#include "app/input_refusal_text.h"

#include <cerrno>
#include <cstring>
#include <utility>

namespace app {

namespace {

// This table is checked before the error numbers, so a refused kind of file always gets its own
// text, whatever error number comes with it.
const std::pair<files::InputRefusal, const char*> kinds[] = {
    {files::InputRefusal::directory, "Das ist ein Ordner, keine Datei."},
    {files::InputRefusal::fifo, "Das ist eine Pipe, keine gewöhnliche Datei."},
    {files::InputRefusal::device, "Das ist ein Gerät, keine gewöhnliche Datei."},
    {files::InputRefusal::socket, "Das ist ein Socket, keine gewöhnliche Datei."},
};

// EACCES and EPERM share one text, so both kinds of permission failure read the same to the user.
const std::pair<int, const char*> reasons[] = {
    {ENOENT, "Die Datei ist nicht vorhanden."},
    {EACCES, "Keine Berechtigung zum Lesen."},
    {EPERM, "Keine Berechtigung zum Lesen."},
};

} // namespace

QString input_refusal_text(const files::InputFailure& failure) {
    for (const auto& [kind, text] : kinds)
        if (kind == failure.refusal) return QString::fromUtf8(text);
    for (const auto& [number, text] : reasons)
        if (number == failure.error) return QString::fromUtf8(text);
    // Neither table matched: the C library's message for the error number, decoded from the local
    // encoding.
    return QString::fromLocal8Bit(std::strerror(failure.error));
}

} // namespace app
