/*
 * Pins the contents and lookup rules of two built-in tables: the variations that acoustic tones
 * offer, and the lists of tones, parameter bytes, mask flags and catalogue instruments. Each test
 * builds the objects it checks, so the tests share no state and can run in any order. Where a
 * lookup is compared by address, it must return a pointer into the table itself, which is valid
 * only while that table lives. Tone numbers count from 1 within a bank, while vector positions
 * count from 0, so many checks are one apart.
 */
#include "model/super_natural_acoustic_instrument_list.h"
#include "model/super_natural_acoustic_tone_variations.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace velmora::model {
namespace {

TEST(SuperNATURALAcousticToneVariations, HoldsTheRowsOfEachBank) {
    const SuperNATURALAcousticToneVariations table;
    const auto& rows = table.SuperNATURALAcousticToneVariation;
    // ASSERT ends the test here on a wrong size, because the checks below index as far as row 122.
    ASSERT_EQ(rows.size(), 123u);
    std::map<std::string, int> perBank;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].InstrumentName);
        ++perBank[rows[i].Bank];
        EXPECT_GE(rows[i].Variations.size(), 1u);
        EXPECT_LE(rows[i].Variations.size(), 3u);
        // Rows 61 and 62 (the pipes) are the only ones whose selector value is offset by two.
        EXPECT_EQ(rows[i].ComboBoxOffset, i == 60 || i == 61 ? 2 : 1);
    }
    // Comparing whole maps also fails on a bank name outside these six, which separate counts
    // would miss. The counts add up to the 123 rows.
    EXPECT_EQ(perBank, (std::map<std::string, int>{{"INT", 64}, {"ExSN1", 13}, {"ExSN2", 20},
                                                   {"ExSN3", 8}, {"ExSN4", 7}, {"ExSN5", 11}}));
    EXPECT_EQ(rows[0].InstrumentName, "Glockenspiel");
    EXPECT_EQ(rows[0].Number, 24);
    EXPECT_EQ(rows[30].InstrumentName, "Picked Bass ");
    EXPECT_EQ(rows[104].InstrumentName, "Picked Bass 2 ");
    EXPECT_EQ(rows[122].InstrumentName, "Mute French Horn");
    EXPECT_EQ(rows[32].Variations, (std::vector<std::string>{"Staccato", "Pizzicato", "Tremolo"}));
    EXPECT_EQ(rows[17].Variations, (std::vector<std::string>{"Rasugueado", "Harmonics"}));
}

// The row's texts are the prefixes, not the asked ones. An empty name therefore finds nothing,
// while the reverse test would match the first INT row. Case counts too, so "int" finds no bank.
TEST(SuperNATURALAcousticToneVariations, GetMatchesBankAndNameByPrefixInTableOrder) {
    const SuperNATURALAcousticToneVariations table;
    const auto& rows = table.SuperNATURALAcousticToneVariation;
    const struct {
        const char* bank;
        const char* name;
        int row;  // from 1, 0 for no row
    } cases[] = {
        {"INT", "Marimba Hard", 6},      // begins with "Marimba": row 6 wins over row 7
        {"ExSN1 SN-T", "Santoor 2", 65}, // the bank is a prefix test too
        {"INT", "Picked Bass", 31},      // the row's trailing blank is trimmed first
        {"INT", "Uilleann Pipes", 61},
        {"INT", "Vibes Soft", 4},
        {"ExSN5", "Tuba", 119},
        {"User SN-A", "Marimba", 0},
        {"INT", "Vibra", 0},
        {"int", "Marimba", 0},
        {"INT", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.bank) + " / " + c.name);
        const auto* found = table.Get(c.bank, c.name);
        // Row 0 has to be handled before the subtraction below: 0 - 1 turned into size_t would
        // index far past the rows.
        if (c.row == 0) {
            EXPECT_EQ(found, nullptr);
        } else {
            EXPECT_EQ(found, &rows[static_cast<std::size_t>(c.row - 1)]);
        }
    }
    const auto* pipes = table.Get("INT", "Uilleann Pipes");
    ASSERT_NE(pipes, nullptr);
    EXPECT_EQ(pipes->Variations, std::vector<std::string>{"Ornament"});
    EXPECT_EQ(pipes->ComboBoxOffset, 2);
}

TEST(SuperNATURALAcousticToneVariation, DashMeansNoVariation) {
    const SuperNATURALAcousticToneVariation ornament("INT", 74, 1, "Uilleann Pipes", "-", "Ornament", "-", "-");
    // "Ornament" is the second of the four texts but lands at index 0, so a dash is dropped and
    // leaves no empty entry behind.
    EXPECT_EQ(ornament.Variations, std::vector<std::string>{"Ornament"});
    EXPECT_EQ(ornament.ComboBoxOffset, 2);
    const SuperNATURALAcousticToneVariation none("INT", 1, 0, "X", "-", "-", "-", "-");
    // Four dashes give an empty list. The table itself has no such row, since the first test
    // requires at least one variation in each.
    EXPECT_TRUE(none.Variations.empty());
    EXPECT_EQ(none.ComboBoxOffset, 1);
}

TEST(SuperNaturalAcousticInstrumentList, HoldsItsListsWithTheStatedCounts) {
    const SuperNaturalAcousticInstrumentList list;
    ASSERT_EQ(list.Tones.size(), 128u);
    EXPECT_EQ(list.ToneGroups.size(), 18u);
    EXPECT_EQ(list.Instruments.size(), 371u);
    EXPECT_EQ(list.Banks, (std::vector<std::string>{"INT", "ExSN1", "ExSN2", "ExSN3", "ExSN4", "ExSN5"}));
    EXPECT_EQ(list.Groups.size(), 21u);
    EXPECT_EQ(list.Groups.front(), "Ac.Piano");
    EXPECT_EQ(list.Groups[19], "Recorder");
    EXPECT_EQ(list.Groups.back(), "Drum");
    const std::vector<std::size_t> perBank = {77, 10, 15, 8, 7, 11};
    // ExSN4 has seven tones but six rows in both parameter lists, so its tone 7 has no bytes and
    // number - 1 = 6 is past the end there.
    const std::vector<std::size_t> rowsPerBank = {77, 10, 15, 8, 6, 11};
    ASSERT_EQ(list.Parameterlist1.size(), 6u);
    ASSERT_EQ(list.Parameterlist2.size(), 6u);
    // Runs on across the banks and is not reset: ExSN1 starts at 77, ExSN2 at 87. The per-bank
    // counts add up to 128, the size asserted above, so the walk stays inside Tones.
    std::size_t position = 0;
    for (std::size_t b = 0; b < 6; ++b) {
        SCOPED_TRACE(list.Banks[b]);
        // The entries of one bank stand together, numbered 1, 2, 3, ...
        for (std::size_t n = 1; n <= perBank[b]; ++n, ++position) {
            const Instrument& tone = list.Tones[position];
            EXPECT_EQ(tone.InstrumentBank, list.Banks[b]);
            EXPECT_EQ(tone.InstrumentNumber, n);
            EXPECT_LE(tone.MaskIndex, 25);
        }
        EXPECT_EQ(list.Parameterlist1[b].size(), rowsPerBank[b]);
        EXPECT_EQ(list.Parameterlist2[b].size(), rowsPerBank[b]);
        for (const auto& row : list.Parameterlist1[b]) {
            // Must stop the test on a short row, because the loop below reads up to index 9.
            ASSERT_EQ(row.size(), 10u);
            EXPECT_LE(row[0], 1);
            for (std::size_t i = 1; i < 10; ++i) EXPECT_EQ(row[i], 64);
        }
    }
    EXPECT_EQ(list.Tones[0].InstrumentName, "Concert Grand");
    EXPECT_EQ(list.Tones[28].InstrumentName, "TW Organ");
    EXPECT_EQ(list.Tones[28].MaskIndex, 3);
    EXPECT_EQ(list.Tones[127].InstrumentName, "Mute French Horn");
    for (const auto& tone : list.Tones) {
        // Percussion tones are exempt: their group need not appear in ToneGroups.
        if (tone.InstrumentGroup == "Percussion") continue;
        EXPECT_NE(std::find(list.ToneGroups.begin(), list.ToneGroups.end(), tone.InstrumentGroup), list.ToneGroups.end())
            << tone.InstrumentGroup;
    }
}

TEST(SuperNaturalAcousticInstrumentList, ByteTablesHoldTheirRules) {
    const SuperNaturalAcousticInstrumentList list;
    const auto& internal1 = list.Parameterlist1[0];
    for (int n = 1; n <= 77; ++n) {
        // The first byte is 1 for instruments 1 to 40, 51 to 56, 73 and 77, and 0 for the others;
        // instrument 41, at index 40, is the first with 0.
        const bool one = n <= 40 || (n >= 51 && n <= 56) || n == 73 || n == 77;
        EXPECT_EQ(internal1[static_cast<std::size_t>(n - 1)][0], one ? 1 : 0) << n;
    }
    EXPECT_EQ(list.Parameterlist1[1][1][0], 0);
    EXPECT_EQ(list.Parameterlist1[1][9][0], 1);
    const auto& internal2 = list.Parameterlist2[0];
    EXPECT_EQ(internal2[0], (std::vector<std::uint8_t>{64, 0, 64, 64, 64, 63, 0, 64}));
    EXPECT_EQ(internal2[8][1], 8);
    // Row lengths differ: row 0 has 8 bytes, this one 24, and the others from row 9 on have 18.
    // Code that reads a row has to go by its own size.
    EXPECT_EQ(internal2[28].size(), 24u);
    EXPECT_EQ(internal2[28][18], 104);
    for (std::size_t i = 9; i < internal2.size(); ++i) {
        if (i != 28) {
            EXPECT_EQ(internal2[i].size(), 18u) << i;
        }
    }
    EXPECT_EQ(internal2[9][0], 0);
    EXPECT_EQ(internal2[9][1], 4);
    EXPECT_EQ(internal2[29][1], 21);   // instrument 30
    EXPECT_EQ(internal2[58][0], 3);    // instrument 59
    EXPECT_EQ(internal2[76][1], 114);  // instrument 77
    EXPECT_EQ(list.Parameterlist2[5][10], (std::vector<std::uint8_t>{2, 60, 64, 64, 0, 0, 64, 64, 0, 0, 0, 0, 0, 0, 64, 0, 0, 0}));
    // The sixth and last row of ExSN4, for tone 6.
    EXPECT_EQ(list.Parameterlist2[4][5][1], 25);
}

TEST(SuperNaturalAcousticInstrumentList, ParameterMaskHasItsFlags) {
    const SuperNaturalAcousticInstrumentList list;
    // Collects the columns whose flag is set, in ascending order, so front and back are the lowest
    // and highest.
    auto set = [&list](int row) {
        std::vector<int> columns;
        for (int k = 0; k < SuperNaturalAcousticInstrumentList::MASK_COLUMNS; ++k) {
            if (list.ParameterMask[static_cast<std::size_t>(row)][static_cast<std::size_t>(k)]) columns.push_back(k);
        }
        return columns;
    };
    for (int row : {0, 21, 25, 33, 35}) EXPECT_TRUE(set(row).empty()) << row;
    EXPECT_EQ(set(1), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // Together the three checks fix the whole row: 22 distinct columns between 14 and 35 leave no
    // gap, as 35 - 14 + 1 = 22.
    EXPECT_EQ(set(3).size(), 22u);
    EXPECT_EQ(set(3).front(), 14);
    EXPECT_EQ(set(3).back(), 35);
    EXPECT_EQ(set(18), (std::vector<int>{6, 13, 40, 41, 49, 50}));
    EXPECT_EQ(set(39), (std::vector<int>{8, 39, 40, 41, 43, 50}));
    EXPECT_EQ(set(48), (std::vector<int>{6, 13}));
    int flags = 0;
    for (const auto& row : list.ParameterMask) {
        for (auto flag : row) flags += flag;
    }
    // The total is 127. It catches a flag added or lost in a row that has no check of its own, but
    // not one moved to another column.
    EXPECT_EQ(flags, 6 + 1 + 22 + 1 + 1 + 3 + 5 + 5 + 5 + 2 + 2 + 2 + 4 + 2 + 4 + 5 + 5 + 6 + 3 + 2 + 2 + 4 + 3 + 4 + 6 + 2 + 2 + 2 +
                         2 + 3 + 3 + 3 + 3 + 2);
}

TEST(SuperNaturalAcousticInstrumentList, InstrumentsComeFromTheCatalogue) {
    const SuperNaturalAcousticInstrumentList list;
    const auto internal = list.ListInstruments("INT");
    ASSERT_EQ(internal.size(), 256u);
    EXPECT_EQ(internal.front(), &list.Instruments.front());
    EXPECT_EQ(internal.front()->InstrumentName, "Full Grand 1");
    EXPECT_EQ(internal.front()->InstrumentNumber, 1);
    EXPECT_EQ(internal.front()->MaskIndex, 0);
    const auto sfx = list.ListInstruments("ExSN6");
    ASSERT_EQ(sfx.size(), 7u);
    for (const auto* entry : sfx) EXPECT_EQ(entry->InstrumentGroup, "Drum");
    EXPECT_EQ(list.ListInstruments("ExSN1").size(), 17u);
    EXPECT_EQ(list.ListInstruments("ExSN3").size(), 50u);
    // An unknown bank gives an empty list, and the bank's case counts here as well.
    EXPECT_TRUE(list.ListInstruments("Preset").empty());
    EXPECT_TRUE(list.ListInstruments("int").empty());
    EXPECT_EQ(list.GetInstrument("INT", 1), 0);
    // The result is a position in Instruments as a whole, not within the bank: the 256 INT entries
    // take 0 to 255, so ExSN1 begins at 256.
    EXPECT_EQ(list.GetInstrument("ExSN1", 1), 256);
    EXPECT_EQ(list.GetInstrument("INT", 0), 160);  // preset 256 keeps the low 8 bits of its number
    EXPECT_EQ(list.Instruments[160].InstrumentName, "AirFromChina");
    // The asked number is not cut to 8 bits as the stored one is: 257 would otherwise become 1 and
    // find position 0.
    EXPECT_EQ(list.GetInstrument("INT", 257), -1);
    EXPECT_EQ(list.GetInstrument("INT", -1), -1);
    EXPECT_EQ(list.GetInstrument("INT", 65535), -1);
    EXPECT_EQ(list.GetInstrument("INT", "Full Grand 1"), &list.Instruments.front());
    // The lookup by name reports a miss as a null pointer, the one by number as -1.
    EXPECT_EQ(list.GetInstrument("INT", "Nothing of the kind"), nullptr);
}

// Here the tone's name must end the asked text, so words in front are ignored but a trailing blank
// spoils the match. The search stays within the bank: ExSN1 does not find INT's "Concert Grand".
TEST(SuperNaturalAcousticInstrumentList, GetToneMatchesTheEndOfTheText) {
    const SuperNaturalAcousticInstrumentList list;
    const struct {
        const char* bank;
        const char* text;
        int number;  // 0 for no entry
    } cases[] = {
        {"INT", "Concert Grand", 1},  {"INT", "My Concert Grand", 1}, {"INT", "Concert Grand ", 0},
        {"INT", "Violin 2", 46},      {"INT", "Marcato Strings", 53}, {"INT", "Mute Trumpet", 57},
        {"INT", "Pan Flute", 70},     {"ExSN1", "Taishou Koto", 7},   {"ExSN1", "Concert Grand", 0},
        {"ExSN4", "SteelStr Guitar2", 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.bank) + " / " + c.text);
        const Instrument* tone = list.GetTone(c.bank, c.text);
        if (c.number == 0) {
            EXPECT_EQ(tone, nullptr);
        } else {
            ASSERT_NE(tone, nullptr);
            EXPECT_EQ(tone->InstrumentBank, c.bank);
            EXPECT_EQ(tone->InstrumentNumber, c.number);
        }
    }
}

// The module names an instrument by bank and 0-based number; a short reply gives 255 or 65535.
TEST(SuperNaturalAcousticInstrumentList, ToneAtChecksTheNumberFirst) {
    const SuperNaturalAcousticInstrumentList list;
    ASSERT_NE(list.ToneAt("INT", 0), nullptr);
    EXPECT_EQ(list.ToneAt("INT", 0)->InstrumentName, "Concert Grand");
    EXPECT_EQ(list.ToneAt("INT", 76)->InstrumentName, "Steel Drums");
    EXPECT_EQ(list.ToneAt("ExSN4", 6)->InstrumentName, "SteelStr Guitar2");
    // The limit is the bank's own count, not the size of Tones: position 77 exists there but
    // belongs to ExSN1, and 127 is the last ExSN5 tone.
    for (int position : {77, 127, 255, 65535, -1}) EXPECT_EQ(list.ToneAt("INT", position), nullptr) << position;
    EXPECT_EQ(list.ToneAt("ExSN4", 7), nullptr);
    // ExSN6 has catalogue instruments but no tones, so even position 0 gives null.
    EXPECT_EQ(list.ToneAt("ExSN6", 0), nullptr);
}

}  // namespace
}  // namespace velmora::model
