// The PCM synth tone's Common, Wave, PMT, Pitch and Pitch envelope pages.
#include "editor/kit/lists.h"
#include "editor/pcm_synth/pages.h"
#include "model/name_tables.h"
#include "model/parameter_table.h"

#include <algorithm>

namespace velmora::editor::pcm_synth {

namespace {

// Seven entries from -3 to 3, so no shift stands at position 3, not 0. Both callers pass
// kit::OCTAVE_LIST along with the list.
std::vector<std::string> OctaveItems(const std::string& caption) {
    std::vector<std::string> items;
    for (int k = -3; k <= 3; ++k) items.push_back(caption + std::to_string(k));
    return items;
}

// The names are copied into the items, so the list outlives the local table. Numbers count from 0,
// as the position in the list does.
std::vector<std::string> PhraseItems() {
    const model::Phrases phrases;
    std::vector<std::string> items;
    for (std::size_t n = 0; n < phrases.Names.size(); ++n) items.push_back("Phrase" + std::to_string(n) + ":" + phrases.Names[n]);
    return items;
}

// The PMT entry the page shows, from 0.
int PmtShown(const kit::PageState& s) {
    // Not limited to the four entries. Code that indexes an array must go through Entry() instead.
    const auto* edit = kit::OwnState<EditState>(s);
    return edit ? edit->currentPMT : 0;
}
// Counts from 1 for the labels: entry 0 reads "PMT1".
std::string PmtNumber(const kit::PageState& s) { return "PMT" + std::to_string(PmtShown(s) + 1); }
// The entry as an array index, at most 3. The field, the InSeries step and KeepOrdered all use it,
// so they agree on the entry being edited.
int Entry(const kit::PageState& s) { return std::min<int>(PmtShown(s), 3); }

}  // namespace

// Edits values of the whole tone, taken from two blocks, Common and Common2. None of them depends
// on the partial, and the partial switches are left out.
kit::Page CommonPage() {
    using C2 = model::PCMSynthToneCommon2;
    const kit::Named n("EditTone_PCMSynthTone_");
    kit::Page p;
    // Several controls are renamed because their names differ from the members they edit: Level
    // becomes ToneLevel and LegatoRetrigger becomes LegatoTrigger. The rows below must use the new
    // names.
    p.controls = {
        // The module keeps the phrase number in four nibbles; two would reach only phrase 255.
        n.Combo(Common2(&C2::PhraseNumber), PhraseItems()),
        n.Combo(Common2(&C2::PhraseOctaveShift), OctaveItems("Phrase octave shift "), kit::OCTAVE_LIST),
        n.Slider(kit::Renamed(Common(&CT::Level), "ToneLevel"), "Tone level: "),
        n.Slider(kit::Renamed(Common(&CT::Pan), "TonePan"), "Pan: ", CENTRED, kit::TextOf(kit::PanText)),
        n.Combo(kit::Renamed(Common(&CT::Priority), "TonePriority"), {"Tone priority: last", "Tone priority: loudest"}),
        n.Combo(Common(&CT::OctaveShift), OctaveItems("Octave shift "), kit::OCTAVE_LIST),
        n.Combo(kit::Renamed(Common(&CT::TuneDepth), "StretchTuneDepth"),
                {"Tune depth off", "Tune depth 1", "Tune depth 2", "Tune depth 3"}),
        n.Slider(Common(&CT::CoarseTune), "Coarse tune: ", CENTRED),
        n.Slider(Common(&CT::FineTune), "Fine tune: ", CENTRED),
        n.Slider(Common(&CT::AnalogFeel), "Analog feel: "),
        n.Slider(Common(&CT::CutoffOffset), "Cutoff offset: ", CENTRED),
        n.Slider(Common(&CT::ResonanceOffset), "Resonance offset: ", CENTRED),
        n.Slider(Common(&CT::AttackTimeOffset), "Attack time offset: ", CENTRED),
        n.Slider(Common(&CT::ReleaseTimeOffset), "Release time offset: ", CENTRED),
        n.Slider(Common(&CT::VelocitySenseOffset), "Velocity sense offset: ", CENTRED),
        n.Combo(Common(&CT::MonoPoly), {"Mono", "Poly"}),
        n.Check(kit::Renamed(Common(&CT::LegatoSwitch), "Legato"), "Legato"),
        n.Check(kit::Renamed(Common(&CT::LegatoRetrigger), "LegatoTrigger"), "Legato trigger"),
        n.Check(kit::Renamed(Common(&CT::PortamentoSwitch), "Portamento"), "Portamento"),
        n.Combo(Common(&CT::PortamentoMode), {"Normal", "Legato"}),
        n.Combo(Common(&CT::PortamentoType), {"Rate", "Time"}),
        n.Combo(Common(&CT::PortamentoStart), {"Pitch", "Note"}),
        n.Slider(Common(&CT::PortamentoTime), "Portamento time: "),
    };
    // Check boxes take the "cb" prefix just as combo boxes do, so one helper names both. Holding
    // `n` by reference is fine, as the helper is not used after this function returns.
    const auto cb = [&n](std::string_view member) { return n.Name("cb", member); };
    // Groups the lists and check boxes only; the sliders are in no row here.
    p.rows = {
        {{cb("PhraseNumber"), cb("PhraseOctaveShift")}},
        {{cb("TonePriority"), cb("OctaveShift"), cb("StretchTuneDepth")}, {1, 1, 1}},
        {{cb("MonoPoly"), cb("Legato"), cb("LegatoTrigger")}, {1, 1, 1}},
        {{cb("Portamento"), cb("PortamentoMode"), cb("PortamentoType"), cb("PortamentoStart")}, {1, 1, 1, 1}},
    };
    return p;
}

namespace {

// The wave lists name the waves of the partial's group.
std::vector<std::string> WaveItems(const kit::PageState& state) {
    // The cast is needed because the lookup takes a state that is not const.
    const auto* partial = PCMSynthTonePartialOf(const_cast<kit::PageState&>(state));  // read only
    // The limit comes from the left wave's parameter and serves the right wave's list as well.
    const int highest = kit::ParameterNamed("RFPT_WAV_NUML").max;
    // Without a partial the page still gets a list, made for group 0 and wave 0.
    if (!partial) return kit::PCMWaveItems(0, 0, highest);
    // Passing the larger of the two wave numbers makes the result the same for both lists. With
    // left 10 and right 300, each is built for 300.
    return kit::PCMWaveItems(partial->WaveGroupType, std::max(partial->WaveNumberL, partial->WaveNumberR), highest);
}

// The list of the left or right wave; its label names the partial shown.
Control WaveNumber(const kit::Named& n, std::uint16_t PT::*member, std::string caption) {
    // The binding is kept in a variable because its member name also goes into the label's name,
    // as in tbEditTone_Wave_WaveNumberL.
    const kit::Bound b = Partial(member);
    // The items start empty since they depend on the partial's wave group; WaveItems supplies them
    // from the page state.
    Control c = n.Combo(b, {});
    c.itemsFor = WaveItems;
    c.labelName = "tbEditTone_Wave_" + b.member;
    // The value is ignored, as the list itself shows the wave. With the second partial shown, the
    // left caption ends in "Partial 2:".
    c.label = [caption = std::move(caption)](const kit::PageState& s, int) { return caption + PartialNumber(s) + ":"; };
    return c;
}

}  // namespace

// Every control after the switches edits the partial shown. The group and the delay mode are built
// ahead of the list because they need settings that n.Combo is not given.
kit::Page WavePage() {
    const kit::Named n("EditTone_PCMSynthTone_Wave_");
    // The depth has always been named with a small p; its help entry goes by that name.
    const kit::Named depth("EditTone_pCMSynthTone_Wave_");
    Control group =
        n.Combo(Partial(&PT::WaveGroupType), {"Wave Group: INT", "Wave Group: SRX", "Wave Group: ---", "Wave Group: ---"});
    // The wave lists name the waves of the group chosen.
    group.action = ChangeAction::REBUILD_PAGE;
    Control mode = n.Combo(Partial(&PT::PartialDelayMode),
                           {"Partial Delay Mode NORMAL", "Partial Delay Mode HOLD", "Partial Delay Mode KEY-OFF-NORMAL",
                            "Partial Delay Mode KEY-OFF-DELAY"});
    mode.helpRefresh = true;
    kit::Page p = WithSwitches({
        std::move(group),
        n.Combo(Partial(&PT::WaveGain), {"Gain: -6 Db", "Gain: 0 Db", "Gain: +6 Db", "Gain: +12 Db"}),
        WaveNumber(n, &PT::WaveNumberL, "Left wave (mono), Partial "),
        WaveNumber(n, &PT::WaveNumberR, "Right wave, Partial "),
        n.Check(Partial(&PT::WaveTempoSync), "Wave Tempo Sync"),
        n.Check(Partial(&PT::WaveFXMSwitch), "Wave MFX Switch"),
        n.Combo(kit::Renamed(Partial(&PT::WaveFXMColor), "FXMColor"), Numbered("MFX Color ", 4)),
        depth.Slider(Partial(&PT::WaveFXMDepth), "Wave MFX Depth: "),
        std::move(mode),
        n.Slider(Partial(&PT::PartialDelayTime), "Partial Delay Time: ", kit::PLAIN, kit::TextOf(kit::TimeOrNoteText)),
    });
    const auto cb = [&n](std::string_view member) { return n.Name("cb", member); };
    // Cells go by control name, so the colour is FXMColor here and not WaveFXMColor. The depth,
    // delay mode and delay time are in no row.
    p.rows = {
        PartialSwitchRow(),
        {{cb("WaveGroupType"), cb("WaveGain")}, {1, 1}},
        // The wave lists take half the row, beside their labels.
        {{cb("WaveNumberL")}, {1, 1}},
        {{cb("WaveNumberR")}, {1, 1}},
        {{cb("WaveTempoSync"), cb("WaveFXMSwitch"), cb("FXMColor")}},
    };
    return p;
}

namespace {

using PmtArray = std::array<std::uint8_t, 4> PX::*;

// Describes one slider of the PMT page. Inside this namespace a plain Bound means this struct,
// while kit::Bound is the link between a control and its field. The position in kBounds matters,
// since PmtPage pairs the range bounds by index.
struct Bound {
    const char* name;       // after "PMT"
    const char* caption;
    const char* parameter;  // of the first entry
    // One byte for each of the four entries; Entry() picks the one shown.
    PmtArray array;
    bool key;  // shown as a key name
};

// Lower and upper bounds of one range: a bound moved past the other takes the other along.
const Bound kBounds[] = {
    {"KeyboardFadeWidthUpper", " Keyboard Fade Width Upper: ", "RFPX_TMT1_KFADE_UP", &PX::PMTKeyboardFadeWidthUpper, false},
    {"KeyboardRangeUpper", " Keyboard Range Upper: ", "RFPX_TMT1_KRANGE_UP", &PX::PMTKeyboardRangeUpper, true},
    {"KeyboardRangeLower", " Keyboard Range Lower: ", "RFPX_TMT1_KRANGE_LO", &PX::PMTKeyboardRangeLower, true},
    {"KeyboardFadeWidthLower", " Keyboard Fade Width Lower: ", "RFPX_TMT1_KFADE_LO", &PX::PMTKeyboardFadeWidthLower, false},
    {"VelocityFadeWidthUpper", " Velocity Fade Width Upper: ", "RFPX_TMT1_VFADE_UP", &PX::PMTVelocityFadeWidthUpper, false},
    {"VelocityRangeUpper", " Velocity Range Upper: ", "RFPX_TMT1_VRANGE_UP", &PX::PMTVelocityRangeUpper, false},
    {"VelocityRangeLower", " Velocity Range Lower: ", "RFPX_TMT1_VRANGE_LO", &PX::PMTVelocityRangeLower, false},
    {"VelocityFadeWidthLower", " Velocity Fade Width Lower: ", "RFPX_TMT1_VFADE_LO", &PX::PMTVelocityFadeWidthLower, false},
};
// The entries of the table follow each other at this step.
constexpr int ENTRY_BYTES = 9;

// The name is used to make the slider, to find it again when its follow action is set and to place
// it in a row. All three must match.
std::string BoundSlider(const Bound& b) { return std::string("slEditTone_PCMSynthTone_PMT_PMT") + b.name; }

// One slider serves all four entries. It starts from the first entry's parameter and InSeries
// moves it on, so the third entry lies 2 * 9 = 18 bytes further, while the field picks the same
// entry from the array.
Control BoundControl(const Bound& b) {
    const PmtArray array = b.array;
    Control c = kit::InSeries(kit::Slider(BoundSlider(b), b.parameter, "", kit::FieldOf([array](kit::PageState& s) {
                                         PX* pmt = PCMSynthTonePMTOf(s);
                                         return pmt ? &(pmt->*array)[static_cast<std::size_t>(Entry(s))] : nullptr;
                                     })),
                              ENTRY_BYTES, Entry);
    // The whole text is made here, because it names the entry shown. A velocity bound of 20 in the
    // first entry reads "PMT1 Velocity Range Lower: 20"; a keyboard range bound shows a key name
    // instead of the number.
    c.label = [caption = std::string(b.caption), key = b.key](const kit::PageState& s, int v) {
        return PmtNumber(s) + caption + (key ? kit::KeyName(v) : std::to_string(v));
    };
    return c;
}

// Keeps the range ordered after a bound took `stored`: the partner follows a crossing.
void KeepOrdered(const Bound& partner, bool movedIsLower, kit::PageState& s, int stored, ChangeOutcome& out) {
    // Without the PMT block there is no partner to compare, and no follow-up is added.
    PX* pmt = PCMSynthTonePMTOf(s);
    if (!pmt) return;
    auto& partnerValue = (pmt->*partner.array)[static_cast<std::size_t>(Entry(s))];
    // Equal bounds are allowed and do not count as crossed. In a range of 40 to 60, moving the
    // lower bound to 70 finds the upper at 60 and raises it to 70; moving it to 60 changes
    // nothing.
    const bool crossed = movedIsLower ? partnerValue < stored : partnerValue > stored;
    if (!crossed) return;
    partnerValue = static_cast<std::uint8_t>(stored);
    // The partner's control is built again from its table row, so the message, name and label
    // below come from the same definition the page uses.
    const Control other = BoundControl(partner);
    // The partner was changed by code and not by its own slider. The follow-up therefore carries
    // both the message for its parameter and the value and label text its slider should show.
    FollowUp f;
    f.message = MessageFor(s, ProgramType::PCM_SYNTH_TONE, kit::ChangeRowOf(other, ProgramType::PCM_SYNTH_TONE), stored);
    f.controlName = other.name;
    f.shownValue = stored;
    f.labelName = kit::LabelNameOf(other.name);
    f.labelText = kit::LabelText(other, s, stored);
    out.followUps.push_back(std::move(f));
}

}  // namespace

// Mixes values of the whole table with values of one entry. The velocity control, structures and
// boosters stay the same whichever entry the selector shows; the eight bound sliders change with
// it.
kit::Page PmtPage() {
    const std::string n = "EditTone_PCMSynthTone_PMT";
    const kit::Named pmt(n + "_");
    // Only what the page shows changes: all four entries have been read with the table.
    std::vector<Control> controls = {
        kit::Selector("cb" + n, Numbered("PMT ", 4), kit::FieldOf([](EditState& s) { return &s.currentPMT; })),
        pmt.Combo(Pmt(&PX::PMTVelocityControl),
                  {"PMT Velocity Off", "PMT Velocity On", "PMT Velocity Random", "PMT Velocity Cycle"}),
        kit::Named("EditTone_PCMSynthTone_").Check(Common(&CT::PMTControlSwitch), "PMT Control Switch"),
    };
    // Both booster lists use these texts.
    const std::vector<std::string> boosts = {"No boost", "Boost +6 Db", "Boost +12 Db", "Boost +18 Db"};
    // Ten types counted from 1, so the first item ends in "1" though it stands at position 0.
    Control s12 = pmt.Combo(Pmt(&PX::StructureType1_2), Numbered("Structure 1 & 2 Type: ", 10));
    s12.helpRefresh = true;
    controls.push_back(std::move(s12));
    controls.push_back(pmt.Combo(Pmt(&PX::Booster1_2), boosts));
    Control s34 = pmt.Combo(Pmt(&PX::StructureType3_4), Numbered("Structure 3 & 4 Type: ", 10));
    s34.helpRefresh = true;
    controls.push_back(std::move(s34));
    controls.push_back(pmt.Combo(Pmt(&PX::Booster3_4), boosts));
    for (const Bound& b : kBounds) controls.push_back(BoundControl(b));
    // The range bounds: upper 1 / lower 2 (keyboard), upper 5 / lower 6 (velocity) in kBounds.
    const auto pair = [&controls](std::size_t self, std::size_t partner, bool lower) {
        // Looks the slider up by name, so controls can be added or moved above without breaking
        // the pairing. The follow action holds indices into kBounds, which outlives the page, and
        // not references to local variables.
        for (Control& c : controls)
            if (c.name == BoundSlider(kBounds[self]))
                c.follow = [partner, lower](kit::PageState& s, int v, ChangeOutcome& out) { KeepOrdered(kBounds[partner], lower, s, v, out); };
    };
    // Each range is paired in both directions, so either bound can push the other. The flag says
    // whether the bound being moved is the lower one. Fade widths have no partner. These calls
    // must come after the sliders are added and before the list is moved into the page.
    pair(2, 1, true);
    pair(1, 2, false);
    pair(6, 5, true);
    pair(5, 6, false);
    kit::Page p = WithSwitches(std::move(controls));
    p.rows = {
        PartialSwitchRow(),
        {{"cb" + n, "cb" + n + "_PMTVelocityControl", "cbEditTone_PCMSynthTone_PMTControlSwitch"}, {2, 4, 3}},
        {{"cb" + n + "_StructureType1_2", "cb" + n + "_Booster1_2"}, {2, 1}},
        {{"cb" + n + "_StructureType3_4", "cb" + n + "_Booster3_4"}, {2, 1}},
    };
    // A bound's label takes half its row: it names the entry and the key or velocity.
    for (const Bound& b : kBounds) p.rows.push_back({{BoundSlider(b)}, {1, 1}});
    return p;
}


// The two bend ranges come from the common block and hold for the whole tone; the other four
// values belong to the partial shown.
kit::Page PitchPage() {
    const kit::Named n("EditTone_PCMSynthTone_Pitch_");
    // The caption is empty because the label set next supplies the whole text. With partial 2
    // shown, a stored 60 reads "Partial 2 Coarse Tune: -4".
    Control coarse = n.Slider(Partial(&PT::PartialCoarseTune), "", CENTRED);
    coarse.label = [](const kit::PageState& s, int v) { return "Partial " + PartialNumber(s) + " Coarse Tune: " + std::to_string(v - 64); };
    Control fine = n.Slider(Partial(&PT::PartialFineTune), "", CENTRED);
    fine.label = [](const kit::PageState& s, int v) { return "Partial " + PartialNumber(s) + " Fine Tune: " + std::to_string(v - 64); };
    // The list has 31 entries in uneven steps: 0 to 10 by ones, then to 100 by tens, then to 1200
    // by hundreds. Beyond 10 the position is no longer the depth: 20 stands at position 11, 200 at
    // 20 and 1200 at 30.
    std::vector<std::string> depths;
    for (int d = 0; d <= 10; ++d) depths.push_back(std::to_string(d));
    for (int d = 20; d <= 100; d += 10) depths.push_back(std::to_string(d));
    for (int d = 200; d <= 1200; d += 100) depths.push_back(std::to_string(d));
    kit::Page p = WithSwitches({
        std::move(coarse),
        std::move(fine),
        n.Combo(Partial(&PT::PartialRandomPitchDepth), depths),
        n.Slider(Partial(&PT::WavePitchKeyfollow), "Wave Pitch Keyfollow: ", KEYFOLLOW),
        n.Slider(Common(&CT::PitchBendRangeUp), "Pitch Bend Range Up: "),
        n.Slider(Common(&CT::PitchBendRangeDown), "Pitch Bend Range Down: ", kit::NEGATED),
    });
    p.rows = {PartialSwitchRow()};
    return p;
}

// The values lie in a block inside the partial, so each binding gives two steps: the partial's
// PitchEnv and then the member within it.
kit::Page PitchEnvelopePage() {
    using E = model::PitchEnv;
    const kit::Named n("EditTone_PCMSynthTone_Pitchenvelope_");
    std::vector<Control> controls = {
        n.Slider(Partial(&PT::PitchEnv, &E::PitchEnvDepth), "Depth: ", CENTRED),
        n.Slider(Partial(&PT::PitchEnv, &E::PitchEnvVelocitySens), "Velocity Sens: ", CENTRED),
        n.Slider(Partial(&PT::PitchEnv, &E::PitchEnvTime1VelocitySens), "Time 1 Velocity Sens: ", CENTRED),
        n.Slider(Partial(&PT::PitchEnv, &E::PitchEnvTime4VelocitySens), "Time 4 Velocity Sens: ", CENTRED),
        n.Slider(Partial(&PT::PitchEnv, &E::PitchEnvTimeKeyfollow), "Time Keyfollow: ", KEYFOLLOW),
    };
    // The times are named from 1, so element 0 of the array is "Time 1".
    for (std::size_t k = 0; k < 4; ++k)
        controls.push_back(n.Slider(PartialAt(k, 1, &PT::PitchEnv, &E::PitchEnvTime), "Time " + std::to_string(k + 1) + ": "));
    // There are five levels against four times, and they are named from 0. Element 0 is "Level 0",
    // hence the different first number and the loop that includes 4.
    for (std::size_t k = 0; k <= 4; ++k)
        controls.push_back(
            n.Slider(PartialAt(k, 0, &PT::PitchEnv, &E::PitchEnvLevel), "Level " + std::to_string(k) + ": ", CENTRED));
    kit::Page p = WithSwitches(std::move(controls));
    // The envelope's sliders are left out of the rows; only the switches share one.
    p.rows = {PartialSwitchRow()};
    return p;
}

}  // namespace velmora::editor::pcm_synth
