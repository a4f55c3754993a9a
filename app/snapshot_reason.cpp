// SPDX-License-Identifier: GPL-3.0-or-later
// German reasons for the errors a saved file meets most, the system's text for the others.
#include "app/snapshot_reason.h"

#include <cerrno>
#include <cstring>
#include <utility>

namespace app {

namespace {

const std::pair<int, const char*> reasons[] = {
    {ENOSPC, "Auf dem Datenträger ist kein Platz mehr frei."},
    {EDQUOT, "Auf dem Datenträger ist kein Platz mehr frei."},
    {EACCES, "Keine Berechtigung zum Schreiben."},
    {EPERM, "Keine Berechtigung zum Schreiben."},
    {EROFS, "Das Dateisystem ist schreibgeschützt."},
    {EEXIST, "Die Datei ist bereits vorhanden."},
    {ENOENT, "Das Verzeichnis ist nicht mehr vorhanden."},
    {EISDIR, "Das ist ein Ordner, keine Datei."},
    {ENXIO, "Am anderen Ende der Pipe liest niemand."},
    {ENOMEM, "Für das Bild ist nicht genug Speicher frei."},
};

} // namespace

QString snapshot_failure_reason(int error) {
    for (const auto& [number, text] : reasons)
        if (number == error) return QString::fromUtf8(text);
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace app
