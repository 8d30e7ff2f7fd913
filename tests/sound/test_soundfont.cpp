// The soundfont the build copies for the tunes holds every instrument they
// play, sample for sample: each tune, rendered whole, sounds exactly as it
// does with the whole General MIDI soundfont the copy was made from.
#include "SoundFiles.h"
#include "sound/Cue.h"

#include <QFileInfo>
#include <fluidsynth.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace sound::testing;

namespace {

constexpr int kRate = 22050;
constexpr int kBlock = 1024;
constexpr int kLongest = 120 * kRate;   // frames; no tune is near two minutes

// The tune through a synthesiser set up as the sound engine sets its own.
std::vector<std::int16_t> render(const QString& soundFont, const char* tune)
{
    // The copy lacks the piano every channel starts on; its warnings are noise here.
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", kRate);
    fluid_settings_setint(settings, "synth.reverb.active", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_synth_t* synth = new_fluid_synth(settings);
    std::vector<std::int16_t> out;
    if (fluid_synth_sfload(synth, qPrintable(soundFont), 1) != FLUID_FAILED) {
        fluid_player_t* player = new_fluid_player(synth);
        fluid_player_add(player, qPrintable(programFile(tune)));
        fluid_player_play(player);
        while (fluid_player_get_status(player) == FLUID_PLAYER_PLAYING && out.size() < 2u * kLongest) {
            out.resize(out.size() + 2 * kBlock);
            std::int16_t* block = out.data() + out.size() - 2 * kBlock;
            fluid_synth_write_s16(synth, kBlock, block, 0, 2, block, 1, 2);
        }
        delete_fluid_player(player);
    }
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return out;
}

} // namespace

TEST(SoundFontCopy, EachTuneSoundsExactlyAsWithTheWholeSoundFont)
{
    if (!QFileInfo::exists(QString::fromLatin1(sound::kSystemSoundFont)))
        GTEST_SKIP() << "no system soundfont to compare with";
    for (const char* tune : {"abre.mid", "jogo.mid"}) {
        const auto copy = render(programFile(sound::kSoundFontFileName), tune);
        const auto whole = render(QString::fromLatin1(sound::kSystemSoundFont), tune);
        ASSERT_GT(copy.size(), 2u * 30 * kRate) << tune << " was cut short";
        ASSERT_EQ(copy.size(), whole.size()) << tune;
        std::size_t differing = 0, first = copy.size();
        for (std::size_t i = 0; i < copy.size(); ++i) {
            if (copy[i] != whole[i] && differing++ == 0)
                first = i;
        }
        EXPECT_EQ(differing, 0u) << tune << ": first difference at " << double(first) / 2 / kRate << " s";
        EXPECT_GT(peakBetween(copy, 0, copy.size()), 1000) << tune << " was silent";
    }
}
