#include "model/parameter_type.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace velmora::model {

namespace {

// In declaration order, so that a member's number indexes its name.
constexpr std::array<std::string_view, PARAMETER_TYPE_COUNT> kNames = {
#define VELMORA_PARAMETER_TYPE_NAME(name) #name,
    VELMORA_PARAMETER_TYPES(VELMORA_PARAMETER_TYPE_NAME)
#undef VELMORA_PARAMETER_TYPE_NAME
};
static_assert(SLIDER_MINUS_W100_TO_D100_STEP_2 + 1 == PARAMETER_TYPE_COUNT);

// The words of a name between its underscores, read from the front.
class Words {
public:
    explicit Words(std::string_view name) : rest(name) {}
    bool Empty() const { return rest.empty(); }
    std::string_view Peek() const { return rest.substr(0, rest.find('_')); }
    std::string_view Take() {
        const std::string_view word = Peek();
        rest.remove_prefix(std::min(rest.size(), word.size() + 1));
        return word;
    }
    bool Take(std::string_view word) {
        if (Peek() != word) return false;
        Take();
        return true;
    }

private:
    std::string_view rest;
};

bool Digits(std::string_view word) {
    return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int WholeOf(std::string_view digits) {
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

// A number of a name: whole digits, perhaps behind one of the side letters, and perhaps decimals.
std::optional<double> NumberOf(Words& words, std::string_view sides) {
    std::string_view whole = words.Take();
    if (!whole.empty() && sides.find(whole.front()) != std::string_view::npos) whole.remove_prefix(1);
    if (!Digits(whole)) return std::nullopt;
    double value = WholeOf(whole);
    if (Digits(words.Peek())) {
        const std::string_view decimals = words.Take();
        double scale = 1;
        for (std::size_t i = 0; i < decimals.size(); ++i) scale *= 10;
        value += WholeOf(decimals) / scale;
    }
    return value;
}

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
    if (!IsSlider(type)) return std::nullopt;
    Words words(ParameterTypeName(type));
    if (!words.Take("SLIDER")) return std::nullopt;
    const bool negative = words.Take("MINUS");
    const auto first = NumberOf(words, "LW");
    if (!first || !words.Take("TO")) return std::nullopt;
    const auto last = NumberOf(words, "RD");
    if (!last) return std::nullopt;
    SliderSpan span{negative ? -*first : *first, *last, 1, {}};
    if (words.Take("STEP")) {
        const auto step = NumberOf(words, "");
        if (!step || *step <= 0) return std::nullopt;
        span.step = *step;
    }
    if (words.Take("DB")) span.unit = "dB";
    else if (words.Take("MS")) span.unit = "ms";
    else if (words.Take("HZ")) span.unit = "Hz";
    return span;
}

}  // namespace velmora::model
