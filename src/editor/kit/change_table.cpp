/*
 * Turns a changed control's value into a stored parameter value and the message that carries it.
 * ApplyChange finds the row by control name, converts the value, brings it into range, stores it,
 * then fills the outcome with label text, message and follow-ups. It calls MessageFor only after
 * the store, because a row's callbacks may read the state just written. The table holds rows
 * alone; the edited values live in the page state passed in.
 */
#include "editor/kit/change_table.h"

#include "editor/kit/parameter_map.h"

#include <algorithm>
#include <cmath>

namespace velmora::editor {

void ChangeTable::Add(std::string name, ChangeRow row) {
    if (!row.type) row.type = type;
    // Adding a name a second time replaces its earlier row.
    rows[std::move(name)] = std::move(row);
}

const ChangeRow* ChangeTable::Find(std::string_view name) const {
    const auto it = rows.find(name);
    return it == rows.end() ? nullptr : &it->second;
}

std::vector<std::string> ChangeTable::Names() const {
    std::vector<std::string> names;
    // Names come out in the map's sorted order, not the order of adding.
    for (const auto& [name, row] : rows) names.push_back(name);
    return names;
}

namespace {

int DefaultConvert(const ChangeRow& row, const ControlValue& v) {
    switch (v.kind) {
        // The offset is added before the cut: -0.5 with offset 64 gives 63, where cutting first
        // would give 64.
        case CellKind::SLIDER: return static_cast<int>(std::trunc(v.value + row.valueOffset));
        case CellKind::COMBO_BOX:
            // ApplyChange has already turned away a negative index and one past the entries, so
            // the list is indexed directly.
            return row.entryValues.empty() ? v.index + row.valueOffset : row.entryValues[static_cast<std::size_t>(v.index)];
        case CellKind::CHECK_BOX: return v.checked ? 1 : 0;
        default: return 0;
    }
}

}  // namespace

int PositionOf(const kit::PageState& state, const ChangeRow& row) {
    return row.positionFor ? row.positionFor(state) : row.position;
}

Bytes MessageFor(const kit::PageState& state, ProgramType type, const ChangeRow& row, int stored, std::string_view text) {
    const auto offset = OffsetBytes(PositionOf(state, row));
    Address address{};
    if (row.blockAt) {
        const auto block = row.blockAt(state);
        const auto sum = block ? AddBytes128(*block, offset) : std::nullopt;
        // Without a block, or with a sum that does not have the address's length, the message
        // stays empty, which in the outcome means nothing is sent.
        if (!sum || sum->size() != address.size()) return {};
        std::copy(sum->begin(), sum->end(), address.begin());
    } else {
        address = MakeAddress(state.Context(), type, row.page, offset, false);
    }
    Bytes data;
    if (row.data) return core::SystemExclusiveDT1Message(address, row.data(state, stored));
    switch (row.wire) {
        // Each mask keeps the bits its form carries: 200 would go out as 72 in a BYTE row but
        // whole as NIBBLES2.
        case Wire::BYTE: data = EncodeByte(static_cast<std::uint8_t>(stored & 0x7F)); break;
        case Wire::NIBBLES2: data = EncodeNibbles2(static_cast<std::uint8_t>(stored & 0xFF)); break;
        case Wire::NIBBLES4: data = EncodeNibbles4(static_cast<std::uint16_t>(stored & 0xFFFF)); break;
        case Wire::NAME: data = EncodeName(text, static_cast<std::size_t>(row.size)); break;
    }
    return core::SystemExclusiveDT1Message(address, data);
}

ChangeOutcome ApplyChange(kit::PageState& state, const ChangeTable& table, std::string_view name, const ControlValue& value) {
    ChangeOutcome out;
    const ChangeRow* row = table.Find(name);
    if (row == nullptr) return out;
    // Set before the early returns below, so a refused change still tells the caller the row's
    // action and help flag.
    out.action = row->action;
    out.helpRefresh = row->helpRefresh;
    if (value.kind == CellKind::COMBO_BOX && value.index < 0) return out;  // nothing chosen: nothing to store
    if (value.kind == CellKind::COMBO_BOX && !row->entryValues.empty() &&
        static_cast<std::size_t>(value.index) >= row->entryValues.size())
        return out;  // no such entry: no value it stands for
    if (row->action == ChangeAction::MFX_TYPE) {
        out.handled = true;
        out.stored = value.index;
        return out;
    }
    const ProgramType type = row->type.value_or(table.Type());
    int stored = row->convert ? row->convert(value) : DefaultConvert(*row, value);
    if (row->blockAt) {
        // Nothing is stored or sent for a block the state does not show, nor for a value the
        // module would not take.
        if (!row->blockAt(state)) return out;
        if (row->accepted && (stored < row->accepted->first || stored > row->accepted->second)) return out;
    } else if (row->wire != Wire::NAME && row->action != ChangeAction::REBUILD_ONLY) {
        // A selector of what is shown stands for no parameter: there is no range to keep it to.
        stored = Clamp(type, row->page, PositionOf(state, *row), stored);
    }
    if (row->clamp) stored = row->clamp(state, stored);
    // A failed store ends the change before any label or message is made, so nothing is sent that
    // the model did not take.
    if (row->store && !row->store(state, stored)) return out;
    out.handled = true;
    out.stored = stored;
    if (!row->labelName.empty() && row->label) {
        out.labelName = row->labelName;
        out.labelText = row->label(state, stored);
    }
    if (row->action != ChangeAction::REBUILD_ONLY) out.message = MessageFor(state, type, *row, stored, value.text);
    // Comes last so that the callback finds the outcome filled and can add to it or alter it.
    if (row->follow) row->follow(state, stored, out);
    return out;
}

}  // namespace velmora::editor
