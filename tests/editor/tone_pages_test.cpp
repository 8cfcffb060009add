// The five tone types' page lists as the page selector shows them: each tone type's own pages under
// the names its folder gives them, its two MFX pages, then the save and file pages; and the help
// answers the top bar on every page of a list that comes before the save page.
#include "editor/tone_pages.h"
#include "help/help.h"
#include "help/help_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora::editor {
namespace {

using P = ProgramType;
using R = PageRole;

struct ListCase {
    P type;
    std::vector<std::string> parameters;  // the tone type's own pages
    std::string mfxControl;               // the MFX control page's name
};

const ListCase kLists[] = {
    {P::PCM_SYNTH_TONE,
     {"Common", "Wave", "PMT (Partial Mapping Table)", "Pitch", "Pitch envelope", "TVF (Time Variant Filter)",
      "TVF Envelope", "TVA (Time Variant Amplitude)", "TVA Envelope", "Output", "LFO1", "LFO2", "Step LFO", "Control",
      "Matrix Control"},
     "MFX Control"},
    {P::PCM_DRUM_KIT,
     {"Common", "Wave", "WMT (Wave Mix Table)", "Pitch", "Pitch env", "TVF (Time Variant Filter)", "TVF env",
      "TVA (Time Variant Amplitude)", "TVA env", "Output", "Compressor", "Equalizer"},
     "MFX control"},
    {P::SUPERNATURAL_ACOUSTIC_TONE, {"Common", "Instrument"}, "MFX control"},
    {P::SUPERNATURAL_SYNTH_TONE, {"Common", "Osc", "Pitch", "Filter", "AMP", "LFO", "Modulate LFO", "Aftertouch", "Misc"},
     "MFX control"},
    {P::SUPERNATURAL_DRUM_KIT, {"Common", "Drum instrument", "Compressor", "Equalizer"}, "MFX control"},
};

TEST(TonePages, EachSelectorListsItsPagesUnderTheirNames) {
    for (const ListCase& c : kLists) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const ToneTypePages& pages = PagesOf(c.type);
        EXPECT_EQ(pages.type, c.type);
        std::vector<std::string> names;
        std::vector<R> roles;
        for (const PageEntry& e : pages.pages) {
            names.push_back(e.name);
            roles.push_back(e.role);
        }
        std::vector<std::string> expected = c.parameters;
        std::vector<R> expectedRoles(c.parameters.size(), R::PARAMETERS);
        for (const auto& [name, role] : {std::pair<std::string, R>{"MFX (Multi effects)", R::MFX}, {c.mfxControl, R::MFX_CONTROL},
                                         {"Save/Delete", R::SAVE_DELETE}, {"Save file", R::SAVE_FILE},
                                         {"Load file", R::LOAD_FILE}}) {
            expected.push_back(name);
            expectedRoles.push_back(role);
        }
        EXPECT_EQ(names, expected);
        EXPECT_EQ(roles, expectedRoles);
        // Every page before the save page is built; the tone type's own pages by the page kit.
        for (std::size_t p = 0; p < pages.pages.size(); ++p) {
            const PageEntry& e = pages.pages[p];
            EXPECT_EQ(static_cast<bool>(e.build), p < c.parameters.size() + 2) << e.name;
            EXPECT_EQ(e.controls != nullptr, p < c.parameters.size()) << e.name;
        }
        EXPECT_EQ(pages.MfxPageIndex(), static_cast<int>(c.parameters.size()));
        EXPECT_EQ(ParameterPageCounts()[static_cast<std::size_t>(c.type)], c.parameters.size() + 2);
    }
}

TEST(TonePages, TheHelpAnswersTheTopBarOnEveryPageBeforeTheSavePage) {
    const help::Help help(nullptr, ParameterPageCounts());
    const auto name = help::TopBarControlName(help::TopBarControl::PartSelector);
    for (const ListCase& c : kLists) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const auto t = static_cast<std::size_t>(c.type);
        const std::size_t savePage = c.parameters.size() + 2;
        for (std::size_t p = 0; p < savePage; ++p) EXPECT_NE(help.Table().At(t, p, name, 0), nullptr) << p;
        EXPECT_EQ(help.Table().At(t, savePage, name, 0), nullptr);
    }
}

}  // namespace
}  // namespace velmora::editor
