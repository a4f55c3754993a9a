// SPDX-License-Identifier: GPL-3.0-or-later
// A handler that only sets a flag: all that is safe in a signal handler.
#include "tools/interruption.h"

#include <csignal>
#include <initializer_list>

namespace tools {

namespace {

volatile std::sig_atomic_t caught = 0;

void note(int signal) {
    if (caught == 0) caught = signal;
}

} // namespace

void catch_interruptions() {
    struct sigaction action {};
    action.sa_handler = note;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        // A signal the caller ignores (nohup, a background job) stays ignored.
        struct sigaction before {};
        if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
        ::sigaction(signal, &action, nullptr);
    }
}

int interruption() {
    return caught;
}

} // namespace tools
