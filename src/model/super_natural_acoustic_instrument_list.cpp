/*
 * Builds the instrument and preset lists with their byte tables and finds entries in them by bank.
 * The first list constructed makes `SharedConstants` parse the instrument table, walk the preset
 * catalogue and expand the compact tables below; each list then copies the result into its own
 * public members. The look-ups scan those members from the front and stop at the first match, so
 * the order in which the entries were built decides which one is found. The pointers they return
 * point into the list's own vectors and hold only while the list lives and those vectors are not
 * changed.
 */
#include "model/super_natural_acoustic_instrument_list.h"

#include "catalogue/tone_list.h"
#include "data/data_files.h"
#include "data/tsv.h"
#include "model/reference_data.h"

#include <charconv>
#include <initializer_list>
#include <stdexcept>
#include <utility>

namespace velmora::model {

namespace {

using Row = std::vector<std::uint8_t>;
using Pair = std::pair<std::uint8_t, std::uint8_t>;

// The order is shared: index 0 is the bank given to the catalogue's acoustic presets, `Banks` is
// copied from here, and the outer lists built by `BuildParameterlist1` and `BuildParameterlist2`
// follow the same six positions. A bank added or moved here must be added or moved there as well.
constexpr std::array<std::string_view, 6> kBanks = {"INT", "ExSN1", "ExSN2", "ExSN3", "ExSN4", "ExSN5"};
constexpr std::string_view kAcousticGroup = "SuperNATURAL Acoustic Tone";
constexpr std::string_view kExpansionPrefix = "ExSN";
constexpr std::string_view kDrums = "Drums";

std::vector<Instrument> BuildTones() {
    std::vector<Instrument> tones;
    for (const auto& f : data::ParseTsv(data::kSnAcousticInstrumentsTsv)) {
        // The five columns are bank, number, name, category and mask index, in the order of the
        // `Instrument` constructor. A row of another width stops the whole build instead of
        // leaving a gap, which would shift the positions that `ToneAt` counts.
        if (f.size() != 5) throw std::logic_error("SN-A instruments: bad row");
        tones.emplace_back(std::string(f[0]), static_cast<std::uint8_t>(ParseReferenceInt(f[1])), std::string(f[2]),
                           std::string(f[3]), static_cast<std::uint8_t>(ParseReferenceInt(f[4])));
    }
    return tones;
}

// A catalogue number as the list keeps it: its low 8 bits (so preset 256 is kept as 0).
std::uint8_t LowByteOf(std::string_view field) {
    // `from_chars` leaves this 0 when the field does not begin with a digit or its number is too
    // large for the type, so such a field is kept as 0 and raises no error. 257 is kept as 1.
    unsigned value = 0;
    std::from_chars(field.data(), field.data() + field.size(), value);
    return static_cast<std::uint8_t>(value & 0xFF);
}

bool Contains(const std::vector<std::string>& list, std::string_view text) {
    for (const auto& entry : list) {
        if (entry == text) return true;
    }
    return false;
}

// Byte 0 of a row of the first list by bank (the other nine bytes are 64), one entry per row.
std::vector<std::vector<Row>> BuildParameterlist1() {
    auto rows = [](int count, std::initializer_list<std::pair<int, int>> ones) {
        std::vector<Row> list;
        for (int number = 1; number <= count; ++number) {
            std::uint8_t first = 0;
            // Both ends of a range count, and numbers start at 1. For 8 rows with the range 1 to
            // 5, rows 1-5 begin with 1 and rows 6-8 with 0; an empty range list leaves every first
            // byte 0.
            for (const auto& [from, to] : ones) {
                if (number >= from && number <= to) first = 1;
            }
            Row row(10, 64);
            row[0] = first;
            list.push_back(std::move(row));
        }
        return list;
    };
    return {
        rows(77, {{1, 40}, {51, 56}, {73, 73}, {77, 77}}),
        rows(10, {{1, 1}, {3, 3}, {5, 7}, {10, 10}}),
        rows(15, {}),
        rows(8, {{1, 5}}),
        rows(6, {{1, 6}}),
        rows(11, {}),
    };
}

// Only the first two bytes differ from row to row; the other sixteen are the same for every
// instrument built from a pair.
Row EighteenBytes(Pair pair) {
    return {pair.first, pair.second, 64, 64, 0, 0, 64, 64, 0, 0, 0, 0, 0, 0, 64, 0, 0, 0};
}

std::vector<Row> FromPairs(std::initializer_list<Pair> pairs) {
    std::vector<Row> list;
    for (const Pair& pair : pairs) list.push_back(EighteenBytes(pair));
    return list;
}

// The rows of "INT" have three lengths: 8 bytes for instruments 1-9, 24 for 29 and 18 for the
// others. Code that reads a row must go by that row's own size.
std::vector<std::vector<Row>> BuildParameterlist2() {
    std::vector<Row> internal;
    for (std::uint8_t n = 1; n <= 9; ++n) internal.push_back({64, static_cast<std::uint8_t>(n - 1), 64, 64, 64, 63, 0, 64});
    // Instruments 10 to 77 but 29, the organ, whose row is of its own kind.
    const std::vector<Row> rest = FromPairs({
        {0, 4}, {1, 4}, {2, 4}, {3, 4}, {6, 4}, {7, 4},                                  // 10-15
        {0, 7}, {1, 7}, {2, 7}, {3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 7},                  // 16-23
        {0, 9}, {0, 11}, {0, 12}, {0, 13}, {0, 14},                                      // 24-28
        {0, 21}, {1, 21}, {0, 22}, {0, 23}, {0, 24}, {1, 24}, {0, 25},                   // 30-36
        {0, 26}, {0, 27}, {1, 27}, {2, 27}, {0, 32}, {0, 33}, {0, 34}, {0, 35},          // 37-44
        {0, 40}, {1, 40}, {0, 41}, {0, 42}, {1, 42}, {0, 43}, {0, 46}, {0, 47},          // 45-52
        {0, 48}, {1, 48}, {0, 52}, {1, 52}, {0, 56}, {0, 57}, {3, 57}, {0, 59},          // 53-60
        {0, 60}, {1, 64}, {1, 65}, {2, 66}, {1, 67}, {0, 68}, {0, 70}, {0, 71},          // 61-68
        {0, 72}, {0, 73}, {0, 75}, {0, 77}, {0, 104}, {0, 109}, {1, 109}, {1, 110},      // 69-76
        {0, 114},                                                                        // 77
    });
    // Instruments 10 to 28 are the first 19 pairs. With the 9 rows before them, the organ's row
    // lands at index 28, so instrument n stands at index n - 1 throughout. A pair added or removed
    // ahead of the organ has to change the 19 here and in the second insert alike.
    internal.insert(internal.end(), rest.begin(), rest.begin() + 19);  // 10-28
    internal.push_back({65, 0, 8, 8, 8, 0, 0, 0, 0, 0, 0, 1, 1, 0, 5, 5, 3, 10, 104, 43, 5, 64, 0, 20});
    internal.insert(internal.end(), rest.begin() + 19, rest.end());  // 30-77
    // One list per bank in the order of `kBanks`, with 77, 10, 15, 8, 6 and 11 rows, the same
    // counts as in `BuildParameterlist1`, so one bank and row index fits both tables.
    return {
        std::move(internal),
        FromPairs({{0, 15}, {1, 46}, {1, 75}, {1, 77}, {0, 106}, {1, 106}, {0, 107}, {1, 107}, {0, 108}, {2, 110}}),
        FromPairs({{0, 64}, {0, 65}, {0, 66}, {0, 67}, {0, 69}, {1, 71}, {1, 73}, {0, 74}, {1, 74}, {2, 74},
                   {3, 74}, {0, 79}, {1, 79}, {2, 79}, {3, 79}}),
        FromPairs({{1, 26}, {2, 26}, {3, 27}, {4, 27}, {5, 27}, {1, 32}, {1, 33}, {1, 34}}),
        FromPairs({{2, 24}, {3, 24}, {1, 25}, {2, 25}, {3, 25}, {4, 25}}),
        FromPairs({{1, 56}, {2, 56}, {3, 56}, {4, 56}, {1, 57}, {2, 57}, {0, 58}, {1, 59}, {2, 59}, {1, 60},
                   {2, 60}}),
    };
}

using Mask = std::array<std::array<std::uint8_t, SuperNaturalAcousticInstrumentList::MASK_COLUMNS>,
                        SuperNaturalAcousticInstrumentList::MASK_ROWS>;

// The flags that are set, row by row, as column ranges; every other flag is 0.
Mask BuildMask() {
    struct Flags {
        int row;
        std::initializer_list<std::pair<int, int>> columns;
    };
    // Rows 0, 21 to 33 and 35 are not listed and so stay all 0.
    const std::initializer_list<Flags> set = {
        {1, {{0, 5}}},
        {2, {{6, 6}}},
        {3, {{14, 35}}},
        {4, {{6, 6}}},
        {5, {{6, 6}}},
        {6, {{36, 36}, {38, 38}, {50, 50}}},
        {7, {{6, 6}, {9, 10}, {12, 12}, {50, 50}}},
        {8, {{6, 6}, {9, 11}, {50, 50}}},
        {9, {{6, 6}, {9, 11}, {50, 50}}},
        {10, {{6, 6}, {50, 50}}},
        {11, {{6, 6}, {50, 50}}},
        {12, {{6, 6}, {50, 50}}},
        {13, {{39, 41}, {50, 50}}},
        {14, {{6, 6}, {50, 50}}},
        {15, {{6, 7}, {13, 13}, {50, 50}}},
        {16, {{6, 6}, {13, 13}, {40, 41}, {50, 50}}},
        {17, {{6, 6}, {13, 13}, {40, 41}, {50, 50}}},
        {18, {{6, 6}, {13, 13}, {40, 41}, {49, 50}}},
        {19, {{6, 6}, {13, 13}, {50, 50}}},
        {20, {{46, 46}, {50, 50}}},
        {34, {{38, 38}, {50, 50}}},
        {36, {{6, 6}, {8, 8}, {10, 10}, {50, 50}}},
        {37, {{37, 37}, {44, 45}}},
        {38, {{37, 37}, {42, 43}, {50, 50}}},
        {39, {{8, 8}, {39, 41}, {43, 43}, {50, 50}}},
        {40, {{6, 6}, {8, 8}}},
        {41, {{37, 37}, {50, 50}}},
        {42, {{6, 6}, {50, 50}}},
        {43, {{46, 46}, {50, 50}}},
        {44, {{37, 37}, {44, 45}}},
        {45, {{47, 48}, {50, 50}}},
        {46, {{6, 6}, {13, 13}, {50, 50}}},
        {47, {{37, 38}, {50, 50}}},
        {48, {{6, 6}, {13, 13}}},
    };
    Mask mask{};
    for (const Flags& flags : set) {
        for (const auto& [from, to] : flags.columns) {
            // Both ends are set: {14, 35} in row 3 sets 22 flags. The indexing is unchecked, so a
            // new entry must keep its row below `MASK_ROWS` and its columns below `MASK_COLUMNS`;
            // the highest in use are 48 and 50, the last of each.
            for (int k = from; k <= to; ++k) mask[static_cast<std::size_t>(flags.row)][static_cast<std::size_t>(k)] = 1;
        }
    }
    return mask;
}

// The bank of an expansion group: the text before the first ':' ("ExSN1" of "ExSN1: Ethnic").
std::string BankOfGroup(std::string_view group) { return std::string(group.substr(0, group.find(':'))); }

// The entries made from the preset catalogue: first the SuperNATURAL acoustic presets as bank
// "INT", then the expansion presets with the bank their group names, each group's category once.
void TakeCatalogueEntries(std::vector<Instrument>& instruments, std::vector<std::string>& groups) {
    // A local catalogue is enough, because the entries and groups hold their own copies of the
    // row's strings.
    const catalogue::ToneList toneList;
    const int rows = toneList.Tones.size();
    auto take = [&](const catalogue::ToneRow& row, std::string bank) {
        instruments.emplace_back(std::move(bank), LowByteOf(row[catalogue::NUMBER]), row[catalogue::NAME],
                                 row[catalogue::CATEGORY], 0);
        if (!Contains(groups, row[catalogue::CATEGORY])) groups.push_back(row[catalogue::CATEGORY]);
    };
    for (int i = 0; i < rows; ++i) {
        const auto& row = toneList.Tones[i];
        if (row[catalogue::GROUP] == kAcousticGroup && row[catalogue::CATEGORY] != kDrums) take(row, std::string(kBanks[0]));
    }
    // A second pass, not another branch in the first, keeps all "INT" entries ahead of the
    // expansion ones however the catalogue mixes them. The positions returned by `GetInstrument`
    // and the order of `Groups` both depend on this.
    for (int i = 0; i < rows; ++i) {
        const auto& row = toneList.Tones[i];
        // `BankOfGroup` keeps the whole text when the group has no colon. `ListInstruments` and
        // the look-ups compare the bank exactly, so what is cut out here must match the bank text
        // callers pass.
        if (row[catalogue::GROUP].starts_with(kExpansionPrefix) && row[catalogue::CATEGORY] != kDrums)
            take(row, BankOfGroup(row[catalogue::GROUP]));
    }
}

// The constant parts, made once per process; every list takes its own copy. The catalogue's
// preset rows are constants of the program too, so the entries made from them are the same for
// every list and are made once as well (a fresh catalogue holds no user rows).
struct Constants {
    // The body runs after the member initialisers below, so both vectors already exist, empty,
    // when they are filled.
    Constants() { TakeCatalogueEntries(instruments, groups); }
    std::vector<Instrument> tones = BuildTones();
    std::vector<Instrument> instruments;
    std::vector<std::string> groups;
    std::vector<std::vector<Row>> parameterlist1 = BuildParameterlist1();
    std::vector<std::vector<Row>> parameterlist2 = BuildParameterlist2();
    Mask mask = BuildMask();
};

const Constants& SharedConstants() {
    // Built on the first call, and only once even if several threads arrive together. If a build
    // step throws, the exception reaches the caller and the next call tries again.
    static const Constants constants;
    return constants;
}

}  // namespace

// In the initialiser list the name outside the parentheses is the member and the one inside is the
// parameter. The strings are moved out of the parameters, so code added to the body would find the
// parameters' text gone.
Instrument::Instrument(std::string InstrumentBank, std::uint8_t InstrumentNumber, std::string InstrumentName,
                       std::string InstrumentGroup, std::uint8_t MaskIndex)
    : InstrumentBank(std::move(InstrumentBank)),
      InstrumentNumber(InstrumentNumber),
      InstrumentName(std::move(InstrumentName)),
      InstrumentGroup(std::move(InstrumentGroup)),
      MaskIndex(MaskIndex) {}

SuperNaturalAcousticInstrumentList::SuperNaturalAcousticInstrumentList() {
    const Constants& constants = SharedConstants();
    Tones = constants.tones;
    // Written out by hand, unlike `Groups`, which is gathered from the entries; a new category in
    // the instrument table does not appear here by itself.
    ToneGroups = {"Ac.Piano", "Ac.Guitar", "Ac.Bass", "Accordion/Harmonica", "Bell/Mallet", "Brass",
                  "E.Bass", "E.Piano", "E.Guitar", "Flute", "Other Keyboards", "Organ",
                  "Plucked/Stroke", "Recorder", "Sax", "Strings", "Vox/Choir", "Wind"};
    Instruments = constants.instruments;
    for (const auto bank : kBanks) Banks.emplace_back(bank);
    Groups = constants.groups;
    Parameterlist1 = constants.parameterlist1;
    Parameterlist2 = constants.parameterlist2;
    ParameterMask = constants.mask;
}

// An unknown bank gives an empty result, not an error.
std::vector<const Instrument*> SuperNaturalAcousticInstrumentList::ListInstruments(std::string_view Bank) const {
    std::vector<const Instrument*> found;
    for (const auto& entry : Instruments) {
        if (entry.InstrumentBank == Bank) found.push_back(&entry);
    }
    return found;
}

namespace {

// An entry matches when its bank is the bank given and the given text ends with its whole name.
const Instrument* FirstEndingWith(const std::vector<Instrument>& list, std::string_view bank, std::string_view text) {
    for (const auto& entry : list) {
        // The text may carry something in front of the name: "012: Flute" would match an entry
        // "Flute". Where one name is the tail of another, the entry listed first wins, so the
        // order of the list matters.
        if (entry.InstrumentBank == bank && text.ends_with(entry.InstrumentName)) return &entry;
    }
    return nullptr;
}

}  // namespace

const Instrument* SuperNaturalAcousticInstrumentList::GetTone(std::string_view InstrumentBank,
                                                              std::string_view Instrument) const {
    return FirstEndingWith(Tones, InstrumentBank, Instrument);
}

const Instrument* SuperNaturalAcousticInstrumentList::GetInstrument(std::string_view InstrumentBank,
                                                                    std::string_view Instrument) const {
    return FirstEndingWith(Instruments, InstrumentBank, Instrument);
}

std::int16_t SuperNaturalAcousticInstrumentList::GetInstrument(std::string_view InstrumentBank,
                                                               int InstrumentNumber) const {
    // Entries keep 8-bit numbers, so a larger catalogue number must be reduced to its low byte by
    // the caller: preset 256 is found as 0, while 256 itself gives -1.
    if (InstrumentNumber < 0 || InstrumentNumber > 255) return -1;
    for (std::size_t i = 0; i < Instruments.size(); ++i) {
        const auto& entry = Instruments[i];
        if (entry.InstrumentBank == InstrumentBank && entry.InstrumentNumber == InstrumentNumber)
            return static_cast<std::int16_t>(i);
    }
    return -1;
}

const Instrument* SuperNaturalAcousticInstrumentList::ToneAt(std::string_view InstrumentBank, int position) const {
    if (position < 0) return nullptr;
    int seen = 0;
    // Only entries of the bank are counted, and the test comes before the count goes up. For
    // "ExSN1" and position 2, the "INT" entries are skipped, two "ExSN1" entries raise `seen` to
    // 2, and the third is returned. The entry's own number is not looked at, so the order of
    // `Tones` must be the module's.
    for (const auto& entry : Tones) {
        if (entry.InstrumentBank != InstrumentBank) continue;
        if (seen == position) return &entry;
        ++seen;
    }
    return nullptr;
}

}  // namespace velmora::model
