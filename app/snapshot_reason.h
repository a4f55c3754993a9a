// SPDX-License-Identifier: GPL-3.0-or-later
// The reason given in the snapshot's failure warning for a system error number.
#pragma once

#include <QString>

namespace app {

// German for the common reasons (no space, no permission, read-only file system, file
// exists, folder gone, a folder or a pipe without a reader where a file was to be written);
// the system's own text for the rest. The own function's editor gives them as well.
QString snapshot_failure_reason(int error);

} // namespace app
