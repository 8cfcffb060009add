/*
 * Checks the two ways to find a tone's catalogue row: by bank select and program, and by group,
 * category and name. A miss gives the row count in the first and -1 in the second, so callers must
 * test the two results differently. Each test builds its own ToneList and appends user rows behind
 * the presets; where both match, the preset is found first. The last test turns a row into a Tone.
 */
#include "catalogue/tone.h"
#include "catalogue/tone_list.h"

#include <gtest/gtest.h>

namespace velmora::catalogue {
namespace {

// Takes the program from 1, as rows store it, while Get counts it from 0. The bank number is
// derived: 87 and 0 give 11136.
ToneRow UserRow(std::string group, std::string category, std::string name, int msb, int lsb, int pc) {
    return {group, category, "0", name, std::to_string(msb), std::to_string(lsb), std::to_string(msb * 128 + lsb),
            std::to_string(pc), "(User)", ""};
}

TEST(ToneListGet, BankLookUpFindsFirstRowAndReportsMissAsRowCount) {
    ToneList list;
    EXPECT_EQ(list.Get(87, 64, 0), 925);
    EXPECT_EQ(list.Tones[925][NAME], "128voicePno");
    // Program 127 is "128" in the row.
    const int last = list.Get(87, 64, 127);
    ASSERT_TRUE(list.IsRow(last));
    EXPECT_EQ(list.Tones[last][PROGRAM], "128");
    // A miss equals the size and is no valid position, so a result must pass IsRow before it is
    // used as an index.
    EXPECT_EQ(list.Get(87, 0, 0), list.Tones.size()) << "user bank, before any scan";

    list.Tones.push_back(UserRow("PCM Synth Tone", "Ac.Piano", "My Piano", 87, 0, 1));
    EXPECT_EQ(list.Get(87, 0, 0), list.PresetsCount);
    // A user row that repeats a preset's bank select never hides the preset.
    list.Tones.push_back(UserRow("PCM Synth Tone", "Ac.Piano", "Copy", 87, 64, 1));
    EXPECT_EQ(list.Get(87, 64, 0), 925);
}

TEST(ToneListGet, NameLookUpTrimsTheNameAndFallsBackToAnyCategory) {
    ToneList list;
    struct Case {
        const char* group;
        const char* category;
        const char* name;
        int expected;
    };
    // Only the category is forgiving: an unknown one still finds the name within the group. A
    // wrong group or different capitals give -1, and so do empty texts.
    const Case cases[] = {
        {"PCM Synth Tone", "Ac.Piano", "128voicePno", 925},
        {"PCM Synth Tone", "Ac.Piano", "  128voicePno \t", 925},
        {"PCM Synth Tone", "No Such Category", "128voicePno", 925},
        {"SuperNATURAL Synth Tone", "Ac.Piano", "128voicePno", -1},
        {"pcm synth tone", "Ac.Piano", "128voicePno", -1},
        {"PCM Synth Tone", "Ac.Piano", "128VOICEPNO", -1},
        {"", "", "", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.group) + "/" + c.category + "/" + c.name);
        EXPECT_EQ(list.Get(c.group, c.category, c.name), c.expected);
    }
    Tone tone;
    tone.Group = QStringLiteral("PCM Synth Tone");
    tone.Category = QStringLiteral("Ac.Piano");
    tone.Name = QStringLiteral("128voicePno");
    EXPECT_EQ(list.Get(tone), 925);
}

TEST(ToneListGet, UserToneNamedLikeAPresetIsFoundInItsOwnRowByBank) {
    ToneList list;
    list.Tones.push_back(UserRow("PCM Synth Tone", "Ac.Piano", "128voicePno", 87, 0, 5));
    // Program 4 here matches the row that stores "5".
    const int user = list.Get(87, 0, 4);
    EXPECT_EQ(user, list.PresetsCount);
    EXPECT_EQ(list.Tones[user][INDEX], std::to_string(list.PresetsCount));
    // By name the preset comes first: the browser therefore keeps row numbers, not names.
    EXPECT_EQ(list.Get("PCM Synth Tone", "Ac.Piano", "128voicePno"), 925);
}

TEST(ToneFromRow, TakesGroupCategoryNameAndIndex) {
    ToneList list;
    const Tone t = ToneFromRow(list.Tones[925]);
    EXPECT_EQ(t.Group, "PCM Synth Tone");
    EXPECT_EQ(t.Category, "Ac.Piano");
    EXPECT_EQ(t.Name, "128voicePno");
    EXPECT_EQ(t.Index, 925);
    // A row knows nothing of positions in the browser's lists, so these three stay at -1.
    EXPECT_EQ(t.GroupIndex, -1);
    EXPECT_EQ(t.CategoryIndex, -1);
    EXPECT_EQ(t.ToneIndex, -1);
}

}  // namespace
}  // namespace velmora::catalogue
