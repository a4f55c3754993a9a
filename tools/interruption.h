// SPDX-License-Identifier: GPL-3.0-or-later
// SIGINT, SIGTERM and SIGHUP during a run: noted, not obeyed at once, so that the run can
// remove its temporary files and leave every old file, or finish putting the new ones in
// place, before it ends.
#pragma once

namespace tools {

// From now on the three signals only note that they came; one that is ignored stays so.
void catch_interruptions();

// The first of them that came, or 0.
int interruption();

} // namespace tools
