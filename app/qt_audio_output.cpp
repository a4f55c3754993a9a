// SPDX-License-Identifier: GPL-3.0-or-later
// Plays WAVE files with QAudioSink fed from a buffer, on one audio thread for the whole
// program. Opening a sink waits for the sound server without end, and a server that dies
// during that wait leaves the thread waiting for good; so the server is asked first, with a
// time limit, and a sound is given to Qt only when it answers. Qt's PulseAudio engine lives on
// the audio thread too (it is made by the first device query, which happens there), so its
// reconnection after a server restart runs there as well; until it has reconnected, a sound
// that cannot open is tried again for a few seconds, so the next press plays.
#include "app/qt_audio_output.h"

#include "app/sound_server_probe.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMediaDevices>
#include <QSemaphore>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

namespace app {

namespace {

// How long the server may take to answer before it counts as hanging, on the audio thread;
// on the window's thread, where a server that was absent is asked whether it is back.
constexpr std::chrono::milliseconds server_wait(300), absent_server_wait(250);
// Qt's engine reconnects three seconds after it lost the server: a sound that cannot open is
// tried again this often, this far apart.
constexpr int open_attempts = 20;
constexpr std::chrono::milliseconds open_retry(250);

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

    // Called on the audio thread only. Whether the server answers; where it does, Qt is asked
    // for its outputs.
    bool look_for_devices() {
        const ServerAnswer answer = ask_sound_server(server_wait);
        server_absent_ = answer == ServerAnswer::absent;
        if (answer != ServerAnswer::ready) return false;
        has_device_ = !QMediaDevices::audioOutputs().isEmpty();
        return true;
    }

    void play(const PcmSound& sound, int press) {
        if (press != last_press_) return; // a later press is waiting behind this one
        stop();
        if (look_for_devices()) start(sound, press, open_attempts);
    }

    std::atomic<bool> has_device_{true};
    std::atomic<bool> server_absent_{false};
    std::atomic<int> last_press_{0};

  private:
    void start(const PcmSound& sound, int press, int attempts) {
        if (press != last_press_) return;
        samples_.setData(sound.samples);
        samples_.open(QIODevice::ReadOnly);
        // The default device is asked anew each time: after a server restart it is a new one.
        sink_ = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), sound.format);
        sink_->start(&samples_);
        if (sink_->error() == QAudio::NoError) return;
        stop();
        if (attempts > 1)
            QTimer::singleShot(open_retry, this, [this, sound, press, attempts] {
                start(sound, press, attempts - 1);
            });
    }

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
    if (player_) player_->deleteLater();
}

bool QtAudioOutput::has_device() const {
    if (!player_) return false;
    // A server that was not there may have started since.
    if (player_->server_absent_ && ask_sound_server(absent_server_wait) != ServerAnswer::absent)
        player_->server_absent_ = false;
    return !player_->server_absent_ && player_->has_device_;
}

void QtAudioOutput::play(const QByteArray& wav) {
    std::optional<PcmSound> sound = pcm_sound(wav);
    if (!sound || !player_) return;
    const int press = ++player_->last_press_;
    QMetaObject::invokeMethod(player_, [player = player_, sound = std::move(*sound), press] {
        player->play(sound, press);
    });
}

int QtAudioOutput::end_program(int code) {
    // Half a second: the whole exit stays within a second however the server hangs.
    constexpr int longest_wait_ms = 500;
    if (!player_) return code;
    // The player goes as the audio thread ends, on that thread.
    QMetaObject::invokeMethod(player_, [player = player_] {
        player->deleteLater();
        QThread::currentThread()->quit();
    });
    player_ = nullptr;
    if (audio_thread()->wait(QDeadlineTimer(longest_wait_ms))) return code;
    std::fflush(nullptr);
    std::_Exit(code);
}

} // namespace app
