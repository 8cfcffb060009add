/*
 * Builds pages as plain data and looks cells up in them. The static functions of PageSpecBuilder
 * make single cells, and Row and SameRow pass them to Add, which sets their widths and appends
 * them to the page. Only Row advances the grid row counter.
 */
#include "editor/kit/page_description.h"

namespace velmora::editor {

// The pointers lead into this page's own rows, so they hold only while the page lives and its rows
// and cells are not changed.
std::vector<const CellSpec*> PageSpec::Cells() const {
    std::vector<const CellSpec*> cells;
    for (const auto& row : rows)
        for (const auto& cell : row.cells) cells.push_back(&cell);
    return cells;
}

const CellSpec* PageSpec::Find(const std::string& name) const {
    // The first match wins when several cells share a name.
    for (const auto* cell : Cells())
        if (cell->name == name) return cell;
    return nullptr;
}

CellSpec PageSpecBuilder::Label(std::string name, std::string text) {
    CellSpec c;
    c.kind = CellKind::LABEL;
    c.name = std::move(name);
    c.text = std::move(text);
    return c;
}

CellSpec PageSpecBuilder::Slider(std::string name, double min, double max, double value, double step) {
    CellSpec c;
    c.kind = CellKind::SLIDER;
    c.name = std::move(name);
    c.min = min;
    c.max = max;
    c.value = value;
    c.step = step;
    return c;
}

CellSpec PageSpecBuilder::Combo(std::string name, std::vector<std::string> items, int selected) {
    CellSpec c;
    c.kind = CellKind::COMBO_BOX;
    c.name = std::move(name);
    // The size must be read before the items are moved away in the next statement.
    c.selected = SelectionOf(selected, items.size());
    c.items = std::move(items);
    return c;
}

CellSpec PageSpecBuilder::Check(std::string name, std::string text, bool checked) {
    CellSpec c;
    c.kind = CellKind::CHECK_BOX;
    c.name = std::move(name);
    c.text = std::move(text);
    c.checked = checked;
    return c;
}

GridRow& PageSpecBuilder::Add(int row, std::vector<CellSpec> cells, std::vector<int> widths) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Cells beyond the end of `widths` get one share: {2} for three cells gives 2, 1, 1.
        cells[i].width = i < widths.size() ? widths[i] : 1;
    }
    page.rows.push_back({row, std::move(cells)});
    // The reference can dangle once another row is appended, as the vector may reallocate.
    return page.rows.back();
}

GridRow& PageSpecBuilder::Row(std::vector<CellSpec> cells, std::vector<int> widths) {
    return Add(nextRow++, std::move(cells), std::move(widths));
}

GridRow& PageSpecBuilder::SameRow(std::vector<CellSpec> cells, std::vector<int> widths) {
    return Add(nextRow > 0 ? nextRow - 1 : 0, std::move(cells), std::move(widths));
}

int SelectionOf(int stored, std::size_t itemCount) {
    // The sign is tested first because -1 cast to size_t would be huge; with 5 items, 4 stays 4
    // and 5 becomes -1.
    return stored >= 0 && static_cast<std::size_t>(stored) < itemCount ? stored : -1;
}

}  // namespace velmora::editor
