#include "model/parameter_type.h"

#include <array>

namespace velmora::model {

namespace {

// In declaration order, so that a member's number indexes its name.
constexpr std::array<std::string_view, PARAMETER_TYPE_COUNT> kNames = {
#define VELMORA_PARAMETER_TYPE_NAME(name) #name,
    VELMORA_PARAMETER_TYPES(VELMORA_PARAMETER_TYPE_NAME)
#undef VELMORA_PARAMETER_TYPE_NAME
};
static_assert(SLIDER_MINUS_W100_TO_D100_STEP_2 + 1 == PARAMETER_TYPE_COUNT);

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

}  // namespace velmora::model
