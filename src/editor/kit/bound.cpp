/*
 * Resolves model rows to map parameters and turns bound rows into controls. The lookups throw
 * std::logic_error when a position has no parameter, so a wrong page fails while its controls are
 * built. The methods of Named make the object name and hand over to the free functions, which
 * unpack the Bound.
 */
#include "editor/kit/bound.h"

#include "model/parameter_table.h"

namespace velmora::editor::kit {

const model::MapParameter& ElementParameter(const model::MapParameter& first, int step, std::size_t i) {
    const model::MapBlock* block = model::ParameterTable::Get().Block(first.block);
    // With a first offset of 10 and a step of 2, element 3 is looked up at 16. An unknown block
    // and an empty position end in the same throw.
    const model::MapParameter* p = block ? block->At(first.offset + step * static_cast<int>(i)) : nullptr;
    if (p == nullptr) throw std::logic_error("a page names an element past its parameters: " + std::string(first.name));
    return *p;
}

const model::MapParameter& ParameterAt(std::string_view block, int position, std::string_view row) {
    const model::MapBlock* b = model::ParameterTable::Get().Block(block);
    const model::MapParameter* p = b ? b->At(position) : nullptr;
    if (p == nullptr) throw std::logic_error("a page places a row where its block has no parameter: " + std::string(row));
    return *p;
}

Bound Renamed(Bound bound, std::string member) {
    bound.member = std::move(member);
    return bound;
}

// Needs a Bound whose parameter is set, as it is read unchecked; b.member is not used, since the
// name is given.
Control Slider(std::string name, Bound b, std::string caption, Display display, ValueText text) {
    return Slider(std::move(name), b.parameter->name, std::move(caption), std::move(b.field), display, std::move(text));
}

Control Combo(std::string name, Bound b, std::vector<std::string> items, Display display) {
    return Combo(std::move(name), b.parameter->name, std::move(items), std::move(b.field), display);
}

Control Check(std::string name, Bound b, std::string text) {
    return Check(std::move(name), b.parameter->name, std::move(text), std::move(b.field));
}

// "sl", the prefix "EditTone_PCMSynthTone_TVF_" and "TVFCutoffFrequency" join without separators,
// so the prefix brings its own final underscore.
std::string Named::Name(std::string_view kind, std::string_view member) const {
    return std::string(kind) + prefix + std::string(member);
}

Control Named::Slider(Bound b, std::string caption, Display display, ValueText text) const {
    // Taken before b is moved from, as the order in which arguments are evaluated is not fixed.
    std::string name = Name("sl", b.member);
    return kit::Slider(std::move(name), std::move(b), std::move(caption), display, std::move(text));
}

Control Named::Combo(Bound b, std::vector<std::string> items, Display display) const {
    std::string name = Name("cb", b.member);
    return kit::Combo(std::move(name), std::move(b), std::move(items), display);
}

Control Named::ComboOfEntries(Bound b, std::vector<Entry> entries) const {
    return kit::ComboOfEntries(Name("cb", b.member), b.parameter->name, std::move(entries), std::move(b.field));
}

Control Named::Check(Bound b, std::string text) const {
    // Shares "cb" with Combo, so one member cannot have both under one prefix without a name
    // clash.
    std::string name = Name("cb", b.member);
    return kit::Check(std::move(name), std::move(b), std::move(text));
}

}  // namespace velmora::editor::kit
