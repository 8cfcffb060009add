// The contents of the help table: the shared entries of the five tone types and the MFX rows 0-85.
#include "data/data_files.h"
#include "data/tsv.h"
#include "help/help.h"
#include "help/help_table_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>

namespace velmora::help {
namespace {

// The MFX helpers address an entry by position: page row, place of the control in that row, and
// sub-entry. MfxControl turns the place into the control's name, and the table is then asked by
// that name. The order of controls in the table is therefore part of what these tests hold.
class HelpContent : public ::testing::Test {
protected:
    // The pages each tone type's selector lists before its save and file pages.
    static constexpr Help::PageCounts kPages = {17, 14, 4, 11, 6};
    // Built once for all tests of this class, which only read it. A test that changed it would
    // affect those that run after it.
    static void SetUpTestSuite() { help = new Help(nullptr, kPages); }
    static void TearDownTestSuite() {
        delete help;
        help = nullptr;
    }
    static const HelpTable& Table() { return help->Table(); }
    // The k-th control of an MFX page row, in the order of the table, and its entries.
    static const std::string& MfxControl(int row, int k) {
        // The place k counts from 0 and must stay below the row's control count, so tests check
        // that count before they loop.
        return Table().Controls(kMfxToneType, static_cast<std::size_t>(row)).at(static_cast<std::size_t>(k)).control;
    }
    // Gives a null pointer when there is no such entry; the tests that walk whole rows check for
    // that before they read one.
    static const HelpItem* MfxAt(int row, int k, std::size_t sub) {
        return Table().At(kMfxToneType, static_cast<std::size_t>(row), MfxControl(row, k), sub);
    }
    static std::size_t MfxSubItems(int row, int k) {
        return Table().SubItemCount(kMfxToneType, static_cast<std::size_t>(row), MfxControl(row, k));
    }
    static Help* help;
};
// The static member needs this definition outside the class. It stays null until SetUpTestSuite
// runs.
Help* HelpContent::help = nullptr;

// The number of parameter controls on each MFX page row, and so of its controls with entries.
constexpr int kItemsPerRow[kMfxPageRowCount] = {
    1,  11, 10, 6,  8,  8,  9,  5,  13, 15, 5,  13, 5,  4,  16, 12, 8,  7,  8,  8,  8,  8,  9,  11, 7,  9,  7,  13, 12,
    13, 16, 10, 12, 10, 8,  8,  10, 7,  6,  7,  7,  15, 18, 18, 13, 9,  13, 13, 8,  10, 9,  10, 8,  6,  10, 16, 4,
    9,  10, 9,  9,  10, 9,  6,  10, 6,  12, 8,  8,  8,  9,  8,  9,  8,  8,  14, 15, 16, 16, 16, 9,  10, 9,  13, 14, 14};

// The MFX type of each page row.
constexpr int kTypeOfRow[kMfxPageRowCount] = {
    0,  1,  2,  3,  4,  4,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 18, 18, 19, 20, 20, 21, 21, 22,
    23, 24, 25, 26, 27, 28, 29, 30, 30, 31, 32, 33, 34, 35, 36, 37, 37, 38, 38, 39, 39, 39, 40, 41, 42, 43, 44, 44,
    45, 46, 47, 48, 49, 50, 51, 51, 52, 52, 53, 53, 54, 54, 55, 55, 56, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67};

// Controls with one entry per choice, keyed by page row and place in the row; a control not listed
// here has exactly one. {18, 0} with 5 means that the first control of row 18 has sub-entries 0 to
// 4.
const std::map<std::pair<int, int>, std::size_t> kPerChoiceItems = {
    {{18, 0}, 5}, {{19, 0}, 5}, {{28, 0}, 3}, {{29, 0}, 3}, {{30, 0}, 3}, {{52, 2}, 3}, {{64, 1}, 2}, {{66, 1}, 2}};

// The rows are thrown away, as only the reader's complaints matter here. Each one is added as its
// own failure, so a single run shows them all.
TEST_F(HelpContent, TheTableFileReadsWithoutProblems) {
    std::vector<std::string> problems;
    ReadHelpTable(data::kHelpTableTsv, [](const HelpTableRow&) {}, &problems);
    for (const auto& p : problems) ADD_FAILURE() << p;
}

TEST_F(HelpContent, SharedEntriesOfEveryToneType) {
    // That each control has its row and each row a control, the tone pages' test of the help by name
    // holds (EveryToneType in tests/editor/help_by_name_test.cpp); here the entries every page shares.
    const auto& pages = kPages;
    // Controls on the save page of each tone type. A count above zero also adds a page to the
    // expected total, so type 0 has 17 + 1 = 18 pages and type 2 has 4 + 1 = 5.
    const std::size_t savePageControls[kToneTypeCount] = {4, 4, 4, 4, 4};
    for (std::uint8_t t = 0; t < kToneTypeCount; ++t) {
        SCOPED_TRACE(int(t));
        EXPECT_EQ(Table().PageCount(t), pages[t] + (savePageControls[t] > 0 ? 1 : 0));
        // The description of the whole tone type hangs on page 0, under the page's own entry and
        // not under a control.
        const HelpItem* description = Table().At(t, 0, kPageEntry, 0);
        ASSERT_NE(description, nullptr);
        EXPECT_EQ(description->Heading, help->commonStrings[t]);
        EXPECT_EQ(description->Text, help->mainPageDescriptions[t]);
        EXPECT_EQ(description->SpaceAssign, 0x1670);
        // Covers the listed pages only: the top bar entries are repeated on each of them, while
        // the save page, at index pages[t], is left out.
        for (std::size_t p = 0; p < pages[t]; ++p)
            for (std::size_t i = 0; i < kTopBarControlCount; ++i) {
                const std::string_view name = TopBarControlName(static_cast<TopBarControl>(i));
                const HelpItem* topBar = Table().At(t, p, name, 0);
                ASSERT_NE(topBar, nullptr) << p << "/" << name;
                EXPECT_EQ(topBar->Heading, help->commonStrings[t]);
                // commonStrings holds the five tone type headings at 0 to 4 and then the top bar
                // texts in the order of TopBarControl, so control 0 reads index 5. Reordering that
                // enum without the strings would give each control a neighbour's text.
                EXPECT_EQ(topBar->Text, help->commonStrings[5 + i]);
                EXPECT_EQ(topBar->SpaceAssign, 0x10D0);
            }
        // The save page (the index after the list) has only what the tone type's own file gives it.
        EXPECT_EQ(Table().ControlCount(t, pages[t]), savePageControls[t]);
    }
    // Pages other than 0 hold no entry of their own, so an unknown control there shows nothing.
    EXPECT_EQ(Table().SubItemCount(0, 3, kPageEntry), 0u);
}

TEST_F(HelpContent, QuotedSharedTextsAreExact) {
    EXPECT_EQ(help->Warning,
              "\r\n\r\nNOTE! The INTEGRA-7 will not report current settings if you change part, tone type or MFX type. "
              "This app will use default settings instead.\r\nIf you want to use current settings rather than default "
              "settings, go back to main page (tap return button), change part and/or tone and/or MFX type on the "
              "INTEGRA-7 front panel, and then go to Edit Sound again.");
    // The text ends with the shared warning, which is held word for word just above, so only its
    // own sentence is spelled out here.
    EXPECT_EQ(help->commonStrings[5], "The part selector selects what part you want to work in. You will edit the "
                                      "sound currently selected for that part." + help->Warning);
    EXPECT_EQ(help->commonStrings[15], "Reset INTEGRA-7 and the editor to the initial state for the current tone "
                                       "type.\r\n\r\nThis is the same as 'PART INIT' in the INTEGRA-7 menu.");
    // Only the start and the end of this long text are held; a change in its middle goes unnoticed
    // here.
    EXPECT_TRUE(help->mainPageDescriptions[0].starts_with(
        "These are sounds that were called 'patches' on previous Roland synthesizers.\r\n\r\nThey have been tuned"));
    EXPECT_TRUE(help->mainPageDescriptions[0].ends_with("allowing you to specify which partial (s) will be heard.\r\n"));
    const std::string acousticOwn =
        "\r\n\r\nThe acoustic tones are based on recorded samples of actual instruments.\r\n\r\nFor each tone, there "
        "are instrument settings (INST) and multi-effect settings (MFX).\r\n\r\nThe instrument settings let you make "
        "settings for the tone and its parameters.\r\n";
    // This part belongs to the acoustic type alone. Once it is known to close the description, its
    // length is cut off below, and what remains is the paragraph common to the three types.
    EXPECT_TRUE(help->mainPageDescriptions[2].ends_with(acousticOwn));
    // The three SuperNATURAL descriptions share their first paragraph.
    const std::string shared = help->mainPageDescriptions[2].substr(0, help->mainPageDescriptions[2].size() - acousticOwn.size());
    // Requiring a blank line right after the paragraph shows that it was cut at its true end.
    EXPECT_TRUE(help->mainPageDescriptions[3].starts_with(shared + "\r\n\r\n"));
    EXPECT_TRUE(help->mainPageDescriptions[4].starts_with(shared + "\r\n\r\n"));
}

TEST_F(HelpContent, EveryMfxRowHasOneItemPerControl) {
    EXPECT_EQ(Table().PageCount(kMfxToneType), kMfxPageRowCount);
    // Entries summed over three stretches of rows, 0-28, 29-56 and 57-85, so a wrong total points
    // to a part of the table.
    std::size_t entries[3] = {0, 0, 0};
    for (int row = 0; row < kMfxPageRowCount; ++row) {
        SCOPED_TRACE(row);
        // Has to stop the test, since the loop below looks controls up by place and would run past
        // a shorter row.
        ASSERT_EQ(Table().ControlCount(kMfxToneType, row), static_cast<std::size_t>(kItemsPerRow[row]));
        for (int k = 0; k < kItemsPerRow[row]; ++k) {
            const auto it = kPerChoiceItems.find({row, k});
            // Row 18, for example, expects 5 entries for control 0 and 1 for control 1.
            const std::size_t subs = it == kPerChoiceItems.end() ? 1 : it->second;
            EXPECT_EQ(MfxSubItems(row, k), subs) << "control " << MfxControl(row, k);
            for (std::size_t d = 0; d < subs; ++d) {
                const HelpItem* entry = MfxAt(row, k, d);
                ASSERT_NE(entry, nullptr);
                EXPECT_FALSE(entry->Text.empty());
                EXPECT_FALSE(entry->HeadingImage.empty());
                // Holds both ways: an entry of a per-choice control must have the second picture,
                // and a single entry must not.
                EXPECT_EQ(entry->Image.empty(), subs == 1) << "only per-choice entries carry a second picture";
            }
            // Row 28 still counts in the first total, row 29 starts the second and row 57 the
            // third.
            entries[row <= 28 ? 0 : row <= 56 ? 1 : 2] += subs;
        }
    }
    // The control counts of rows 0-28 add up to 256. The per-choice controls add 4 each for rows
    // 18 and 19 and 2 for row 28, which makes 266. Whoever adds a control or a choice must raise
    // the matching total along with the tables above.
    EXPECT_EQ(entries[0], 266u);
    EXPECT_EQ(entries[1], 300u);
    EXPECT_EQ(entries[2], 304u);
}

// Each type's rows together document as many parameters as the module's map gives the type.
TEST_F(HelpContent, RowsOfATypeCoverItsParameters) {
    std::map<int, int> slots;
    // The first column of this file is the MFX type, and each line is one parameter slot, so
    // counting lines per type gives its slots.
    for (const auto& row : data::ParseTsv(data::kMfxTypesTsv)) slots[std::stoi(std::string(row[0]))]++;
    std::map<int, int> items;
    // A type may be spread over several page rows. Type 4 has rows 4, 5 and 6 with 8 + 8 + 9 = 25
    // controls, so its map must have 29 slots.
    for (int row = 0; row < kMfxPageRowCount; ++row) items[kTypeOfRow[row]] += kItemsPerRow[row];
    // One key for each of the types 0 to 67. If a type were missing from the file, the loop below
    // would pass over it in silence.
    ASSERT_EQ(slots.size(), 68u);
    for (const auto& [type, count] : slots) {
        SCOPED_TRACE(type);
        int parameters = count - 4;  // the four control assign slots come first and have their own page
        // Replaces the count worked out above, as does the next line; both exceptions agree with
        // kItemsPerRow, where row 0 has 1 item and row 38, the only row of type 31, has 6.
        if (type == 0) parameters = 1;   // Thru has no parameters; its row holds the type selector's help
        if (type == 31) parameters = 6;  // the compressor's last slot has no name and no control
        EXPECT_EQ(items[type], parameters);
    }
}

// The MFX page builds its controls from the page-row table; the k-th control of a row's entries must
// describe the k-th of them. The keywords catch an entry that describes a neighbouring control.
TEST_F(HelpContent, EveryMfxItemDescribesTheControlOfItsPosition) {
    // Control names by page row, in file order. The first column here is the page row, not the MFX
    // type as in the types file, and the order matters because names are matched to entries by
    // place.
    std::map<int, std::vector<std::string>> names;
    for (const auto& row : data::ParseTsv(data::kMfxParametersTsv))
        names[std::stoi(std::string(row[0]))].emplace_back(row[2]);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char can hold for bytes outside ASCII.
    auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
        return s;
    };
    // One match out of the list is enough, so the words are alternatives.
    auto has = [](const std::string& text, std::initializer_list<const char*> words) {
        return std::any_of(words.begin(), words.end(), [&](const char* w) { return text.find(w) != std::string::npos; });
    };
    // Row 0 is left out, as it holds the type selector and not the controls of an effect.
    for (int row = 1; row < kMfxPageRowCount; ++row) {
        SCOPED_TRACE(row);
        // A row missing from the file gets an empty list from operator[] and then fails on the
        // count. Equal sizes are what makes the shared index k valid below.
        ASSERT_EQ(names[row].size(), Table().ControlCount(kMfxToneType, row));
        for (std::size_t k = 0; k < names[row].size(); ++k) {
            const std::string name = lower(names[row][k]);
            // Only the first entry of a per-choice control is looked at. The rules that follow are
            // independent of each other: a name may meet several, and one that meets none is not
            // checked.
            const std::string text = lower(MfxAt(row, static_cast<int>(k), 0)->Text);
            SCOPED_TRACE(names[row][k]);
            if (name.ends_with("/note)") || name.ends_with("/tone)")) {
                EXPECT_TRUE(has(text, {"select"}));
            }
            if (has(name, {"balance"})) {
                EXPECT_TRUE(has(text, {"balance"}));
            }
            // The space beside the word keeps names that merely contain those letters, such as
            // "expand", from matching. A name that is just "pan" has no space and needs its own
            // test.
            if (has(name, {" pan", "pan "}) || name == "pan") {
                EXPECT_TRUE(has(text, {"stereo location"}));
            }
            if (has(name, {"feedback"})) {
                EXPECT_TRUE(has(text, {"fed back"}));
            }
            // The texts word this in three ways, and any of them will do.
            if (has(name, {"switch"})) {
                EXPECT_TRUE(has(text, {"on/off", "on and off", "(on)"}));
            }
            if (has(name, {"speaker type"})) {
                EXPECT_TRUE(has(text, {"speaker"}));
            }
            // Both sides are in lower case by now, so a text like "Gain of the low range." passes.
            if (has(name, {"low gain"})) {
                EXPECT_TRUE(has(text, {"gain of the low"}));
            }
            // Together with the rule above, this catches low and high texts that have been
            // swapped.
            if (has(name, {"high gain"})) {
                EXPECT_TRUE(has(text, {"gain of the high"}));
            }
        }
    }
}

TEST_F(HelpContent, RowsShareTheirTypesHeadingPictureAndWeights) {
    // Heading and picture of the first row met for each type, against which its later rows are
    // compared.
    std::map<int, std::pair<std::string, std::string>> typeHeading;
    for (int row = 1; row < kMfxPageRowCount; ++row) {
        SCOPED_TRACE(row);
        // The row's first entry is the yardstick for the rest of the row.
        const HelpItem* first = MfxAt(row, 0, 0);
        ASSERT_NE(first, nullptr);
        char number[8];
        // The type number is padded to two digits: row 4 expects "04: " and row 85 expects "67: ".
        // It is the type and not the row that is printed, and the two drift apart from row 5 on.
        std::snprintf(number, sizeof number, "%02d: ", kTypeOfRow[row]);
        EXPECT_TRUE(first->Heading.starts_with(number)) << first->Heading;
        // The conditions are tried from the top, so each stretch starts where the one before ends:
        // row 10 gives 0x3580, row 11 alone gives 0x2680, and row 12 falls to 0x4640.
        const std::uint16_t rowSpace = row <= 7    ? 0x4440
                                       : row <= 10 ? 0x3580
                                       : row == 11 ? 0x2680
                                       : row <= 13 ? 0x4640
                                       : row <= 16 ? 0x3560
                                       : row <= 40 ? 0x4550
                                       : row <= 62 ? 0x4830
                                                   : 0x2940;
        // The row's own entries; their number is held against the page's by EveryMfxRowHasOneItemPerControl.
        for (int k = 0; k < static_cast<int>(Table().ControlCount(kMfxToneType, row)); ++k)
            for (std::size_t d = 0; d < MfxSubItems(row, k); ++d) {
                const HelpItem* entry = MfxAt(row, k, d);
                EXPECT_EQ(entry->Heading, first->Heading);
                EXPECT_EQ(entry->HeadingImage, first->HeadingImage);
                // Entries with a second picture do not follow the row's value; samples of them are
                // checked after the loop.
                if (entry->Image.empty()) {
                    EXPECT_EQ(entry->SpaceAssign, rowSpace) << k;
                }
                // Rows 1-7 are bare phrases; from row 8 on every text ends its last line.
                EXPECT_EQ(entry->Text.ends_with("\r\n"), row >= 8) << k;
            }
        // try_emplace stores only when the type is new. For type 18, row 20 is stored, and rows 21
        // and 22 find it there and are compared with it.
        const auto [it, fresh] = typeHeading.try_emplace(kTypeOfRow[row], first->Heading, first->HeadingImage);
        // Type 4 is exempt because its rows carry different headings, "step 1 - 8" on row 4 and
        // "settings" on row 6.
        if (!fresh && kTypeOfRow[row] != 4) {
            EXPECT_EQ(it->second.first, first->Heading);
            EXPECT_EQ(it->second.second, first->HeadingImage);
        }
        if (row >= 57) {
            // The first line break must be the last two characters, so the heading has one line
            // and a break at its end.
            EXPECT_EQ(first->Heading.find("\r\n"), first->Heading.size() - 2) << "one line";
        }
    }
    const std::pair<int, std::uint16_t> choiceSpaces[] = {{18, 0x3434}, {19, 0x3434}, {28, 0x4433}, {29, 0x4433},
                                                          {30, 0x4433}, {64, 0x2544}, {66, 0x2544}};
    // The per-choice control is the second one on rows 64 and 66 and the first on the others. Its
    // sub-entry 1 stands for the rest.
    for (const auto& [row, space] : choiceSpaces) EXPECT_EQ(MfxAt(row, row >= 64 ? 1 : 0, 1)->SpaceAssign, space);
    // Kept out of the list above because the per-choice control of row 52 is its third.
    EXPECT_EQ(MfxAt(52, 2, 0)->SpaceAssign, 0x4545);
    EXPECT_EQ(MfxAt(82, 0, 0)->HeadingImage, "MFX/EpAmpSimToDelay.png");
}

TEST_F(HelpContent, QuotedMfxTextsAreExact) {
    // The texts are compared character by character, spelling and line breaks included, so
    // rewording the table means changing the quote here too. The three numbers are row, place of
    // the control and sub-entry, each counted from 0.
    struct Quote {
        int row, item, sub;
        const char* text;
    } quotes[] = {
        {18, 1, 0, "Select to change frequency in Herts or as note length.\r\n"},
        {19, 1, 0, "Select to change frequency in Herts or as note length.\r\n"},
        {18, 0, 3, "Modulation Wave.\r\n\r\nSAW: sawtooth wave.\r\n\r\n"},
        {28, 0, 1, "Type of filter.\r\n\r\nLPF: cuts the frequency range above the Cutoff Freq.\r\n"},
        {30, 0, 0, "Type of filter.\r\n\r\nOFF: no filter is used.\r\n"},
        {29, 8, 0, "Adjusts the proportion of the flanger sound that is fed back into the effect.\r\n\r\nNegative “-” settings will invert the phase.\r\n"},
        {41, 8, 0, "Selects the way in which delay sound is fed back into the effect. (See the schematics above.)\r\n"},
        {52, 2, 1, "Type of filter.\r\n\r\nLPF: cuts the frequency range above the Cutoff.\r\n"},
        {56, 0, 0, "Gain of the low range.\r\n"},
        {64, 1, 0, "Type of filter.\r\n\r\nLPF: Produces a wah effect in a broad frequency range.\r\n"},
        {66, 1, 1, "Type of filter.\r\n\r\nBPF: Produces a wah effect in a narrow frequency range.\r\n"},
        {63, 5, 0, "Type of guitar amp.\r\n\r\nSMALL: small amp.\r\nBUILT-IN: single-unit type amp.\r\n2-STACK: large double stack amp.\r\n3-STACK: large triple stack amp.\r\n"},
        {65, 5, 0, "Type of guitar amp.\r\n\r\nSMALL: small amp.\r\nBUILT-IN: single-unit type amp.\r\n2-STACK: large double stack amp.\r\n3-STACK: large triple stack amp.\r\n"},
    };
    for (const auto& q : quotes) {
        SCOPED_TRACE(testing::Message() << q.row << "/" << q.item << "/" << q.sub);
        const HelpItem* entry = MfxAt(q.row, q.item, static_cast<std::size_t>(q.sub));
        // Stops at a missing entry before its text is read.
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->Text, q.text);
    }
    const std::string speaker = "Type of speaker.\r\n\r\n* If LINE is selected, the sound will not be sent through the speaker simulation.\r\n";
    // The speaker control sits at a different place from row to row, so each pair names the row
    // and the place.
    for (auto [row, item] : {std::pair{75, 9}, {76, 10}, {77, 11}, {78, 11}, {79, 11}})
        EXPECT_EQ(MfxAt(row, item, 0)->Text, speaker) << row;
    // The output level is the last control of these rows: row 57 has 9 controls, so place 8 is
    // read.
    for (int row : {57, 58, 59, 68, 70, 72, 74, 75, 76, 77, 78, 80, 81, 82, 83, 84, 85})
        EXPECT_EQ(MfxAt(row, kItemsPerRow[row] - 1, 0)->Text, "Output Level.\r\n") << row;
    // Kept apart from the rows above because the table writes "level" with a small letter here,
    // and the comparison is exact.
    for (int row : {60, 61, 62, 64, 66, 79})
        EXPECT_EQ(MfxAt(row, kItemsPerRow[row] - 1, 0)->Text, "Output level.\r\n") << row;

    // One heading for each style: a bare title on row 1, a title with a description on row 18, and
    // a title closed by a line break on row 57.
    const std::pair<int, const char*> headings[] = {
        {0, "MFX type selector.\r\nNOTE:\r\nThere is only one MFX unit. All active partials sends to that same MFX unit, and all partials will be equally effected by the MFX settings."},
        {1, "01: Equalizer"},
        {4, "04: Step Filter step 1 - 8"},
        {6, "04: Step Filter settings"},
        {18, "16: Tremolo\r\n\r\nCyclically modulates the volume to add tremolo effect to the sound.\r\n"},
        {41, "34: Delay\r\n\r\nThis is a stereo delay.\r\n"},
        {52, "41: LOFI Compress\r\n\r\nThis is an effect that intentionally degrades the sound quality for creative purposes.\r\n"},
        {56, "44: 2Voice Pitch Shifter\r\n\r\nShifts the pitch of the original sound.\r\n\r\nThis 2-voice pitch shifter has two pitch shifters, and can add two pitch shifted sounds to the original sound.\r\n"},
        {57, "45: Overdrive -> Chorus\r\n"},
        {85, "67: Chorus -> Flanger\r\n"},
    };
    for (const auto& [row, heading] : headings) EXPECT_EQ(MfxAt(row, 0, 0)->Heading, heading) << row;
    // These two lines together say that the title is followed by a single line break and not by a
    // blank line, as it is on row 18.
    EXPECT_TRUE(MfxAt(11, 0, 0)->Heading.starts_with("09: Phaser 1\r\n"));
    EXPECT_FALSE(MfxAt(11, 0, 0)->Heading.starts_with("09: Phaser 1\r\n\r\n"));
}

TEST_F(HelpContent, RowsThatRepeatAnotherRowRepeatItsTexts) {
    // Two rows and the number of leading controls they share. Rows 25 and 27 have 9 and 13
    // controls but agree only on the first 8, so the row length cannot be used here.
    const std::tuple<int, int, int> sameTexts[] = {{18, 19, 8}, {24, 26, 7}, {25, 27, 8}};
    for (const auto& [a, b, items] : sameTexts)
        for (int k = 0; k < items; ++k)
            for (std::size_t d = 0; d < MfxSubItems(a, k); ++d) {
                EXPECT_EQ(MfxAt(a, k, d)->Text, MfxAt(b, k, d)->Text) << a << "/" << k;
                EXPECT_EQ(MfxAt(a, k, d)->Image, MfxAt(b, k, d)->Image);
            }
    // Rows 67, 69, 71 and 73 have 8 controls each, so they are compared in full. They are the
    // first rows of types 53 to 56.
    for (int k = 0; k < 8; ++k)
        for (int other : {69, 71, 73})
            EXPECT_EQ(MfxAt(67, k, 0)->Text, MfxAt(other, k, 0)->Text);
    // The first controls differ on purpose of the table, while places 1 to 5, the remaining
    // controls of both rows, must agree. This catches a text copied over whole from one row to the
    // other.
    EXPECT_NE(MfxAt(63, 0, 0)->Text, MfxAt(65, 0, 0)->Text);
    for (int k = 1; k < 6; ++k) EXPECT_EQ(MfxAt(63, k, 0)->Text, MfxAt(65, k, 0)->Text);
}

// Works on a small table of its own, so it tests the reader's rules and not the shipped contents.
// The doubled backslashes put the two characters \r, \n or \t into a field, which the reader must
// turn into control characters, whereas the single \t in the literal separates columns.
TEST(HelpTableData, ReadsDefaultsEscapesAndReportsBadLines) {
    const std::string tsv =
        "tone_type\tpage\tcontrol\tsub\theading\theading_image\ttext\timage\tspace_assign\n"
        "0\t1\t*\t\tWave\tPCM/Wave_01.png\t\t\t0x00E0\n"
        "0\t1\tcbWave\t0\t\t\tLine one.\\r\\nTab\\there\t\t\n"
        "0\t1\tcbWave\t1\t-\t-\tsecond\tPCM/x.png\t0x1075\n"
        "0\t1\tslLevel\t1\t\t\twrong sub\t\t\n"
        "0\t1\t7\t0\t\t\tbad: a running number names no control\t\t\n"
        "0\t1\tsl Level\t0\t\t\tbad\t\t\n"
        "5\t2\t*\t\t=1\t\t\t\t0x4440\n"
        "0\t1\n";
    std::vector<HelpTableRow> rows;
    std::vector<std::string> problems;
    ReadHelpTable(tsv, [&](const HelpTableRow& r) { rows.push_back(r); }, &problems);
    // The line with * is not handed over itself but supplies defaults for the page's controls. Two
    // lines are free of problems, yet three rows arrive, so a line can be reported and still reach
    // the callback.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].control, "cbWave");
    // The heading field of this line is empty, so the value comes from the * line, as do the
    // picture and the space value below.
    EXPECT_EQ(rows[0].heading, "Wave");
    EXPECT_EQ(rows[0].headingImage, "PCM/Wave_01.png");
    EXPECT_EQ(rows[0].text, "Line one.\r\nTab\there");
    EXPECT_EQ(rows[0].spaceAssign, 0x00E0);
    // A "-" sets the field to empty, where an empty field would have taken the default "Wave".
    EXPECT_EQ(rows[1].heading, "");
    EXPECT_EQ(rows[1].headingImage, "");
    EXPECT_EQ(rows[1].image, "PCM/x.png");
    // A value given on the line itself wins over the default 0x00E0.
    EXPECT_EQ(rows[1].spaceAssign, 0x1075);
    EXPECT_EQ(problems.size(), 5u);  // wrong sub, two bad controls, a defaults reference to another tone type, short line
}

}  // namespace
}  // namespace velmora::help
