#include "model/mfx_parameters.h"

#include "model/numbered_parameter_values.h"
#include "model/numbered_parameters_content.h"
#include "model/parameter_sets.h"
#include "model/value_unit.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace velmora::model {

namespace {

using NPC = NumberedParametersContent;

constexpr double EPSILON = 1e-6;

// ---- the module's texts of a value ----

// The number a text shows ("-15 [dB]", "+12 [semi]", "0.05 [Hz]"); none for words, pans and balances.
std::optional<double> NumberOf(const std::string& text) {
    std::string bare = SplitUnit(text).value;
    if (!bare.empty() && bare.front() == '+') bare.erase(0, 1);
    double value = 0;
    const char* end = bare.data() + bare.size();
    const auto [ptr, ec] = std::from_chars(bare.data(), end, value);
    if (bare.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

bool Near(double a, double b) { return std::fabs(a - b) < EPSILON; }

bool SameText(const std::string& own, const std::string& module) {
    const std::string bare = SplitUnit(module).value;
    return own.size() == bare.size() && std::equal(own.begin(), own.end(), bare.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

// ---- how the page shows a parameter, held against its slot ----

// A slider of the parameter's kind at the slot's range. A non-empty `unit` ("Hz" of a Hz/Note
// group) replaces the unit behind the number.
void SetSliderScale(MfxParameter& p, const std::string& unit) {
    MfxControlScale own = SliderScale(p.kind).value_or(MfxControlScale{});
    if (!unit.empty()) own.unit = unit;
    const int min = p.Lowest();
    const int max = p.Highest();
    p.scale = own;
    p.scale.min = ShownValue(own, min);
    p.scale.max = ShownValue(own, max);

    // Where the kind's columns state the module's range, its numbers stay as the page has always
    // shown them: pans and balances counted from their centre are its own wording of the module's values.
    if (SentValue(own, own.min) == min && SentValue(own, own.max) == max) return;
    const std::vector<std::string> texts = p.slot->DisplayTexts();
    const int count = max - min + 1;
    if (texts.size() < 2 || (p.slot->textsAreList && static_cast<int>(texts.size()) != count)) return;
    const auto first = NumberOf(texts.front());
    const auto last = NumberOf(texts.back());
    if (!first || !last) return;
    // A range cut short or overlong: the kind's numbers stay where they are the module's at its ends.
    if (Near(p.scale.min, *first) && Near(p.scale.max, *last)) return;

    // The kind shows other numbers than the module at an end: the module's rule decides.
    const std::string moduleUnit = unit.empty() ? SplitUnit(texts.front()).unit : unit;
    const double step = count > 1 ? (*last - *first) / (count - 1) : 1;
    bool even = step > 0;
    if (p.slot->textsAreList)
        for (std::size_t i = 0; even && i < texts.size(); ++i) {
            const auto n = NumberOf(texts[i]);
            even = n && Near(*n, *first + static_cast<double>(i) * step);
        }
    const double offset = min * step - *first;
    if (even && Near(offset, std::round(offset))) {
        p.scale = MfxControlScale{*first, *last, step, static_cast<int>(std::lround(offset)), 1 / step, moduleUnit};
        return;
    }
    // Values the module does not space evenly: the slider counts positions and its label shows the
    // module's text of each.
    p.scale = MfxControlScale{static_cast<double>(min), static_cast<double>(max), 1, 0, 1, ""};
    for (int i = 0; i < count; ++i) {
        if (p.slot->textsAreList) p.texts.push_back(ShownText(texts[static_cast<std::size_t>(i)]));
        else p.texts.push_back(WithUnit(FormatNumber(*first + i * step), moduleUnit));
    }
}

void SetListItems(MfxParameter& p) {
    const std::vector<std::string>& own = ParameterSets::ValueTexts(p.kind);
    p.items = own;
    if (!p.slot->textsAreList) return;
    const std::vector<std::string> module = p.slot->DisplayTexts();
    if (static_cast<int>(module.size()) != p.slot->max - p.slot->min + 1) return;
    p.items.clear();
    if (own.size() != module.size()) {
        // The kind's list does not describe this parameter.
        for (const auto& text : module) p.items.push_back(ShownText(text));
        return;
    }
    for (std::size_t i = 0; i < module.size(); ++i) {
        // The kind's own words for a value stay; where the module puts one of its texts at another
        // position, the module's order wins.
        auto match = SameText(own[i], module[i]) ? own.begin() + static_cast<std::ptrdiff_t>(i)
                                                 : std::find_if(own.begin(), own.end(), [&](const std::string& o) {
                                                       return SameText(o, module[i]);
                                                   });
        p.items.push_back(match != own.end() ? *match : own[i]);
    }
}

bool IsRateSwitch(PARAMETER_TYPE kind) {
    return kind == COMBOBOX_HZ_AND_NOTE_LENGTHS || kind == COMBOBOX_MS_AND_NOTE_LENGTHS;
}

// What the page makes of each parameter of one page row, and how each shows its value: a rate switch
// with the two parameters after it, a sync switch with its threshold after it, else each alone.
void SetControls(std::span<MfxParameter> row) {
    const std::size_t count = row.size();
    for (std::size_t j = 0; j < count; ++j) {
        MfxParameter& p = row[j];
        if (IsRateSwitch(p.kind) && j + 2 < count) {
            p.control = MfxControl::RATE_SWITCH;
            SetListItems(p);
            row[j + 1].control = MfxControl::RATE_TIME;
            SetSliderScale(row[j + 1], p.kind == COMBOBOX_HZ_AND_NOTE_LENGTHS ? "Hz" : "ms");
            row[j + 2].control = MfxControl::RATE_NOTE;
            SetListItems(row[j + 2]);
            j += 2;
        } else if (p.kind == CHECKBOX_1 && j + 1 < count && row[j + 1].kind == SLIDER_0_TO_127_R) {
            p.control = MfxControl::SYNC_SWITCH;
            row[j + 1].control = MfxControl::SYNC_THRESHOLD;
            SetSliderScale(row[j + 1], {});
            ++j;
        } else if (p.kind == CHECKBOX) {
            p.control = MfxControl::CHECK_BOX;
        } else if (IsComboBox(p.kind) && p.kind != COMBOBOX_NOTE_LENGTH && !IsRateSwitch(p.kind)) {
            p.control = MfxControl::LIST;
            SetListItems(p);
        } else if (IsSlider(p.kind) && p.kind != SLIDER_0_TO_127_R) {
            p.control = MfxControl::SLIDER;
            SetSliderScale(p, {});
        }
        // Kinds without a control of their own (NONE, an unpaired part of a group) make none.
    }
}

[[noreturn]] void Refuse(const MfxParameter& p, const char* what) {
    throw std::logic_error("MFX parameter " + std::to_string(p.number) + " of type " + std::to_string(p.type) + " (\"" +
                           p.caption + "\"): " + what);
}

}  // namespace

std::optional<MfxControlScale> SliderScale(PARAMETER_TYPE type) {
    const auto span = SliderSpanOf(type);
    if (!span) return std::nullopt;
    MfxControlScale scale;
    scale.min = span->first;
    scale.max = span->last;
    scale.step = span->step;
    // A kind that shows values below zero counts them from the module's first value: -64 is 0.
    scale.valueOffset = span->first < 0 ? static_cast<int>(-span->first) : 0;
    scale.multiplier = 1 / span->step;
    scale.unit = span->unit;
    return scale;
}

double ShownValue(const MfxControlScale& scale, int stored) {
    const double shown = stored / scale.multiplier - scale.valueOffset;
    // Snap to the slider's step so that 41 / 20 reads 2.05, not 2.0500000000000003.
    return std::round(shown / scale.step) * scale.step;
}

int SentValue(const MfxControlScale& scale, double shown) {
    const double x = (scale.valueOffset + shown) * scale.multiplier;
    // Cut toward zero, but a product that is a whole number up to rounding (2.05 * 20) is that number.
    const double nearest = std::round(x);
    if (std::fabs(x - nearest) < EPSILON) return static_cast<int>(nearest);
    return static_cast<int>(std::trunc(x));
}

std::string FormatNumber(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.15g", std::fabs(value) < 1e-12 ? 0.0 : value);
    return buffer;
}

int MfxParameter::Lowest() const { return slot->min - kNumberedParameterZero; }
int MfxParameter::Highest() const { return slot->max - kNumberedParameterZero; }

std::span<const MapParameter* const> MfxFields() {
    static const std::vector<const MapParameter*> fields = [] {
        std::vector<const MapParameter*> out;
        const MapBlock* block = ParameterTable::Get().MfxBlock();
        if (block == nullptr) throw std::logic_error("the map has no MFX block");
        // The numbered parameters are the block's four-nibble fields; the rest are single bytes.
        for (const MapParameter& p : block->parameters)
            if (p.encoding == Encoding::NIBBLES4) out.push_back(&p);
        return out;
    }();
    return fields;
}

const MapParameter* MfxSlot(int type, int k) {
    const std::span<const MapParameter* const> fields = MfxFields();
    if (k < 0 || static_cast<std::size_t>(k) >= fields.size()) return nullptr;
    return MfxSlot(type, *fields[static_cast<std::size_t>(k)]);
}

const MapParameter* MfxSlot(int type, const MapParameter& field) {
    const MfxType* mfx = ParameterTable::Get().Mfx(type);
    if (mfx == nullptr) return nullptr;
    // The module's table numbers a type's slots its own way (its control assigns first); the field's
    // place is what a slot and a parameter share.
    for (const MapParameter& slot : mfx->rows)
        if (!slot.name.empty() && slot.offset == field.offset && slot.size == field.size) return &slot;
    return nullptr;
}

std::string MfxParameter::ValueText(int stored) const {
    if (!texts.empty()) {
        const int i = std::clamp(stored - Lowest(), 0, static_cast<int>(texts.size()) - 1);
        return texts[static_cast<std::size_t>(i)];
    }
    return WithUnit(FormatNumber(ShownValue(scale, stored)), scale.unit);
}

const MfxParameters& MfxParameters::Get() {
    static const MfxParameters parameters;
    return parameters;
}

MfxParameters::MfxParameters() {
    const NPC content;
    const NumberedParameterValues defaults;
    const ParameterTable& map = ParameterTable::Get();
    int number = 0;  // the next parameter's number in its type
    for (int r = 0; r < NPC::ROW_COUNT; ++r) {
        const auto row = static_cast<std::size_t>(r);
        const int type = content.TypeOfRow(r);
        // The page rows of a type follow each other, first page first.
        if (r == 0 || type != content.TypeOfRow(r - 1)) {
            if (type != static_cast<int>(typeStarts.size())) throw std::logic_error("MFX page rows out of type order");
            number = 0;
            typeStarts.push_back(rows.size());
        }
        rowStarts.push_back(rows.size());
        const std::span<const std::uint16_t> standards = defaults.ValuesOf(type);
        if (map.Mfx(type) == nullptr || standards.empty())
            throw std::logic_error("MFX type " + std::to_string(type) + ": not in the module's table");
        for (std::size_t j = 0; j < content.ParameterNames[row].size(); ++j, ++number) {
            MfxParameter& p = rows.emplace_back();
            p.type = type;
            p.number = number;
            p.pageRow = r;
            p.position = static_cast<int>(j);
            p.caption = content.ParameterNames[row][j];
            p.kind = content.ParameterTypes[row][j];
            p.slot = MfxSlot(type, number);
            if (p.slot == nullptr) Refuse(p, "the module's table has no slot at its field");
            if (static_cast<std::size_t>(number) >= standards.size()) Refuse(p, "no standard value");
            p.standard = standards[static_cast<std::size_t>(number)];
            if (p.standard < p.Lowest() || p.standard > p.Highest())
                Refuse(p, "the standard value is outside the module's range");
        }
        // A type's fields after its last parameter start at 0 when the type is chosen.
        if (r + 1 == NPC::ROW_COUNT || content.TypeOfRow(r + 1) != type)
            for (auto k = static_cast<std::size_t>(number); k < standards.size(); ++k)
                if (standards[k] != 0)
                    throw std::logic_error("MFX type " + std::to_string(type) + ": a value past its parameters");
    }
    rowStarts.push_back(rows.size());
    typeStarts.push_back(rows.size());
    for (int r = 0; r < NPC::ROW_COUNT; ++r) {
        const auto row = static_cast<std::size_t>(r);
        SetControls(std::span<MfxParameter>(rows).subspan(rowStarts[row], rowStarts[row + 1] - rowStarts[row]));
    }
}

std::span<const MfxParameter> MfxParameters::OfRow(int row) const {
    if (!NPC::IsRow(row)) return {};
    const auto r = static_cast<std::size_t>(row);
    return std::span<const MfxParameter>(rows).subspan(rowStarts[r], rowStarts[r + 1] - rowStarts[r]);
}

std::span<const MfxParameter> MfxParameters::OfType(int type) const {
    if (!NPC::IsMfxType(type)) return {};
    const auto t = static_cast<std::size_t>(type);
    return std::span<const MfxParameter>(rows).subspan(typeStarts[t], typeStarts[t + 1] - typeStarts[t]);
}

}  // namespace velmora::model
