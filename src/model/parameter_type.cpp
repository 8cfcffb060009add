#include "model/parameter_type.h"

#include <array>

namespace velmora::model {

namespace {

// In declaration order, so that a member's number indexes its name.
constexpr std::array<std::string_view, PARAMETER_TYPE_COUNT> kNames = {
#define VELMORA_PARAMETER_TYPE_NAME(name, ...) #name,
    VELMORA_PARAMETER_TYPES(VELMORA_PARAMETER_TYPE_NAME, VELMORA_PARAMETER_TYPE_NAME)
#undef VELMORA_PARAMETER_TYPE_NAME
};
static_assert(SLIDER_MINUS_W100_TO_D100_STEP_2 + 1 == PARAMETER_TYPE_COUNT);

// The sliders' columns, by member.
constexpr std::array<std::optional<SliderSpan>, PARAMETER_TYPE_COUNT> kSpans = {
#define VELMORA_PARAMETER_TYPE_NO_SPAN(name) std::nullopt,
#define VELMORA_PARAMETER_TYPE_SPAN(name, first, last, step, unit) SliderSpan{first, last, step, unit},
    VELMORA_PARAMETER_TYPES(VELMORA_PARAMETER_TYPE_NO_SPAN, VELMORA_PARAMETER_TYPE_SPAN)
#undef VELMORA_PARAMETER_TYPE_SPAN
#undef VELMORA_PARAMETER_TYPE_NO_SPAN
};

// A kind is a slider by its place in the list and by its columns alike.
constexpr bool SpansAreTheSliders() {
    for (int i = 0; i < PARAMETER_TYPE_COUNT; ++i)
        if (kSpans[static_cast<std::size_t>(i)].has_value() != IsSlider(static_cast<PARAMETER_TYPE>(i))) return false;
    return true;
}
static_assert(SpansAreTheSliders());

}  // namespace

std::string_view ParameterTypeName(int type) {
    if (type < 0 || type >= PARAMETER_TYPE_COUNT) return {};
    return kNames[static_cast<std::size_t>(type)];
}

std::optional<PARAMETER_TYPE> ParameterTypeFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<PARAMETER_TYPE>(i);
    }
    return std::nullopt;
}

std::optional<SliderSpan> SliderSpanOf(PARAMETER_TYPE type) {
    if (type >= PARAMETER_TYPE_COUNT) return std::nullopt;
    return kSpans[static_cast<std::size_t>(type)];
}

}  // namespace velmora::model
