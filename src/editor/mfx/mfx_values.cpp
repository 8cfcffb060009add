#include "editor/mfx/mfx_values.h"

#include "editor/mfx/mfx_ranges.h"
#include "model/parameter_sets.h"
#include "model/parameter_table.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace velmora::editor {

namespace {

constexpr int MFX_FIRST_SLOT = 4;  // slots 0-3 are the control assigns
constexpr double EPSILON = 1e-6;

// The module's row of parameter k, or null where its table has none.
const model::MapParameter* SlotOf(int mfxType, int k) {
    const model::MfxType* mfx = model::ParameterTable::Get().Mfx(mfxType);
    if (mfx == nullptr || k < 0) return nullptr;
    const auto slot = static_cast<std::size_t>(MFX_FIRST_SLOT + k);
    if (slot >= mfx->rows.size() || mfx->rows[slot].name.empty()) return nullptr;
    return &mfx->rows[slot];
}

// A text without its unit ("+3 [dB]" is "+3").
std::string Bare(const std::string& text) {
    const std::size_t open = text.rfind(" [");
    return open != std::string::npos && text.back() == ']' ? text.substr(0, open) : text;
}

// The number a text shows ("-15 [dB]", "+12 [semi]", "0.05 [Hz]"); none for words, pans and balances.
std::optional<double> NumberOf(const std::string& text) {
    std::string bare = Bare(text);
    if (!bare.empty() && bare.front() == '+') bare.erase(0, 1);
    double value = 0;
    const char* end = bare.data() + bare.size();
    const auto [ptr, ec] = std::from_chars(bare.data(), end, value);
    if (bare.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

bool Near(double a, double b) { return std::fabs(a - b) < EPSILON; }

bool SameText(const std::string& own, const std::string& module) {
    const std::string bare = Bare(module);
    return own.size() == bare.size() && std::equal(own.begin(), own.end(), bare.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

// A module text as a label or list item writes it: "0.0 [msec]" is "0.0 ms".
std::string Shown(const std::string& text) { return Bare(text) + LabelUnit(text); }

}  // namespace

std::string MfxParameterName(int mfxType, int k) {
    const model::MapParameter* slot = SlotOf(mfxType, k);
    return slot ? std::string(slot->name) : std::string();
}

std::string LabelUnit(const std::string& moduleText) {
    const std::size_t open = moduleText.rfind(" [");
    if (open == std::string::npos || moduleText.back() != ']') return {};
    const std::string unit = moduleText.substr(open + 2, moduleText.size() - open - 3);
    return " " + (unit == "msec" ? std::string("ms") : unit);
}

MfxValueDisplay MfxSliderDisplay(int mfxType, int k, model::PARAMETER_TYPE kind, const std::string& unit) {
    MfxValueDisplay d;
    MfxControlScale own = SliderScale(kind).value_or(MfxControlScale{});
    if (!unit.empty()) own.unit = unit;
    const auto range = MfxParameterRange(mfxType, k);
    d.min = range ? range->min : SentValue(own, own.min);
    d.max = range ? range->max : SentValue(own, own.max);
    d.scale = own;
    d.scale.min = ShownValue(own, d.min);
    d.scale.max = ShownValue(own, d.max);

    // Where the kind's columns state the module's range, its numbers stay as the page has always shown
    // them: pans and balances counted from their centre are its own wording of the module's values.
    if (SentValue(own, own.min) == d.min && SentValue(own, own.max) == d.max) return d;
    const model::MapParameter* slot = SlotOf(mfxType, k);
    const std::vector<std::string> texts = slot ? slot->DisplayTexts() : std::vector<std::string>{};
    const int count = d.max - d.min + 1;
    if (texts.size() < 2 || (slot->textsAreList && static_cast<int>(texts.size()) != count)) return d;
    const auto first = NumberOf(texts.front());
    const auto last = NumberOf(texts.back());
    if (!first || !last) return d;
    // A range cut short or overlong: the kind's numbers stay where they are the module's at its ends.
    if (Near(d.scale.min, *first) && Near(d.scale.max, *last)) return d;

    // The kind table shows other numbers than the module at an end: the module's rule decides.
    const std::string moduleUnit = unit.empty() ? LabelUnit(texts.front()) : unit;
    const double step = count > 1 ? (*last - *first) / (count - 1) : 1;
    bool even = step > 0;
    if (slot->textsAreList)
        for (std::size_t i = 0; even && i < texts.size(); ++i) {
            const auto n = NumberOf(texts[i]);
            even = n && Near(*n, *first + static_cast<double>(i) * step);
        }
    const double offset = d.min * step - *first;
    if (even && Near(offset, std::round(offset))) {
        d.scale = MfxControlScale{*first, *last, step, static_cast<int>(std::lround(offset)), 1 / step, moduleUnit};
        return d;
    }
    // Values the module does not space evenly: the slider counts positions and its label shows the
    // module's text of each.
    d.scale = MfxControlScale{static_cast<double>(d.min), static_cast<double>(d.max), 1, 0, 1, ""};
    for (int i = 0; i < count; ++i) {
        if (slot->textsAreList) d.texts.push_back(Shown(texts[static_cast<std::size_t>(i)]));
        else d.texts.push_back(FormatNumber(*first + i * step) + moduleUnit);
    }
    return d;
}

std::vector<std::string> MfxListItems(int mfxType, int k, model::PARAMETER_TYPE kind) {
    const std::vector<std::string>& own = model::ParameterSets::ValueTexts(kind);
    const model::MapParameter* slot = SlotOf(mfxType, k);
    if (slot == nullptr || !slot->textsAreList) return own;
    const std::vector<std::string> module = slot->DisplayTexts();
    if (static_cast<int>(module.size()) != slot->max - slot->min + 1) return own;
    std::vector<std::string> items;
    if (own.size() != module.size()) {
        // The kind table's list does not describe this parameter.
        for (const auto& text : module) items.push_back(Shown(text));
        return items;
    }
    for (std::size_t i = 0; i < module.size(); ++i) {
        // The kind table's own words for a value stay; where the module puts one of its texts at
        // another position, the module's order wins.
        auto match = SameText(own[i], module[i]) ? own.begin() + static_cast<std::ptrdiff_t>(i)
                                                 : std::find_if(own.begin(), own.end(), [&](const std::string& o) {
                                                       return SameText(o, module[i]);
                                                   });
        items.push_back(match != own.end() ? *match : own[i]);
    }
    return items;
}

std::string MfxValueText(const MfxValueDisplay& display, int stored) {
    if (!display.texts.empty()) {
        const int i = std::clamp(stored - display.min, 0, static_cast<int>(display.texts.size()) - 1);
        return display.texts[static_cast<std::size_t>(i)];
    }
    return FormatNumber(ShownValue(display.scale, stored)) + display.scale.unit;
}

}  // namespace velmora::editor
