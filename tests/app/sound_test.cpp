// SPDX-License-Identifier: GPL-3.0-or-later
// The sound command: the message without a sound device, and which item each function plays.
#include "app/sound.h"
#include "core/sound.h"
#include "model/constants.h"
#include "resources/sound_item.h"

#include "recording_audio.h"
#include "recording_dialogs.h"

#include <gtest/gtest.h>

#include <vector>

using namespace app;
using resources::sound_item;

namespace {

// What function fktnr plays on a machine with a sound device.
QByteArray played_for(int fktnr) {
    // A recorder built with true stands for a machine with a sound device, so a dialog here would
    // mean play_sound refused.
    RecordingDialogs dialogs;
    RecordingAudio audio(true);
    play_sound({.fktnr = fktnr}, dialogs, audio);
    EXPECT_TRUE(dialogs.shown.empty()) << fktnr;
    EXPECT_EQ(audio.played.size(), 1u) << fktnr;
    // When nothing was played, the EXPECT above has already failed, and the empty array keeps the
    // caller's comparisons going without indexing an empty list.
    return audio.played.empty() ? QByteArray() : audio.played.front();
}

} // namespace

TEST(WavFileClick, WithoutSoundDeviceTellsSoAndPlaysNothing) {
    // With no device, each function asked for shows the same information dialog, with no yes/no
    // choice, and plays nothing.
    for (int fktnr : {1, 9, 22}) {
        RecordingDialogs dialogs;
        RecordingAudio audio(false);
        play_sound({.fktnr = fktnr}, dialogs, audio);
        EXPECT_TRUE(audio.played.empty());
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].kind, DialogKind::information);
        EXPECT_FALSE(dialogs.shown[0].yes_no);
        EXPECT_EQ(dialogs.shown[0].text, "Da bei Ihrem Rechner keine Soundkarte gefunden wurde\r"
                                         "können keine WAV-Files ausgegeben werden!\r");
    }
}

TEST(WavFileClick, EachFunctionPlaysItsItem) {
    for (int fktnr = 1; fktnr <= model::function_count; ++fktnr) {
        const QByteArray played = played_for(fktnr);
        // The bytes played must be the resource item that core::sound_of names for that function,
        // and they must begin with a WAV file's "RIFF" header.
        EXPECT_EQ(played, sound_item(core::sound_of({.fktnr = fktnr}).item.value())) << fktnr;
        EXPECT_TRUE(played.startsWith("RIFF")) << fktnr;
    }
}

TEST(WavFileClick, FunctionsOfOneShapeSoundAlikeAndNoOthers) {
    // Functions that share a sound; every function not named here has one of its own.
    const std::vector<std::vector<int>> alike = {{1, 22}, {5, 6},      {2, 18},
                                                 {3, 11}, {9, 10, 12}, {14, 20}};
    auto group_of = [&](int fktnr) {
        for (std::size_t g = 0; g < alike.size(); ++g)
            for (int member : alike[g])
                if (member == fktnr) return static_cast<int>(g);
        // Each function in a group gets that group's index (0 to 5); any other function gets 100 +
        // fktnr, which is unique. For example, group_of(10) is 4 and group_of(4) is 104.
        return 100 + fktnr;
    };
    // The vector has one extra slot so that fktnr indexes it directly; slot 0 stays empty.
    std::vector<QByteArray> sounds(model::function_count + 1);
    for (int fktnr = 1; fktnr <= model::function_count; ++fktnr) sounds[fktnr] = played_for(fktnr);
    // Each pair is checked once: two sounds must be equal exactly when both functions share a
    // group.
    for (int f = 1; f <= model::function_count; ++f)
        for (int g = f + 1; g <= model::function_count; ++g)
            EXPECT_EQ(sounds[f] == sounds[g], group_of(f) == group_of(g)) << f << " " << g;
}

TEST(WavFileClick, MissingItemPlaysNothingAndSaysNothing) {
    // Function numbers 0 and 23 have no sound item, so even with a sound device nothing is played
    // and no dialog appears.
    for (int fktnr : {0, 23}) {
        RecordingDialogs dialogs;
        RecordingAudio audio(true);
        play_sound({.fktnr = fktnr}, dialogs, audio);
        EXPECT_TRUE(audio.played.empty()) << fktnr;
        EXPECT_TRUE(dialogs.shown.empty()) << fktnr;
    }
}
