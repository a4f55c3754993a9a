// SPDX-License-Identifier: GPL-3.0-or-later
// An audio output for tests: with or without a device, it records what it was asked to play.
#pragma once

#include "app/sound.h"
#include "model/wave_format.h"

#include <QByteArray>
#include <cstdint>
#include <vector>

class RecordingAudio : public app::AudioOutput {
  public:
    explicit RecordingAudio(bool device) : device_(device) {}
    bool has_device() const override { return device_; }
    void play(const QByteArray& wav) override { played.push_back(wav); }

    std::vector<QByteArray> played;

  private:
    bool device_;
};

// The WAVE file of samples at rate, as the window plays a sound made now.
inline QByteArray wave_bytes(const std::vector<std::int16_t>& samples, int rate) {
    const std::vector<unsigned char> wav =
        model::wave_file(samples, static_cast<std::uint32_t>(rate));
    return {reinterpret_cast<const char*>(wav.data()), static_cast<qsizetype>(wav.size())};
}
