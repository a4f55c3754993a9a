// SPDX-License-Identifier: GPL-3.0-or-later
// An audio output for tests: with or without a device, it records what it was asked to play.
#pragma once

#include "app/sound.h"

#include <QByteArray>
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
