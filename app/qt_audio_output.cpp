// Plays WAVE files with QAudioSink fed from a buffer. The sink pulls the samples as the
// device needs them and stays open after the last one, so the end of a sound is not cut.
#include "app/qt_audio_output.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <QtEndian>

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

} // namespace

QtAudioOutput::QtAudioOutput() = default;
QtAudioOutput::~QtAudioOutput() = default;

bool QtAudioOutput::has_device() const {
    return !QMediaDevices::audioOutputs().isEmpty();
}

void QtAudioOutput::play(const QByteArray& wav) {
    const std::optional<PcmSound> sound = pcm_sound(wav);
    if (!sound) return;
    sink_.reset(); // a new press starts the sound anew
    samples_.close();
    samples_.setData(sound->samples);
    samples_.open(QIODevice::ReadOnly);
    sink_ = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), sound->format);
    sink_->start(&samples_);
}

} // namespace app
