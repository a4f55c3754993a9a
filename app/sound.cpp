// SPDX-License-Identifier: GPL-3.0-or-later
// The sound a command asks for, from the program's items or made now, through the output.
#include "app/sound.h"

#include "app/dialogs.h"
#include "core/sound.h"
#include "model/wave_format.h"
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

// The sound r asks for as a WAVE file in the sound items' format; empty where there is no
// such item.
QByteArray wave_of(const core::SoundRequest& r) {
    const core::Sound s = core::sound_of(r);
    if (s.item) return resources::sound_item(*s.item);
    const std::vector<unsigned char> wav =
        model::wave_file(s.samples, static_cast<std::uint32_t>(s.rate));
    return {reinterpret_cast<const char*>(wav.data()), static_cast<qsizetype>(wav.size())};
}

} // namespace

void play_sound(const core::SoundRequest& r, Dialogs& dialogs, AudioOutput& audio) {
    if (!device_present(dialogs, audio)) return;
    const QByteArray wav = wave_of(r);
    if (!wav.isEmpty()) audio.play(wav);
}

} // namespace app
