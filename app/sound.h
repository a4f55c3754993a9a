// SPDX-License-Identifier: GPL-3.0-or-later
// The sound commands: the sound the core asks for, played through an audio output.
#pragma once

#include "core/program.h"

#include <QByteArray>

namespace app {

class Dialogs;

// Where the sounds go. play() returns at once; the sound runs on by itself, and a new
// play() replaces a sound that is still playing.
class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    virtual bool has_device() const = 0;
    // wav: a complete RIFF/WAVE file of 16-bit PCM, as the sound items are.
    virtual void play(const QByteArray& wav) = 0;
};

// Plays the sound r asks for; with no output device, says so instead, and where there is no
// such item, plays nothing.
void play_sound(const core::SoundRequest& r, Dialogs& dialogs, AudioOutput& audio);

} // namespace app
