// SPDX-License-Identifier: GPL-3.0-or-later
// The private sound server the sound tests are given (scripts/test starts it and names it in
// PULSE_SERVER and PULSE_RUNTIME_PATH), and a recording of its default output's monitor.
// Without such a server the sound tests are skipped: they never reach a server of the user's.
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

namespace sound_server {

constexpr int rate = 44100; // recording: 16-bit mono at the null sink's rate

inline bool pactl_answers() {
    QProcess pactl;
    pactl.start("pactl", {"info"});
    return pactl.waitForFinished(5000) && pactl.exitStatus() == QProcess::NormalExit &&
           pactl.exitCode() == 0;
}

// Why the sound tests cannot run here, if they cannot.
inline std::optional<QString> missing() {
    if (!std::getenv("PULSE_SERVER") || !std::getenv("PULSE_RUNTIME_PATH"))
        return QString("no private sound server given (PULSE_SERVER and PULSE_RUNTIME_PATH); "
                       "scripts/test starts one");
    if (QStandardPaths::findExecutable("pactl").isEmpty() ||
        QStandardPaths::findExecutable("parec").isEmpty())
        return QString("pactl and parec (pulseaudio-utils) are not installed");
    if (!pactl_answers()) return QString("the private sound server does not answer");
    return std::nullopt;
}

// Held by each sound test while it runs: CTest runs tests side by side, and one test stopping
// or killing the server must not spoil another's recording.
class Exclusive {
  public:
    Exclusive()
        : fd_(::open((QString::fromLocal8Bit(std::getenv("PULSE_RUNTIME_PATH")) + "/tests.lock")
                         .toLocal8Bit()
                         .constData(),
                     O_CREAT | O_RDWR | O_CLOEXEC, 0600)) {
        if (fd_ >= 0) ::flock(fd_, LOCK_EX);
    }
    ~Exclusive() {
        if (fd_ >= 0) ::close(fd_);
    }
    Exclusive(const Exclusive&) = delete;
    Exclusive& operator=(const Exclusive&) = delete;

  private:
    int fd_;
};

inline pid_t pid() {
    QFile file(QString::fromLocal8Bit(std::getenv("PULSE_RUNTIME_PATH")) + "/pid");
    if (!file.open(QIODevice::ReadOnly)) return 0;
    return static_cast<pid_t>(file.readAll().trimmed().toLong());
}

// Starts the server again in its folder after it was killed.
inline bool restart() {
    const QString script =
        QFileInfo(QString(__FILE__)).absoluteDir().filePath("../../.ci/start-sound-server");
    QProcess start;
    start.start(script, {QString::fromLocal8Bit(std::getenv("PULSE_RUNTIME_PATH"))});
    return start.waitForFinished(20000) && start.exitCode() == 0;
}

inline std::vector<std::int16_t> samples_of(const QByteArray& raw) {
    std::vector<std::int16_t> samples(raw.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(static_cast<std::uint8_t>(raw[2 * i]) |
                                               static_cast<std::uint8_t>(raw[2 * i + 1]) << 8);
    return samples;
}

// Whether a sound was heard in the recording from sample `from` on (silence stays near 0).
inline bool heard(const std::vector<std::int16_t>& s, std::size_t from = 0) {
    for (std::size_t i = from; i < s.size(); ++i)
        if (std::abs(int{s[i]}) > 8000) return true;
    return false;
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

// parec on the default output's monitor, running from construction.
class Recording {
  public:
    // False when parec records nothing within 10 s.
    bool start() {
        parec_.start("parec", {"-d", "@DEFAULT_MONITOR@", "--raw", "--format=s16le", "--channels=1",
                               QString("--rate=%1").arg(rate), "--latency-msec=20"});
        if (!parec_.waitForStarted(5000)) return false;
        // The monitor delivers silence as soon as the recording runs.
        QDeadlineTimer deadline(10000);
        while (raw_.isEmpty() && !deadline.hasExpired() && parec_.state() == QProcess::Running) {
            parec_.waitForReadyRead(100);
            raw_ += parec_.readAllStandardOutput();
        }
        return !raw_.isEmpty();
    }
    // Everything recorded until the sound has ended half a second ago; empty when it does
    // not end within 10 s.
    std::vector<std::int16_t> until_quiet() {
        const QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired()) {
            std::vector<std::int16_t> s = after(50);
            const Span span = loud_span(s);
            if (span.found && s.size() - span.last > rate / 2) return s;
        }
        return {};
    }
    // Everything recorded so far, after the event loop ran for `ms`.
    std::vector<std::int16_t> after(int ms) {
        QTest::qWait(ms);
        raw_ += parec_.readAllStandardOutput();
        return samples_of(raw_);
    }
    ~Recording() {
        parec_.terminate();
        parec_.waitForFinished(5000);
    }

  private:
    QProcess parec_;
    QByteArray raw_;
};

} // namespace sound_server
