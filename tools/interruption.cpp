// SPDX-License-Identifier: GPL-3.0-or-later
// A handler that only sets a flag: all that is safe in a signal handler.
#include "tools/interruption.h"

#include <csignal>
#include <initializer_list>
#include <unistd.h>

namespace tools {

namespace {

volatile std::sig_atomic_t caught = 0;

// The kernel sends SIGPIPE and SIGXFSZ for a failed write as if the process had sent them
// to itself; only then are they none of the run's business.
bool brought_on_itself(int signal, const siginfo_t* info) {
    return (signal == SIGPIPE || signal == SIGXFSZ) && info->si_code == SI_USER &&
           info->si_pid == ::getpid();
}

void note(int signal, siginfo_t* info, void*) {
    if (brought_on_itself(signal, info)) return;
    if (caught == 0) caught = signal;
}

void catch_signal(int signal) {
    // A signal the caller ignores (nohup, a background job) stays ignored.
    struct sigaction before {};
    if (::sigaction(signal, nullptr, &before) != 0 || before.sa_handler == SIG_IGN) return;
    struct sigaction action {};
    action.sa_sigaction = note;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART | SA_SIGINFO;
    ::sigaction(signal, &action, nullptr);
}

} // namespace

void survive_failed_writes() {
    for (const int signal : {SIGPIPE, SIGXFSZ}) catch_signal(signal);
}

void catch_interruptions() {
    for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM,
                             SIGPROF, SIGXCPU, SIGPOLL, SIGPWR, SIGSTKFLT})
        catch_signal(signal);
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) catch_signal(signal);
}

int interruption() {
    return caught;
}

} // namespace tools
