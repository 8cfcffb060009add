/*
 * Makes the page kit's control descriptions and answers questions about them: position, block,
 * wire form, range, label text and the mapping between list entries and stored values. The factory
 * functions look the parameter up in the map by name and keep a pointer to it, while a selector
 * has none, which the later queries check for. Display converts between shown and stored numbers,
 * and the text functions turn stored values into what a label reads.
 */
#include "editor/kit/control.h"

#include "editor/kit/lists.h"
#include "editor/kit/parameter_map.h"
#include "model/parameter_table.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace velmora::editor::kit {

// Cuts the shown value before adding the offset, whereas FromSlider cuts after it. With offset 15
// and factor 1, -0.5 becomes 15 here and 14 there.
int Display::Stored(double shown) const { return static_cast<int>(std::trunc(shown / factor)) + offset; }

int Display::FromSlider(double shown) const { return static_cast<int>(std::trunc(shown / factor + offset)); }

// A unit gets a space before it, and an empty one adds nothing. The display and unit are captured
// by value, so the returned function stands on its own.
ValueText NumberText(Display display, std::string unit) {
    return [display, unit = unit.empty() ? unit : " " + unit](const PageState&, int stored) {
        return std::to_string(static_cast<int>(display.Shown(stored))) + unit;
    };
}

ValueText TextOf(std::string (*text)(int stored)) {
    return [text](const PageState&, int stored) { return text(stored); };
}

// 64 is the middle: 0 reads "L64", 63 "L1", 65 "R1" and 127 "R63".
std::string PanText(int stored) {
    if (stored < 64) return "L" + std::to_string(64 - stored);
    if (stored == 64) return "Center";
    return "R" + std::to_string(stored - 64);
}

// A key outside the name list, negative ones included, reads as its plain number.
std::string KeyName(int key) {
    const auto& names = KeyNames();
    if (key >= 0 && static_cast<std::size_t>(key) < names.size()) return names[static_cast<std::size_t>(key)];
    return std::to_string(key);
}

// Values from 128 up index the note lengths, so 128 is the first of them. Lower values, and those
// past the list's end, read as numbers.
std::string TimeOrNoteText(int stored) {
    const auto& lengths = NoteLengths();
    if (stored >= 128 && static_cast<std::size_t>(stored - 128) < lengths.size())
        return lengths[static_cast<std::size_t>(stored - 128)];
    return std::to_string(stored);
}

const model::MapParameter& ParameterNamed(std::string_view name) {
    const model::MapParameter* p = model::ParameterTable::Get().Find(name);
    // Throws while the page is being built, so a wrong name shows up before any control is used.
    if (p == nullptr) throw std::logic_error("a page names a parameter the map does not have: " + std::string(name));
    return *p;
}

namespace {

Control Of(CellKind kind, std::string name, std::string_view parameter, FieldRef field) {
    Control c;
    c.kind = kind;
    c.name = std::move(name);
    c.parameter = &ParameterNamed(parameter);
    c.field = std::move(field);
    return c;
}

}  // namespace

Control Slider(std::string name, std::string_view parameter, std::string caption, FieldRef field, Display display,
               ValueText text) {
    Control c = Of(CellKind::SLIDER, std::move(name), parameter, std::move(field));
    c.caption = std::move(caption);
    c.display = display;
    c.text = std::move(text);
    return c;
}

Control Combo(std::string name, std::string_view parameter, std::vector<std::string> items, FieldRef field, Display display) {
    Control c = Of(CellKind::COMBO_BOX, std::move(name), parameter, std::move(field));
    c.items = std::move(items);
    c.display = display;
    return c;
}

Control ComboOfEntries(std::string name, std::string_view parameter, std::vector<Entry> entries, FieldRef field) {
    Control c = Of(CellKind::COMBO_BOX, std::move(name), parameter, std::move(field));
    // Items and values grow together, keeping entry k's caption and stored value at the same
    // index; EntryOf and ValueOfEntry rely on this.
    for (Entry& e : entries) {
        c.items.push_back(std::move(e.caption));
        c.values.push_back(e.value);
    }
    return c;
}

Control Check(std::string name, std::string_view parameter, std::string text, FieldRef field) {
    Control c = Of(CellKind::CHECK_BOX, std::move(name), parameter, std::move(field));
    c.caption = std::move(text);
    return c;
}

Control Selector(std::string name, std::vector<std::string> items, FieldRef field) {
    Control c;
    c.kind = CellKind::COMBO_BOX;
    c.name = std::move(name);
    c.items = std::move(items);
    c.field = std::move(field);
    // Without a parameter there is nothing to send, so a change only stores the choice and
    // rebuilds the page.
    c.action = ChangeAction::REBUILD_ONLY;
    return c;
}

Control InSeries(Control control, int stride, std::function<int(const PageState&)> element) {
    control.stride = stride;
    control.element = std::move(element);
    return control;
}

Control WithHelp(Control c) {
    c.helpRefresh = true;
    return c;
}

std::string LabelNameOf(const std::string& sliderName) {
    // The "sl" prefix is swapped for "tb", so "slX" gives "tbX"; a name without it gets "tb" put
    // in front.
    return sliderName.starts_with("sl") ? "tb" + sliderName.substr(2) : "tb" + sliderName;
}

int PositionOf(const Control& c, const PageState& s) {
    if (c.parameter == nullptr) return 0;
    // With offset 10, stride 4 and element 2 the position is 18. The element is read from the
    // state at each call, so the position follows what is shown.
    return c.parameter->offset + (c.element ? c.stride * c.element(s) : 0);
}

ParameterPage BlockOf(const Control& c, ProgramType type) {
    // A selector stands for no parameter; its row is never sent, and any block will do.
    if (c.parameter == nullptr) return ParameterPage::COMMON;
    const auto page = PageOfBlock(type, c.parameter->block);
    if (!page) throw std::logic_error("control " + c.name + " stands for a parameter of another tone type");
    return *page;
}

Wire WireOf(const model::MapParameter& p) {
    switch (p.encoding) {
        case model::Encoding::SEVEN_BIT: return Wire::BYTE;
        case model::Encoding::NIBBLES2: return Wire::NIBBLES2;
        case model::Encoding::NIBBLES4: return Wire::NIBBLES4;
        case model::Encoding::ASCII: return Wire::NAME;
    }
    return Wire::BYTE;
}

Range RangeOf(const Control& c, const PageState& s) {
    // The control's own range comes first but may decline by returning none, and then the map's
    // limits hold. A selector with five items ranges from 0 to 4.
    if (c.range)
        if (const auto own = c.range(s)) return *own;
    if (c.parameter == nullptr) return {0, static_cast<int>(c.items.size()) - 1};
    return {c.parameter->min, c.parameter->max};
}

std::string LabelText(const Control& c, const PageState& s, int stored) {
    // A label function replaces the whole text, caption included.
    if (c.label) return c.label(s, stored);
    return c.caption + (c.text ? c.text(s, stored) : NumberText(c.display)(s, stored));
}

// The inverse of ValueOfEntry. With values 3, 1, 2 a stored 1 is entry 1, and a stored 7 gives -1
// because no entry stands for it.
int EntryOf(const Control& c, int stored) {
    if (c.values.empty()) return static_cast<int>(c.display.Shown(stored));
    const auto it = std::find(c.values.begin(), c.values.end(), stored);
    return it == c.values.end() ? -1 : static_cast<int>(it - c.values.begin());
}

int ValueOfEntry(const Control& c, int index) {
    if (c.values.empty()) return c.display.Stored(static_cast<double>(index));
    // An index outside the values throws std::out_of_range, and so does -1, which turns into a
    // huge number in the cast.
    return c.values.at(static_cast<std::size_t>(index));
}

// With `on` at 1 any positive value ticks the box; with another `on` only that exact value does.
bool Ticked(const Control& c, int stored) { return c.on == 1 ? stored > 0 : stored == c.on; }

// Snaps a slider value to a multiple of the step. A value one off a multiple counts as a single
// move and goes a full step on: with step 10, 21 becomes 30 and 19 becomes 10. Others go to the
// nearest multiple, 23 to 20 and 25 to 30.
double AdjustSliderStep(double v, double s) {
    const double r = std::fmod(v, s);
    if (v > 0) {
        if (r == 1) return v + s - 1;
        if (r == s - 1) return v - (s - 1);
        if (r < s / 2) return v - r;
        return v - r + s;
    }
    // The remainder takes the sign of v, so the same rules are mirrored: -21 becomes -30, -19
    // becomes -10 and -25 becomes -30. Zero also comes this way and stays zero.
    if (r == -1) return v - (s - 1);
    if (r == -(s - 1)) return v + s - 1;
    if (std::fabs(r) < s / 2) return v - r;
    return v - r - s;
}

}  // namespace velmora::editor::kit
