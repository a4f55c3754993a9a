// The sound command: plays the selected function's sound item through an audio output.
#pragma once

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

} // namespace app
