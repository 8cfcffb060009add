// Chorus and reverb. Their numbered parameters mean something else in every type, so each type has
// controls of its own, each on the block's parameter of its number with the range and texts the
// effect texts table gives that type there, and each refused while its type is not the one in force:
// a control of another type would write into the active type's parameter of the same number.
#include "studioset/panels/column_pages.h"

#include "model/parameter_table.h"
#include "studioset/blocks_at.h"
#include "studioset/panels/module_texts.h"

#include <array>
#include <span>
#include <string>

namespace velmora::studioset::panels {
namespace {

using model::StudioSet;
using model::StudioSetBlock;

// The module keeps 0 as 32768 in every numbered parameter: the page shows the value, not the raw form.
constexpr kit::Display kNumbered{model::kNumberedParameterZero, 1};
// The delay's centre feedback: the module's 0-98, shown as (value - 49) x 2 %.
constexpr kit::Display kFeedbackPercent{model::kNumberedParameterZero + 49, 2};

// A list's label reads its caption and the entry chosen, or its caption alone, the list beside it
// showing the entry; the delay's three switches have no label of their own.
enum class Kind { SLIDER, LIST, CAPTIONED_LIST, SWITCH, UNLABELLED_SWITCH };

// One control of a type: the number n of the block's Parameter n it edits, its name and caption. A
// switch chooses between two controls of a time (in Hz or ms, or as a note), which name the switch's
// parameter and the setting under which they are placed.
struct Slot {
    int parameter;
    const char* name;
    const char* caption;
    Kind kind = Kind::SLIDER;
    int switchAt = 0;
    int setting = 0;
    kit::Display display = kNumbered;
};

std::optional<int> TypeInForce(const kit::PageState& state, StudioSetBlock block) {
    const StudioSetState* s = StudioSetStateOf(state);
    if (s == nullptr) return std::nullopt;
    const auto& type = block == StudioSetBlock::Chorus
                           ? (s->set.CommonChorus ? s->set.CommonChorus->Type : std::nullopt)
                           : (s->set.CommonReverb ? s->set.CommonReverb->Type : std::nullopt);
    if (!type) return std::nullopt;
    return static_cast<int>(*type);
}

// The block, while `type` is the one in force; else none, so that nothing is stored or sent.
BlockAt InForce(StudioSetBlock block, int type) {
    return [own = OwnBlock(block), block, type](const kit::PageState& s) -> std::optional<core::Address> {
        if (TypeInForce(s, block) != type) return std::nullopt;
        return own(s);
    };
}

kit::FieldRef NumberedField(StudioSetBlock block, int n) {
    const auto i = static_cast<std::size_t>(n - 1);
    if (block == StudioSetBlock::Chorus)
        return kit::Element(&Own<&StudioSet::CommonChorus>, i, &model::StudioSet_CommonChorus::Parameters);
    return kit::Element(&Own<&StudioSet::CommonReverb>, i, &model::StudioSet_CommonReverb::Parameters);
}

kit::Page TypePage(StudioSetBlock block, int type, std::span<const Slot> slots) {
    kit::Page page;
    for (const Slot& slot : slots) {
        // A parameter the type's texts do not give has no range to keep a control to.
        const model::MapParameter* parameter = model::EffectParameter(block, type, slot.parameter);
        if (parameter == nullptr) continue;
        const kit::FieldRef field = NumberedField(block, slot.parameter);
        kit::Control c;
        if (slot.kind == Kind::SLIDER) {
            c = kit::Slider(slot.name, parameter->name, slot.caption, field, slot.display, ModuleValueText(*parameter));
        } else {
            c = kit::Combo(slot.name, parameter->name, ModuleItems(*parameter), field, kNumbered);
            c.caption = slot.caption;
            if (slot.kind == Kind::CAPTIONED_LIST) c = NamedCaption(std::move(c));
            else if (slot.kind != Kind::UNLABELLED_SWITCH) c = NamedCaption(std::move(c), true);
            if (slot.kind == Kind::SWITCH || slot.kind == Kind::UNLABELLED_SWITCH)
                c.action = editor::ChangeAction::REBUILD_PAGE;
        }
        if (slot.switchAt > 0) {
            const kit::FieldRef switchField = NumberedField(block, slot.switchAt);
            c.shown = [switchField, setting = slot.setting](const kit::PageState& s) {
                return switchField.get(s) == kNumbered.offset + setting;
            };
        }
        page.controls.push_back(On(InForce(block, type), std::move(c)));
    }
    return page;
}

constexpr Slot kChorusSlots[] = {
    {1, "cbChorusChorusFilterType", "Filter Type: ", Kind::LIST},
    {2, "cbChorusChorusFilterCutoffFrequency", "Cutoff Freq: ", Kind::LIST},
    {3, "slChorusChorusPreDelay", "Pre delay "},
    {4, "cbChorusChorusRateHzNote", "Rate in ", Kind::SWITCH},
    {5, "slChorusChorusRateHz", "Rate ", Kind::SLIDER, 4, 0},
    {6, "slChorusChorusRateNote", "Rate ", Kind::SLIDER, 4, 1},
    {7, "slChorusChorusDepth", "Depth "},
    {8, "slChorusChorusPhase", "Phase "},
    {9, "slChorusChorusFeedback", "Feedback "},
};

constexpr Slot kDelaySlots[] = {
    {1, "cbChorusDelayLeftMsNote", "Delay left in", Kind::UNLABELLED_SWITCH},
    {2, "slChorusDelayLeftHz", "Delay left ", Kind::SLIDER, 1, 0},
    {3, "slChorusDelayLeftNote", "Delay left ", Kind::SLIDER, 1, 1},
    {4, "cbChorusDelayRightMsNote", "Delay right in", Kind::UNLABELLED_SWITCH},
    {5, "slChorusDelayRightHz", "Delay right ", Kind::SLIDER, 4, 0},
    {6, "slChorusDelayRightNote", "Delay right ", Kind::SLIDER, 4, 1},
    {7, "cbChorusDelayCenterMsNote", "Delay center in", Kind::UNLABELLED_SWITCH},
    {8, "slChorusDelayCenterHz", "Delay Center ", Kind::SLIDER, 7, 0},
    {9, "slChorusDelayCenterNote", "Delay Center ", Kind::SLIDER, 7, 1},
    {10, "slChorusDelayCenterFeedback", "Center feedback ", Kind::SLIDER, 0, 0, kFeedbackPercent},
    {11, "cbChorusDelayHFDamp", "HF Damp", Kind::CAPTIONED_LIST},
    {12, "slChorusDelayLeftLevel", "Left level "},
    {13, "slChorusDelayRightLevel", "Right level "},
    {14, "slChorusDelayCenterLevel", "Center level "},
};

constexpr Slot kGm2ChorusSlots[] = {
    {1, "slChorusGM2ChorusPreLPF", "Pre-LPF "},
    {2, "slChorusGM2ChorusLevel", "Level "},
    {3, "slChorusGM2ChorusFeedback", "Feedback "},
    {4, "slChorusGM2ChorusDelay", "Delay "},
    {5, "slChorusGM2ChorusRate", "Rate "},
    {6, "slChorusGM2ChorusDepth", "Depth "},
    {7, "slChorusGM2ChorusSendLevelToReverb", "Send level to reverb "},
};

// Room 1 to Plate share their controls, each type with its own ranges and texts; Parameter 1 is not
// theirs.
constexpr Slot kReverbSlots[] = {
    {2, "slStudioSetReverbPreDelay", "Pre delay "}, {3, "slStudioSetReverbTime", "Time "},
    {4, "slStudioSetReverbDensity", "Density "},    {5, "slStudioSetReverbDiffusion", "Diffusion "},
    {6, "slStudioSetReverbLFDamp", "LF damp"},      {7, "slStudioSetReverbHFDamp", "HF damp"},
    {8, "slStudioSetReverbSpread", "Spread "},      {9, "slStudioSetReverbTone", "Tone "},
};

// The GM2 reverb's character and time; its time is the parameter the other types' density is.
constexpr Slot kGm2ReverbSlots[] = {{1, "slStudioSetReverbGM2Character", "Character "}, {4, "slStudioSetReverbGM2Time", "Time "}};

kit::Control Captioned(kit::Control c, const char* caption) {
    c.caption = caption;
    return c;
}

}  // namespace

std::optional<int> ChorusTypeInForce(const StudioSetState& state) { return TypeInForce(state, StudioSetBlock::Chorus); }
std::optional<int> ReverbTypeInForce(const StudioSetState& state) { return TypeInForce(state, StudioSetBlock::Reverb); }

const kit::Page& ChorusPage() {
    static const kit::Page page = [] {
        using R = model::StudioSet_CommonChorus;
        const auto on = [](kit::Control c) { return On(OwnBlock(StudioSetBlock::Chorus), std::move(c)); };
        const auto row = [](auto member) { return kit::Bind(&Own<&StudioSet::CommonChorus>, member); };
        kit::Page p;
        p.controls.push_back(on(Captioned(ModuleList("cbStudioSetChorusType", row(&R::Type)), "Chorus type")));
        p.controls.push_back(on(kit::Slider("slChorusLevel", row(&R::Level), "Chorus level ")));
        p.controls.push_back(on(Captioned(ModuleList("cbChorusOutputAssign", row(&R::OutputAssign)), "Output assign")));
        p.controls.push_back(on(Captioned(ModuleList("cbChorusOutputSelect", row(&R::OutputSelect)), "Output select")));
        return p;
    }();
    return page;
}

const kit::Page* ChorusTypePage(int type) {
    static const std::array<kit::Page, 3> pages = {TypePage(StudioSetBlock::Chorus, 1, kChorusSlots),
                                                   TypePage(StudioSetBlock::Chorus, 2, kDelaySlots),
                                                   TypePage(StudioSetBlock::Chorus, 3, kGm2ChorusSlots)};
    if (type < 1 || type > 3) return nullptr;
    return &pages[static_cast<std::size_t>(type - 1)];
}

const kit::Page& ReverbPage() {
    static const kit::Page page = [] {
        using R = model::StudioSet_CommonReverb;
        const auto on = [](kit::Control c) { return On(OwnBlock(StudioSetBlock::Reverb), std::move(c)); };
        const auto row = [](auto member) { return kit::Bind(&Own<&StudioSet::CommonReverb>, member); };
        kit::Page p;
        p.controls.push_back(on(Captioned(ModuleList("cbStudioSetReverbType", row(&R::Type)), "Reverb type")));
        p.controls.push_back(on(kit::Slider("slStudioSetReverbLevel", row(&R::Level), "Reverb level")));
        p.controls.push_back(on(NamedCaption(
            Captioned(ModuleList("cbStudioSetReverbOutputAssign", row(&R::OutputAssign)), "Output assign"))));
        return p;
    }();
    return page;
}

const kit::Page* ReverbTypePage(int type) {
    static const std::array<kit::Page, 6> pages = {
        TypePage(StudioSetBlock::Reverb, 1, kReverbSlots), TypePage(StudioSetBlock::Reverb, 2, kReverbSlots),
        TypePage(StudioSetBlock::Reverb, 3, kReverbSlots), TypePage(StudioSetBlock::Reverb, 4, kReverbSlots),
        TypePage(StudioSetBlock::Reverb, 5, kReverbSlots), TypePage(StudioSetBlock::Reverb, 6, kGm2ReverbSlots)};
    if (type < 1 || type > 6) return nullptr;
    return &pages[static_cast<std::size_t>(type - 1)];
}

}  // namespace velmora::studioset::panels
