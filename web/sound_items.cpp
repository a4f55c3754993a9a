// SPDX-License-Identifier: GPL-3.0-or-later
// The sound items are made once, by the build's own generator (resources/make_sounds.cpp,
// compiled into the page), into the page's memory file system, and read from there.
#include "web/sound_items.h"

#include "model/wave_format.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/stat.h>

// resources/make_sounds.cpp's main, renamed for the page by the build.
int make_sound_items(int argc, char** argv);

namespace web {

namespace {

constexpr const char* item_folder = "/sounds";

// The samples and rate of a 16-bit mono WAVE file with the model's 44-byte header.
core::Sound read_wave(const std::vector<unsigned char>& bytes) {
    core::Sound s;
    if (bytes.size() < model::wave_header_bytes) return s;
    s.rate = bytes[24] | bytes[25] << 8 | bytes[26] << 16 | bytes[27] << 24;
    for (std::size_t k = model::wave_header_bytes; k + 1 < bytes.size(); k += 2)
        s.samples.push_back(static_cast<std::int16_t>(bytes[k] | bytes[k + 1] << 8));
    return s;
}

} // namespace

core::Sound with_samples(core::Sound s) {
    if (!s.item) return s;
    static const bool made = [] {
        std::string program = "make_sounds", folder = item_folder;
        char* argv[] = {program.data(), folder.data(), nullptr};
        mkdir(item_folder, 0700);
        return make_sound_items(2, argv) == 0;
    }();
    if (!made) return {};
    char name[40];
    std::snprintf(name, sizeof name, "%s/W_SKOP%02d.wav", item_folder, *s.item);
    std::ifstream file(name, std::ios::binary);
    return read_wave({std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()});
}

} // namespace web
