// The tone browser's lists and search as the main page and the studio-set tone choice use them:
// groups, categories and tones in a person's order, user rows kept apart, and the search under the
// filter in any locale.
#include "catalogue/drum_key_assign_lists.h"
#include "catalogue/tone_browser.h"
#include "catalogue/tone_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <string>

namespace velmora::catalogue {
namespace {

// Each test gets a fresh catalogue, drum lists and browser, so user rows added in one test never
// reach another.
class Browser : public ::testing::Test {
protected:
    ToneList tones;
    DrumKeyAssignLists drums;
    // Declared last because its initializer uses the two members above: members are built in
    // declaration order and destroyed in reverse, so the browser goes before the catalogue it
    // reads.
    ToneBrowser browser{tones.Tones, drums};
    void AddUser(const std::string& name, const std::string& category, int pc) {
        // Bank number 11136 is 87 * 128 + 0, the user bank. The last column stays empty because
        // appending a row fills in its position.
        tones.Tones.push_back({"PCM Synth Tone", category, "0", name, "87", "0", "11136", std::to_string(pc), "(User)", ""});
    }
};

TEST_F(Browser, ListsGroupsCategoriesAndTonesAsAPersonReadsThem) {
    const QStringList groups = browser.Groups();
    // The catalogue has 26 groups, and the "Studio Sets" entry makes 27.
    EXPECT_EQ(groups.size(), 27);
    EXPECT_EQ(groups.front(), "ExPCM: HQ GM2 + HQ PCM Sound Col");
    EXPECT_EQ(groups.back(), "Studio Sets");
    const QStringList cats = browser.Categories("PCM Synth Tone");
    EXPECT_EQ(cats.size(), 32);
    EXPECT_EQ(cats.mid(0, 4), (QStringList{"Ac.Bass", "Ac.Guitar", "Ac.Piano", "Accordion/Harmonica"}));
    // Plain byte order would put "FX" first, since a capital "X" sorts before a small "l"; this
    // holds only if the sort ignores case.
    EXPECT_LT(cats.indexOf("Flute"), cats.indexOf("FX"));
    const auto pianos = browser.ToneNames("PCM Synth Tone", "Ac.Piano", true, true);
    ASSERT_FALSE(pianos.empty());
    // An entry's row must lead back to the catalogue row of the same name, because callers use the
    // row and not the text to pick a tone.
    for (const auto& e : pianos) EXPECT_EQ(tones.Tones[e.row][NAME], e.text.toStdString());
    EXPECT_TRUE(std::any_of(pianos.begin(), pianos.end(), [](const ToneEntry& e) { return e.row == 925; }));
    // With the first flag alone set only user rows are listed, so the list is empty until AddUser
    // has run.
    EXPECT_TRUE(browser.ToneNames("PCM Synth Tone", "Ac.Piano", true, false).empty()) << "no user tones yet";
    EXPECT_TRUE(browser.ToneNames("PCM Synth Tone", "Ac.Piano", false, false).empty());
}

TEST_F(Browser, UserRowsAppearAfterAScanAndKeepTheirOwnRows) {
    AddUser("128voicePno", "Ac.Piano", 1);
    AddUser("Old,Warm OBX", "Ac.Piano", 2);
    const auto users = browser.ToneNames("PCM Synth Tone", "Ac.Piano", true, false);
    ASSERT_EQ(users.size(), 2u);
    EXPECT_EQ(users[0].text, "128voicePno");
    // The first appended row takes the position right behind the presets, 6023, while the preset
    // of the same name stands at 925.
    EXPECT_EQ(users[0].row, tones.PresetsCount) << "the user tone, not the preset of that name";
    const auto both = browser.ToneNames("PCM Synth Tone", "Ac.Piano", true, true);
    int named = 0;
    // Each comparison adds 0 or 1. Preset row 925 and the user row both count, which shows that
    // equal names are not merged into one entry.
    for (const auto& e : both) named += e.text == "128voicePno";
    EXPECT_EQ(named, 2) << "equal names keep catalogue order";
    const auto lines = browser.Search("warm obx", true, false);
    // The result also holds header lines, so the first line of kind TONE is looked for instead of
    // taking the first line.
    const auto it = std::find_if(lines.begin(), lines.end(), [](const SearchLine& l) { return l.kind == SearchLine::TONE; });
    ASSERT_NE(it, lines.end());
    EXPECT_EQ(it->row, tones.PresetsCount + 1) << "a name with a comma still names its row";
    // Name, group and category are joined with ", ". Cutting this text at its first comma would
    // give "Old", which is why the line carries its row number as well.
    EXPECT_EQ(it->text, "Old,Warm OBX, PCM Synth Tone, Ac.Piano");
}

// A store over a listed user tone replaces its row in place under the new name: the row count stays,
// and a browser alive across it must still see the change, in its search and in its order.
TEST_F(Browser, AUserRowReplacedInPlaceIsFoundByItsNewNameInItsNewPlace) {
    AddUser("Zebra Lead", "Ac.Piano", 1);
    AddUser("Mellow Keys", "Ac.Piano", 2);
    const auto userNames = [&] {
        QStringList names;
        for (const auto& e : browser.ToneNames("PCM Synth Tone", "Ac.Piano", true, false)) names << e.text;
        return names;
    };
    // Gives only the row numbers of the matching user tones, leaving the header lines out.
    const auto found = [&](const char* text) {
        std::vector<int> rows;
        for (const auto& l : browser.Search(text, true, false))
            if (l.kind == SearchLine::TONE) rows.push_back(l.row);
        return rows;
    };
    // Both lookups must run before the replacement. They make the browser read the old row, so
    // anything it keeps from that would show up as a stale result further down.
    ASSERT_EQ(userNames(), (QStringList{"Mellow Keys", "Zebra Lead"}));
    ASSERT_EQ(found("zebra"), std::vector<int>{tones.PresetsCount});

    const int row = tones.PresetsCount;
    // A copy of the row, so that only the name differs and the bank select, category and position
    // stay as they were.
    auto replaced = tones.Tones[row];
    replaced[NAME] = "Airy Bells";
    ASSERT_TRUE(tones.Tones.ReplaceUserRow(row, replaced));
    EXPECT_TRUE(found("zebra").empty()) << "the old name is gone";
    EXPECT_EQ(found("airy"), std::vector<int>{row});
    EXPECT_EQ(userNames(), (QStringList{"Airy Bells", "Mellow Keys"})) << "sorted by the new name";
    const auto pianos = browser.ToneNames("PCM Synth Tone", "Ac.Piano", true, false);
    ASSERT_EQ(pianos.size(), 2u);
    // The row number has not moved although the entry went from second to first place: sorting
    // changes the order of the list, not of the catalogue.
    EXPECT_EQ(pianos[0].row, row);
}

// The studio-set page builds the index a piece at a time while it reads the module: it lists what
// an index built at once lists, a row added meanwhile included.
TEST_F(Browser, AnIndexBuiltInPiecesListsWhatOneBuiltAtOnceDoesARowAddedMeanwhileIncluded) {
    // IndexSome returns false while work is left. Three pieces leave the index part built, so the
    // row added next arrives in the middle of the work.
    for (int piece = 0; piece < 3; ++piece) ASSERT_FALSE(browser.IndexSome());
    AddUser("Halfway Piano", "Ac.Piano", 3);
    // Counts on from the three pieces above. The limit of 1000 makes an index that never finishes
    // fail the test instead of hanging it.
    int pieces = 3;
    while (!browser.IndexSome()) ASSERT_LT(++pieces, 1000);
    // Made after the row was added and never given an IndexSome call, so it serves as the
    // reference.
    ToneBrowser atOnce{tones.Tones, drums};
    // Row numbers are compared, not names, because two rows with equal names in swapped order
    // would otherwise pass as the same.
    const auto rows = [](const std::vector<ToneEntry>& entries) {
        std::vector<int> out;
        for (const auto& e : entries) out.push_back(e.row);
        return out;
    };
    EXPECT_EQ(browser.Groups(), atOnce.Groups());
    for (const QString& group : {QStringLiteral("PCM Synth Tone"), QStringLiteral("SuperNATURAL Acoustic Tone")}) {
        SCOPED_TRACE(group.toStdString());
        ASSERT_EQ(browser.Categories(group), atOnce.Categories(group));
        for (const QString& category : atOnce.Categories(group)) {
            EXPECT_EQ(rows(browser.ToneNames(group, category, true, true)),
                      rows(atOnce.ToneNames(group, category, true, true)))
                << category.toStdString();
        }
    }
    const auto found = browser.Search("halfway", true, true);
    ASSERT_EQ(found.size(), atOnce.Search("halfway", true, true).size());
    ASSERT_GE(found.size(), 2u);
    // Element 0 is the header, so the first match is element 1, which must be the row added
    // halfway.
    EXPECT_EQ(found[1].row, tones.PresetsCount);
}

TEST_F(Browser, SearchFindsTonesAndDrumSoundsUnderTheFilter) {
    // Keeps the lines of one kind in their order, so counts and first elements are not disturbed
    // by headers or by the other sort of result.
    const auto only = [](const std::vector<SearchLine>& lines, SearchLine::Kind kind) {
        std::vector<SearchLine> out;
        for (const auto& l : lines)
            if (l.kind == kind) out.push_back(l);
        return out;
    };
    auto lines = browser.Search("128v", false, true);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.front().text, SEARCH_TONES_HEADER);
    auto toneLines = only(lines, SearchLine::TONE);
    ASSERT_EQ(toneLines.size(), 1u);
    EXPECT_EQ(toneLines[0].text, "128voicePno, PCM Synth Tone, Ac.Piano");
    EXPECT_EQ(toneLines[0].row, 925);
    // SRX tones are presets, yet the preset flag alone does not bring them in; the next search
    // sets both flags and finds 533.
    EXPECT_EQ(only(browser.Search("srx", false, true), SearchLine::TONE).size(), 0u) << "expansions need both boxes";
    toneLines = only(browser.Search("srx", true, true), SearchLine::TONE);
    ASSERT_EQ(toneLines.size(), 533u);
    EXPECT_EQ(toneLines[0].text, "SRX Symphony, SRX-04: Symphonique Strings, Strings");
    EXPECT_EQ(only(browser.Search("PIANO", true, true), SearchLine::TONE).size(),
              only(browser.Search("piano", true, true), SearchLine::TONE).size());
    EXPECT_TRUE(only(browser.Search("piano", false, false), SearchLine::TONE).empty());

    const auto drumsFound = only(browser.Search("snare 1 buzz", false, false), SearchLine::INSTRUMENT);
    ASSERT_EQ(drumsFound.size(), 1u) << "the filter boxes do not limit drum sounds";
    // The text ends in a tab that the name field does not have, so a kit has to be looked up by
    // its fields and not by the displayed text.
    EXPECT_EQ(drumsFound[0].text, "Snare 1 Buzz, Flam, SRX-01: Dynamic Drum Kits, 1-24 Drum Kit\t");
    EXPECT_EQ(drumsFound[0].group, "SRX-01: Dynamic Drum Kits");
    EXPECT_EQ(drumsFound[0].name, "1-24 Drum Kit");
    EXPECT_EQ(drumsFound[0].key, 39);
    // Still the "128v" result. It passes when the drum header is the last line, with no drum sound
    // below it, or when exactly one such header is present.
    EXPECT_EQ(lines.back().kind == SearchLine::DRUMS_HEADER || only(lines, SearchLine::DRUMS_HEADER).size() == 1, true);
}

// Names are ASCII and fold their case alone: under a Turkish locale the C library does not fold "I"
// to "i", so a search for "PIANO" would miss every piano and "KIT" every kit.
TEST_F(Browser, SearchFoldsCaseTheSameUnderATurkishLocale) {
    // Copied into a string because setlocale may overwrite the text it returned when it is called
    // again.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "tr_TR.UTF-8"), nullptr) << "scripts/install-deps generates this locale";
    const auto tones = [&](const char* text) {
        std::size_t n = 0;
        for (const auto& l : browser.Search(text, true, true)) n += l.kind == SearchLine::TONE;
        return n;
    };
    // The lower-case counts are the baseline. Both words contain an "i", the letter whose case
    // folding differs in Turkish.
    const std::size_t pianos = tones("piano"), kits = tones("kit");
    const std::size_t upperPianos = tones("PIANO"), upperKits = tones("KIT");
    DrumKeyAssignLists lists;
    const auto names = lists.KeyboardNameList("SRX-01: Dynamic Drum Kits", "STANDARD KIT");
    // The locale belongs to the whole process, so it is put back before the checks and later tests
    // do not run under the Turkish one.
    std::setlocale(LC_ALL, before.c_str());
    // Without this, two searches that both found nothing would count as equal.
    EXPECT_GT(pianos, 0u);
    EXPECT_EQ(upperPianos, pianos);
    EXPECT_GT(kits, 0u);
    EXPECT_EQ(upperKits, kits);
    EXPECT_TRUE(names.has_value()) << "a kit named in capitals finds its key names";
}

}  // namespace
}  // namespace velmora::catalogue
