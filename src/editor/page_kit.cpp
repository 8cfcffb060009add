#include "editor/page_kit.h"

#include "editor/parameter_map.h"
#include "model/name_tables.h"
#include "model/parameter_sets.h"

#include <algorithm>
#include <cmath>

namespace velmora::editor {

int Display::Stored(double shown) const { return static_cast<int>(std::trunc(shown / factor)) + offset; }

model::PCMSynthToneCommon* PCMSynthToneCommonOf(EditState& s) {
    return s.tone.pCMSynthTone ? &s.tone.pCMSynthTone->pCMSynthToneCommon : nullptr;
}
model::PCMSynthTonePMT* PCMSynthTonePMTOf(EditState& s) {
    return s.tone.pCMSynthTone && s.tone.pCMSynthTone->pCMSynthTonePMT ? &*s.tone.pCMSynthTone->pCMSynthTonePMT : nullptr;
}
model::PCMSynthTonePartial* PCMSynthTonePartialOf(EditState& s) {
    return s.tone.pCMSynthTone ? &s.tone.pCMSynthTone->pCMSynthTonePartial : nullptr;
}
model::PCMSynthToneCommon2* PCMSynthToneCommon2Of(EditState& s) {
    return s.tone.pCMSynthTone && s.tone.pCMSynthTone->pCMSynthToneCommon2 ? &*s.tone.pCMSynthTone->pCMSynthToneCommon2
                                                                          : nullptr;
}
model::PCMDrumKitCommon* PCMDrumKitCommonOf(EditState& s) {
    return s.tone.pCMDrumKit ? &s.tone.pCMDrumKit->pCMDrumKitCommon : nullptr;
}
model::PCMDrumKitCommonCompEQ* PCMDrumKitCommonCompEQOf(EditState& s) {
    return s.tone.pCMDrumKit && s.tone.pCMDrumKit->pCMDrumKitCommonCompEQ ? &*s.tone.pCMDrumKit->pCMDrumKitCommonCompEQ
                                                                          : nullptr;
}
model::PCMDrumKitPartial* PCMDrumKitPartialOf(EditState& s) {
    return s.tone.pCMDrumKit ? &s.tone.pCMDrumKit->pCMDrumKitPartial : nullptr;
}
model::PCMDrumKitCommon2* PCMDrumKitCommon2Of(EditState& s) {
    return s.tone.pCMDrumKit && s.tone.pCMDrumKit->pCMDrumKitCommon2 ? &*s.tone.pCMDrumKit->pCMDrumKitCommon2 : nullptr;
}
model::SuperNATURALAcousticToneCommon* SuperNATURALAcousticToneCommonOf(EditState& s) {
    return s.tone.superNATURALAcousticTone ? &s.tone.superNATURALAcousticTone->superNATURALAcousticToneCommon : nullptr;
}
model::SuperNATURALSynthToneCommon* SuperNATURALSynthToneCommonOf(EditState& s) {
    return s.tone.superNATURALSynthTone ? &s.tone.superNATURALSynthTone->superNATURALSynthToneCommon : nullptr;
}
model::SuperNATURALSynthTonePartial* SuperNATURALSynthTonePartialOf(EditState& s) {
    auto& t = s.tone.superNATURALSynthTone;
    return t && t->superNATURALSynthTonePartial ? &*t->superNATURALSynthTonePartial : nullptr;
}
model::SuperNATURALSynthToneMisc* SuperNATURALSynthToneMiscOf(EditState& s) {
    auto& t = s.tone.superNATURALSynthTone;
    return t && t->superNATURALSynthToneMisc ? &*t->superNATURALSynthToneMisc : nullptr;
}
model::SuperNATURALDrumKitCommon* SuperNATURALDrumKitCommonOf(EditState& s) {
    return s.tone.superNATURALDrumKit ? &s.tone.superNATURALDrumKit->superNATURALDrumKitCommon : nullptr;
}
model::SuperNATURALDrumKitCommonCompEQ* SuperNATURALDrumKitCommonCompEQOf(EditState& s) {
    auto& k = s.tone.superNATURALDrumKit;
    return k && k->superNATURALDrumKitCommonCompEQ ? &*k->superNATURALDrumKitCommonCompEQ : nullptr;
}
model::SuperNATURALDrumKitKey* SuperNATURALDrumKitKeyOf(EditState& s) {
    auto& k = s.tone.superNATURALDrumKit;
    return k && k->superNATURALDrumKitKey ? &*k->superNATURALDrumKitKey : nullptr;
}
model::CommonMFX* CommonMFXOf(EditState& s) { return s.tone.commonMFX ? &*s.tone.commonMFX : nullptr; }

ValueText NumberText(Display display) {
    return [display](const EditState&, int stored) {
        return std::to_string(static_cast<int>(display.Shown(stored)));
    };
}

std::string PanText(int stored) {
    if (stored < 64) return "L" + std::to_string(64 - stored);
    if (stored == 64) return "Center";
    return "R" + std::to_string(stored - 64);
}

const std::vector<std::string>& NoteLengths() { return model::ParameterSets::ValueTexts(model::COMBOBOX_NOTE_LENGTH); }

const std::vector<std::string>& KeyNames() { return model::ParameterSets::ValueTexts(model::COMBOBOX_TONE_NAMES); }

namespace {
const model::PCMWaveNames& InternalWaves() {
    static const model::PCMWaveNames internal;
    return internal;
}
}  // namespace

std::size_t PCMWaveItemCount(ProgramType type, int position, int waveGroup, int highestStored) {
    if (waveGroup == 0) return InternalWaves().Names.size();
    const int highest = std::max(model::PCMWaveNames::COUNT - 1, highestStored);
    const auto range = FindParameter(type, ParameterPage::PARTIAL, position);
    return static_cast<std::size_t>(std::min(highest, range ? range->max : highest)) + 1;
}

std::vector<std::string> PCMWaveItems(ProgramType type, int position, int waveGroup, int highestStored) {
    if (waveGroup == 0) return InternalWaves().Names;
    const std::size_t count = PCMWaveItemCount(type, position, waveGroup, highestStored);
    std::vector<std::string> items;
    items.reserve(count);
    items.emplace_back("0: Off");
    for (std::size_t k = 1; k < count; ++k) items.push_back("Wave number " + std::to_string(k));
    return items;
}

std::string TimeOrNoteText(int stored) {
    const auto& lengths = NoteLengths();
    if (stored >= 128 && static_cast<std::size_t>(stored - 128) < lengths.size())
        return lengths[static_cast<std::size_t>(stored - 128)];
    return std::to_string(stored);
}

double AdjustSliderStep(double v, double s) {
    const double r = std::fmod(v, s);
    if (v > 0) {
        if (r == 1) return v + s - 1;
        if (r == s - 1) return v - (s - 1);
        if (r < s / 2) return v - r;
        return v - r + s;
    }
    if (r == -1) return v - (s - 1);
    if (r == -(s - 1)) return v + s - 1;
    if (std::fabs(r) < s / 2) return v - r;
    return v - r - s;
}

std::string LabelNameOf(const std::string& sliderName) {
    return sliderName.starts_with("sl") ? "tb" + sliderName.substr(2) : "tb" + sliderName;
}

namespace {

std::string TextOf(const ParameterControl& c, const EditState& s, int stored) {
    return c.text ? c.text(s, stored) : NumberText(c.display)(s, stored);
}

std::vector<CellSpec> CellsOf(const EditState& state, ProgramType type, const ParameterControl& c) {
    const int stored = c.field.get ? c.field.get(state) : -1;
    switch (c.kind) {
        case CellKind::SLIDER: {
            double min = c.min, max = c.max;
            if (min == 0 && max == 0) {
                const auto range = FindParameter(type, c.page, c.position);
                min = range ? c.display.Shown(range->min) : 0;
                max = range ? c.display.Shown(range->max) : 127;
            }
            CellSpec label = PageSpecBuilder::Label(LabelNameOf(c.name),
                                                    c.caption + (stored >= 0 ? TextOf(c, state, stored) : std::string()));
            CellSpec slider = PageSpecBuilder::Slider(c.name, min, max, stored >= 0 ? c.display.Shown(stored) : min, c.step);
            slider.enabled = stored >= 0;
            return {label, slider};
        }
        case CellKind::COMBO_BOX: {
            const int index = stored >= 0 ? stored - c.display.offset : -1;
            CellSpec combo = PageSpecBuilder::Combo(c.name, c.items, index);
            combo.enabled = stored >= 0;
            if (c.caption.empty()) return {combo};
            return {PageSpecBuilder::Label("", c.caption), combo};
        }
        case CellKind::CHECK_BOX: {
            CellSpec box = PageSpecBuilder::Check(c.name, c.caption, stored > 0);
            box.enabled = stored >= 0;
            return {box};
        }
        default: return {};
    }
}

}  // namespace

void AddControl(PageSpecBuilder& builder, const EditState& state, ProgramType type, const ParameterControl& control) {
    auto cells = CellsOf(state, type, control);
    if (cells.size() == 2) builder.Row(std::move(cells), {1, 2});
    else builder.Row(std::move(cells));
}

void AddControlsInRow(PageSpecBuilder& builder, const EditState& state, ProgramType type,
                      const std::vector<ParameterControl>& controls) {
    std::vector<CellSpec> cells;
    for (const auto& c : controls)
        for (auto& cell : CellsOf(state, type, c)) cells.push_back(std::move(cell));
    builder.Row(std::move(cells));
}

void AddChangeRow(ChangeTable& table, const ParameterControl& c) {
    ChangeRow row;
    row.page = c.page;
    row.position = c.position;
    row.wire = c.wire;
    row.helpRefresh = c.helpRefresh;
    row.action = c.action;
    const Display display = c.display;
    row.convert = [display](const ControlValue& v) {
        switch (v.kind) {
            case CellKind::SLIDER: return display.Stored(v.value);
            case CellKind::COMBO_BOX: return v.index + display.offset;
            case CellKind::CHECK_BOX: return v.checked ? 1 : 0;
            default: return 0;
        }
    };
    row.store = c.field.set;
    if (c.kind == CellKind::SLIDER) {
        row.labelName = LabelNameOf(c.name);
        const ParameterControl copy = c;
        row.label = [copy](const EditState& s, int stored) { return copy.caption + TextOf(copy, s, stored); };
    }
    table.Add(c.name, std::move(row));
}

}  // namespace velmora::editor
