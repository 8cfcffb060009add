#pragma once
// The one change path of the tone edit page: a table per tone type, keyed by the control's name,
// that says which parameter the control stands for (block, position, wire form), how the control's
// value becomes the stored value, where it is stored in the model, and what the control's label then
// reads. ApplyChange does the common steps for every row: convert, clamp to the module's range,
// store, relabel, and build the one DT1 message. No Qt here.
#include "editor/kit/page_state.h"
#include "editor/kit/page_description.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora::editor {

// A changed control's value, as the widget gave it.
struct ControlValue {
    CellKind kind = CellKind::SLIDER;
    double value = 0;      // a slider's shown value
    int index = -1;        // a combo box's selection; -1 for none
    bool checked = false;  // a check box
    std::string text;      // a text box
};

enum class Wire : std::uint8_t { BYTE, NIBBLES2, NIBBLES4, NAME };

// What a row does beyond storing and sending.
enum class ChangeAction : std::uint8_t {
    STORE_AND_SEND,
    MFX_TYPE,      // the MFX type selector: the page changes the type (whole block) and rebuilds
    REBUILD_PAGE,  // store and send, then rebuild the page shown (after the handler has returned)
    REBUILD_ONLY,  // store only (a selector of what is shown), then rebuild
};

struct ChangeOutcome;

struct ChangeRow {
    ParameterPage page = ParameterPage::COMMON;
    int position = 0;  // data position in the block (a two-byte offset 01 0A is 138)
    // Where the position follows what the page shows (a drum key's wave layer lies at a step of its
    // own within the key's block), this gives it at the time of the change; `position` is then unused.
    std::function<int(const kit::PageState&)> positionFor;
    Wire wire = Wire::BYTE;
    int size = 1;  // the parameter's bytes on the wire: a name's characters
    // Control value to stored value; the default adds `valueOffset` to a slider's value (cut toward
    // zero), takes a combo box's index + valueOffset, and a check box as 1 or 0.
    int valueOffset = 0;
    std::function<int(const ControlValue&)> convert;
    // A list whose entries carry module values of their own (a list in another order than the
    // module's): entry k stores entryValues[k], and an index past them stores nothing.
    std::vector<int> entryValues;
    // Stores the value into the model; false when the block it belongs to has not been read.
    std::function<bool(kit::PageState&, int stored)> store;
    // The label's name and its text for a stored value; no label when the name is empty.
    std::string labelName;
    std::function<std::string(const kit::PageState&, int stored)> label;
    // Where the module's range of the parameter depends on other values of the tone (the modify
    // parameters of an acoustic instrument): the value is kept to it after the map's range.
    std::function<int(const kit::PageState&, int stored)> clamp;
    // The message's data bytes, for a row whose message carries more than its own byte (an acoustic
    // instrument's bank select and number go together); the row's wire form when not set. Called
    // after the value is stored.
    std::function<Bytes(const kit::PageState&, int stored)> data;
    // Show the help of the new choice before storing (combo boxes whose choices have own help).
    bool helpRefresh = false;
    ChangeAction action = ChangeAction::STORE_AND_SEND;
    // Runs after the value has been stored and its message made: a row that keeps another parameter
    // in step with this one (a range's other bound) stores it and adds its message and display here.
    std::function<void(kit::PageState&, int stored, ChangeOutcome&)> follow;
    // The tone type whose block MakeAddress is given (the table's own, set when the row is added).
    std::optional<ProgramType> type;
    // Where the row's block is not a tone's (a studio set's block, of the part or channel the state
    // shows): the block's address, or none when the state shows no such block. `page` and `type` are
    // then unused, and a value outside `accepted` (the map's range) is refused rather than clamped.
    std::function<std::optional<Address>(const kit::PageState&)> blockAt;
    std::optional<std::pair<int, int>> accepted;
};

class ChangeTable {
public:
    explicit ChangeTable(ProgramType type = ProgramType::PCM_SYNTH_TONE) : type(type) {}
    void Add(std::string name, ChangeRow row);
    const ChangeRow* Find(std::string_view name) const;
    std::vector<std::string> Names() const;
    ProgramType Type() const { return type; }

private:
    ProgramType type;
    std::map<std::string, ChangeRow, std::less<>> rows;
};

// Another parameter that a change moved along: its DT1, and the control and label that show it.
struct FollowUp {
    Bytes message;
    std::string controlName;  // a slider set to `shownValue` without raising a change
    double shownValue = 0;
    std::string labelName, labelText;
};

struct ChangeOutcome {
    bool handled = false;  // the name is in the table and the value was taken
    ChangeAction action = ChangeAction::STORE_AND_SEND;
    int stored = 0;
    Bytes message;  // the DT1 to send; empty when nothing is sent
    std::string labelName, labelText;
    bool helpRefresh = false;
    std::vector<FollowUp> followUps;  // sent after `message`, in order
    // Other controls of the page shown anew in place, without a rebuild and without change events of
    // their own (a list refilled for a new choice, one of two controls sharing a row shown instead of
    // the other). Matched to the page's controls by name, the k-th cell of a name to the k-th control
    // of that name; a refreshed control takes the cell's items, selection, state and visibility.
    std::vector<CellSpec> refreshed;
    // The shown drum key's new name in the shared key-name list, when the change gave the key another
    // instrument. The page writes it only where the list has that key.
    std::optional<std::string> keyName;
};

// Runs one step of a change that works on lists from the module or the shared state, which need not
// fit each other (a stored number past the end of a list, a key-name list without the key). A failure
// ends only that step: the change goes on with what the step had done, and nothing is reported.
template <class Step>
bool GuardedStep(Step&& step) noexcept {
    try {
        step();
        return true;
    } catch (...) {
        return false;
    }
}

// The common steps of a row. Nothing happens (handled false) for an unknown name, for a combo box
// without a selection, or when the row's block has not been read.
ChangeOutcome ApplyChange(kit::PageState& state, const ChangeTable& table, std::string_view name, const ControlValue& value);

// The data position a row writes in the editor's present state.
int PositionOf(const kit::PageState& state, const ChangeRow& row);

// The DT1 of one stored value of a row (the address from MakeAddress, the value in the row's wire form).
Bytes MessageFor(const kit::PageState& state, ProgramType type, const ChangeRow& row, int stored, std::string_view text = {});

}  // namespace velmora::editor
