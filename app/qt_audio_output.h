// SPDX-License-Identifier: GPL-3.0-or-later
// The real audio output: Qt Multimedia's audio sink on the default output device, driven
// from a thread of its own. Every sample of a sound reaches the device; playback runs on
// while the window goes on working, and a sound server that hangs or goes away never holds
// up the window.
#pragma once

#include "app/sound.h"

namespace app {

class SoundPlayer;

class QtAudioOutput : public AudioOutput {
  public:
    QtAudioOutput();
    ~QtAudioOutput() override;
    QtAudioOutput(const QtAudioOutput&) = delete;
    QtAudioOutput& operator=(const QtAudioOutput&) = delete;
    // What the audio thread last learnt about the output devices; never waits for the server.
    bool has_device() const override;
    // Hands the sound to the audio thread and returns at once. A sound still playing stops
    // and this one starts; of several presses made while the server does not answer, only
    // the last is played. A WAVE file that is not 16-bit PCM with the plain 44-byte header is
    // not played.
    void play(const QByteArray& wav) override;

  private:
    SoundPlayer* player_; // deleted on the audio thread
};

} // namespace app
