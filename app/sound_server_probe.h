// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the sound server answers, asked over a connection of its own within a set time. Qt's
// sound engine waits for the server without end where it was stopped (SIGSTOP) or hangs, and
// once the server dies during such a wait the waiting thread never comes back: a server that
// does not answer this question in time is therefore not given a sound.
#pragma once

#include <chrono>

namespace app {

enum class ServerAnswer {
    ready,  // connected and ready
    absent, // refused or failed: no server there
    silent, // no answer within the time: stopped or hanging
};

// Asks the default sound server (as PULSE_SERVER and the client configuration name it).
ServerAnswer ask_sound_server(std::chrono::milliseconds wait);

} // namespace app
