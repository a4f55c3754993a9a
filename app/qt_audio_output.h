// The real audio output: Qt Multimedia's audio sink on the default output device. Every
// sample of a sound reaches the device; playback runs on while the window goes on working.
#pragma once

#include "app/sound.h"

#include <QBuffer>

#include <memory>

class QAudioSink;

namespace app {

class QtAudioOutput : public AudioOutput {
  public:
    QtAudioOutput();
    ~QtAudioOutput() override;
    bool has_device() const override;
    // Stops a sound still playing and starts this one; a WAVE file that is not 16-bit PCM
    // with the plain 44-byte header is not played.
    void play(const QByteArray& wav) override;

  private:
    QBuffer samples_; // read by the sink while it plays: declared first, destroyed last
    std::unique_ptr<QAudioSink> sink_;
};

} // namespace app
