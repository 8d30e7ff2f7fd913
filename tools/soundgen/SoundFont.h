#pragma once
// Copies out of a General MIDI soundfont only the instruments the tunes play:
// their presets, instruments and samples, renumbered, in a SoundFont 2 file
// of their own. The synthesiser then reads and holds a few hundred kilobytes
// of descriptions and samples instead of the whole bank of 128 instruments.
#include "Tune.h"

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace soundgen {

// (bank, program) as a synthesiser selects it: program 0 to 127, and bank
// 128 for a voice on the percussion channel, bank 0 for every other.
using Preset = std::pair<int, int>;

std::set<Preset> presetsOf(const Tune& tune);

// The presets, with their source's INFO list (credits included), as the
// bytes of a SoundFont 2 file. Throws std::runtime_error naming the source
// when it cannot be read, is not a SoundFont 2 file, or lacks a preset.
std::vector<std::uint8_t> soundFontSubset(const std::string& source, const std::set<Preset>& presets);

// Throws std::runtime_error with the file name when it cannot be written.
void writeSoundFont(const std::string& destination, const std::vector<std::uint8_t>& copy);

} // namespace soundgen
