// Recording what the sound server plays: the monitor of the default output through parec, 16-bit
// mono at the null sink's rate, and the measures the sound tests take of it. Needs a PulseAudio
// server (.ci/start-sound-server starts one with a null sink) and parec.
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace sound_recording {

inline constexpr int rate = 44100; // recording: 16-bit mono at the null sink's rate

// Why the recording cannot run here, or empty where it can.
inline std::string why_not_recordable() {
    if (QStandardPaths::findExecutable("pactl").isEmpty())
        return "no PulseAudio server reachable (pactl is not installed)";
    QProcess pactl;
    pactl.start("pactl", {"info"});
    if (!(pactl.waitForFinished(5000) && pactl.exitStatus() == QProcess::NormalExit &&
          pactl.exitCode() == 0))
        return "no PulseAudio server reachable (pactl info fails); start one with "
               ".ci/start-sound-server";
    if (QStandardPaths::findExecutable("parec").isEmpty())
        return "parec (pulseaudio-utils) is not installed";
    return {};
}

inline std::vector<std::int16_t> samples_of(const QByteArray& raw) {
    std::vector<std::int16_t> samples(raw.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(static_cast<std::uint8_t>(raw[2 * i]) |
                                               static_cast<std::uint8_t>(raw[2 * i + 1]) << 8);
    return samples;
}

// Where the sound is: from the first to the last sample above a quarter of the loudest.
struct Span {
    std::size_t first = 0, last = 0;
    bool found = false;
};

inline Span loud_span(const std::vector<std::int16_t>& s) {
    int loudest = 0;
    for (std::int16_t v : s) loudest = std::max(loudest, std::abs(int{v}));
    Span span;
    if (loudest < 1000) return span;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (std::abs(int{s[i]}) > loudest / 4) {
            if (!span.found) span.first = i;
            span.last = i;
            span.found = true;
        }
    return span;
}

// Power of frequency f in s[first..last] (Goertzel).
inline double power_at(const std::vector<std::int16_t>& s, const Span& span, double f) {
    const double w = 2 * std::cos(2 * 3.14159265358979323846 * f / rate);
    double s1 = 0, s2 = 0;
    for (std::size_t i = span.first; i <= span.last; ++i) {
        const double s0 = s[i] + w * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return s1 * s1 + s2 * s2 - w * s1 * s2;
}

// One sound test at a time plays into the server: ctest runs tests in parallel, and each
// recording would hear the other's sounds. Held for the test's lifetime; a lock left by a
// test that died is taken over.
class SoundServerTurn {
  public:
    SoundServerTurn() : lock_(QDir::temp().filePath("welloskop-sound-tests.lock")) {
        lock_.setStaleLockTime(0); // stale only when its process is gone
        taken_ = lock_.tryLock(120000);
    }
    bool taken() const { return taken_; }

  private:
    QLockFile lock_;
    bool taken_ = false;
};

// parec on the monitor of the default output, running from start() until the sound has ended.
class MonitorRecording {
  public:
    explicit MonitorRecording(int timeout_ms = 10000) : deadline_(timeout_ms) {}
    ~MonitorRecording() {
        parec_.terminate();
        parec_.waitForFinished(5000);
    }

    // True once the monitor delivers (silence) as soon as the recording runs.
    bool start() {
        parec_.start("parec", {"-d", "@DEFAULT_MONITOR@", "--raw", "--format=s16le", "--channels=1",
                               QString("--rate=%1").arg(rate), "--latency-msec=20"});
        if (!parec_.waitForStarted(5000)) return false;
        while (raw_.isEmpty() && !deadline_.hasExpired() && parec_.state() == QProcess::Running) {
            parec_.waitForReadyRead(100);
            raw_ += parec_.readAllStandardOutput();
        }
        return !raw_.isEmpty();
    }

    // Goes on recording until the sound has ended half a second ago; false on timeout.
    bool until_quiet() {
        const std::size_t half_second = rate / 2;
        for (;;) {
            QTest::qWait(50);
            raw_ += parec_.readAllStandardOutput();
            const std::vector<std::int16_t> s = samples_of(raw_);
            const Span span = loud_span(s);
            if (span.found && s.size() - span.last > half_second) return true;
            if (deadline_.hasExpired()) return false;
        }
    }

    std::vector<std::int16_t> samples() const { return samples_of(raw_); }
    double seconds() const { return raw_.size() / 2.0 / rate; }

  private:
    QProcess parec_;
    QByteArray raw_;
    QDeadlineTimer deadline_;
};

} // namespace sound_recording
