// Writes the game's eight sound files into a folder: six synthesised
// effects and two MIDI tunes read from their note-by-note sources; and
// beside them the soundfont the tunes play with, only their instruments
// copied out of the General MIDI soundfont given.
//   soundgen PASTA_DE_SAIDA PASTA_DAS_MUSICAS BANCO_DE_TIMBRES
#include "Effects.h"
#include "Midi.h"
#include "SoundFont.h"
#include "Tune.h"
#include "Wav.h"
#include "sound/Cue.h"

#include <cstdio>
#include <exception>
#include <string>
#include <utility>
#include <vector>

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fputs("uso: soundgen PASTA_DE_SAIDA PASTA_DAS_MUSICAS BANCO_DE_TIMBRES\n", stderr);
        return 2;
    }
    const std::string output = argv[1];
    const std::string tuneFolder = argv[2];
    const std::string soundFontSource = argv[3];
    try {
        // Every source is read before anything is written, so a bad tune
        // leaves no half-made set of files behind.
        const std::vector<soundgen::Effect> effects = soundgen::allEffects();
        std::vector<std::pair<std::string, soundgen::Tune>> tunes;
        for (const char* name : {"abre", "jogo"})
            tunes.emplace_back(name, soundgen::readTune(tuneFolder + "/" + name + ".tune"));
        std::set<soundgen::Preset> presets;
        for (const auto& [name, tune] : tunes)
            presets.merge(soundgen::presetsOf(tune));
        const std::vector<std::uint8_t> soundFont = soundgen::soundFontSubset(soundFontSource, presets);

        for (const soundgen::Effect& effect : effects) {
            soundgen::writeWav(output + "/" + effect.fileName, effect.samples);
            std::printf("%-11s %5.2f s  pico %.3f  RMS %.3f\n", effect.fileName.c_str(),
                        static_cast<double>(effect.samples.size()) / soundgen::kRate,
                        soundgen::peakOf(effect.samples), soundgen::rmsOf(effect.samples));
        }
        for (const auto& [name, tune] : tunes) {
            soundgen::writeMidi(output + "/" + name + ".mid", tune);
            std::printf("%s.mid    %5.1f s  %zu vozes\n", name.c_str(), soundgen::tuneSeconds(tune),
                        tune.voices.size());
        }
        soundgen::writeSoundFont(output + "/" + sound::kSoundFontFileName, soundFont);
        std::printf("%s %zu instrumentos, %zu KiB\n", sound::kSoundFontFileName, presets.size(), soundFont.size() / 1024);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "soundgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
