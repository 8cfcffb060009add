#pragma once
// A control names the model row it edits, and nothing else of it: the row already pairs the record's
// member with the module's parameter, so the control takes the parameter, the field it reads and
// writes, and the end of its objectName from the row. A page writes
//     n.Slider(Bind(&PCMSynthTonePartialOf, &PCMSynthTonePartial::TVF, &TVF::TVFCutoffFrequency),
//              "TVF Cutoff Frequency: ")
// and gets "slEditTone_PCMSynthTone_TVF_TVFCutoffFrequency" on "RFPT_CUTOFF". A record of known
// values (a studio set's) binds the same way; its pages' lists fix their object names, so its
// controls name themselves and take the rest from the row:
//     Slider("slStudioSetPartSettings2CutoffOffset", Bind(&PartRecord<Main>, &Main::CutoffOffset),
//            "Cutoff offset ", CENTRED)
// No Qt here.
#include "editor/kit/control.h"
#include "model/block_layout.h"
#include "model/parameter_table.h"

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
    if (const model::Field<R>* f = model::FieldFor(member)) return *f;
    throw std::logic_error("a page names a member that no row of its record fills");
}

// The parameter of element i of an array member: its own field's where the map names each element
// (a record of known values), else the row's step on from its first element's.
template <class R, class T>
const model::MapParameter& ElementParameterOf(T R::*member, std::size_t i) {
    const model::Field<R>& row = RowOf(member);
    if (row.element < 0) return ElementParameter(ParameterNamed(row.parameter), row.step[0], i);
    const model::Field<R>* element = model::FieldFor(member, static_cast<int>(i));
    if (element == nullptr || element->map == nullptr)
        throw std::logic_error("a page names an element past its parameters: " + std::string(row.name));
    return *element->map;
}

template <class... Path>
auto LastOf(Path... path) {
    return std::get<sizeof...(Path) - 1>(std::tuple{path...});
}
}  // namespace detail

// The map block whose parameters the rows of record R name.
template <class R>
std::string_view MapBlockOf() {
    for (const model::Field<R>& f : R::Fields())
        if (f.IsPlaced() && !f.parameter.empty()) return ParameterNamed(f.parameter).block;
    throw std::logic_error("a record whose rows name no parameter of the map");
}

// The parameter at data position `position` of the map block `block`; `row` names the row for the
// fault of a position the block has no parameter at.
const model::MapParameter& ParameterAt(std::string_view block, int position, std::string_view row);

// A record's row as a block holds it at `origin`: the parameter of `block` at the row's place there,
// where the block's reading takes the row's value from. A row the block lays out without (a keyfollow
// byte of a section placed without them) is a fault of the page.
template <class R>
const model::MapParameter& PlacedParameter(const model::Field<R>& row, std::string_view block, const model::Origin& origin) {
    if (!row.IsPresent(origin)) throw std::logic_error("a page names a row its block does not hold: " + std::string(row.name));
    return ParameterAt(block, row.PositionIn(origin), row.name);
}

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
            &detail::ElementParameterOf(detail::LastOf(path...), i), Element(block, i, path...)};
}

// The row that fills `member`, where the page reaches the value its own way (the wave layer on show):
// its name and parameter, and `field`.
template <class R, class T>
Bound BindRow(T R::*member, FieldRef field) {
    const auto& row = detail::RowOf(member);
    return {std::string(row.name), &ParameterNamed(row.parameter), std::move(field)};
}

// A row of a section that more than one block holds (a PCM partial's filter, whose rows name the synth
// partial's parameters), in the block `block` finds, which lays the section out at `origin`: the
// control takes that block's parameter at the row's place. BindIn(&PCMDrumKitPartialOf,
// PCMDrumKitPartial::kTVFOrigin, &PCMDrumKitPartial::TVF, &TVF::TVFCutoffFrequency) is "TVFCutoffFrequency"
// on "RFRT_CUTOFF".
template <class Block, class State, class... Path>
Bound BindIn(Block* (*block)(State&), const model::Origin& origin, Path... path) {
    const auto& row = detail::RowOf(detail::LastOf(path...));
    return {std::string(row.name), &PlacedParameter(row, MapBlockOf<Block>(), origin), Field(block, path...)};
}

// Element i of an array row of such a section, named as BindElement names it.
template <class Block, class State, class... Path>
Bound BindElementIn(Block* (*block)(State&), const model::Origin& origin, std::size_t i, int first, Path... path) {
    const auto& row = detail::RowOf(detail::LastOf(path...));
    return {std::string(row.name) + std::to_string(static_cast<int>(i) + first),
            &ElementParameter(PlacedParameter(row, MapBlockOf<Block>(), origin), row.step[0], i),
            Element(block, i, path...)};
}

// The bound row under the older name a control has always had, where that is not the row's
// ("TVAEnvTime2VelocitySens" for the row "TVAEnvTime4VelocitySens"): help keys and tests know it.
Bound Renamed(Bound bound, std::string member);

// A bound row's control under an object name of the page's own, where the page's lists fix the names
// (the studio set's) rather than prefix + row name.
Control Slider(std::string name, Bound bound, std::string caption, Display display = PLAIN, ValueText text = {});
Control Combo(std::string name, Bound bound, std::vector<std::string> items, Display display = PLAIN);
Control Check(std::string name, Bound bound, std::string text);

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
