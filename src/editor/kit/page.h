#pragma once
// A tone page as its controls (kit/control.h) and the rows they are laid out in, and the two things
// made from it: the page as data for the state shown (a PageSpec), and a change row for every
// control (change_table.h). A page has no change table of its own beside it, so what a page shows and
// what a change stores and sends cannot drift apart. No Qt here.
#include "editor/kit/control.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::editor::kit {

// A cell of a row: a control of the page by its name (a slider, or a list with a label, brings its
// value label first), a text of the page's own, or nothing ("").
struct Cell {
    Cell(const char* control) : control(control) {}  // NOLINT: rows are written as lists of names
    Cell(std::string control) : control(std::move(control)) {}  // NOLINT
    static Cell Text(std::string text, bool leftAligned = false);
    std::string control;
    std::string text;
    bool isText = false;
    bool leftAligned = false;
};

// A row of the page: its cells from left to right with their star shares (empty: equal shares).
struct Row {
    std::vector<Cell> cells;
    std::vector<int> widths;
    // The row shares the grid row of the row before (one of the two is shown at a time).
    bool sameRow = false;
    // The row holds one control as it is usually placed: a slider or a labelled list with its label
    // in one third and itself in two thirds, anything else across the row.
    bool own = false;
};
Row Own(std::string control);

struct Page {
    // A later control of the same name (one of two lists shown in turn) shares the earlier one's help
    // entry and change row.
    std::vector<Control> controls;
    // The rows that pair controls, or place one otherwise than on its own; every control no row names
    // has a row of its own (its label in one third, itself in two), where it stands in `controls`. A
    // row whose controls are all left out is left out.
    std::vector<Row> rows;
    // While this does not hold, the page is `note` alone (the blocks it shows have not been read).
    std::function<bool(const PageState&)> ready;
    std::string note;

    const Control* Find(std::string_view name) const;
};

// The page for the state: every value read from the model, nothing sent.
PageSpec BuildPage(const Page& page, const PageState& state);
// The change row of every control of the page, for the tone type of the table.
void AddChangeRows(const Page& page, ChangeTable& table);
ChangeRow ChangeRowOf(const Control& control, ProgramType type);
// A control's cells as the page shows them (its value label first, where it has one); none where it
// is not shown.
std::vector<CellSpec> CellsOf(const Control& control, const PageState& state);

}  // namespace velmora::editor::kit
