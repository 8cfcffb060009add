#pragma once
// A control names the model row it edits, and nothing else of it: the row already pairs the record's
// member with the module's parameter, so the control takes the parameter, the field it reads and
// writes, and the end of its objectName from the row. A page writes
//     n.Slider(PartialField(&PCMSynthTonePartial::TVF, &TVF::TVFCutoffFrequency), "TVF Cutoff Frequency: ")
// and gets "slEditTone_PCMSynthTone_TVF_TVFCutoffFrequency" on "RFPT_CUTOFF". No Qt here.
#include "editor/kit/control.h"
#include "model/block_layout.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>

namespace velmora::editor::kit {

// A model row as a control takes it.
struct Bound {
    std::string member;  // the row's name: "TVFCutoffFrequency"; an element's with its number
    const model::MapParameter* parameter = nullptr;
    FieldRef field;
};

// The map parameter of element i of a row's array: the row's step on from its first element's.
const model::MapParameter& ElementParameter(const model::MapParameter& first, int step, std::size_t i);

namespace detail {
// The row of record R that fills `member`; a member no row fills is a fault of the page.
template <class R, class T>
const model::Field<R>& RowOf(T R::*member) {
    for (const model::Field<R>& f : R::Fields()) {
        const auto* m = std::get_if<T R::*>(&f.member);
        if (m != nullptr && *m == member) return f;
    }
    throw std::logic_error("a page names a member that no row of its record fills");
}

template <class... Path>
auto LastOf(Path... path) {
    return std::get<sizeof...(Path) - 1>(std::tuple{path...});
}
}  // namespace detail

// The member at the end of `path` in the block `block` finds: Bind(&PCMSynthTonePartialOf,
// &PCMSynthTonePartial::TVF, &TVF::TVFResonance) is the TVF row "TVFResonance".
template <class Block, class State, class... Path>
Bound Bind(Block* (*block)(State&), Path... path) {
    const auto& row = detail::RowOf(detail::LastOf(path...));
    return {std::string(row.name), &ParameterNamed(row.parameter), Field(block, path...)};
}

// Element i of an array member, named by its number counted from `first` ("TVAEnvTime1").
template <class Block, class State, class... Path>
Bound BindElement(Block* (*block)(State&), std::size_t i, int first, Path... path) {
    const auto& row = detail::RowOf(detail::LastOf(path...));
    return {std::string(row.name) + std::to_string(static_cast<int>(i) + first),
            &ElementParameter(ParameterNamed(row.parameter), row.step[0], i), Element(block, i, path...)};
}

// The controls of one page, each named "sl" / "cb" / ... + the page's prefix + its row's name.
class Named {
public:
    explicit Named(std::string prefix) : prefix(std::move(prefix)) {}
    std::string Name(std::string_view kind, std::string_view member) const;

    Control Slider(Bound bound, std::string caption, Display display = PLAIN, ValueText text = {}) const;
    Control Combo(Bound bound, std::vector<std::string> items, Display display = PLAIN) const;
    Control ComboOfEntries(Bound bound, std::vector<Entry> entries) const;
    Control Check(Bound bound, std::string text) const;

private:
    std::string prefix;
};

}  // namespace velmora::editor::kit
