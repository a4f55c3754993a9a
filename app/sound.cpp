// SPDX-License-Identifier: GPL-3.0-or-later
// The sound command of the button `Bwav`, the own function's sound, the partial sum as sound,
// and which of them a command asks for.
#include "app/sound.h"

#include "app/dialogs.h"
#include "model/partial_sum_sound.h"
#include "resources/own_sound_item.h"
#include "resources/sound_item.h"

namespace app {

namespace {

// Says so where there is no output device.
bool device_present(Dialogs& dialogs, AudioOutput& audio) {
    if (audio.has_device()) return true;
    dialogs.show(DialogKind::information,
                 QStringLiteral("Da bei Ihrem Rechner keine Soundkarte gefunden wurde\r"
                                "können keine WAV-Files ausgegeben werden!\r"));
    return false;
}

} // namespace

void wav_file_click(int fktnr, Dialogs& dialogs, AudioOutput& audio) {
    if (!device_present(dialogs, audio)) return;
    const QByteArray item = resources::sound_item(fktnr);
    if (!item.isEmpty()) audio.play(item);
}

void play_own_sound(const model::OwnFunction& f, Dialogs& dialogs, AudioOutput& audio) {
    if (device_present(dialogs, audio)) audio.play(resources::own_sound_item(f));
}

void play_partial_sum_sound(const model::CoefficientArray& a, const model::CoefficientArray& b,
                            int n, Dialogs& dialogs, AudioOutput& audio) {
    if (!device_present(dialogs, audio)) return;
    const std::vector<unsigned char> wav = model::partial_sum_wave(a, b, n);
    audio.play(
        QByteArray(reinterpret_cast<const char*>(wav.data()), static_cast<qsizetype>(wav.size())));
}

void play_sound(const core::SoundRequest& r, const core::Program& p, Dialogs& dialogs,
                AudioOutput& audio) {
    switch (r.kind) {
    case core::SoundRequest::Kind::catalogue_item:
        wav_file_click(r.fktnr, dialogs, audio);
        break;
    case core::SoundRequest::Kind::own_function:
        play_own_sound(*p.own, dialogs, audio);
        break;
    case core::SoundRequest::Kind::partial_sum:
        play_partial_sum_sound(r.a, r.b, r.summind, dialogs, audio);
        break;
    }
}

} // namespace app
