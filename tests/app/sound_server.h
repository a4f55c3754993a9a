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
