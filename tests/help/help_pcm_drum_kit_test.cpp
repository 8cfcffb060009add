// The PCM drum kit's own help entries: one control per control of each page, one entry per choice
// where a choice has its own text, the units' texts numbered for their unit, the quoted texts as
// they stand, and the wave-mix pictures drawn.
#include "data/data_files.h"
#include "help/help.h"
#include "help/help_pictures.h"
#include "help/help_table_data.h"
#include "support/test_output.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <map>

namespace velmora::help {
namespace {

// Checks the rows of tone type 1 in two ways: one test runs the reader over the raw TSV and counts
// what it delivers, the others look at the table that Help builds. Entry reads with the exact At
// and not with Find, whose fall-backs would hide a missing entry behind another one. The suite
// shares a single Help, which the tests only read. The counts per page and the row total of the
// file depend on each other, so adding or removing a row means changing both.
constexpr std::uint8_t DRUM_KIT = 1;

class PcmDrumKitHelp : public testing::Test {
protected:
    // Built once for the suite, since building a Help fills the whole table; a test that changed
    // it would affect those that run after it.
    static void SetUpTestSuite() { help = new Help(); }
    static void TearDownTestSuite() {
        delete help;
        help = nullptr;
    }
    static const HelpTable& Table() { return help->Table(); }
    // Gives null when the page, control or sub-item has no entry of its own. The negative-free int
    // parameters only spare the callers a cast, as the table takes std::size_t.
    static const HelpItem* Entry(int page, std::string_view control, int d = 0) {
        return Table().At(DRUM_KIT, static_cast<std::size_t>(page), control, static_cast<std::size_t>(d));
    }
    // The page's own controls with entries, in the file's order: neither the description nor the top bar's.
    static std::vector<std::string> OwnControls(int page) {
        std::vector<std::string> own;
        for (const HelpEntries& e : Table().Controls(DRUM_KIT, static_cast<std::size_t>(page)))
            if (!IsSharedEntry(e.control)) own.push_back(e.control);
        return own;
    }
    static Help* help;
};
// Stays null until SetUpTestSuite runs, so nothing may call Table() or Entry() during static
// initialisation.
Help* PcmDrumKitHelp::help = nullptr;

TEST_F(PcmDrumKitHelp, TheFileReadsWithoutProblems) {
    std::vector<std::string> problems;
    int rows = 0;
    ReadHelpTable(data::kHelpPcmDrumKitTsv, [&](const HelpTableRow&) { ++rows; }, &problems);
    // Each problem becomes a failure of its own, so one run lists them all.
    for (const auto& p : problems) ADD_FAILURE() << p;
    // This is the sum of the entry counts per page in the next test: 9 + 18 + 9 + 3 + 13 + 30 + 10
    // + 14 + 9 + 4 + 36 + 48 + 12 + 4 = 219.
    EXPECT_EQ(rows, 219);
}

TEST_F(PcmDrumKitHelp, EveryControlOfEveryPageHasItsEntriesAndEveryChoiceWithItsOwnTextItsEntry) {
    // page: (controls, entries)
    const std::map<int, std::pair<int, int>> counts = {{0, {9, 9}},   {1, {18, 18}}, {2, {9, 9}},    {3, {3, 3}},
                                                       {4, {13, 13}}, {5, {10, 30}}, {6, {10, 10}},  {7, {7, 14}},
                                                       {8, {9, 9}},   {9, {4, 4}},   {10, {36, 36}}, {11, {48, 48}},
                                                       {13, {12, 12}}, {14, {4, 4}}};
    // These controls explain why two pages have more entries than controls. Page 5 has 10
    // controls: three with 7, 8 and 8 choices and seven with one entry, so 23 + 7 = 30. Page 7 has
    // 7 controls: one with 8 choices and six with one entry, so 8 + 6 = 14.
    const std::map<std::pair<int, std::string>, int> perChoice = {
        {{5, "cbEditTone_PCMDrumKit_TVF_TVFFilterType"}, 7},
        {{5, "cbEditTone_PCMDrumKit_TVF_TVFCutoffVelocityCurve"}, 8},
        {{5, "cbEditTone_PCMDrumKit_TVF_TVFEnvVelocityCurveType"}, 8},
        {{7, "cbEditTone_PCMDrumKit_TVA_TVALevelVelocityCurve"}, 8}};
    for (const auto& [page, expected] : counts) {
        SCOPED_TRACE(page);
        int entries = 0;
        const std::vector<std::string> own = OwnControls(page);
        for (const std::string& control : own) {
            const auto it = perChoice.find({page, control});
            // A control that is not listed above must have exactly one entry, so a new control
            // with several choices has to be added there too.
            const int subs = it == perChoice.end() ? 1 : it->second;
            EXPECT_EQ(Table().SubItemCount(DRUM_KIT, static_cast<std::size_t>(page), control),
                      static_cast<std::size_t>(subs))
                << control;
            for (int d = 0; d < subs; ++d) {
                const HelpItem* item = Entry(page, control, d);
                // Ends the test on null, because the next line reads through the pointer.
                ASSERT_NE(item, nullptr) << control << " sub " << d;
                EXPECT_FALSE(item->Text.empty());
                ++entries;
            }
        }
        EXPECT_EQ(entries, expected.second);
        EXPECT_EQ(static_cast<int>(own.size()), expected.first);
    }
    // The MFX page and the file pages have none.
    EXPECT_TRUE(OwnControls(12).empty());
    EXPECT_TRUE(OwnControls(15).empty());
}

TEST_F(PcmDrumKitHelp, QuotedTextsHeadingsPicturesAndRowsStandAsGiven) {
    const HelpItem* phrase = Entry(0, "cbEditTone_PCMDrumKit_Common_PhraseNumber");
    // The weights are 1, 0, 13, 0: the heading row keeps its share of the height although the
    // heading is empty, as the next check shows.
    EXPECT_EQ(phrase->SpaceAssign, 0x10D0);
    EXPECT_TRUE(phrase->Heading.empty());
    EXPECT_EQ(Entry(0, "cbEditTone_PCMDrumKit_Common_AssignType")->SpaceAssign, 0x00E0);
    EXPECT_EQ(Entry(1, "cbEditTone_PCMDrumKit_Partial3Switch")->Text,
              "Switch for partial 3 sound. Turn on if you wish to use and hear it.\r\n");
    EXPECT_EQ(Entry(2, "cbEditTone_PCMDrumKit_Partial3Switch")->Text,
              Entry(1, "cbEditTone_PCMDrumKit_Partial3Switch")->Text);
    EXPECT_EQ(Entry(2, "slEditTone_PCMDrumKit_WMT_WMTVelocityRangeUpper")->Image, "PCM-D/WMT_03.png");
    // Control names count their units from 0 and the texts from 1, so PitchEnvTime0 speaks of time
    // 1 and PitchEnvTime3 of time 4. The envelope level, compressor and equalizer checks below
    // follow the same shift.
    EXPECT_EQ(Entry(4, "slEditTone_PCMDrumKit_Pitch_PitchEnvTime0")->Text,
              "Specify the pitch envelope time 1.\r\n\r\nHigher settings will result in a longer time until pitch level 1 is reached.");
    EXPECT_EQ(Entry(4, "slEditTone_PCMDrumKit_Pitch_PitchEnvTime3")->Text,
              "Specify the pitch envelope time 4.\r\n\r\nHigher settings will result in a longer time until pitch level 4 is reached.");
    // All seven filter choices repeat the same heading and row weights, since a new entry replaces
    // everything the panel showed and cannot lean on the previous choice.
    for (int d = 0; d < 7; ++d) {
        SCOPED_TRACE(d);
        EXPECT_EQ(Entry(5, "cbEditTone_PCMDrumKit_TVF_TVFFilterType", d)->Heading,
                  "Selects the type of filter. A filter cuts or boosts a specific frequency region to change a sound’s "
                  "brightness, thickness, or other qualities.\r\n");
        EXPECT_EQ(Entry(5, "cbEditTone_PCMDrumKit_TVF_TVFFilterType", d)->SpaceAssign, 0x2660);
    }
    // The filter picture sits in the heading picture's place. Its number is not the choice's
    // index: choice 5 uses picture 01.
    EXPECT_EQ(Entry(5, "cbEditTone_PCMDrumKit_TVF_TVFFilterType", 5)->HeadingImage, "PCM/TVF_01.png");
    EXPECT_EQ(Entry(5, "cbEditTone_PCMDrumKit_TVF_TVFCutoffVelocityCurve", 7)->Image, "PCM/TVF_17.png");
    // Choice 0 has a text of its own, while choices 1 and 7 share one. The shared text is still
    // stored once per choice, which is why this control counts eight entries.
    EXPECT_NE(Entry(5, "cbEditTone_PCMDrumKit_TVF_TVFCutoffVelocityCurve", 0)->Text,
              Entry(5, "cbEditTone_PCMDrumKit_TVF_TVFCutoffVelocityCurve", 1)->Text);
    EXPECT_EQ(Entry(5, "cbEditTone_PCMDrumKit_TVF_TVFCutoffVelocityCurve", 1)->Text,
              Entry(5, "cbEditTone_PCMDrumKit_TVF_TVFCutoffVelocityCurve", 7)->Text);
    EXPECT_EQ(Entry(8, "slEditTone_PCMDrumKit_TVA_TVAEnvLevel0")->Text,
              "Specify the TVA envelope level 1.\r\n\r\nThis settings specify how the volume will change between zero at note on and level L1.\r\n");
    EXPECT_EQ(Entry(9, "cbEditTone_PCMDrumKit_TVA_PartialOutputAssign")->Text,
              "Specifies how the sound of selected partial will be output.\r\n");
    EXPECT_EQ(Entry(10, "cbEditTone_PCMDrumKit_Compressor_CompAttackTime3")->Text,
              "Time from when the input 4 exceeds the threshold until compression 4 begins.\r\n");
    EXPECT_EQ(Entry(10, "cbEditTone_PCMDrumKit_Compressor_CompReleaseTime5")->Text,
              "Time from when the input 6 falls below the threshold 6 until compression 6 is turned off.\r\n");
    EXPECT_EQ(Entry(11, "slEditTone_PCMDrumKit_Equalizer_EQHighGain5")->Text,
              "Gain of the high range for equalizer 6.\r\n");
    EXPECT_EQ(Entry(14, "btnEditTone_DeleteTone")->Text,
              "Deletes the tone in the selected slot.\r\n\r\nThis has no effect on the tone you are editing, you can still save it in any slot.");
}

TEST_F(PcmDrumKitHelp, TheWaveMixPicturesAreDrawn) {
    QImage sheet(1640, 340, QImage::Format_RGB32);
    sheet.fill(QColor(0x90, 0x90, 0x90));
    // Declared after the sheet, so that when an ASSERT in the loop returns early the painter is
    // destroyed before the image it paints on.
    QPainter painter(&sheet);
    for (int n = 1; n <= 4; ++n) {
        const std::string name = "PCM-D/WMT_0" + std::to_string(n) + ".png";
        SCOPED_TRACE(name);
        ASSERT_TRUE(HasHelpPicture(name));
        const QImage image = HelpPictureImage(name);
        ASSERT_FALSE(image.isNull());
        // Cells are 400 wide at a step of 410: the first starts at x = 10 and the fourth at 1240,
        // which ends exactly at the sheet's width of 1640.
        painter.drawImage(QRect(10 + (n - 1) * 410, 10, 400, 200), image);
    }
    // The painter has to let go of the image before it is saved.
    painter.end();
    sheet.save(test::ScreenshotPath(QStringLiteral("help-pictures-pcm-drum-kit-wmt")));
}

}  // namespace
}  // namespace velmora::help
