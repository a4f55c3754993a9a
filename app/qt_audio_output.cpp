// SPDX-License-Identifier: GPL-3.0-or-later
// Plays WAVE files with QAudioSink fed from a buffer, on one audio thread for the whole
// program. Opening a sink waits for the sound server; on the audio thread that wait can last
// as long as the server hangs without the window noticing. Qt's PulseAudio engine lives on
// that thread too (it is made by the first device query, which happens there), so its
// reconnection after a server restart runs there as well, and the next press plays again.
#include "app/qt_audio_output.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMediaDevices>
#include <QSemaphore>
#include <QThread>
#include <QtEndian>

#include <atomic>
#include <memory>
#include <optional>

namespace app {

namespace {

struct PcmSound {
    QAudioFormat format;
    QByteArray samples;
};

// The format and the samples of a WAVE file with the plain 44-byte header
// (RIFF, fmt chunk of 16 bytes, data chunk), 16-bit PCM.
std::optional<PcmSound> pcm_sound(const QByteArray& wav) {
    constexpr qsizetype header = 44;
    if (wav.size() < header || !wav.startsWith("RIFF") || wav.mid(8, 8) != "WAVEfmt " ||
        wav.mid(36, 4) != "data")
        return std::nullopt;
    const uchar* bytes = reinterpret_cast<const uchar*>(wav.constData());
    const auto pcm_format = qFromLittleEndian<quint16>(bytes + 20);
    const auto channels = qFromLittleEndian<quint16>(bytes + 22);
    const auto rate = qFromLittleEndian<quint32>(bytes + 24);
    const auto bits = qFromLittleEndian<quint16>(bytes + 34);
    const auto data_size = qFromLittleEndian<quint32>(bytes + 40);
    if (pcm_format != 1 || bits != 16 || channels == 0 || rate == 0 ||
        data_size > static_cast<quint32>(wav.size() - header))
        return std::nullopt;
    PcmSound sound;
    sound.format.setSampleRate(static_cast<int>(rate));
    sound.format.setChannelCount(channels);
    sound.format.setSampleFormat(QAudioFormat::Int16);
    sound.samples = wav.mid(header, data_size);
    return sound;
}

// Stops the audio thread when the application goes, giving a hanging sound server a moment;
// after that the thread is left to end with the process.
void stop_audio_thread();

QThread* audio_thread() {
    static QThread* thread = [] {
        auto* t = new QThread;
        t->setObjectName(QStringLiteral("audio"));
        t->start();
        qAddPostRoutine(stop_audio_thread);
        return t;
    }();
    return thread;
}

void stop_audio_thread() {
    QThread* thread = audio_thread();
    thread->quit();
    if (thread->wait(QDeadlineTimer(1000))) delete thread;
}

} // namespace

// Lives on the audio thread: owns the sink and the samples it reads.
class SoundPlayer : public QObject {
  public:
    ~SoundPlayer() override { stop(); }

    // Called on the audio thread only.
    void look_for_devices() { has_device_ = !QMediaDevices::audioOutputs().isEmpty(); }

    void play(const PcmSound& sound, int press) {
        if (press != last_press_) return; // a later press is waiting behind this one
        look_for_devices();
        stop();
        samples_.setData(sound.samples);
        samples_.open(QIODevice::ReadOnly);
        // The default device is asked anew each time: after a server restart it is a new one.
        sink_ = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), sound.format);
        sink_->start(&samples_);
    }

    std::atomic<bool> has_device_{true};
    std::atomic<int> last_press_{0};

  private:
    // A sink is stopped before it goes: destroying one that plays lets the sound server's
    // callbacks run into a stream that is gone.
    void stop() {
        if (sink_) sink_->stop();
        sink_.reset();
        samples_.close();
    }

    std::unique_ptr<QAudioSink> sink_;
    QBuffer samples_;
};

QtAudioOutput::QtAudioOutput() : player_(new SoundPlayer) {
    player_->moveToThread(audio_thread());
    // The first look at the devices, on the audio thread; it is waited for a short time only,
    // so that a hanging server delays the start by a second at most.
    auto looked = std::make_shared<QSemaphore>();
    QMetaObject::invokeMethod(player_, [player = player_, looked] {
        player->look_for_devices();
        looked->release();
    });
    looked->tryAcquire(1, 1000);
}

QtAudioOutput::~QtAudioOutput() {
    player_->deleteLater();
}

bool QtAudioOutput::has_device() const {
    return player_->has_device_;
}

void QtAudioOutput::play(const QByteArray& wav) {
    std::optional<PcmSound> sound = pcm_sound(wav);
    if (!sound) return;
    const int press = ++player_->last_press_;
    QMetaObject::invokeMethod(player_, [player = player_, sound = std::move(*sound), press] {
        player->play(sound, press);
    });
}

} // namespace app
