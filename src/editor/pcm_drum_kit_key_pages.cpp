// The pitch, filter and amplifier pages of a PCM drum kit's key, with their change rows. These
// settings belong to the key as a whole, not to a wave layer, so the pages look the same whichever
// layer the partial selector shows. The envelope parts of a drum key have no keyfollow bytes.
#include "editor/pcm_drum_kit_pages.h"

namespace velmora::editor::pcm_drum_kit {

namespace {

using B = PageSpecBuilder;
using K = model::PCMDrumKitPartial;

// These positions are byte offsets within the key's block, and each change row passes one to
// PartialRow. The level, tune and pan bytes follow one another from 0x0E to 0x14.
constexpr int PARTIAL_LEVEL = 0x0E;
constexpr int COARSE_TUNE = 0x0F;
constexpr int FINE_TUNE = 0x10;
constexpr int RANDOM_PITCH_DEPTH = 0x11;
constexpr int PAN = 0x12;
constexpr int RANDOM_PAN_DEPTH = 0x13;
constexpr int ALTERNATE_PAN_DEPTH = 0x14;
// Offsets past 127 are written as 128 plus the low byte, since each address byte carries seven
// bits: 128 + 0x42 is 194, or the byte pair 01 42.
constexpr int RELATIVE_LEVEL = 128 + 0x42;
// The envelope parts, each at its two-byte offset within the key's block.
constexpr int PITCH_ENV = 128 + 0x15;
// The pitch envelope part starts at 149 and its last level is at 149 + 8 + 4 = 161, so this part
// follows directly at 162. Within this namespace the bare name TVF is this offset; the type has to
// be written model::TVF.
constexpr int TVF = 128 + 0x22;
// Starts at 182, straight after the filter part's last level at 162 + 15 + 4 = 181. Its own last
// level is at 182 + 8 + 2 = 192, below RELATIVE_LEVEL at 194.
constexpr int TVA = 128 + 0x36;

// Positions within each envelope part.
constexpr int PITCH_ENV_TIMES = 4;
// The four times take positions 4 to 7 and the five levels 8 to 12. Positions 0 to 3 hold the
// depth and the three velocity sensitivities.
constexpr int PITCH_ENV_LEVELS = 8;
// The filter part has eleven single settings, at 0 to 10, before its envelope times at 11 to 14.
constexpr int TVF_ENV_TIMES = 11;
constexpr int TVF_ENV_LEVELS = 15;
constexpr int TVA_ENV_TIMES = 4;
// Only three levels follow here, at positions 8 to 10.
constexpr int TVA_ENV_LEVELS = 8;

// The stored byte is a position in this list, not the depth itself: 10 shows "10", 11 shows "20",
// 20 shows "200" and 30, the last, shows "1200". The order and number of items must therefore stay
// as they are.
std::vector<std::string> RandomPitchDepthItems() {
    std::vector<std::string> items;
    for (int v = 0; v <= 10; ++v) items.push_back(std::to_string(v));
    for (int v = 20; v <= 100; v += 10) items.push_back(std::to_string(v));
    for (int v = 200; v <= 1200; v += 100) items.push_back(std::to_string(v));
    return items;
}

// The stored curve byte selects the item directly: 0 is Fixed and 1 to 7 are the numbered curves.
// The caption is repeated in each item because these combo boxes have no label cell beside them.
std::vector<std::string> CurveItems(const std::string& caption) {
    std::vector<std::string> items{caption + "Fixed"};
    for (int c = 1; c <= 7; ++c) items.push_back(caption + std::to_string(c));
    return items;
}

// The stored filter type is the index into this list, so reordering the names would show the wrong
// filter for a key.
const std::vector<std::string> FILTER_TYPES = {"No filter",      "Low pass filter", "Band pass filter",    "High pass filter",
                                               "Peaking filter", "Warm LPF",        "Cutoff sensitive LPF"};

// The coarse tune is the note the key sounds at; its label names the note.
std::string CoarseTuneLabel(int stored) { return "Partial Coarse Tune: " + NoteName(stored); }

// Builds the page from the state as it is at the call, so it has to be built again to show another
// key. Partial gives null when there is no key data to show, and the not-read page is returned
// before any field is touched; the other builders below do the same.
PageSpec PitchPage(const EditState& s) {
    const K* p = Partial(s);
    if (!p) return NotReadPage();
    B b;
    // Written out instead of using LabelledSlider because the label shows a note name, not a
    // number. The slider works on the stored byte as it is, 0 to 127.
    b.Row({B::Label("tbEditTone_PCMDrumKit_Pitch_PartialCoarseTune", CoarseTuneLabel(p->PartialCoarseTune)),
           B::Slider("slEditTone_PCMDrumKit_Pitch_PartialCoarseTune", 0, 127, p->PartialCoarseTune)},
          {1, 2});
    // The limits are shown values. With CENTRE the stored byte is 64 higher, so -50 to 50 stands
    // for bytes 14 to 114, and a stored 64 shows as 0.
    LabelledSlider(b, "tbEditTone_PCMDrumKit_Pitch_PartialFineTune", "Partial Fine Tune: ",
                   "slEditTone_PCMDrumKit_Pitch_PartialFineTune", -50, 50, p->PartialFineTune, CENTRE);
    b.Row({B::Combo("cbEditTone_PCMDrumKit_Pitch_PartialRandomPitchDepth", RandomPitchDepthItems(), p->PartialRandomPitchDepth)});
    return b.page;
}

// Lays out the pitch envelope from the same key partial as the pitch page. Each slider's name must
// match a name given to the change table at the end of the file, as that name is what joins the
// control to its row.
PageSpec PitchEnvPage(const EditState& s) {
    const K* p = Partial(s);
    if (!p) return NotReadPage();
    const model::PitchEnv& e = p->PitchEnv;
    B b;
    // The depth has a much narrower range than the sensitivities: -12 to 12 is stored as 52 to 76,
    // while -63 to 63 is stored as 1 to 127.
    LabelledSlider(b, "tbEditTone_PCMDrumKit_Pitch_PitchEnvDepth", "Pitch Env Depth: ", "slEditTone_PCMDrumKit_Pitch_PitchEnvDepth",
                   -12, 12, e.PitchEnvDepth, CENTRE);
    LabelledSlider(b, "tbEditTone_PCMDrumKit_Pitch_PitchEnvVelocitySens", "Pitch Env Velocity Sens: ",
                   "slEditTone_PCMDrumKit_Pitch_PitchEnvVelocitySens", -63, 63, e.PitchEnvVelocitySens, CENTRE);
    LabelledSlider(b, "tbEditTone_PCMDrumKit_Pitch_PitchEnvTime1VelocitySens", "Pitch Env Time 1 Velocity Sens: ",
                   "slEditTone_PCMDrumKit_Pitch_PitchEnvTime1VelocitySens", -63, 63, e.PitchEnvTime1VelocitySens, CENTRE);
    LabelledSlider(b, "tbEditTone_PCMDrumKit_Pitch_PitchEnvTime4VelocitySens", "Pitch Env Time 4 Velocity Sens: ",
                   "slEditTone_PCMDrumKit_Pitch_PitchEnvTime4VelocitySens", -63, 63, e.PitchEnvTime4VelocitySens, CENTRE);
    // Control names count from 0 and captions from 1, so the slider ending in PitchEnvTime0 is
    // labelled Pitch Env Time 1. The loop in the change table builds the same names and captions
    // and has to be kept in step.
    for (int i = 0; i < 4; ++i)
        LabelledSlider(b, "tbEditTone_PCMDrumKit_Pitch_PitchEnvTime" + std::to_string(i),
                       "Pitch Env Time " + std::to_string(i + 1) + ": ", "slEditTone_PCMDrumKit_Pitch_PitchEnvTime" + std::to_string(i),
                       0, 127, e.PitchEnvTime[static_cast<std::size_t>(i)]);
    // Here names and captions both count from 0. The levels are centred, unlike the times.
    for (int i = 0; i < 5; ++i)
        LabelledSlider(b, "tbEditTone_PCMDrumKit_Pitch_PitchEnvLevel" + std::to_string(i),
                       "Pitch Env Level " + std::to_string(i) + ": ", "slEditTone_PCMDrumKit_Pitch_PitchEnvLevel" + std::to_string(i),
                       -63, 63, e.PitchEnvLevel[static_cast<std::size_t>(i)], CENTRE);
    return b.page;
}

// The rows follow the page's layout, not the byte order: resonance is shown before the cutoff
// velocity curve, though its byte comes after it. The positions are given only in the change rows,
// so rows can be moved here without touching an offset.
PageSpec TvfPage(const EditState& s) {
    const K* p = Partial(s);
    if (!p) return NotReadPage();
    const model::TVF& f = p->TVF;
    B b;
    b.Row({B::Combo("cbEditTone_PCMDrumKit_TVF_TVFFilterType", FILTER_TYPES, f.TVFFilterType)});
    LabelledSlider(b, "tbEditTone_PCMDrumKit_TVF_TVFCutoffFrequency", "TVF Cutoff Frequency: ",
                   "slEditTone_PCMDrumKit_TVF_TVFCutoffFrequency", 0, 127, f.TVFCutoffFrequency);
    LabelledSlider(b, "tbEditTone_PCMDrumKit_TVF_TVFResonance", "TVF Resonance: ", "slEditTone_PCMDrumKit_TVF_TVFResonance", 0, 127,
                   f.TVFResonance);
    b.Row({B::Combo("cbEditTone_PCMDrumKit_TVF_TVFCutoffVelocityCurve", CurveItems("Velocity curve: "), f.TVFCutoffVelocityCurve)});
    LabelledSlider(b, "tbEditTone_PCMDrumKit_TVF_TVFCutoffVelocitySens", "TVF Cutoff Velocity Sens: ",
                   "slEditTone_PCMDrumKit_TVF_TVFCutoffVelocitySens", -63, 63, f.TVFCutoffVelocitySens, CENTRE);
    LabelledSlider(b, "tbEditTone_PCMDrumKit_TVF_TVFResonanceVelocitySens", "TVF Resonance Velocity Sens: ",
                   "slEditTone_PCMDrumKit_TVF_TVFResonanceVelocitySens", -63, 63, f.TVFResonanceVelocitySens, CENTRE);
    // The control's name ends in CurveType while the field is TVFEnvVelocityCurve. The change
    // table uses the same name with the suffix, so both must change together.
    b.Row({B::Combo("cbEditTone_PCMDrumKit_TVF_TVFEnvVelocityCurveType", CurveItems("Env velocity curve: "), f.TVFEnvVelocityCurve)});
    LabelledSlider(b, "tbEditTone_PCMDrumKit_TVF_TVFEnvVelocitySens", "TVF Env Velocity Sens: ",
                   "slEditTone_PCMDrumKit_TVF_TVFEnvVelocitySens", -63, 63, f.TVFEnvVelocitySens, CENTRE);
    LabelledSlider(b, "tbEditTone_PCMDrumKit_TVF_TVFEnvTime1VelocitySens", "TVF Env Time 1 Velocity Sens: ",
                   "slEditTone_PCMDrumKit_TVF_TVFEnvTime1VelocitySens", -63, 63, f.TVFEnvTime1VelocitySens, CENTRE);
    LabelledSlider(b, "tbEditTone_PCMDrumKit_TVF_TVFEnvTime4VelocitySens", "TVF Env Time 4 Velocity Sens: ",
                   "slEditTone_PCMDrumKit_TVF_TVFEnvTime4VelocitySens", -63, 63, f.TVFEnvTime4VelocitySens, CENTRE);
    return b.page;
}

PageSpec TvfEnvPage(const EditState& s) {
    const K* p = Partial(s);
    if (!p) return NotReadPage();
    const model::TVF& f = p->TVF;
    B b;
    // The depth is a field of the filter part, but its control carries the TVFenv prefix of this
    // page, and its change row is registered under that name.
    LabelledSlider(b, "tbEditTone_PCMDrumKit_TVFenv_TVFEnvDepth", "TVF Env Depth: ", "slEditTone_PCMDrumKit_TVFenv_TVFEnvDepth", -63,
                   63, f.TVFEnvDepth, CENTRE);
    for (int i = 0; i < 4; ++i)
        LabelledSlider(b, "tbEditTone_PCMDrumKit_TVFenv_TVFEnvTime" + std::to_string(i), "TVF Env Time " + std::to_string(i + 1) + ": ",
                       "slEditTone_PCMDrumKit_TVFenv_TVFEnvTime" + std::to_string(i), 0, 127, f.TVFEnvTime[static_cast<std::size_t>(i)]);
    // Filter envelope levels are plain bytes from 0 to 127, so no centre is passed, unlike the
    // pitch envelope's levels.
    for (int i = 0; i < 5; ++i)
        LabelledSlider(b, "tbEditTone_PCMDrumKit_TVFenv_TVFEnvLevel" + std::to_string(i), "TVF Env Level " + std::to_string(i) + ": ",
                       "slEditTone_PCMDrumKit_TVFenv_TVFEnvLevel" + std::to_string(i), 0, 127, f.TVFEnvLevel[static_cast<std::size_t>(i)]);
    return b.page;
}

// Mixes fields of the partial itself, such as level and pan, with the velocity settings of its TVA
// part, so it reads from both p and a.
PageSpec TvaPage(const EditState& s) {
    const K* p = Partial(s);
    if (!p) return NotReadPage();
    const model::TVA& a = p->TVA;
    B b;
    LabelledSlider(b, "tbEditTone_PCMDrumKit_TVA_PartialLevel", "Partial Level: ", "slEditTone_PCMDrumKit_TVA_PartialLevel", 0, 127,
                   p->PartialLevel);
    b.Row({B::Combo("cbEditTone_PCMDrumKit_TVA_TVALevelVelocityCurve", CurveItems("Velocity curve: "), a.TVALevelVelocityCurve)});
    LabelledSlider(b, "tbEditTone_PCMDrumKit_TVA_TVALevelVelocitySens", "TVA Level Velocity Sens: ",
                   "slEditTone_PCMDrumKit_TVA_TVALevelVelocitySens", -63, 63, a.TVALevelVelocitySens, CENTRE);
    // Pan uses the full byte, -64 to 63 being stored as 0 to 127. The random depth below has no
    // sign and is stored as shown, 0 to 63, while the alternate depth is centred and runs from -63
    // to 63.
    LabelledSlider(b, "tbEditTone_PCMDrumKit_TVA_PartialPan", "Partial Pan: ", "slEditTone_PCMDrumKit_TVA_PartialPan", -64, 63,
                   p->PartialPan, CENTRE);
    LabelledSlider(b, "tbEditTone_PCMDrumKit_TVA_PartialRandomPanDepth", "Partial Random Pan Depth: ",
                   "slEditTone_PCMDrumKit_TVA_PartialRandomPanDepth", 0, 63, p->PartialRandomPanDepth);
    LabelledSlider(b, "tbEditTone_PCMDrumKit_TVA_PartialAlternatePanDepth", "Partial Alternate Pan Depth: ",
                   "slEditTone_PCMDrumKit_TVA_PartialAlternatePanDepth", -63, 63, p->PartialAlternatePanDepth, CENTRE);
    LabelledSlider(b, "tbEditTone_PCMDrumKit_TVA_RelativeLevel", "Relative Level: ", "slEditTone_PCMDrumKit_TVA_RelativeLevel", -64,
                   63, p->RelativeLevel, CENTRE);
    return b.page;
}

// Shows the amplifier envelope, whose two velocity sensitivities sit on this page and not with the
// level's velocity settings on the amplifier page.
PageSpec TvaEnvPage(const EditState& s) {
    const K* p = Partial(s);
    if (!p) return NotReadPage();
    const model::TVA& a = p->TVA;
    B b;
    LabelledSlider(b, "tbEditTone_PCMDrumKit_TVA_TVAEnvTime1VelocitySens", "TVA Env Time 1 Velocity Sens: ",
                   "slEditTone_PCMDrumKit_TVA_TVAEnvTime1VelocitySens", -63, 63, a.TVAEnvTime1VelocitySens, CENTRE);
    // The slider's name says Time 2; it has always edited the time 4 sensitivity, the byte after time 1's.
    LabelledSlider(b, "tbEditTone_PCMDrumKit_TVA_TVAEnvTime4VelocitySens", "TVA Env Time 4 Velocity Sens: ",
                   "slEditTone_PCMDrumKit_TVA_TVAEnvTime2VelocitySens", -63, 63, a.TVAEnvTime4VelocitySens, CENTRE);
    for (int i = 0; i < 4; ++i)
        LabelledSlider(b, "tbEditTone_PCMDrumKit_TVA_TVAEnvTime" + std::to_string(i), "TVA Env Time " + std::to_string(i + 1) + ": ",
                       "slEditTone_PCMDrumKit_TVA_TVAEnvTime" + std::to_string(i), 0, 127, a.TVAEnvTime[static_cast<std::size_t>(i)]);
    // Three levels, with names from 0 and captions from 1: the slider ending in TVAEnvLevel2 is
    // labelled TVA Env Level 3.
    for (int i = 0; i < 3; ++i)
        LabelledSlider(b, "tbEditTone_PCMDrumKit_TVA_TVAEnvLevel" + std::to_string(i), "TVA Env Level " + std::to_string(i + 1) + ": ",
                       "slEditTone_PCMDrumKit_TVA_TVAEnvLevel" + std::to_string(i), 0, 127, a.TVAEnvLevel[static_cast<std::size_t>(i)]);
    return b.page;
}

// A labelled slider row of the key's partial; a centred value is stored as shown + 64.
void Slider(ChangeTable& t, const std::string& name, int position, ByteField field, const std::string& caption, int centre = 0) {
    // The label's name is the slider's with its first two letters swapped, so
    // slEditTone_..._PartialPan gives tbEditTone_..._PartialPan. The name must start with a
    // two-letter prefix, and the page must have built a label under the derived name.
    std::string label = name;
    label.replace(0, 2, "tb");
    // The centre goes both to the row and to its label, so that the stored byte and the number
    // shown keep the same offset. A caller that leaves it out gets 0, a value stored as shown.
    t.Add(name, Labelled(PartialRow(position, std::move(field), centre), label, caption, centre));
}

// Combo boxes whose choices have help texts of their own show the new choice's help first.
ChangeRow WithHelp(ChangeRow row) {
    // The row is taken by value, so the flag is set on this copy and the rest of the row is handed
    // back unchanged.
    row.helpRefresh = true;
    return row;
}

}  // namespace

// Joins the two halves of these pages: the builders, which lay out a page from the state, and the
// change rows, which say which byte and field a moved control edits. They meet only through the
// control names, so a new control needs an entry in both. The captions and centres given here must
// also match the builders', or a label would change its wording or number once its slider is
// moved.
void AddPitchFilterAndAmplifierPages(ToneTypePages& pages) {
    pages.pages[PITCH_PAGE].build = PitchPage;
    pages.pages[PITCH_ENV_PAGE].build = PitchEnvPage;
    pages.pages[TVF_PAGE].build = TvfPage;
    pages.pages[TVF_ENV_PAGE].build = TvfEnvPage;
    pages.pages[TVA_PAGE].build = TvaPage;
    pages.pages[TVA_ENV_PAGE].build = TvaEnvPage;
    ChangeTable& t = pages.changes;

    // Pitch.
    ChangeRow coarse = PartialRow(COARSE_TUNE, [](K& p) -> auto& { return p.PartialCoarseTune; });
    // Filled in by hand because Slider would give the label a number. Using CoarseTuneLabel both
    // here and in the page keeps the note name the same before and after a move.
    coarse.labelName = "tbEditTone_PCMDrumKit_Pitch_PartialCoarseTune";
    coarse.label = [](const EditState&, int stored) { return CoarseTuneLabel(stored); };
    t.Add("slEditTone_PCMDrumKit_Pitch_PartialCoarseTune", coarse);
    // The field function returns a reference, hence the "auto&": the row can then write the
    // partial's field as well as read it, where plain auto would give a copy.
    Slider(t, "slEditTone_PCMDrumKit_Pitch_PartialFineTune", FINE_TUNE, [](K& p) -> auto& { return p.PartialFineTune; },
           "Partial Fine Tune: ", CENTRE);
    // No label and no help refresh: the chosen item's text shows the depth, and the byte handled
    // is the item's position in the list.
    t.Add("cbEditTone_PCMDrumKit_Pitch_PartialRandomPitchDepth",
          PartialRow(RANDOM_PITCH_DEPTH, [](K& p) -> auto& { return p.PartialRandomPitchDepth; }));

    // Pitch envelope.
    Slider(t, "slEditTone_PCMDrumKit_Pitch_PitchEnvDepth", PITCH_ENV + 0, [](K& p) -> auto& { return p.PitchEnv.PitchEnvDepth; },
           "Pitch Env Depth: ", CENTRE);
    // The number added is the setting's place in its part: PITCH_ENV + 1 is 149 + 1 = 150.
    Slider(t, "slEditTone_PCMDrumKit_Pitch_PitchEnvVelocitySens", PITCH_ENV + 1,
           [](K& p) -> auto& { return p.PitchEnv.PitchEnvVelocitySens; }, "Pitch Env Velocity Sens: ", CENTRE);
    Slider(t, "slEditTone_PCMDrumKit_Pitch_PitchEnvTime1VelocitySens", PITCH_ENV + 2,
           [](K& p) -> auto& { return p.PitchEnv.PitchEnvTime1VelocitySens; }, "Pitch Env Time 1 Velocity Sens: ", CENTRE);
    Slider(t, "slEditTone_PCMDrumKit_Pitch_PitchEnvTime4VelocitySens", PITCH_ENV + 3,
           [](K& p) -> auto& { return p.PitchEnv.PitchEnvTime4VelocitySens; }, "Pitch Env Time 4 Velocity Sens: ", CENTRE);
    for (int i = 0; i < 4; ++i) {
        // The index is captured by value because the row keeps the function after the loop has
        // ended; a reference to a loop variable would dangle.
        const auto e = static_cast<std::size_t>(i);
        // For i = 3 the position is 149 + 4 + 3 = 156, the last time, and the first level follows
        // at 157.
        Slider(t, "slEditTone_PCMDrumKit_Pitch_PitchEnvTime" + std::to_string(i), PITCH_ENV + PITCH_ENV_TIMES + i,
               [e](K& p) -> auto& { return p.PitchEnv.PitchEnvTime[e]; }, "Pitch Env Time " + std::to_string(i + 1) + ": ");
    }
    // Positions run from 157 to 161. CENTRE is given here as in the page, so a stored 64 is shown
    // as 0.
    for (int i = 0; i < 5; ++i) {
        const auto e = static_cast<std::size_t>(i);
        Slider(t, "slEditTone_PCMDrumKit_Pitch_PitchEnvLevel" + std::to_string(i), PITCH_ENV + PITCH_ENV_LEVELS + i,
               [e](K& p) -> auto& { return p.PitchEnv.PitchEnvLevel[e]; }, "Pitch Env Level " + std::to_string(i) + ": ", CENTRE);
    }

    // TVF.
    t.Add("cbEditTone_PCMDrumKit_TVF_TVFFilterType", WithHelp(PartialRow(TVF + 0, [](K& p) -> auto& { return p.TVF.TVFFilterType; })));
    // The filter rows go by byte position, not by page layout, which makes gaps in the run from
    // TVF + 0 to TVF + 10 easy to see.
    Slider(t, "slEditTone_PCMDrumKit_TVF_TVFCutoffFrequency", TVF + 1, [](K& p) -> auto& { return p.TVF.TVFCutoffFrequency; },
           "TVF Cutoff Frequency: ");
    t.Add("cbEditTone_PCMDrumKit_TVF_TVFCutoffVelocityCurve",
          WithHelp(PartialRow(TVF + 2, [](K& p) -> auto& { return p.TVF.TVFCutoffVelocityCurve; })));
    Slider(t, "slEditTone_PCMDrumKit_TVF_TVFCutoffVelocitySens", TVF + 3, [](K& p) -> auto& { return p.TVF.TVFCutoffVelocitySens; },
           "TVF Cutoff Velocity Sens: ", CENTRE);
    Slider(t, "slEditTone_PCMDrumKit_TVF_TVFResonance", TVF + 4, [](K& p) -> auto& { return p.TVF.TVFResonance; }, "TVF Resonance: ");
    Slider(t, "slEditTone_PCMDrumKit_TVF_TVFResonanceVelocitySens", TVF + 5,
           [](K& p) -> auto& { return p.TVF.TVFResonanceVelocitySens; }, "TVF Resonance Velocity Sens: ", CENTRE);
    // The envelope depth lies between the filter's own settings in the block, though its slider is
    // on the filter envelope page; hence the TVFenv name among the TVF ones.
    Slider(t, "slEditTone_PCMDrumKit_TVFenv_TVFEnvDepth", TVF + 6, [](K& p) -> auto& { return p.TVF.TVFEnvDepth; }, "TVF Env Depth: ",
           CENTRE);
    t.Add("cbEditTone_PCMDrumKit_TVF_TVFEnvVelocityCurveType",
          WithHelp(PartialRow(TVF + 7, [](K& p) -> auto& { return p.TVF.TVFEnvVelocityCurve; })));
    Slider(t, "slEditTone_PCMDrumKit_TVF_TVFEnvVelocitySens", TVF + 8, [](K& p) -> auto& { return p.TVF.TVFEnvVelocitySens; },
           "TVF Env Velocity Sens: ", CENTRE);
    Slider(t, "slEditTone_PCMDrumKit_TVF_TVFEnvTime1VelocitySens", TVF + 9,
           [](K& p) -> auto& { return p.TVF.TVFEnvTime1VelocitySens; }, "TVF Env Time 1 Velocity Sens: ", CENTRE);
    Slider(t, "slEditTone_PCMDrumKit_TVF_TVFEnvTime4VelocitySens", TVF + 10,
           [](K& p) -> auto& { return p.TVF.TVFEnvTime4VelocitySens; }, "TVF Env Time 4 Velocity Sens: ", CENTRE);
    // The times take 173 to 176, that is 162 + 11 + i for i from 0 to 3.
    for (int i = 0; i < 4; ++i) {
        const auto e = static_cast<std::size_t>(i);
        Slider(t, "slEditTone_PCMDrumKit_TVFenv_TVFEnvTime" + std::to_string(i), TVF + TVF_ENV_TIMES + i,
               [e](K& p) -> auto& { return p.TVF.TVFEnvTime[e]; }, "TVF Env Time " + std::to_string(i + 1) + ": ");
    }
    // The last level, i = 4, is at 162 + 15 + 4 = 181, the final byte before the amplifier part.
    for (int i = 0; i < 5; ++i) {
        const auto e = static_cast<std::size_t>(i);
        Slider(t, "slEditTone_PCMDrumKit_TVFenv_TVFEnvLevel" + std::to_string(i), TVF + TVF_ENV_LEVELS + i,
               [e](K& p) -> auto& { return p.TVF.TVFEnvLevel[e]; }, "TVF Env Level " + std::to_string(i) + ": ");
    }

    // TVA.
    Slider(t, "slEditTone_PCMDrumKit_TVA_PartialLevel", PARTIAL_LEVEL, [](K& p) -> auto& { return p.PartialLevel; }, "Partial Level: ");
    t.Add("cbEditTone_PCMDrumKit_TVA_TVALevelVelocityCurve",
          WithHelp(PartialRow(TVA + 0, [](K& p) -> auto& { return p.TVA.TVALevelVelocityCurve; })));
    Slider(t, "slEditTone_PCMDrumKit_TVA_TVALevelVelocitySens", TVA + 1, [](K& p) -> auto& { return p.TVA.TVALevelVelocitySens; },
           "TVA Level Velocity Sens: ", CENTRE);
    // Pan, like the level, the other two pan settings and the relative level, has a position of
    // its own in the key's block and is not counted from TVA.
    Slider(t, "slEditTone_PCMDrumKit_TVA_PartialPan", PAN, [](K& p) -> auto& { return p.PartialPan; }, "Partial Pan: ", CENTRE);
    Slider(t, "slEditTone_PCMDrumKit_TVA_PartialRandomPanDepth", RANDOM_PAN_DEPTH,
           [](K& p) -> auto& { return p.PartialRandomPanDepth; }, "Partial Random Pan Depth: ");
    Slider(t, "slEditTone_PCMDrumKit_TVA_PartialAlternatePanDepth", ALTERNATE_PAN_DEPTH,
           [](K& p) -> auto& { return p.PartialAlternatePanDepth; }, "Partial Alternate Pan Depth: ", CENTRE);
    Slider(t, "slEditTone_PCMDrumKit_TVA_RelativeLevel", RELATIVE_LEVEL, [](K& p) -> auto& { return p.RelativeLevel; },
           "Relative Level: ", CENTRE);

    // TVA envelope.
    Slider(t, "slEditTone_PCMDrumKit_TVA_TVAEnvTime1VelocitySens", TVA + 2,
           [](K& p) -> auto& { return p.TVA.TVAEnvTime1VelocitySens; }, "TVA Env Time 1 Velocity Sens: ", CENTRE);
    // Slider is not used because it would derive a label name containing Time2, and the page has
    // no label of that name. The row is put together from the same pieces, with the page's Time 4
    // label named outright.
    t.Add("slEditTone_PCMDrumKit_TVA_TVAEnvTime2VelocitySens",
          Labelled(PartialRow(TVA + 3, [](K& p) -> auto& { return p.TVA.TVAEnvTime4VelocitySens; }, CENTRE),
                   "tbEditTone_PCMDrumKit_TVA_TVAEnvTime4VelocitySens", "TVA Env Time 4 Velocity Sens: ", CENTRE));
    // The four times take 186 to 189, that is 182 + 4 + i.
    for (int i = 0; i < 4; ++i) {
        const auto e = static_cast<std::size_t>(i);
        Slider(t, "slEditTone_PCMDrumKit_TVA_TVAEnvTime" + std::to_string(i), TVA + TVA_ENV_TIMES + i,
               [e](K& p) -> auto& { return p.TVA.TVAEnvTime[e]; }, "TVA Env Time " + std::to_string(i + 1) + ": ");
    }
    // The three levels take 190 to 192. Names count from 0 and captions from 1, as on the page.
    for (int i = 0; i < 3; ++i) {
        const auto e = static_cast<std::size_t>(i);
        Slider(t, "slEditTone_PCMDrumKit_TVA_TVAEnvLevel" + std::to_string(i), TVA + TVA_ENV_LEVELS + i,
               [e](K& p) -> auto& { return p.TVA.TVAEnvLevel[e]; }, "TVA Env Level " + std::to_string(i + 1) + ": ");
    }
}

}  // namespace velmora::editor::pcm_drum_kit
