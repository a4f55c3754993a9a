// SPDX-License-Identifier: GPL-3.0-or-later
// The reason given in the warning of a snapshot or a saved picture that failed, for a system
// error number.
#pragma once

#include <QString>

namespace app {

// German for the common reasons (no space, no permission, read-only file system, file
// exists, folder gone, a folder or a pipe without a reader where a file was to be written,
// no memory); the system's own text for the rest. The picture's saving and the own
// function's editor give them as well.
QString snapshot_failure_reason(int error);

} // namespace app
