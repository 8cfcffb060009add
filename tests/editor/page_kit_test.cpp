// One declaration per control serves the page and the change path: what the page shows and what a
// change stores, relabels and sends follow from it, kept to the module's range.
#include "editor/kit/blocks.h"
#include "editor/kit/bound.h"
#include "editor/kit/lists.h"
#include "editor/kit/page.h"
#include "model/parameter_table.h"
#include "model/pcm_synth_tone.h"
#include "model/studio_set_blocks.h"

#include <gtest/gtest.h>

namespace velmora::editor::kit {
namespace {

using P = ProgramType;

// The kit needs nothing of a page's state but where its tone lies and the tone itself.
struct TonePageState final : PageState {
    AddressContext context;
    EditedTone tone;
    AddressContext Context() const override { return context; }
    EditedTone* Tone() override { return &tone; }
};

TonePageState PcmSynthTone() {
    TonePageState s;
    s.context.currentProgramType = P::PCM_SYNTH_TONE;
    s.tone.pCMSynthTone.emplace();
    auto& c = s.tone.pCMSynthTone->pCMSynthToneCommon;
    c.Level = 100;
    c.Pan = 40;
    c.OctaveShift = 66;
    c.LegatoSwitch = true;
    return s;
}

using C = model::PCMSynthToneCommon;

Control Level() { return Slider("slEditTone_Kit_Level", "RFPC_LEVEL", "Tone Level: ", Field(&PCMSynthToneCommonOf, &C::Level)); }
Control Pan() {
    return Slider("slEditTone_Kit_Pan", "RFPC_PAN", "Pan: ", Field(&PCMSynthToneCommonOf, &C::Pan), CENTRED, TextOf(PanText));
}
Control Octave() {
    return Combo("cbEditTone_Kit_OctaveShift", "RFPC_OCTAVE", {"-3", "-2", "-1", "0", "+1", "+2", "+3"},
                 Field(&PCMSynthToneCommonOf, &C::OctaveShift), OCTAVE_LIST);
}
Control Legato() { return Check("cbEditTone_Kit_Legato", "RFPC_LEGATO_SW", "Legato", Field(&PCMSynthToneCommonOf, &C::LegatoSwitch)); }

Page KitPage() {
    Page page;
    page.controls = {Level(), Pan(), Octave(), Legato()};
    return page;
}

TEST(PageKit, ThePageShowsTheStoredValuesInTheDeclaredForms) {
    const TonePageState s = PcmSynthTone();
    const PageSpec page = BuildPage(KitPage(), s);
    ASSERT_EQ(page.rows.size(), 4u);
    EXPECT_EQ(page.Find("tbEditTone_Kit_Level")->text, "Tone Level: 100");
    EXPECT_EQ(page.Find("slEditTone_Kit_Level")->max, 127);  // the module's range
    EXPECT_EQ(page.Find("slEditTone_Kit_Pan")->value, -24);
    EXPECT_EQ(page.Find("slEditTone_Kit_Pan")->min, -64);
    EXPECT_EQ(page.Find("tbEditTone_Kit_Pan")->text, "Pan: L24");
    EXPECT_EQ(page.Find("cbEditTone_Kit_OctaveShift")->selected, 5);
    EXPECT_TRUE(page.Find("cbEditTone_Kit_Legato")->checked);
    // Every control asks for its help by its name; the labels have none of their own.
    for (const CellSpec* cell : page.Cells()) {
        if (cell->kind == CellKind::LABEL) continue;
        EXPECT_TRUE(cell->asksHelp) << cell->name;
    }
    EXPECT_EQ(page.Find("tbEditTone_Kit_Level")->kind, CellKind::LABEL);
}

// The rows a page writes out come where their first control stands; every other control has a row of
// its own in the order of the list.
TEST(PageKit, ControlsNoRowNamesHaveARowOfTheirOwnInListOrder) {
    Page page = KitPage();
    page.rows = {{{"cbEditTone_Kit_OctaveShift", "cbEditTone_Kit_Legato"}}};
    const PageSpec spec = BuildPage(page, PcmSynthTone());
    ASSERT_EQ(spec.rows.size(), 3u);
    const auto names = [&](std::size_t r) {
        std::vector<std::string> n;
        for (const CellSpec& c : spec.rows[r].cells) n.push_back(c.name);
        return n;
    };
    EXPECT_EQ(names(0), (std::vector<std::string>{"tbEditTone_Kit_Level", "slEditTone_Kit_Level"}));
    EXPECT_EQ(spec.rows[0].cells[0].width, 1);
    EXPECT_EQ(spec.rows[0].cells[1].width, 2);
    EXPECT_EQ(names(1), (std::vector<std::string>{"tbEditTone_Kit_Pan", "slEditTone_Kit_Pan"}));
    EXPECT_EQ(names(2), (std::vector<std::string>{"cbEditTone_Kit_OctaveShift", "cbEditTone_Kit_Legato"}));

    // Written rows keep the order they are written in, though their controls are listed otherwise.
    page.rows = {{{"slEditTone_Kit_Pan"}}, {{"slEditTone_Kit_Level"}}};
    const PageSpec swapped = BuildPage(page, PcmSynthTone());
    ASSERT_EQ(swapped.rows.size(), 4u);
    EXPECT_EQ(swapped.rows[0].cells[1].name, "slEditTone_Kit_Pan");
    EXPECT_EQ(swapped.rows[1].cells[1].name, "slEditTone_Kit_Level");
    EXPECT_EQ(swapped.rows[2].cells[0].name, "cbEditTone_Kit_OctaveShift");
}

// A control that names its model row takes the module's parameter and its name from the row.
TEST(PageKit, ABoundControlTakesItsParameterAndNameFromTheRow) {
    using PT = model::PCMSynthTonePartial;
    struct Case {
        Bound bound;
        const char* member;
        const char* parameter;
    };
    const Case cases[] = {
        {Bind(&PCMSynthToneCommonOf, &C::Level), "Level", "RFPC_LEVEL"},
        {Bind(&PCMSynthTonePartialOf, &PT::TVF, &model::TVF::TVFCutoffFrequency), "TVFCutoffFrequency", "RFPT_CUTOFF"},
        {Bind(&PCMSynthTonePartialOf, &PT::PartialOutputLevel), "PartialOutputLevel", "RFPT_DRY_SEND"},
        // Elements by the row's step, numbered from where the page counts.
        {BindElement(&PCMSynthTonePartialOf, 2, 1, &PT::TVA, &model::TVA::TVAEnvTime), "TVAEnvTime3", "RFPT_AENV_T3"},
        {BindElement(&PCMSynthTonePartialOf, 0, 0, &PT::TVF, &model::TVF::TVFEnvLevel), "TVFEnvLevel0", "RFPT_FENV_L0"},
        {BindElement(&PCMSynthTonePartialOf, 4, 0, &PT::TVF, &model::TVF::TVFEnvLevel), "TVFEnvLevel4", "RFPT_FENV_L4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        EXPECT_EQ(c.bound.member, c.member);
        ASSERT_NE(c.bound.parameter, nullptr);
        EXPECT_EQ(c.bound.parameter->name, c.parameter);
    }
    const Named n("EditTone_Kit_");
    const Control slider = n.Slider(Bind(&PCMSynthToneCommonOf, &C::Level), "Tone Level: ");
    EXPECT_EQ(slider.name, "slEditTone_Kit_Level");
    EXPECT_EQ(slider.parameter, model::ParameterTable::Get().Find("RFPC_LEVEL"));
    EXPECT_EQ(slider.field.get(PcmSynthTone()), 100);
    EXPECT_EQ(n.Check(Bind(&PCMSynthToneCommonOf, &C::LegatoSwitch), "Legato").name, "cbEditTone_Kit_LegatoSwitch");
}

// A page whose records hold known values (the studio set's): the record is absent until read.
struct KnownValuesPageState final : PageState {
    std::optional<model::StudioSet_Common> common;
    AddressContext Context() const override { return {}; }
};
model::StudioSet_Common* CommonOf(KnownValuesPageState& s) { return s.common ? &*s.common : nullptr; }

// A row of known values binds as a plain one: an unknown value reads as one not read, and an array
// whose map names each element takes that element's own parameter.
TEST(PageKit, ARowOfKnownValuesBindsAsAPlainOne) {
    using SC = model::StudioSet_Common;
    const Bound tempo = Bind(&CommonOf, &SC::Tempo);
    EXPECT_EQ(tempo.member, "Tempo");
    EXPECT_EQ(tempo.parameter->name, "NEFC_OR_TEMPO");
    const Bound reserve = BindElement(&CommonOf, 15, 1, &SC::VoiceReserve);
    EXPECT_EQ(reserve.member, "VoiceReserve16");
    EXPECT_EQ(reserve.parameter->name, "NEFC_VOICE_RESERV16");
    EXPECT_THROW(BindElement(&CommonOf, 16, 1, &SC::VoiceReserve), std::logic_error);

    KnownValuesPageState s;
    EXPECT_EQ(tempo.field.get(s), -1);
    EXPECT_FALSE(tempo.field.set(s, 120));
    s.common.emplace();
    EXPECT_EQ(tempo.field.get(s), -1);
    EXPECT_TRUE(tempo.field.set(s, 120));
    EXPECT_EQ(s.common->Tempo, 120);
    EXPECT_EQ(tempo.field.get(s), 120);
    EXPECT_TRUE(reserve.field.set(s, 7));
    EXPECT_EQ(s.common->VoiceReserve[15], 7);
    EXPECT_FALSE(s.common->VoiceReserve[14].has_value());

    // Its pages' lists fix the object names: the control keeps its own and takes the rest from the row.
    const Control slider = Slider("slTempo", Bind(&CommonOf, &SC::Tempo), "Tempo ");
    EXPECT_EQ(slider.name, "slTempo");
    EXPECT_EQ(slider.parameter, tempo.parameter);
    EXPECT_EQ(slider.caption, "Tempo ");
}

TEST(PageKit, AChangeStoresClampsRelabelsAndSendsOnce) {
    ChangeTable table(P::PCM_SYNTH_TONE);
    AddChangeRows(KitPage(), table);
    TonePageState s = PcmSynthTone();
    s.context.currentPart = 15;
    struct Case {
        std::string name;
        ControlValue value;
        int stored;
        std::string label;
        Bytes tail;  // address and data
    };
    auto slider = [](double v) { ControlValue c; c.kind = CellKind::SLIDER; c.value = v; return c; };
    auto combo = [](int i) { ControlValue c; c.kind = CellKind::COMBO_BOX; c.index = i; return c; };
    ControlValue unticked;
    unticked.kind = CellKind::CHECK_BOX;
    const Case cases[] = {
        {"slEditTone_Kit_Level", slider(90), 90, "Tone Level: 90", {0x1C, 0x60, 0x00, 0x0E, 90}},
        {"slEditTone_Kit_Level", slider(500), 127, "Tone Level: 127", {0x1C, 0x60, 0x00, 0x0E, 127}},
        {"slEditTone_Kit_Pan", slider(10), 74, "Pan: R10", {0x1C, 0x60, 0x00, 0x0F, 74}},
        {"cbEditTone_Kit_OctaveShift", combo(0), 61, "", {0x1C, 0x60, 0x00, 0x13, 61}},
        {"cbEditTone_Kit_Legato", unticked, 0, "", {0x1C, 0x60, 0x00, 0x17, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ChangeOutcome out = ApplyChange(s, table, c.name, c.value);
        ASSERT_TRUE(out.handled);
        EXPECT_EQ(out.stored, c.stored);
        EXPECT_EQ(out.labelText, c.label);
        EXPECT_EQ(Bytes(out.message.begin() + 7, out.message.end() - 2), c.tail);
    }
    const auto& common = s.tone.pCMSynthTone->pCMSynthToneCommon;
    EXPECT_EQ(common.Level, 127);
    EXPECT_EQ(common.Pan, 74);
    EXPECT_EQ(common.OctaveShift, 61);
    EXPECT_FALSE(common.LegatoSwitch);
    // A name another table holds, and a block not read yet, change nothing.
    EXPECT_FALSE(ApplyChange(s, table, "slEditTone_Other", slider(1)).handled);
    TonePageState empty;
    EXPECT_FALSE(ApplyChange(empty, table, "slEditTone_Kit_Level", slider(1)).handled);
}

// A name is sent as long as its parameter is: a PCM synth tone's 12 characters, an acoustic tone's 16.
TEST(PageKit, ANameIsSentAsLongAsItsParameter) {
    const std::string text = "A name of twenty chars";
    const struct {
        const char* parameter;
        P type;
        std::size_t length;
    } cases[] = {{"RFPC_NAME", P::PCM_SYNTH_TONE, 12}, {"SNTC_NAME", P::SUPERNATURAL_ACOUSTIC_TONE, 16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parameter);
        Control name;
        name.kind = CellKind::TEXT_BOX;
        name.parameter = model::ParameterTable::Get().Find(c.parameter);
        const Bytes message = MessageFor(TonePageState{}, c.type, ChangeRowOf(name, c.type), 0, text);
        ASSERT_GT(message.size(), 13u);
        EXPECT_EQ(std::string(message.begin() + 11, message.end() - 2), text.substr(0, c.length));
    }
}

TEST(PageKit, TextsOfStoredValues) {
    EXPECT_EQ(PanText(0), "L64");
    EXPECT_EQ(PanText(64), "Center");
    EXPECT_EQ(PanText(127), "R63");
    EXPECT_EQ(TimeOrNoteText(127), "127");
    EXPECT_EQ(TimeOrNoteText(128), "1/64T");
    EXPECT_EQ(TimeOrNoteText(149), "2/1");
    EXPECT_EQ(KeyNames().size(), 128u);
    EXPECT_EQ(KeyNames()[21], "A");  // keys 12-23 carry no octave digit
    EXPECT_EQ(KeyNames()[24], "C1");
    EXPECT_EQ(KEYFOLLOW.Stored(-37), 61);
    EXPECT_EQ(KEYFOLLOW.Shown(54), -100);
}

TEST(PageKit, AdjustSliderStepSnapsToTheStep) {
    const std::pair<double, double> cases[] = {{31, 40},  {39, 30},  {33, 30},  {35, 40},   {-31, -40}, {-39, -30},
                                               {-33, -30}, {-35, -40}, {199, 190}, {-199, -190}, {0, 0},   {50, 50}};
    for (const auto& [in, out] : cases) EXPECT_EQ(AdjustSliderStep(in, 10), out) << in;
}

}  // namespace
}  // namespace velmora::editor::kit
