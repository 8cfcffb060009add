#include "editor/kit/page.h"

#include "model/parameter_table.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace velmora::editor::kit {

namespace {

using B = PageSpecBuilder;

bool Labelled(const Control& c) {
    return c.kind == CellKind::SLIDER || (c.kind == CellKind::COMBO_BOX && (!c.caption.empty() || c.label));
}

std::string LabelNameFor(const Control& c) {
    if (!c.labelName.empty() || c.kind != CellKind::SLIDER) return c.labelName;
    return LabelNameOf(c.name);
}

std::vector<std::string> ItemsFor(const Control& c, const PageState& s) {
    std::vector<std::string> items = c.itemsFor ? c.itemsFor(s) : c.items;
    if (c.range) {
        // The list ends with the last value the tone's range holds.
        const int max = RangeOf(c, s).max;
        std::size_t count = 0;
        while (count < items.size() && ValueOfEntry(c, static_cast<int>(count)) <= max) ++count;
        items.resize(count);
    }
    return items;
}

CellSpec ControlCell(const Control& c, const PageState& s, int stored) {
    const bool read = stored >= 0;
    CellSpec cell;
    switch (c.kind) {
        case CellKind::SLIDER: {
            const Range range = RangeOf(c, s);
            const double a = c.display.Shown(range.min), b = c.display.Shown(range.max);
            const double lo = std::min(a, b), hi = std::max(a, b);
            // A value kept in tens moves in tens: every position of the slider is one the module holds.
            const double step = c.display.factor > 1 ? c.display.factor : 1;
            cell = B::Slider(c.name, lo, hi, read ? c.display.Shown(stored) : lo, step);
            break;
        }
        case CellKind::COMBO_BOX:
            cell = B::Combo(c.name, ItemsFor(c, s), read ? EntryOf(c, stored) : -1);
            break;
        case CellKind::CHECK_BOX: cell = B::Check(c.name, c.caption, Ticked(c, stored)); break;
        default: cell.kind = c.kind; cell.name = c.name; break;
    }
    cell.enabled = read;
    return cell;
}

CellSpec LabelCell(const Control& c, const PageState& s, int stored) {
    if (c.kind == CellKind::COMBO_BOX && !c.label) return B::Label("", c.caption);
    if (stored < 0) return B::Label(LabelNameFor(c), c.caption);
    if (!c.builtCaption.empty()) {
        Control built = c;
        built.caption = c.builtCaption;
        return B::Label(LabelNameFor(c), LabelText(built, s, stored));
    }
    return B::Label(LabelNameFor(c), LabelText(c, s, stored));
}

// The control that the k-th cell of a name on the page stands for (one of two lists of one name).
const Control* Occurrence(const Page& page, const std::string& name, int k) {
    for (const Control& c : page.controls)
        if (c.name == name && k-- == 0) return &c;
    return nullptr;
}

// The page's rows in the order they are shown: the rows it writes out, and a row of its own for each
// control that none of them names, where that control stands in the list. A written row comes when
// the first control it names does, the rows written before it with it, so a page that writes out
// every row is shown as it lists them.
std::vector<Row> LaidOut(const Page& page) {
    std::map<std::string, std::size_t, std::less<>> rowOf;  // a control's first written row
    for (std::size_t r = 0; r < page.rows.size(); ++r)
        for (const Cell& cell : page.rows[r].cells)
            if (!cell.isText && !cell.control.empty()) rowOf.try_emplace(cell.control, r);
    std::vector<Row> rows;
    std::size_t next = 0;  // the first written row not yet taken
    for (const Control& c : page.controls) {
        const auto named = rowOf.find(c.name);
        if (named == rowOf.end()) {
            rows.push_back(Own(c.name));
            continue;
        }
        for (; next <= named->second; ++next) rows.push_back(page.rows[next]);
    }
    for (; next < page.rows.size(); ++next) rows.push_back(page.rows[next]);
    return rows;
}

}  // namespace

Cell Cell::Text(std::string text, bool leftAligned) {
    Cell c("");
    c.text = std::move(text);
    c.isText = true;
    c.leftAligned = leftAligned;
    return c;
}

Row Own(std::string control) {
    Row r;
    r.cells.emplace_back(std::move(control));
    r.own = true;
    return r;
}

const Control* Page::Find(std::string_view name) const {
    for (const Control& c : controls)
        if (c.name == name) return &c;
    return nullptr;
}

std::vector<CellSpec> CellsOf(const Control& c, const PageState& s) {
    if (c.shown && !c.shown(s)) return {};
    const int stored = c.field.get ? c.field.get(s) : -1;
    CellSpec control = c.cell ? c.cell(s) : ControlCell(c, s, stored);
    control.name = c.name;
    if (!Labelled(c)) return {control};
    return {LabelCell(c, s, stored), control};
}

PageSpec BuildPage(const Page& page, const PageState& state) {
    B b;
    if (page.ready && !page.ready(state)) {
        b.page.note = page.note;
        return b.page;
    }
    const std::vector<Row> rows = LaidOut(page);
    std::map<std::string, int, std::less<>> seen;  // cells of each name placed so far
    for (const Row& row : rows) {
        std::vector<CellSpec> cells;
        bool anyControl = false, anyShown = false;
        for (const Cell& cell : row.cells) {
            if (cell.isText || cell.control.empty()) {
                CellSpec text = B::Label("", cell.text);
                text.leftAligned = cell.leftAligned;
                cells.push_back(std::move(text));
                continue;
            }
            const Control* c = Occurrence(page, cell.control, seen[cell.control]++);
            if (c == nullptr) throw std::logic_error("a page row names an unknown control: " + cell.control);
            anyControl = true;
            for (CellSpec& made : CellsOf(*c, state)) {
                anyShown = true;
                cells.push_back(std::move(made));
            }
        }
        if (anyControl && !anyShown) continue;
        std::vector<int> widths = row.widths;
        if (row.own && cells.size() == 2) widths = {1, 2};
        if (row.sameRow) b.SameRow(std::move(cells), std::move(widths));
        else b.Row(std::move(cells), std::move(widths));
    }
    return b.page;
}

ChangeRow ChangeRowOf(const Control& c, ProgramType type) {
    ChangeRow row;
    row.type = type;
    if (c.blockAt) {
        row.blockAt = c.blockAt;
        if (c.parameter) row.accepted = std::pair{c.parameter->min, c.parameter->max};
    } else {
        row.page = BlockOf(c, type);
    }
    if (c.element) {
        const int first = c.parameter ? c.parameter->offset : 0;
        row.positionFor = [first, stride = c.stride, element = c.element](const PageState& s) {
            return first + stride * element(s);
        };
    } else {
        row.position = c.parameter ? c.parameter->offset : 0;
    }
    row.wire = c.parameter ? WireOf(*c.parameter) : Wire::BYTE;
    if (c.parameter) row.size = c.parameter->size;
    const Display display = c.display;
    const int on = c.on;
    // ApplyChange takes no index past a list's entries.
    row.entryValues = c.values;
    row.convert = [display, on, values = c.values](const ControlValue& v) {
        switch (v.kind) {
            case CellKind::SLIDER: return display.FromSlider(v.value);
            case CellKind::COMBO_BOX:
                return values.empty() ? display.Stored(static_cast<double>(v.index)) : values[static_cast<std::size_t>(v.index)];
            case CellKind::CHECK_BOX: return v.checked ? on : 0;
            default: return 0;
        }
    };
    // A selector of what the page shows has no range in the map: its list is its range.
    const bool selector = c.parameter == nullptr;
    const int listEnd = static_cast<int>(c.items.size());
    row.store = [field = c.field, accepts = c.accepts, selector, listEnd](PageState& s, int stored) {
        if (selector && (stored < 0 || stored >= listEnd)) return false;
        if (accepts && !accepts(s, stored)) return false;
        return field.set && field.set(s, stored);
    };
    if (c.range) {
        row.clamp = [control = c, clamp = c.clamp](const PageState& s, int stored) {
            const Range range = RangeOf(control, s);
            stored = std::clamp(stored, range.min, range.max);
            return clamp ? clamp(s, stored) : stored;
        };
    } else {
        row.clamp = c.clamp;
    }
    if (c.kind == CellKind::SLIDER) {
        row.labelName = LabelNameFor(c);
        row.label = [control = c](const PageState& s, int stored) { return LabelText(control, s, stored); };
    }
    row.data = c.data;
    row.follow = c.follow;
    row.helpRefresh = c.helpRefresh;
    row.action = c.action;
    return row;
}

void AddChangeRows(const Page& page, ChangeTable& table) {
    std::map<std::string, bool, std::less<>> added;
    for (const Control& c : page.controls)
        if (added.emplace(c.name, true).second) table.Add(c.name, ChangeRowOf(c, table.Type()));
}

}  // namespace velmora::editor::kit
