// The PCM synth tone's Common, Wave, PMT, Pitch and Pitch envelope pages.
#include "editor/pcm_synth_tone_kit.h"
#include "editor/page_kit.h"
#include "model/name_tables.h"
#include "model/parameter_table.h"

#include <algorithm>

namespace velmora::editor::pcm_synth {

namespace {

using BP = ParameterPage;

// Gives seven items for shifts -3 to 3 in rising order, so index 0 is -3 and index 3 is no shift.
// Both callers pass 61 as the base beside this list: 61 + 3 = 64, the same centre the signed
// sliders on these pages use. A longer or reordered list would need another base.
std::vector<std::string> OctaveItems(const std::string& caption) {
    std::vector<std::string> items;
    for (int k = -3; k <= 3; ++k) items.push_back(caption + std::to_string(k));
    return items;
}

// The table is constructed at the first call and then kept, so filling the phrase list again does
// not build it again.
const model::Phrases& PhraseTable() {
    static const model::Phrases phrases;
    return phrases;
}

// The state counts partials from 0 and the captions count from 1, so currentPartial 0 reads "1".
std::string PartialNumber(const EditState& s) { return std::to_string(s.currentPartial + 1); }
std::string PmtNumber(const EditState& s) { return "PMT" + std::to_string(s.currentPMT + 1); }
// Index into the four-element PMT arrays. The cap at 3 keeps any larger selector value from
// reading or writing past their end.
std::size_t Entry(const EditState& s) { return std::min<std::size_t>(s.currentPMT, 3); }

}  // namespace

// Fills the table in two passes: first the controls, each tied to a position in the Common or
// Common2 block, then the rows, which refer to those controls by name only. A renamed control
// therefore has to be renamed in the rows as well.
PageDef CommonPage() {
    PageDef p;
    // The item list is left empty here because itemsOf supplies it from the phrase table.
    auto phrase = ComboOf("cbEditTone_PCMSynthTone_PhraseNumber", BP::COMMON2, 0x38, PCM_FIELD(Common2, PhraseNumber), {});
    // The module keeps the phrase number in four nibbles; two would reach only phrase 255.
    phrase.wire = Wire::NIBBLES4;
    // The index in the name table is the phrase number, so items count from 0 and their order must
    // stay that of the table. The first one reads "Phrase0:" followed by its name.
    phrase.itemsOf = [](const EditState&) {
        std::vector<std::string> items;
        const auto& names = PhraseTable().Names;
        for (std::size_t n = 0; n < names.size(); ++n) items.push_back("Phrase" + std::to_string(n) + ":" + names[n]);
        return items;
    };
    p.controls.push_back(std::move(phrase));
    // This shift lies in the Common2 block, whereas the tone's own octave shift further down has
    // the same position number, 0x13, in the Common block. The page argument is what tells the two
    // apart.
    p.controls.push_back(ComboOf("cbEditTone_PCMSynthTone_PhraseOctaveShift", BP::COMMON2, 0x13,
                                 PCM_FIELD(Common2, PhraseOctaveShift), OctaveItems("Phrase octave shift "), 61));
    p.controls.push_back(SliderOf("slEditTone_PCMSynthTone_ToneLevel", BP::COMMON, 0x0E, PCM_FIELD(Common, Level),
                                  Caption("Tone level: ")));
    // Pan is worded by PanText rather than by a signed caption, but it shares the centre of 64
    // with the tuning sliders.
    p.controls.push_back(SliderOf("slEditTone_PCMSynthTone_TonePan", BP::COMMON, 0x0F, PCM_FIELD(Common, Pan),
                                  [](const EditState&, int v) { return PanText("Pan: ", v); }, 64));
    p.controls.push_back(ComboOf("cbEditTone_PCMSynthTone_TonePriority", BP::COMMON, 0x10, PCM_FIELD(Common, Priority),
                                 {"Tone priority: last", "Tone priority: loudest"}));
    p.controls.push_back(ComboOf("cbEditTone_PCMSynthTone_OctaveShift", BP::COMMON, 0x13, PCM_FIELD(Common, OctaveShift),
                                 OctaveItems("Octave shift "), 61));
    p.controls.push_back(ComboOf("cbEditTone_PCMSynthTone_StretchTuneDepth", BP::COMMON, 0x14, PCM_FIELD(Common, TuneDepth),
                                 {"Tune depth off", "Tune depth 1", "Tune depth 2", "Tune depth 3"}));
    // The 64 appears twice on purpose: once for the number in the caption and once for the slider
    // itself. Both must agree, or the text and the slider would show different values for the same
    // stored byte.
    p.controls.push_back(SliderOf("slEditTone_PCMSynthTone_CoarseTune", BP::COMMON, 0x11, PCM_FIELD(Common, CoarseTune),
                                  Caption("Coarse tune: ", 64), 64));
    p.controls.push_back(SliderOf("slEditTone_PCMSynthTone_FineTune", BP::COMMON, 0x12, PCM_FIELD(Common, FineTune),
                                  Caption("Fine tune: ", 64), 64));
    p.controls.push_back(SliderOf("slEditTone_PCMSynthTone_AnalogFeel", BP::COMMON, 0x15, PCM_FIELD(Common, AnalogFeel),
                                  Caption("Analog feel: ")));
    // Five sliders that differ only in name, position, caption and member, so they are made by one
    // loop. The name here is the last part of the control's name and has to match the one used in
    // the rows below.
    const struct {
        const char* name;
        int position;
        const char* caption;
        std::uint8_t model::PCMSynthToneCommon::*member;
    } offsets[] = {
        {"CutoffOffset", 0x22, "Cutoff offset: ", &model::PCMSynthToneCommon::CutoffOffset},
        {"ResonanceOffset", 0x23, "Resonance offset: ", &model::PCMSynthToneCommon::ResonanceOffset},
        {"AttackTimeOffset", 0x24, "Attack time offset: ", &model::PCMSynthToneCommon::AttackTimeOffset},
        {"ReleaseTimeOffset", 0x25, "Release time offset: ", &model::PCMSynthToneCommon::ReleaseTimeOffset},
        {"VelocitySenseOffset", 0x26, "Velocity sense offset: ", &model::PCMSynthToneCommon::VelocitySenseOffset},
    };
    // This array is local and is gone when the function returns, while the accessors live on in
    // the page table. The member pointer is therefore copied and captured by value; capturing the
    // entry by reference would leave the accessor dangling.
    for (const auto& o : offsets) {
        const auto member = o.member;
        p.controls.push_back(SliderOf(std::string("slEditTone_PCMSynthTone_") + o.name, BP::COMMON, o.position,
                                      [member](EditState& s) -> FieldRef {
                                          // The member is looked up in the state handed in at each
                                          // call, and an empty FieldRef is returned when that
                                          // state has no Common block. No pointer into a state is
                                          // kept between calls.
                                          auto* c = Common(s);
                                          return c ? FieldRef(&(c->*member)) : FieldRef();
                                      },
                                      Caption(o.caption, 64), 64));
    }
    p.controls.push_back(ComboOf("cbEditTone_PCMSynthTone_MonoPoly", BP::COMMON, 0x16, PCM_FIELD(Common, MonoPoly), {"Mono", "Poly"}));
    p.controls.push_back(CheckOf("cbEditTone_PCMSynthTone_Legato", "Legato", BP::COMMON, 0x17, PCM_FIELD(Common, LegatoSwitch)));
    p.controls.push_back(CheckOf("cbEditTone_PCMSynthTone_LegatoTrigger", "Legato trigger", BP::COMMON, 0x18,
                                 PCM_FIELD(Common, LegatoRetrigger)));
    p.controls.push_back(CheckOf("cbEditTone_PCMSynthTone_Portamento", "Portamento", BP::COMMON, 0x19,
                                 PCM_FIELD(Common, PortamentoSwitch)));
    p.controls.push_back(ComboOf("cbEditTone_PCMSynthTone_PortamentoMode", BP::COMMON, 0x1A, PCM_FIELD(Common, PortamentoMode),
                                 {"Normal", "Legato"}));
    p.controls.push_back(ComboOf("cbEditTone_PCMSynthTone_PortamentoType", BP::COMMON, 0x1B, PCM_FIELD(Common, PortamentoType),
                                 {"Rate", "Time"}));
    p.controls.push_back(ComboOf("cbEditTone_PCMSynthTone_PortamentoStart", BP::COMMON, 0x1C, PCM_FIELD(Common, PortamentoStart),
                                 {"Pitch", "Note"}));
    p.controls.push_back(SliderOf("slEditTone_PCMSynthTone_PortamentoTime", BP::COMMON, 0x1D, PCM_FIELD(Common, PortamentoTime),
                                  Caption("Portamento time: ")));
    // The common middle part of the names. Combo boxes and check boxes both put "cb" before it,
    // sliders put "sl".
    const std::string n = "EditTone_PCMSynthTone_";
    // Display order is set here and not by the order of the controls above: the portamento switch
    // and its three lists share one row, for example, though each was added on its own. The second
    // list of a row, where it is filled, holds one number per cell.
    p.rows = {
        {{"cb" + n + "PhraseNumber", "cb" + n + "PhraseOctaveShift"}, {}},
        SliderRow("sl" + n + "ToneLevel"),
        SliderRow("sl" + n + "TonePan"),
        {{"cb" + n + "TonePriority", "cb" + n + "OctaveShift", "cb" + n + "StretchTuneDepth"}, {1, 1, 1}},
        SliderRow("sl" + n + "CoarseTune"),
        SliderRow("sl" + n + "FineTune"),
        SliderRow("sl" + n + "AnalogFeel"),
        SliderRow("sl" + n + "CutoffOffset"),
        SliderRow("sl" + n + "ResonanceOffset"),
        SliderRow("sl" + n + "AttackTimeOffset"),
        SliderRow("sl" + n + "ReleaseTimeOffset"),
        SliderRow("sl" + n + "VelocitySenseOffset"),
        {{"cb" + n + "MonoPoly", "cb" + n + "Legato", "cb" + n + "LegatoTrigger"}, {1, 1, 1}},
        {{"cb" + n + "Portamento", "cb" + n + "PortamentoMode", "cb" + n + "PortamentoType", "cb" + n + "PortamentoStart"},
         {1, 1, 1, 1}},
        SliderRow("sl" + n + "PortamentoTime"),
    };
    return p;
}

namespace {

// Serves the left and the right wave list alike. It passes on the larger of the two wave numbers,
// so both lists are made from the same arguments whichever side asks: with left 12 and right 900,
// both are requested for 900.
std::vector<std::string> WaveItems(const EditState& state) {
    const auto* partial = Partial(const_cast<EditState&>(state));  // read only
    // The upper limit comes from the parameter map entry of the left wave number and is used for
    // the right one too.
    const int highest = kit::MapParameter("RFPT_WAV_NUML").max;
    // With no partial to read, the list is requested for group 0 and wave 0, so the page can still
    // be built.
    if (!partial) return kit::PCMWaveItems(0, 0, highest);
    return kit::PCMWaveItems(partial->WaveGroupType, std::max(partial->WaveNumberL, partial->WaveNumberR), highest);
}

}  // namespace

// Sets up the wave, its modulation and the delay of the current partial. The group list decides
// what the two wave lists contain, so those are computed from the state each time rather than
// fixed in the table.
PageDef WavePage() {
    PageDef p;
    p.controls = PartialSwitches();
    const std::string n = "EditTone_PCMSynthTone_Wave_";
    auto group = ComboOf("cb" + n + "WaveGroupType", BP::PARTIAL, 0x27, PCM_FIELD(Partial, WaveGroupType),
                         {"Wave Group: INT", "Wave Group: SRX", "Wave Group: ---", "Wave Group: ---"});
    // The wave lists name the waves of the group chosen.
    group.action = ChangeAction::REBUILD_PAGE;
    p.controls.push_back(std::move(group));
    p.controls.push_back(ComboOf("cb" + n + "WaveGain", BP::PARTIAL, 0x34, PCM_FIELD(Partial, WaveGain),
                                 {"Gain: -6 Db", "Gain: 0 Db", "Gain: +6 Db", "Gain: +12 Db"}));
    auto left = ComboOf("cb" + n + "WaveNumberL", BP::PARTIAL, 0x2C, PCM_FIELD(Partial, WaveNumberL), {});
    // A wave number takes four positions, one nibble each: the left one fills 0x2C to 0x2F and the
    // right one starts at 0x30. Two nibbles would end at 255.
    left.wire = Wire::NIBBLES4;
    left.itemsOf = WaveItems;
    left.labelName = "tbEditTone_Wave_WaveNumberL";
    // The label is a function because its text depends on the current partial: with currentPartial
    // 1 it reads "Left wave (mono), Partial 2:". The value argument is not needed.
    left.label = [](const EditState& s, int) { return "Left wave (mono), Partial " + PartialNumber(s) + ":"; };
    p.controls.push_back(std::move(left));
    auto right = ComboOf("cb" + n + "WaveNumberR", BP::PARTIAL, 0x30, PCM_FIELD(Partial, WaveNumberR), {});
    // Four nibbles again, covering 0x30 to 0x33, directly before the wave gain at 0x34.
    right.wire = Wire::NIBBLES4;
    right.itemsOf = WaveItems;
    right.labelName = "tbEditTone_Wave_WaveNumberR";
    right.label = [](const EditState& s, int) { return "Right wave, Partial " + PartialNumber(s) + ":"; };
    p.controls.push_back(std::move(right));
    p.controls.push_back(CheckOf("cb" + n + "WaveTempoSync", "Wave Tempo Sync", BP::PARTIAL, 0x38, PCM_FIELD(Partial, WaveTempoSync)));
    p.controls.push_back(CheckOf("cb" + n + "WaveFXMSwitch", "Wave MFX Switch", BP::PARTIAL, 0x35, PCM_FIELD(Partial, WaveFXMSwitch)));
    p.controls.push_back(ComboOf("cb" + n + "FXMColor", BP::PARTIAL, 0x36, PCM_FIELD(Partial, WaveFXMColor), Numbered("MFX Color ", 4)));
    p.controls.push_back(SliderOf("slEditTone_pCMSynthTone_Wave_WaveFXMDepth", BP::PARTIAL, 0x37, PCM_FIELD(Partial, WaveFXMDepth),
                                  Caption("Wave MFX Depth: ")));
    auto mode = ComboOf("cb" + n + "PartialDelayMode", BP::PARTIAL, 0x09, PCM_FIELD(Partial, PartialDelayMode),
                        {"Partial Delay Mode NORMAL", "Partial Delay Mode HOLD", "Partial Delay Mode KEY-OFF-NORMAL",
                         "Partial Delay Mode KEY-OFF-DELAY"});
    mode.helpRefresh = true;
    p.controls.push_back(std::move(mode));
    // The caption leaves the wording to TimeOrNoteLength, since a stored value can stand for a
    // time or for a note length.
    auto delay = SliderOf("sl" + n + "PartialDelayTime", BP::PARTIAL, 0x0A, PCM_FIELD(Partial, PartialDelayTime),
                          [](const EditState&, int v) { return "Partial Delay Time: " + TimeOrNoteLength(v); });
    // Two nibbles carry values up to 255, where a single 7-bit MIDI data byte ends at 127.
    delay.wire = Wire::NIBBLES2;
    p.controls.push_back(std::move(delay));
    // A name with "@" in front stands for the label of that control, so each wave list has its
    // label beside it in the same row.
    p.rows = {
        PartialSwitchRow(),
        {{"cb" + n + "WaveGroupType", "cb" + n + "WaveGain"}, {1, 1}},
        {{"@cb" + n + "WaveNumberL", "cb" + n + "WaveNumberL"}, {1, 1}},
        {{"@cb" + n + "WaveNumberR", "cb" + n + "WaveNumberR"}, {1, 1}},
        {{"cb" + n + "WaveTempoSync", "cb" + n + "WaveFXMSwitch", "cb" + n + "FXMColor"}, {}},
        SliderRow("slEditTone_pCMSynthTone_Wave_WaveFXMDepth"),
        {{"cb" + n + "PartialDelayMode"}, {}},
        SliderRow("sl" + n + "PartialDelayTime"),
    };
    return p;
}

namespace {

using PmtArray = std::array<std::uint8_t, 4> model::PCMSynthTonePMT::*;

// Makes an accessor for one of the PMT arrays. The entry is chosen when the accessor runs, not
// when it is made, so one control edits whichever PMT is selected at that moment. Without a PMT
// table it gives an empty FieldRef.
Access PmtEntry(PmtArray array) {
    return [array](EditState& s) -> FieldRef {
        auto* pmt = Pmt(s);
        return pmt ? FieldRef(&((pmt->*array)[Entry(s)])) : FieldRef();
    };
}

// One slider of a PMT entry. The page builder, the captions and the follow-up of a crossed range
// all read the same record, which keeps names, positions and fields in step.
struct Bound {
    // The sl and tb names are both formed from this part.
    const char* name;    // after "PMT"
    // Starts with a space because the PMT number is put directly before it, as in "PMT2 Velocity
    // Range Upper: 100".
    const char* caption;
    // Runs from 1 to 8 in the table below, whose order is that of the display and not of the
    // offsets.
    int offset;          // in the entry, from 05
    PmtArray array;
    bool key;            // shown as a key name
};

// Lower and upper bounds of one range: a bound moved past the other takes the other along.
const Bound kBounds[] = {
    {"KeyboardFadeWidthUpper", " Keyboard Fade Width Upper: ", 4, &model::PCMSynthTonePMT::PMTKeyboardFadeWidthUpper, false},
    {"KeyboardRangeUpper", " Keyboard Range Upper: ", 2, &model::PCMSynthTonePMT::PMTKeyboardRangeUpper, true},
    {"KeyboardRangeLower", " Keyboard Range Lower: ", 1, &model::PCMSynthTonePMT::PMTKeyboardRangeLower, true},
    {"KeyboardFadeWidthLower", " Keyboard Fade Width Lower: ", 3, &model::PCMSynthTonePMT::PMTKeyboardFadeWidthLower, false},
    {"VelocityFadeWidthUpper", " Velocity Fade Width Upper: ", 8, &model::PCMSynthTonePMT::PMTVelocityFadeWidthUpper, false},
    {"VelocityRangeUpper", " Velocity Range Upper: ", 6, &model::PCMSynthTonePMT::PMTVelocityRangeUpper, false},
    {"VelocityRangeLower", " Velocity Range Lower: ", 5, &model::PCMSynthTonePMT::PMTVelocityRangeLower, false},
    {"VelocityFadeWidthLower", " Velocity Fade Width Lower: ", 7, &model::PCMSynthTonePMT::PMTVelocityFadeWidthLower, false},
};

// The page and the follow-up message both take the slider's name from here, so a partner moved by
// the code is addressed by exactly the name it was built with.
std::string BoundSlider(const Bound& b) { return std::string("slEditTone_PCMSynthTone_PMT_PMT") + b.name; }
std::string BoundLabel(const Bound& b) { return std::string("tbEditTone_PCMSynthTone_PMT_PMT") + b.name; }

// Caption and key flag are copied into the returned function, which then needs nothing from the
// record. The PMT number is read from the state at each call, so the text follows the selector.
LabelFn BoundText(const Bound& b) {
    const std::string caption = b.caption;
    const bool key = b.key;
    return [caption, key](const EditState& s, int v) { return PmtNumber(s) + caption + (key ? KeyName(v) : std::to_string(v)); };
}

// Entries are nine positions apart and the first counts from 5. For the third PMT (entry 2) the
// upper keyboard range, offset 2, lies at 5 + 18 + 2 = 25.
int BoundPosition(const Bound& b, const EditState& s) { return 5 + 9 * static_cast<int>(Entry(s)) + b.offset; }

// Keeps the range ordered after bound `moved` took `stored`: the partner follows a crossing.
void KeepOrdered(const Bound& moved, const Bound& partner, bool movedIsLower, EditState& s, int stored,
                 ChangeOutcome& out) {
    auto* pmt = Pmt(s);
    // Without a PMT table there is no partner to compare, and nothing is added to the outcome.
    if (!pmt) return;
    // A reference into the state, so the assignment below changes the tone's data and not a copy.
    // Both bounds belong to the selected entry.
    auto& partnerValue = (pmt->*partner.array)[Entry(s)];
    // Equal bounds do not count as crossed. With an upper bound of 60, moving the lower to 60
    // leaves the partner alone, while moving it to 70 gives 60 < 70 and takes the upper bound to
    // 70.
    const bool crossed = movedIsLower ? partnerValue < stored : partnerValue > stored;
    if (!crossed) return;
    partnerValue = static_cast<std::uint8_t>(stored);
    // A row made up on the spot, holding just the page and the position, is enough to address the
    // partner, because its position depends on the entry selected now.
    ChangeRow row;
    row.page = ParameterPage::PMT;
    row.position = BoundPosition(partner, s);
    // The partner changed without the user touching it, so three things must follow: the module
    // gets its new value, its slider is moved and its label is rewritten. Leaving one out would
    // let the module, the state and the screen disagree.
    FollowUp f;
    f.message = MessageFor(s, ProgramType::PCM_SYNTH_TONE, row, stored);
    f.controlName = BoundSlider(partner);
    f.shownValue = stored;
    f.labelName = BoundLabel(partner);
    f.labelText = BoundText(partner)(s, stored);
    out.followUps.push_back(std::move(f));
    (void)moved;
}

}  // namespace

// Builds one set of controls that serves all four PMT entries: accessors, positions and captions
// of the range sliders look up the selected entry whenever they are used. The structure, booster
// and velocity control settings have fixed positions and do not depend on the selector.
PageDef PmtPage() {
    PageDef p;
    p.controls = PartialSwitches();
    const std::string n = "EditTone_PCMSynthTone_PMT";
    // The field is the editor's own currentPMT and not a part of the tone.
    auto selector = ComboOf("cb" + n, BP::PMT, 0, [](EditState& s) -> FieldRef { return FieldRef(&s.currentPMT); },
                            Numbered("PMT ", 4));
    // Only what the page shows changes: all four entries have been read with the table.
    selector.action = ChangeAction::REBUILD_ONLY;
    p.controls.push_back(std::move(selector));
    p.controls.push_back(ComboOf("cb" + n + "_PMTVelocityControl", BP::PMT, 0x04, PCM_FIELD(Pmt, PMTVelocityControl),
                                 {"PMT Velocity Off", "PMT Velocity On", "PMT Velocity Random", "PMT Velocity Cycle"}));
    // This switch belongs to the Common block although it is shown among the PMT controls, so its
    // page is COMMON and its position is counted there.
    p.controls.push_back(CheckOf("cbEditTone_PCMSynthTone_PMTControlSwitch", "PMT Control Switch", BP::COMMON, 0x28,
                                 PCM_FIELD(Common, PMTControlSwitch)));
    const std::vector<std::string> boosts = {"No boost", "Boost +6 Db", "Boost +12 Db", "Boost +18 Db"};
    auto s12 = ComboOf("cb" + n + "_StructureType1_2", BP::PMT, 0x00, PCM_FIELD(Pmt, StructureType1_2),
                       Numbered("Structure 1 & 2 Type: ", 10));
    s12.helpRefresh = true;
    p.controls.push_back(std::move(s12));
    p.controls.push_back(ComboOf("cb" + n + "_Booster1_2", BP::PMT, 0x01, PCM_FIELD(Pmt, Booster1_2), boosts));
    auto s34 = ComboOf("cb" + n + "_StructureType3_4", BP::PMT, 0x02, PCM_FIELD(Pmt, StructureType3_4),
                       Numbered("Structure 3 & 4 Type: ", 10));
    s34.helpRefresh = true;
    p.controls.push_back(std::move(s34));
    p.controls.push_back(ComboOf("cb" + n + "_Booster3_4", BP::PMT, 0x03, PCM_FIELD(Pmt, Booster3_4), boosts));
    for (const Bound& b : kBounds) {
        // The 0 is not the slider's real position. The function assigned to position below works
        // it out from the selected entry.
        Control c = SliderOf(BoundSlider(b), BP::PMT, 0, PmtEntry(b.array), BoundText(b));
        c.labelName = BoundLabel(b);
        // Capturing the record by reference holds only because kBounds has static storage and
        // outlives every page. A loop over a local copy would leave this reference dangling.
        c.position = [&b](const EditState& s) { return BoundPosition(b, s); };
        p.controls.push_back(std::move(c));
    }
    // The range bounds: upper 1 / lower 2 (keyboard), upper 5 / lower 6 (velocity) in kBounds.
    const auto pair = [&p](const std::string& moved, const Bound& self, const Bound& partner, bool lower) {
        // Finds the slider by name among the controls already added, so this must run after the
        // loop above. A name that matches nothing is passed over silently, and that range would
        // then no longer be kept ordered.
        for (Control& c : p.controls)
            if (c.name == moved)
                c.follow = [&self, &partner, lower](EditState& s, int v, ChangeOutcome& out) {
                    KeepOrdered(self, partner, lower, s, v, out);
                };
    };
    // Each range is registered in both directions, since either bound can be the one that is
    // moved. The flag says whether the moved bound is the lower one and so decides the direction
    // of the comparison. Fade widths have no partner and get no follow-up.
    pair(BoundSlider(kBounds[2]), kBounds[2], kBounds[1], true);
    pair(BoundSlider(kBounds[1]), kBounds[1], kBounds[2], false);
    pair(BoundSlider(kBounds[6]), kBounds[6], kBounds[5], true);
    pair(BoundSlider(kBounds[5]), kBounds[5], kBounds[6], false);
    p.rows = {
        PartialSwitchRow(),
        {{"cb" + n, "cb" + n + "_PMTVelocityControl", "cbEditTone_PCMSynthTone_PMTControlSwitch"}, {2, 4, 3}},
        {{"cb" + n + "_StructureType1_2", "cb" + n + "_Booster1_2"}, {2, 1}},
        {{"cb" + n + "_StructureType3_4", "cb" + n + "_Booster3_4"}, {2, 1}},
    };
    // The count is written out and has to match kBounds: a ninth record would get a control from
    // the loop above but no row here. The first four sliders are the keyboard ones and pass
    // explicit cell numbers; the velocity ones pass an empty list.
    for (std::size_t i = 0; i < 8; ++i)
        p.rows.push_back(SliderRow(BoundSlider(kBounds[i]), i < 4 ? std::vector<int>{1, 1} : std::vector<int>{}));
    return p;
}

// Mixes two blocks: tuning, random depth and keyfollow are fields of the partial, while the bend
// ranges belong to the tone's Common block.
PageDef PitchPage() {
    PageDef p;
    p.controls = PartialSwitches();
    const std::string n = "EditTone_PCMSynthTone_Pitch_";
    // The caption is written out as a function because it names the current partial as well as the
    // value: for the first partial, a stored 52 reads as partial 1 with a coarse tune of -12.
    p.controls.push_back(SliderOf("sl" + n + "PartialCoarseTune", BP::PARTIAL, 0x01, PCM_FIELD(Partial, PartialCoarseTune),
                                  [](const EditState& s, int v) {
                                      return "Partial " + PartialNumber(s) + " Coarse Tune: " + Signed(v - 64);
                                  },
                                  64));
    p.controls.push_back(SliderOf("sl" + n + "PartialFineTune", BP::PARTIAL, 0x02, PCM_FIELD(Partial, PartialFineTune),
                                  [](const EditState& s, int v) {
                                      return "Partial " + PartialNumber(s) + " Fine Tune: " + Signed(v - 64);
                                  },
                                  64));
    // The steps widen as the depth grows, so index and depth part ways after 10: index 11 is 20,
    // index 19 is 100, index 20 is 200 and index 30 is 1200. That makes 31 items, and dropping or
    // adding one would shift the meaning of all later ones.
    std::vector<std::string> depths;
    for (int d = 0; d <= 10; ++d) depths.push_back(std::to_string(d));
    for (int d = 20; d <= 100; d += 10) depths.push_back(std::to_string(d));
    for (int d = 200; d <= 1200; d += 100) depths.push_back(std::to_string(d));
    p.controls.push_back(ComboOf("cb" + n + "PartialRandomPitchDepth", BP::PARTIAL, 0x03,
                                 PCM_FIELD(Partial, PartialRandomPitchDepth), depths));
    // Shown in steps of ten around 64, so a stored 74 reads as 100 and a stored 54 as -100.
    p.controls.push_back(SliderOf("sl" + n + "WavePitchKeyfollow", BP::PARTIAL, 0x39, PCM_FIELD(Partial, WavePitchKeyfollow),
                                  Caption("Wave Pitch Keyfollow: ", 64, 10), 64, 10));
    p.controls.push_back(SliderOf("sl" + n + "PitchBendRangeUp", BP::COMMON, 0x29, PCM_FIELD(Common, PitchBendRangeUp),
                                  Caption("Pitch Bend Range Up: ")));
    // Stored as a positive number and shown as a negative one through the factor -1: a stored 12
    // appears as -12.
    p.controls.push_back(SliderOf("sl" + n + "PitchBendRangeDown", BP::COMMON, 0x2A, PCM_FIELD(Common, PitchBendRangeDown),
                                  Caption("Pitch Bend Range Down: ", 0, -1), 0, -1));
    p.rows = {
        PartialSwitchRow(),
        SliderRow("sl" + n + "PartialCoarseTune"),
        SliderRow("sl" + n + "PartialFineTune"),
        {{"cb" + n + "PartialRandomPitchDepth"}, {}},
        SliderRow("sl" + n + "WavePitchKeyfollow"),
        SliderRow("sl" + n + "PitchBendRangeUp"),
        SliderRow("sl" + n + "PitchBendRangeDown"),
    };
    return p;
}

// Adds the sliders in display order, as the rows at the end are made from the control list itself
// and not from a separate list of names.
PageDef PitchEnvelopePage() {
    PageDef p;
    p.controls = PartialSwitches();
    const std::string n = "slEditTone_PCMSynthTone_Pitchenvelope_";
    p.controls.push_back(SliderOf(n + "PitchEnvDepth", BP::PARTIAL, 0x3A, PCM_FIELD(Partial, PitchEnv.PitchEnvDepth),
                                  Caption("Depth: ", 64), 64));
    p.controls.push_back(SliderOf(n + "PitchEnvVelocitySens", BP::PARTIAL, 0x3B, PCM_FIELD(Partial, PitchEnv.PitchEnvVelocitySens),
                                  Caption("Velocity Sens: ", 64), 64));
    p.controls.push_back(SliderOf(n + "PitchEnvTime1VelocitySens", BP::PARTIAL, 0x3C,
                                  PCM_FIELD(Partial, PitchEnv.PitchEnvTime1VelocitySens), Caption("Time 1 Velocity Sens: ", 64), 64));
    p.controls.push_back(SliderOf(n + "PitchEnvTime4VelocitySens", BP::PARTIAL, 0x3D,
                                  PCM_FIELD(Partial, PitchEnv.PitchEnvTime4VelocitySens), Caption("Time 4 Velocity Sens: ", 64), 64));
    p.controls.push_back(SliderOf(n + "PitchEnvTimeKeyfollow", BP::PARTIAL, 0x3E, PCM_FIELD(Partial, PitchEnv.PitchEnvTimeKeyfollow),
                                  Caption("Time Keyfollow: ", 64, 10), 64, 10));
    // Times are numbered from 1, so both the array index and the position subtract one: time 1 is
    // element 0 at 0x3F, time 4 is element 3 at 0x42. The accessor captures k by value because the
    // loop variable is gone when it runs.
    for (int k = 1; k <= 4; ++k)
        p.controls.push_back(SliderOf(n + "PitchEnvTime" + std::to_string(k), BP::PARTIAL, 0x3F + k - 1,
                                      [k](EditState& s) -> FieldRef {
                                          auto* x = Partial(s);
                                          return x ? FieldRef(&x->PitchEnv.PitchEnvTime[static_cast<std::size_t>(k - 1)]) : FieldRef();
                                      },
                                      Caption("Time " + std::to_string(k) + ": ")));
    // Levels are numbered from 0 and need no such correction: level 0 is element 0 at 0x43, level
    // 4 is element 4 at 0x47. Unlike the times they are signed around 64.
    for (int j = 0; j <= 4; ++j)
        p.controls.push_back(SliderOf(n + "PitchEnvLevel" + std::to_string(j), BP::PARTIAL, 0x43 + j,
                                      [j](EditState& s) -> FieldRef {
                                          auto* x = Partial(s);
                                          return x ? FieldRef(&x->PitchEnv.PitchEnvLevel[static_cast<std::size_t>(j)]) : FieldRef();
                                      },
                                      Caption("Level " + std::to_string(j) + ": ", 64), 64));
    p.rows.push_back(PartialSwitchRow());
    // Starts at 4 to skip the controls from PartialSwitches, which already have their row. If that
    // function returned another number of controls, this start would have to change with it. Any
    // slider added above gets its row here without further work.
    for (std::size_t i = 4; i < p.controls.size(); ++i) p.rows.push_back(SliderRow(p.controls[i].name));
    return p;
}

}  // namespace velmora::editor::pcm_synth
