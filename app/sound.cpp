// The sound command of the button `Bwav`.
#include "app/sound.h"

#include "app/dialogs.h"
#include "resources/sound_item.h"

namespace app {

void wav_file_click(int fktnr, Dialogs& dialogs, AudioOutput& audio) {
    if (!audio.has_device()) {
        dialogs.show(DialogKind::information,
                     QStringLiteral("Da bei Ihrem Rechner keine Soundkarte gefunden wurde\r"
                                    "können keine WAV-Files ausgegeben werden!\r"));
        return;
    }
    const QByteArray item = resources::sound_item(fktnr);
    if (!item.isEmpty()) audio.play(item);
}

} // namespace app
