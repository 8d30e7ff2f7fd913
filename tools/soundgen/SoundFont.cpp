/*
 * Builds a smaller SoundFont 2 file that holds only the presets asked for, together with the
 * instruments, zones and sample points those presets reach. soundFontSubset reads the whole source
 * file, checks its RIFF "sfbk" header and uses chunksIn to find the INFO list, the "smpl" points
 * inside "sdta" and the "pdta" tables. Subset then follows each wanted preset down to its
 * instruments and their samples, copying records and renumbering each reference to the copy's own
 * indices. Every addPreset call must come before file(), which closes each table and wraps it all
 * in RIFF chunks. Subset keeps pointers into the source bytes, so those bytes must outlive it.
 */
#include "SoundFont.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

namespace soundgen {

namespace {

using Bytes = std::vector<std::uint8_t>;

// Generators that point into the next level down: a preset zone's
// instrument and an instrument zone's sample.
constexpr std::uint16_t kInstrumentGenerator = 41;
constexpr std::uint16_t kSampleGenerator = 53;
// Zero sample points the format asks for after every sample.
constexpr std::size_t kSampleGuard = 46;
// The name field that opens instrument and sample records; presets copy 24 bytes, which is this
// name plus preset number and bank.
constexpr std::size_t kNameBytes = 20;

// Reads from the highest byte down, so the first byte ends up least significant: bytes 0x34 0x12
// give 0x1234.
std::uint32_t little(const std::uint8_t* at, int bytes)
{
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | at[i];
    return value;
}

// Writes the lowest byte first and drops anything above `bytes`: 0x1234 with 2 bytes gives 0x34,
// 0x12.
void putLittle(Bytes& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF));
}

void append(Bytes& out, const std::uint8_t* from, std::size_t size)
{
    out.insert(out.end(), from, from + size);
}

// The size field counts the body only; an odd body gets a pad byte so the next chunk starts on an
// even offset. A 3-byte body becomes 12 bytes with size 3.
Bytes chunk(const char* id, const Bytes& body)
{
    Bytes out(id, id + 4);
    putLittle(out, static_cast<std::uint32_t>(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
    if (body.size() % 2 != 0)
        out.push_back(0);
    return out;
}

// The type sits inside the LIST body, so the LIST size counts its 4 bytes as well.
Bytes list(const char* type, const Bytes& body)
{
    Bytes content(type, type + 4);
    content.insert(content.end(), body.begin(), body.end());
    return chunk("LIST", content);
}

// The chunks directly inside [begin, end), by id; a LIST by its type.
struct Span {
    std::size_t start = 0;
    std::size_t size = 0;
};

// Stops once fewer than 8 header bytes remain; a later chunk with the same id replaces an earlier
// one in the map.
std::map<std::string, Span> chunksIn(const Bytes& file, std::size_t begin, std::size_t end, const std::string& name)
{
    std::map<std::string, Span> found;
    for (std::size_t at = begin; at + 8 <= end;) {
        std::string id(file.begin() + static_cast<std::ptrdiff_t>(at), file.begin() + static_cast<std::ptrdiff_t>(at + 4));
        const std::size_t size = little(&file[at + 4], 4);
        // Compared as a subtraction so a huge size cannot wrap; the loop condition keeps `end - at
        // - 8` from going below zero.
        if (size > end - at - 8)
            throw std::runtime_error(name + ": bloco " + id + " passa do fim do arquivo");
        Span span{at + 8, size};
        // A LIST is keyed by its type, and its span starts after the type, so callers look up
        // "pdta" rather than "LIST".
        if (id == "LIST" && size >= 4) {
            id.assign(file.begin() + static_cast<std::ptrdiff_t>(at + 8), file.begin() + static_cast<std::ptrdiff_t>(at + 12));
            span = {at + 12, size - 4};
        }
        found[id] = span;
        // Skips the pad byte as well: a chunk of size 3 at offset 100 puts the next one at 112.
        at += 8 + size + (size % 2);
    }
    return found;
}

// One table of the "pdta" list: fixed-size records, the last a terminator.
struct Table {
    const std::uint8_t* data = nullptr;
    std::size_t recordSize = 0;
    std::size_t count = 0;

    const std::uint8_t* record(std::size_t i) const { return data + i * recordSize; }
    std::uint16_t word(std::size_t i, std::size_t offset) const
    {
        return static_cast<std::uint16_t>(little(record(i) + offset, 2));
    }
};

struct ZoneTables {
    Table bags, generators, modulators;
};

// The copy being built, table by table.
struct Copy {
    Bytes bags, generators, modulators;
};

class Subset {
public:
    // The record sizes are the format's fixed ones; a table must hold at least one whole record,
    // and the sample data is read as 16-bit points, hence size / 2.
    Subset(const Bytes& file, const std::map<std::string, Span>& tables, Span samplePoints, const std::string& name)
        : samplePoints_(file.data() + samplePoints.start), samplePointCount_(samplePoints.size / 2), name_(name)
    {
        const auto table = [&](const char* id, std::size_t recordSize) {
            const auto found = tables.find(id);
            if (found == tables.end() || found->second.size < recordSize || found->second.size % recordSize != 0)
                throw std::runtime_error(name + ": a tabela " + id + " falta ou está danificada");
            return Table{file.data() + found->second.start, recordSize, found->second.size / recordSize};
        };
        presets_ = table("phdr", 38);
        presetZones_ = {table("pbag", 4), table("pgen", 4), table("pmod", 10)};
        instruments_ = table("inst", 22);
        instrumentZones_ = {table("ibag", 4), table("igen", 4), table("imod", 10)};
        samples_ = table("shdr", 46);
    }

    // Bank is at offset 22 and preset number at offset 20, so `wanted.first` is the bank. The
    // terminator is never matched. Bytes 26 to 37 (library, genre, morphology) are copied
    // unchanged around the new bag index.
    void addPreset(Preset wanted)
    {
        for (std::size_t i = 0; i + 1 < presets_.count; ++i) {
            if (presets_.word(i, 22) != wanted.first || presets_.word(i, 20) != wanted.second)
                continue;
            append(presetOut_, presets_.record(i), 24);
            putLittle(presetOut_, bagCount(presetCopy_), 2);
            append(presetOut_, presets_.record(i) + 26, 12);
            copyZones(presetZones_, presets_.word(i, 24), presets_.word(i + 1, 24), kInstrumentGenerator,
                      [this](std::uint16_t source) { return instrument(source); }, presetCopy_);
            return;
        }
        throw std::runtime_error(name_ + ": não tem o instrumento " + std::to_string(wanted.second) + " do banco " +
                                 std::to_string(wanted.first));
    }

    // Works on copies of the built tables, so it stays const and leaves the Subset able to take
    // more presets or build again.
    Bytes file(const Bytes& info) const
    {
        Bytes presets = presetOut_, instruments = instrumentOut_, samples = sampleOut_;
        Copy presetZones = presetCopy_, instrumentZones = instrumentCopy_;
        // The terminators: their zone indices close the last real record's zones.
        terminator(presets, "EOP", 38, 24, bagCount(presetCopy_));
        terminator(instruments, "EOI", 22, 20, bagCount(instrumentCopy_));
        terminator(samples, "EOS", 46);
        // Each level gets a closing bag pointing past its last generator and modulator, plus one
        // zeroed generator and modulator record, so the last real zone's range has an end. With 3
        // zones and 5 generators, the closing bag reads (5, modulator count) and EOP carries bag
        // index 3.
        for (Copy* zones : {&presetZones, &instrumentZones}) {
            putLittle(zones->bags, static_cast<std::uint32_t>(zones->generators.size() / 4), 2);
            putLittle(zones->bags, static_cast<std::uint32_t>(zones->modulators.size() / 10), 2);
            zones->generators.resize(zones->generators.size() + 4, 0);
            zones->modulators.resize(zones->modulators.size() + 10, 0);
        }
        Bytes tables;
        // Written in the order the format lays out the pdta sub-chunks, which differs from the
        // order the tables were read.
        for (const auto& [id, body] : {std::pair{"phdr", &presets}, {"pbag", &presetZones.bags},
                                       {"pmod", &presetZones.modulators}, {"pgen", &presetZones.generators},
                                       {"inst", &instruments}, {"ibag", &instrumentZones.bags},
                                       {"imod", &instrumentZones.modulators}, {"igen", &instrumentZones.generators},
                                       {"shdr", &samples}}) {
            const Bytes part = chunk(id, *body);
            tables.insert(tables.end(), part.begin(), part.end());
        }
        Bytes body{'s', 'f', 'b', 'k'};
        for (const Bytes& part : {list("INFO", info), list("sdta", chunk("smpl", samplePointsOut_)), list("pdta", tables)})
            body.insert(body.end(), part.begin(), part.end());
        return chunk("RIFF", body);
    }

private:
    // Also the index the next copied zone will take.
    static std::uint32_t bagCount(const Copy& copy) { return static_cast<std::uint32_t>(copy.bags.size() / 4); }

    // A table's closing record: zeros, a name, and where given the index
    // that ends the last real record's zones.
    static void terminator(Bytes& out, const char* name, std::size_t size, std::size_t bagAt = 0, std::uint32_t bag = 0)
    {
        Bytes record(size, 0);
        std::copy(name, name + 3, record.begin());
        if (bagAt != 0) {
            record[bagAt] = static_cast<std::uint8_t>(bag & 0xFF);
            record[bagAt + 1] = static_cast<std::uint8_t>(bag >> 8);
        }
        out.insert(out.end(), record.begin(), record.end());
    }

    // Copies zones [first, end) of one level, pointing the generator
    // `reference` at the copy of what it names on the level below.
    template <typename Remap>
    void copyZones(const ZoneTables& from, std::size_t first, std::size_t end, std::uint16_t reference, Remap remap,
                   Copy& to)
    {
        // Reading bag `end` needs it to be a real record below `count`, since each zone's range
        // ends at the next bag's indices.
        if (first > end || end >= from.bags.count)
            throw std::runtime_error(name_ + ": zonas fora da tabela");
        for (std::size_t bag = first; bag < end; ++bag) {
            // The new bag points at the current end of the copied generators and modulators, so
            // each zone keeps its own range in the copy.
            putLittle(to.bags, static_cast<std::uint32_t>(to.generators.size() / 4), 2);
            putLittle(to.bags, static_cast<std::uint32_t>(to.modulators.size() / 10), 2);
            // Only the reference generator (instrument or sample) is renumbered; every other
            // generator's amount is copied as it stands. The range is also capped at the table's
            // length.
            for (std::size_t g = from.bags.word(bag, 0); g < from.bags.word(bag + 1, 0) && g < from.generators.count; ++g) {
                const std::uint16_t operation = from.generators.word(g, 0);
                std::uint16_t amount = from.generators.word(g, 2);
                if (operation == reference)
                    amount = remap(amount);
                putLittle(to.generators, operation, 2);
                putLittle(to.generators, amount, 2);
            }
            for (std::size_t m = from.bags.word(bag, 2); m < from.bags.word(bag + 1, 2) && m < from.modulators.count; ++m)
                append(to.modulators, from.modulators.record(m), 10);
        }
    }

    // Memoised: an instrument shared by several preset zones is copied once, and copies are
    // numbered in order of first use.
    std::uint16_t instrument(std::uint16_t source)
    {
        if (const auto found = instrumentIndex_.find(source); found != instrumentIndex_.end())
            return found->second;
        // Needs a following record for the zone end, which also rules out the terminator.
        if (std::size_t(source) + 1 >= instruments_.count)
            throw std::runtime_error(name_ + ": instrumento fora da tabela");
        const auto index = static_cast<std::uint16_t>(instrumentIndex_.size());
        instrumentIndex_[source] = index;
        append(instrumentOut_, instruments_.record(source), kNameBytes);
        putLittle(instrumentOut_, bagCount(instrumentCopy_), 2);
        copyZones(instrumentZones_, instruments_.word(source, 20), instruments_.word(source + 1u, 20), kSampleGenerator,
                  [this](std::uint16_t s) { return sample(s); }, instrumentCopy_);
        return index;
    }

    // The sample's points are copied with their guard of zeros; its start,
    // end and loop are moved to where the copy puts them, and a stereo
    // partner comes along with its link renumbered.
    std::uint16_t sample(std::uint16_t source)
    {
        if (const auto found = sampleIndex_.find(source); found != sampleIndex_.end())
            return found->second;
        if (std::size_t(source) + 1 >= samples_.count)
            throw std::runtime_error(name_ + ": amostra fora da tabela");
        const auto index = static_cast<std::uint16_t>(sampleIndex_.size());
        // Recorded before recursing into a stereo partner, so the partner's link back to this
        // sample finds this index rather than copying it again without end.
        sampleIndex_[source] = index;
        const std::uint8_t* header = samples_.record(source);
        const std::uint32_t start = little(header + 20, 4), end = little(header + 24, 4);
        const std::uint32_t loopStart = little(header + 28, 4), loopEnd = little(header + 32, 4);
        if (start > end || end > samplePointCount_)
            throw std::runtime_error(name_ + ": amostra fora dos dados");
        // In points, not bytes: after one earlier sample of 1000 points plus its guard, base is
        // 1046.
        const auto base = static_cast<std::uint32_t>(samplePointsOut_.size() / 2);
        append(samplePointsOut_, samplePoints_ + std::size_t(start) * 2, std::size_t(end - start) * 2);
        samplePointsOut_.resize(samplePointsOut_.size() + kSampleGuard * 2, 0);

        const std::uint16_t type = static_cast<std::uint16_t>(little(header + 44, 2));
        std::uint16_t link = static_cast<std::uint16_t>(little(header + 42, 2));
        const std::size_t at = sampleOut_.size();
        // Reserving the slot now keeps each record's position equal to its index, since a partner
        // copied recursively takes the next slot.
        sampleOut_.resize(at + 46, 0);   // filled below, after the partner has its number
        // A mono sample has none of these type bits, so its link is written as 0.
        const bool stereo = (type & 0x000E) != 0;
        link = stereo ? sample(link) : 0;

        Bytes record(header, header + kNameBytes);
        // Each point moves by the same shift: start 5000, loop start 5200 and base 1046 give a
        // copied start of 1046 and a loop start of 1246.
        for (std::uint32_t point : {base, base + (end - start), base + (loopStart - start), base + (loopEnd - start)})
            putLittle(record, point, 4);
        append(record, header + 36, 6);   // rate, original pitch, correction
        putLittle(record, link, 2);
        putLittle(record, type, 2);
        std::copy(record.begin(), record.end(), sampleOut_.begin() + static_cast<std::ptrdiff_t>(at));
        return index;
    }

    // The tables point into the source file; the Out vectors grow record by record, and the maps
    // take source indices to copy indices.
    Table presets_, instruments_, samples_;
    ZoneTables presetZones_, instrumentZones_;
    const std::uint8_t* samplePoints_;
    std::size_t samplePointCount_;
    std::string name_;

    Bytes presetOut_, instrumentOut_, sampleOut_, samplePointsOut_;
    Copy presetCopy_, instrumentCopy_;
    std::map<std::uint16_t, std::uint16_t> instrumentIndex_, sampleIndex_;
};

} // namespace

// Channel 10, counting from 1, is the General MIDI percussion channel and takes bank 128; programs
// count from 1, presets from 0. Channel 10 with program 1 gives (128, 0), and channel 1 with
// program 1 gives (0, 0). The set drops duplicates.
std::set<Preset> presetsOf(const Tune& tune)
{
    constexpr int kPercussionChannel = 10;
    constexpr int kPercussionBank = 128;
    std::set<Preset> presets;
    for (const Voice& voice : tune.voices)
        presets.emplace(voice.channel == kPercussionChannel ? kPercussionBank : 0, voice.program - 1);
    return presets;
}

std::vector<std::uint8_t> soundFontSubset(const std::string& source, const std::set<Preset>& presets)
{
    std::ifstream in(source, std::ios::binary);
    if (!in)
        throw std::runtime_error(source + ": não foi possível ler o banco de timbres");
    const Bytes file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (file.size() < 12 || std::string(file.begin(), file.begin() + 4) != "RIFF" ||
        std::string(file.begin() + 8, file.begin() + 12) != "sfbk")
        throw std::runtime_error(source + ": não é um banco de timbres SoundFont 2");

    // Starts after the 12-byte RIFF header and form type checked above.
    const auto top = chunksIn(file, 12, file.size(), source);
    const auto part = [&](const char* id) {
        const auto found = top.find(id);
        if (found == top.end())
            throw std::runtime_error(source + ": falta a lista " + id);
        return found->second;
    };
    const Span info = part("INFO"), sampleData = part("sdta"), tables = part("pdta");
    const auto samples = chunksIn(file, sampleData.start, sampleData.start + sampleData.size, source);
    const auto points = samples.find("smpl");
    if (points == samples.end())
        throw std::runtime_error(source + ": falta o bloco smpl");

    Subset subset(file, chunksIn(file, tables.start, tables.start + tables.size, source), points->second, source);
    for (const Preset& preset : presets)
        subset.addPreset(preset);
    // The INFO list is carried over byte for byte.
    return subset.file(Bytes(file.begin() + static_cast<std::ptrdiff_t>(info.start),
                             file.begin() + static_cast<std::ptrdiff_t>(info.start + info.size)));
}

void writeSoundFont(const std::string& destination, const std::vector<std::uint8_t>& copy)
{
    std::ofstream out(destination, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(copy.data()), static_cast<std::streamsize>(copy.size()));
    // The stream's failure state persists, so a failed write also makes this check throw.
    if (!out.flush())
        throw std::runtime_error(destination + ": não foi possível gravar");
}

} // namespace soundgen
