#pragma once
// One control of a tone page, described once for both sides of the editor: the page builder places it
// (kit/page.h) and the change path stores, relabels and sends what it is moved to. A control names
// the map parameter it stands for as the module's map names it ("RFPT_CUTOFF"); its block, data
// position, size, wire form and range all come from the parameter table, so a page file holds no
// address, offset or slider end of its own. What the page makes of the stored value is the control's
// display rule: an offset and a factor, and the text behind the caption. No Qt here.
#include "editor/kit/change_table.h"
#include "editor/kit/page_state.h"
#include "editor/kit/page_description.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace velmora::model {
struct MapParameter;
}

namespace velmora::editor::kit {

// How a page shows a stored value: shown = (stored - offset) * factor. A list's index is the shown
// value. A slider's ends are the parameter's range shown this way, so a page that shows another scale
// than the module's says so here.
struct Display {
    int offset = 0;
    int factor = 1;
    double Shown(int stored) const { return static_cast<double>(stored - offset) * factor; }
    // The stored value of a shown one: shown / factor cut toward zero, + offset.
    int Stored(double shown) const;
    // The stored value of a slider's position. A slider moves in the display's steps; a position
    // between two of them (one set from outside the page) is cut toward zero once the offset is added.
    int FromSlider(double shown) const;
};
inline constexpr Display PLAIN{};
inline constexpr Display CENTRED{64, 1};        // -64 .. +63 kept as 0 .. 127
inline constexpr Display KEYFOLLOW{64, 10};     // a keyfollow kept in steps of ten
inline constexpr Display OCTAVE_LIST{61, 1};    // the list -3 .. +3 kept as 61 .. 67
inline constexpr Display NEGATED{0, -1};        // a depth downward, shown below zero as the module shows it
inline constexpr Display REVERSED_LIST{1, -1};  // a two-entry list in the other order than the module's byte

// A model field as the page reads it and the change path writes it: `get` gives -1 and `set` false
// while the block that holds it has not been read.
struct FieldRef {
    std::function<int(const PageState&)> get;
    std::function<bool(PageState&, int)> set;
    bool Present(const PageState& s) const { return get && get(s) >= 0; }
};

namespace detail {
template <class T>
void Assign(T& field, int value) {
    if constexpr (std::is_same_v<T, bool>) field = value != 0;
    else field = static_cast<T>(value);
}

// The state an accessor takes: PageState, or the page's own state that derives from it.
template <class F>
struct StateArgument : StateArgument<decltype(&F::operator())> {};
template <class R, class S>
struct StateArgument<R (*)(S&)> {
    using type = S;
};
template <class C, class R, class S>
struct StateArgument<R (C::*)(S&) const> {
    using type = S;
};
template <class C, class R, class S>
struct StateArgument<R (C::*)(S&)> {
    using type = S;
};
template <class F>
using StateOf = typename StateArgument<std::decay_t<F>>::type;

// What `access` finds in the page's own state; null where the state is another page's.
template <class Access>
auto Find(const Access& access, PageState& s) -> decltype(access(std::declval<StateOf<Access>&>())) {
    auto* own = OwnState<StateOf<Access>>(s);
    return own ? access(*own) : nullptr;
}
}  // namespace detail

// The field `access` finds in the page's state (a pointer to it, or null while its block is not
// read). `access` takes the state of the page the control is on (PageState where the tone is enough);
// on another page's state the field is not there. The page only reads through it; the change path
// writes.
template <class Access>
FieldRef FieldOf(Access access) {
    FieldRef f;
    f.get = [access](const PageState& s) -> int {
        const auto* field = detail::Find(access, const_cast<PageState&>(s));
        return field ? static_cast<int>(*field) : -1;
    };
    f.set = [access](PageState& s, int value) {
        auto* field = detail::Find(access, s);
        if (!field) return false;
        detail::Assign(*field, value);
        return true;
    };
    return f;
}

// A value that may be unknown (a studio-set record's std::optional): `access` finds it in the page's
// state, as for FieldOf, or gives null while its block is not read. The page reads an unknown value
// as -1, as an unread one.
template <class Access>
FieldRef KnownFieldOf(Access access) {
    FieldRef f;
    f.get = [access](const PageState& s) -> int {
        const auto* known = detail::Find(access, const_cast<PageState&>(s));
        return known && known->has_value() ? static_cast<int>(**known) : -1;
    };
    f.set = [access](PageState& s, int value) {
        auto* known = detail::Find(access, s);
        if (!known) return false;
        using T = typename std::remove_cvref_t<decltype(*known)>::value_type;
        if constexpr (std::is_same_v<T, bool>) *known = value != 0;
        else *known = static_cast<T>(value);
        return true;
    };
    return f;
}

namespace detail {
template <class T>
inline constexpr bool kMayBeUnknown = false;
template <class T>
inline constexpr bool kMayBeUnknown<std::optional<T>> = true;
}  // namespace detail

// FieldOf, or KnownFieldOf where what `access` finds is a value that may be unknown.
template <class Access>
FieldRef ValueOf(Access access) {
    using Value = std::remove_cvref_t<decltype(*detail::Find(access, std::declval<PageState&>()))>;
    if constexpr (detail::kMayBeUnknown<Value>) return KnownFieldOf(std::move(access));
    else return FieldOf(std::move(access));
}

// A member of a block record, reached through nested members: Field(&PCMSynthTonePartialOf,
// &PCMSynthTonePartial::TVF, &TVF::TVFResonance).
template <class Block, class State, class... Path>
FieldRef Field(Block* (*block)(State&), Path... path) {
    return ValueOf([block, path...](State& s) {
        Block* b = block(s);
        return b ? &((*b) .* ... .* path) : nullptr;
    });
}

// Element i of an array member of a block record (the last member of the path).
template <class Block, class State, class... Path>
FieldRef Element(Block* (*block)(State&), std::size_t i, Path... path) {
    return ValueOf([block, i, path...](State& s) {
        Block* b = block(s);
        return b && i < ((*b) .* ... .* path).size() ? &((*b) .* ... .* path)[i] : nullptr;
    });
}

// The text behind a label's caption for a stored value.
using ValueText = std::function<std::string(const PageState&, int stored)>;
ValueText NumberText(Display display = PLAIN, std::string unit = {});  // the shown number: "-12", "-12 dB"
ValueText TextOf(std::string (*text)(int stored));
std::string PanText(int stored);         // "L64", "Center", "R63"
std::string KeyName(int key);            // "C-1" ... "G9" (octave 0 without its digit); the number past them
std::string TimeOrNoteText(int stored);  // 0-127 the number, 128-149 a note length ("1/8T")

// A list entry and the module value it stands for, for a list that keeps an order of its own.
struct Entry {
    std::string caption;
    int value = 0;
};

// The stored values a control offers.
struct Range {
    int min = 0;
    int max = 127;
};

struct Control {
    CellKind kind = CellKind::SLIDER;
    std::string name;  // the control's objectName: the change table's key, the tests' handle
    // The map parameter; for a control whose place follows what the page shows, the first one of the
    // series. Null only for a selector of what the page shows, which stands for no parameter.
    const model::MapParameter* parameter = nullptr;
    // A series: the parameter shown lies `stride` bytes on from `parameter` for each step that
    // `element` counts (a drum key's wave layer, a PMT entry, a matrix control).
    int stride = 0;
    std::function<int(const PageState&)> element;

    // A slider's caption before its value ("Tone Level: "), a check box's text, a list's leading label.
    std::string caption;
    Display display = PLAIN;
    ValueText text;   // the value behind a slider's caption; the shown number when not set
    ValueText label;  // a slider's or list's whole label, where it names what the page shows ("Partial 2 ...")
    // The caption a slider's label is first built with, where a move writes `caption` instead (as the
    // page has always read).
    std::string builtCaption;
    std::string labelName;  // the value label; a slider's is LabelNameOf(name) unless given
    std::vector<std::string> items;  // a list's texts, by index ...
    std::function<std::vector<std::string>(const PageState&)> itemsFor;  // ... or made for the tone shown
    // The module value each of `items` stands for, where the list is in another order than the
    // module's; empty where entry k stands for the value `display` makes of k.
    std::vector<int> values;
    FieldRef field;
    int on = 1;  // the stored value a ticked check box stands for
    bool helpRefresh = false;  // the choices have help of their own: show it before storing
    ChangeAction action = ChangeAction::STORE_AND_SEND;

    // What some controls add, each for the page or the change path as named.
    // Placed only while this holds (an acoustic instrument's own controls).
    std::function<bool(const PageState&)> shown;
    // The stored values offered where the tone narrows the map's range (an acoustic instrument's
    // ranges): the slider's ends and the list's length follow it, and a change is kept to it.
    std::function<std::optional<Range>(const PageState&)> range;
    // The control's cell where the page makes it itself; its name is the kit's.
    std::function<CellSpec(const PageState&)> cell;
    // A stored value is taken only where this holds (a list the tone decides the length of).
    std::function<bool(const PageState&, int stored)> accepts;
    // As the change row's own (change_table.h): a range that other values of the tone decide, the
    // data of a message that carries more than the control's byte, and what a change moves along.
    std::function<int(const PageState&, int stored)> clamp;
    std::function<Bytes(const PageState&, int stored)> data;
    std::function<void(PageState&, int stored, ChangeOutcome&)> follow;
    // The address of the block the parameter lies in, for a page whose blocks are not a tone's (the
    // studio set's, by the part or channel shown); none while the state shows no such block. A
    // control with it is kept to the map's range by refusing, not clamping (change_table.h).
    std::function<std::optional<Address>(const PageState&)> blockAt;
};

// The map parameter of that name; a name the map does not have is a fault of the page, not of the
// module, and throws std::logic_error.
const model::MapParameter& ParameterNamed(std::string_view name);

// A slider whose label reads caption + text (the shown number unless given).
Control Slider(std::string name, std::string_view parameter, std::string caption, FieldRef field, Display display = PLAIN,
               ValueText text = {});
// A list whose index is the shown value.
Control Combo(std::string name, std::string_view parameter, std::vector<std::string> items, FieldRef field,
              Display display = PLAIN);
// A list whose entries each carry the module value they stand for: the list keeps its own order, a
// choice stores its entry's value, and a stored value selects the entry that carries it.
Control ComboOfEntries(std::string name, std::string_view parameter, std::vector<Entry> entries, FieldRef field);
Control Check(std::string name, std::string_view parameter, std::string text, FieldRef field);
// A selector of what the page shows (which PMT entry, which matrix control): it stands for no
// parameter, its list is its range, and choosing only rebuilds the page.
Control Selector(std::string name, std::vector<std::string> items, FieldRef field);
// The control's parameter moving with what the page shows: `stride` bytes per step of `element`.
Control InSeries(Control control, int stride, std::function<int(const PageState&)> element);

// A list whose choices have help of their own: it shows the new choice's help before storing it.
Control WithHelp(Control control);

// "slEditTone_X_Y" -> "tbEditTone_X_Y": the value label that belongs to a slider.
std::string LabelNameOf(const std::string& sliderName);

// The control's data position in its block for what the state shows.
int PositionOf(const Control& control, const PageState& state);
// The block of the tone type that holds the control's parameter; throws std::logic_error for a
// parameter of another tone type's block.
ParameterPage BlockOf(const Control& control, ProgramType type);
// The wire form of a map parameter.
Wire WireOf(const model::MapParameter& parameter);
// The stored values the control offers for the state: the tone's own range, else the map's.
Range RangeOf(const Control& control, const PageState& state);
// A slider's label for a stored value, as a move writes it and, unless a built caption differs, as
// the page is built with it.
std::string LabelText(const Control& control, const PageState& state, int stored);
// The list entry that shows a stored value; -1 where no entry does.
int EntryOf(const Control& control, int stored);
// The stored value of list entry `index` (one of the list's entries).
int ValueOfEntry(const Control& control, int index);
// Whether a check box shows ticked: a two-setting switch for anything but 0 (a damaged reply's
// filler included), a switch of more settings only for the one it stands for.
bool Ticked(const Control& control, int stored);

// A slider value snapped to multiples of `step`, for sliders that move in steps the slider itself
// does not know: a move of one up or down from a multiple goes to the next multiple that way, other
// values to the nearest multiple (half a step away from zero).
double AdjustSliderStep(double value, double step);

}  // namespace velmora::editor::kit
