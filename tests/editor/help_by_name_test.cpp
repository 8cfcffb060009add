// The help knows each control by its name, not by its place on the page: every control of every page
// of every tone type, in every state the page can be in, and every control of every MFX page row has
// the help row that names it (its objectName, or on an MFX row the MFX parameter it stands for), and
// no help row names a control its page does not have. A control added, moved or renamed without its
// help row fails here.
#include "editor/edit_page_fixture.h"
#include "editor/tone_pages.h"
#include "editor/mfx/mfx_model.h"
#include "editor/mfx/mfx_pages.h"
#include "editor/page_data_fixture.h"
#include "editor/sn_acoustic/instrument_page.h"
#include "editor/storage/tone_storage.h"
#include "help/help.h"
#include "help/help_keys.h"
#include "model/numbered_parameters_content.h"
#include "support/qt_test_env.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>

#include <functional>
#include <map>
#include <set>
#include <string>

namespace velmora::editor {
namespace {

using P = ProgramType;
using R = CurrentMidiRequest;

const help::Help& Help() {
    static const help::Help help;
    return help;
}

// The rows the help files give a page: neither the description nor the top bar's, which every page
// shares (and which their own tests cover).
std::set<std::string> OwnRows(std::uint8_t toneType, std::size_t page) {
    std::set<std::string> rows;
    for (const help::HelpEntries& e : Help().Table().Controls(toneType, page))
        if (!help::IsSharedEntry(e.control)) rows.insert(e.control);
    return rows;
}

struct ToneTypeCase {
    P type;
    int bankSelectMsb;
    const char* name;
    friend void PrintTo(const ToneTypeCase& c, std::ostream* os) { *os << c.name; }
};

// What the pages of a tone type showed over all the states walked: for each page, the names of the
// controls that ask for help, the most choices each list showed, and the controls that ask for none.
struct Seen {
    std::map<std::size_t, std::set<std::string>> asking;
    std::map<std::pair<std::size_t, std::string>, std::size_t> choices;
    std::set<std::pair<std::size_t, std::string>> silent;
};

class EveryToneType : public PageDataFixture, public testing::WithParamInterface<ToneTypeCase> {
protected:
    EveryToneType() : PageDataFixture(GetParam().type, GetParam().bankSelectMsb) {}

    std::uint8_t ToneType() const { return static_cast<std::uint8_t>(GetParam().type); }

    void Look(std::size_t page, const PageSpec& spec) {
        ASSERT_TRUE(spec.note.empty() || spec.rows.size() > 0) << spec.note;
        for (const CellSpec* cell : spec.Cells()) {
            if (cell->kind == CellKind::LABEL) continue;
            if (!cell->asksHelp) {
                seen.silent.insert({page, cell->name});
                continue;
            }
            seen.asking[page].insert(cell->name);
            auto& most = seen.choices[{page, cell->name}];
            most = std::max(most, cell->items.size());
        }
    }

    // Every page the page selector offers that has controls of its own: the parameter pages, the MFX
    // control page and the Save/Delete page (for part 1 and for another part). The MFX page has its
    // own test below; the file pages show the tone type's description.
    void LookAtEveryPage() {
        const ToneTypePages& pages = Pages();
        for (std::size_t p = 0; p < pages.pages.size(); ++p) {
            const PageEntry& e = pages.pages[p];
            if (e.role == PageRole::PARAMETERS || e.role == PageRole::MFX_CONTROL) {
                ASSERT_TRUE(e.build) << e.name;
                Look(p, e.build(state));
            } else if (e.role == PageRole::SAVE_DELETE) {
                for (const int part : {0, 1}) {
                    SaveDeletePageInput input;
                    input.type = GetParam().type;
                    input.partIndex = part;
                    Look(p, BuildSaveDeletePage(input));
                }
            }
        }
    }

    // The states whose pages show other controls: the partial or wave layer shown, every key of a
    // kit (and both instrument banks of a SuperNATURAL drum kit's key), every SuperNATURAL acoustic
    // instrument.
    void WalkEveryState() {
        const auto partials = [&](int count) {
            for (int partial = 0; partial < count; ++partial) {
                state.currentPartial = static_cast<std::uint8_t>(partial);
                LookAtEveryPage();
            }
        };
        switch (GetParam().type) {
            case P::PCM_SYNTH_TONE: partials(4); break;
            case P::SUPERNATURAL_SYNTH_TONE: partials(3); break;
            case P::PCM_DRUM_KIT:
                for (int key = 0; key < 88; ++key) {
                    state.currentKey = static_cast<std::uint8_t>(key);
                    ReRead(R::QUERYING_PCM_DRUM_KIT_PARTIAL);
                    partials(key == 0 ? 4 : 1);
                }
                break;
            case P::SUPERNATURAL_DRUM_KIT:
                for (int key = 0; key < 62; ++key) {
                    state.currentKey = static_cast<std::uint8_t>(key);
                    ReRead(R::QUERYING_SUPERNATURAL_DRUM_KIT_PARTIAL);
                    for (const int bank : {0, 1}) {
                        state.tone.superNATURALDrumKit->superNATURALDrumKitKey->BankNumber = static_cast<std::uint8_t>(bank);
                        LookAtEveryPage();
                    }
                }
                break;
            case P::SUPERNATURAL_ACOUSTIC_TONE: {
                auto& common = state.tone.superNATURALAcousticTone->superNATURALAcousticToneCommon;
                for (const auto& instrument : SnAcousticInstruments::Get().All()) {
                    common.InstVariation = instrument.bankSelectLsb;
                    common.InstNumber = instrument.number;
                    LookAtEveryPage();
                }
                break;
            }
        }
    }

    Seen seen;
};

TEST_P(EveryToneType, EveryControlOfEveryPageHasTheHelpRowThatNamesItAndEveryRowAControl) {
    WalkEveryState();
    const help::HelpTable& table = Help().Table();
    const ToneTypePages& pages = Pages();
    ASSERT_FALSE(seen.asking.empty());
    for (const auto& [page, names] : seen.asking) {
        SCOPED_TRACE(pages.pages[page].name);
        for (const std::string& name : names) {
            const help::HelpItem* row = table.At(ToneType(), page, name, 0);
            ASSERT_NE(row, nullptr) << name << " has no help row";
            EXPECT_FALSE(row->Text.empty()) << name;
            // A list's rows of its own choices are no more than it has choices.
            EXPECT_LE(table.SubItemCount(ToneType(), page, name), std::max<std::size_t>(1, seen.choices[{page, name}]))
                << name;
            // What the editor asks for on focus is this row.
            const auto key = help::PageControlKey(ToneType(), static_cast<std::uint8_t>(page), name, help::ControlKind::Slider);
            EXPECT_EQ(table.Find(key->toneType, key->page, key->control, key->subItem), row) << name;
        }
    }
    // Every row names a control that its page shows (in some state).
    for (std::size_t page = 0; page < table.PageCount(ToneType()); ++page) {
        SCOPED_TRACE(page);
        for (const std::string& row : OwnRows(ToneType(), page)) {
            const bool asks = seen.asking[page].contains(row);
            const bool silent = seen.silent.contains({page, row});
            EXPECT_TRUE(asks || silent) << "the help row " << row << " names no control of its page";
        }
    }
    // The one control that takes the focus without asking for help: Delete, outside the PCM synth tone.
    const int save = pages.IndexOf(PageRole::SAVE_DELETE);
    std::set<std::pair<std::size_t, std::string>> silent;
    if (GetParam().type != P::PCM_SYNTH_TONE) silent.insert({static_cast<std::size_t>(save), DELETE_BUTTON});
    EXPECT_EQ(seen.silent, silent);
}

INSTANTIATE_TEST_SUITE_P(ToneTypes, EveryToneType,
                         testing::Values(ToneTypeCase{P::PCM_SYNTH_TONE, 87, "PcmSynthTone"},
                                         ToneTypeCase{P::PCM_DRUM_KIT, 86, "PcmDrumKit"},
                                         ToneTypeCase{P::SUPERNATURAL_ACOUSTIC_TONE, 89, "SnAcousticTone"},
                                         ToneTypeCase{P::SUPERNATURAL_SYNTH_TONE, 95, "SnSynthTone"},
                                         ToneTypeCase{P::SUPERNATURAL_DRUM_KIT, 88, "SnDrumKit"}),
                         [](const testing::TestParamInfo<ToneTypeCase>& info) { return std::string(info.param.name); });

// Every MFX page row: each control names the MFX parameter it stands for, that parameter has the
// row's help row, the row has no row for a parameter it does not show, and the row's own entry (what
// shows once the row has been built) is its first control's.
class EveryMfxRow : public PageDataFixture {
protected:
    EveryMfxRow() : PageDataFixture(P::PCM_SYNTH_TONE, 87) {}
};

TEST_F(EveryMfxRow, EachControlHasTheHelpRowOfItsParameterAndEveryRowAControl) {
    const help::HelpTable& table = Help().Table();
    const model::NumberedParametersContent content;
    ASSERT_TRUE(state.tone.commonMFX);
    ASSERT_EQ(table.PageCount(help::kMfxToneType),
              static_cast<std::size_t>(model::NumberedParametersContent::ROW_COUNT));
    for (int row = 0; row < model::NumberedParametersContent::ROW_COUNT; ++row) {
        SCOPED_TRACE(row);
        state.tone.commonMFX->MFXType = static_cast<std::uint8_t>(content.TypeOfRow(row));
        ASSERT_TRUE(SetMFXTypeAndOffset(state.mfx, row).has_value());
        const PageSpec page = BuildMfxPage(state);
        ASSERT_TRUE(page.note.empty()) << page.note;
        const auto r = static_cast<std::uint8_t>(row);
        std::vector<std::string> parameters;  // in page order
        for (const CellSpec* cell : page.Cells()) {
            if (cell->kind == CellKind::LABEL) continue;
            EXPECT_TRUE(cell->asksHelp) << cell->name;
            if (cell->name == MFX_TYPE_SELECTOR) {
                EXPECT_FALSE(cell->mfx.has_value());
                continue;
            }
            ASSERT_TRUE(cell->mfx.has_value()) << cell->name;
            const std::string& parameter = cell->mfx->parameter;
            EXPECT_TRUE(parameter.starts_with("MFX_")) << cell->name << " stands for no parameter of the map";
            parameters.push_back(parameter);
            const help::HelpItem* own = table.At(help::kMfxToneType, r, parameter, 0);
            EXPECT_NE(own, nullptr) << parameter << " (" << cell->name << ") has no help row";
            const auto key = help::MfxControlKey(r, parameter, help::ControlKind::Slider);
            EXPECT_EQ(table.Find(key->toneType, key->page, key->control, key->subItem), own) << parameter;
            EXPECT_LE(table.SubItemCount(help::kMfxToneType, r, parameter),
                      std::max<std::size_t>(1, cell->items.size()));
        }
        EXPECT_EQ(std::set<std::string>(parameters.begin(), parameters.end()).size(), parameters.size())
            << "two controls of the row stand for one parameter";
        std::set<std::string> rows;
        for (const help::HelpEntries& e : table.Controls(help::kMfxToneType, r)) rows.insert(e.control);
        if (row == 0) {
            // Thru: the type selector alone, whose help row 0 holds.
            EXPECT_TRUE(parameters.empty());
            EXPECT_EQ(rows, (std::set<std::string>{MFX_TYPE_SELECTOR}));
            continue;
        }
        EXPECT_EQ(rows, std::set<std::string>(parameters.begin(), parameters.end()));
        ASSERT_FALSE(parameters.empty());
        const help::HelpKey built = help::MfxPageBuiltKey(row);
        EXPECT_EQ(table.Find(built.toneType, built.page, built.control, built.subItem),
                  table.At(help::kMfxToneType, r, parameters.front(), 0));
    }
    // The type selector shows row 0's row whatever row is on show.
    const help::HelpKey selector = help::MfxTypeSelectorKey(MFX_TYPE_SELECTOR);
    EXPECT_EQ(table.Find(selector.toneType, selector.page, selector.control, selector.subItem),
              table.At(help::kMfxToneType, 0, MFX_TYPE_SELECTOR, 0));
}

// The editor itself: the top bar's controls are the ones the help names, and a focused control of a
// page, of an MFX row and of the top bar each shows the row that names it in the panel.
class HelpPanelByName : public EditPageFixture {};

TEST_F(HelpPanelByName, AFocusedControlShowsTheRowThatNamesIt) {
    ASSERT_EQ(Module().LoadTone(0, 87, 64, 0), "");
    Edit* edit = Open();
    ASSERT_NE(edit, nullptr);
    for (std::size_t i = 0; i < help::kTopBarControlCount; ++i) {
        const auto control = static_cast<help::TopBarControl>(i);
        const QString name = QString::fromLatin1(help::TopBarControlName(control).data());
        auto* w = edit->findChild<QWidget*>(name);
        ASSERT_NE(w, nullptr) << name.toStdString();
        EXPECT_EQ(edit->HelpItemOf(w), control) << name.toStdString();
    }
    const help::HelpTable& table = edit->Help->Table();
    auto focus = [&](const char* name) {
        auto* w = edit->findChild<QWidget*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        if (w) Focus(w);
    };
    // The TVF page's cutoff, as the help file names it.
    ASSERT_TRUE(ChoosePage(edit, 5));
    focus("slEditTone_PCMSynthTone_TVF_TVFCutoffFrequency");
    ASSERT_NE(edit->Help->LastShown(), nullptr);
    EXPECT_EQ(edit->Help->LastShown(), table.At(0, 5, "slEditTone_PCMSynthTone_TVF_TVFCutoffFrequency", 0));
    EXPECT_TRUE(edit->HelpGrid->tbEditToneHelpsText->text().contains(QStringLiteral("the filter begins to act")));
    Shot(edit, QStringLiteral("help-by-name-pcm-synth-tvf-cutoff"));
    focus("cbEditTone_PartSelector");
    EXPECT_EQ(edit->Help->LastShown(), table.At(0, 0, "cbEditTone_PartSelector", 0));
    // An MFX row: the chorus's filter, by the parameter it stands for.
    const int builds = edit->pageBuilds;
    ASSERT_TRUE(ChoosePage(edit, PagesOf(P::PCM_SYNTH_TONE).MfxPageIndex()));
    ASSERT_TRUE(test::RunUntil([&] { return edit->pageBuilds > builds && edit->state.Ready(); }));
    auto* selector = edit->Control<QComboBox>(QString::fromLatin1(MFX_TYPE_SELECTOR));
    ASSERT_NE(selector, nullptr);
    ASSERT_TRUE(Choose(edit, selector, 28, [&] { return edit->state.mfx.CurrentRow() == 28; }));
    auto* filter = edit->Control<QComboBox>(QStringLiteral("cbMfx0"));
    ASSERT_NE(filter, nullptr);
    filter->setCurrentIndex(2);
    Focus(filter);
    EXPECT_EQ(edit->Help->LastShown(), table.At(help::kMfxToneType, 28, "MFX_STCHO_FILT", 2));
    EXPECT_EQ(edit->HelpGrid->imgEditToneImage->PictureName(), "PCM/TVF_03.png");
    Shot(edit, QStringLiteral("help-by-name-mfx-chorus-filter"));
    EXPECT_TRUE(Module().rejected.empty());
}

}  // namespace
}  // namespace velmora::editor
