// SPDX-License-Identifier: GPL-3.0-or-later
// The real audio output: Qt Multimedia's audio sink on the default output device, driven
// from a thread of its own. Every sample of a sound reaches the device; playback runs on
// while the window goes on working, and a sound server that hangs or goes away holds up the
// window for a quarter of a second at most.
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
    // What the audio thread last learnt about the server and its output devices. Where the
    // server was not there, it is asked again for a quarter of a second at most, so that a
    // server started since is found.
    bool has_device() const override;
    // Hands the sound to the audio thread and returns at once. A sound still playing stops
    // and this one starts; of several presses made while the audio thread is busy, only the
    // last is played, and none while the server does not answer. A WAVE file that is not
    // 16-bit PCM with the plain 44-byte header is not played.
    void play(const QByteArray& wav) override;

    // The program's end, after its window has closed: stops the sound and ends the audio
    // thread, waiting a moment for it. A sound server that hangs can hold that thread inside
    // Qt's sound engine for good, and the engine's static destructor would then wait for it
    // or abort; so where the thread does not end in time, the process ends at once with code,
    // without static destructors. Returns code otherwise; nothing is played afterwards.
    int end_program(int code);

  private:
    SoundPlayer* player_; // deleted on the audio thread
};

} // namespace app
