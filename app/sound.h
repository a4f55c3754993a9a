// SPDX-License-Identifier: GPL-3.0-or-later
// The sound commands: play the selected function's sound item, or its partial sum, through
// an audio output.
#pragma once

#include "core/program.h"
#include "model/coefficients.h"
#include "model/own_function.h"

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

// The command of the button `Bwav`: with no output device, says so; otherwise plays the
// item of function fktnr, or nothing when there is no such item.
void wav_file_click(int fktnr, Dialogs& dialogs, AudioOutput& audio);

// The own function f's ideal wave, in the sound items' format, as wav_file_click plays an
// item.
void play_own_sound(const model::OwnFunction& f, Dialogs& dialogs, AudioOutput& audio);

// The partial sum up to n of the function with coefficients a, b as sound, through the same
// output and with the same message where there is no device.
void play_partial_sum_sound(const model::CoefficientArray& a, const model::CoefficientArray& b,
                            int n, Dialogs& dialogs, AudioOutput& audio);

// The sound a command of program p asks for.
void play_sound(const core::SoundRequest& r, const core::Program& p, Dialogs& dialogs,
                AudioOutput& audio);

} // namespace app
