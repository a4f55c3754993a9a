// SPDX-License-Identifier: GPL-3.0-or-later
// A signal that would end the process (SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, ...)
// during a run: noted, not obeyed at once, so that the run can remove its temporary files
// and leave every old file, or finish putting the new ones in place, before it ends.
#pragma once

namespace tools {

// SIGPIPE and SIGXFSZ that the process brings on itself (a write to a pipe nobody reads, a
// file over the size limit of `ulimit -f`) no longer end it: the write fails instead and
// says why. Sent by another process, they are noted as interruptions. Called first thing.
void survive_failed_writes();

// From now on every signal that ends a process by default only notes that it came; one
// that is ignored stays so.
void catch_interruptions();

// The first of them that came, or 0.
int interruption();

} // namespace tools
