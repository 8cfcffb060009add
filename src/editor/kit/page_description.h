#pragma once
// A parameter page as data: rows of cells, each cell one control with its name, caption, range or
// items and the value it starts with. One widget (kit/controls_grid.h) turns any page into controls,
// and one change path (change_table.h) turns a changed control back into a parameter by its name, so
// a tone type's pages are tables, not code. No Qt here.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora::editor {

enum class CellKind : std::uint8_t { LABEL, SLIDER, COMBO_BOX, CHECK_BOX, TEXT_BOX, BUTTON };

// The link of an MFX page control to its parameter, which lets the control send itself: its place on
// the page row shown (whose parameter there says where it lies in the MFX block), how the shown value
// becomes the parameter's value, the label it rewrites and what that label then reads, and the
// parameter's name, which its help is found by.
struct Buddy {
    std::uint8_t ParameterNumber = 0;  // the parameter's index in the page row shown
    std::int16_t ValueOffset = 0;      // added to the shown value before scaling
    double ValueMultiplier = 1;        // shown value to parameter value
    std::string labelName;             // the label rewritten on a move ("" for none)
    bool labelIsCheckBox = false;      // the label is a check box's text (a check-box slider pair)
    std::string parameter;             // the MFX table's name of the parameter ("MFX_TRE_DEPTH")
    // The label's text once the parameter holds `stored`; none for a control that rewrites no label.
    std::function<std::string(int stored)> label;
};

struct CellSpec {
    CellKind kind = CellKind::LABEL;
    std::string name;  // the control's objectName: the change table's key, the tests' handle
    std::string text;  // a label's or check box's text, a button's caption; a combo box's text while nothing is chosen
    std::vector<std::string> items;
    int selected = -1;  // -1: no selection (a stored value without an entry)
    bool checked = false;
    double min = 0, max = 127, step = 1, value = 0;
    // The control shows its help entry (found by its name) when it takes the focus; labels never do.
    bool asksHelp = true;
    bool visible = true;
    bool enabled = true;
    bool leftAligned = false;  // a label that reads from the left edge (labels are right-aligned)
    // A label whose text may be longer than its share of the row (a file's path): it is drawn cut in
    // the middle and never widens the row (elided_label.h).
    bool elided = false;
    std::optional<Buddy> mfx;
    int width = 1;  // star share within its row
    // A combo box that shows each entry whole: no narrower than its widest entry, nor than an entry
    // of `wholePrefix` and `wholeChars` characters of the font's average width, so that a list of
    // names of ordinary letters keeps one width whatever they are. With 0 the row's shares alone
    // decide its width.
    std::string wholePrefix;
    int wholeChars = 0;
};

// One row of a page's controls grid: its cells from left to right, each with its star share.
struct GridRow {
    int row = 0;  // the grid row; two rows may share one (only one of them visible)
    std::vector<CellSpec> cells;
};

struct PageSpec {
    std::vector<GridRow> rows;
    // Shown above an empty page (a page whose controls are not there yet).
    std::string note;

    // Every cell, row by row.
    std::vector<const CellSpec*> Cells() const;
    const CellSpec* Find(const std::string& name) const;
};

// Builds a page row by row.
class PageSpecBuilder {
public:
    static CellSpec Label(std::string name, std::string text);
    static CellSpec Slider(std::string name, double min, double max, double value, double step = 1);
    static CellSpec Combo(std::string name, std::vector<std::string> items, int selected);
    static CellSpec Check(std::string name, std::string text, bool checked);

    // Appends a row at the next grid row; `widths` (star shares) may be empty (equal shares).
    GridRow& Row(std::vector<CellSpec> cells, std::vector<int> widths = {});
    // Appends a row that shares the grid row of the row before.
    GridRow& SameRow(std::vector<CellSpec> cells, std::vector<int> widths = {});
    PageSpec page;

private:
    GridRow& Add(int row, std::vector<CellSpec> cells, std::vector<int> widths);
    int nextRow = 0;
};

// A selection that the list can show: the stored value, or -1 when the list has no such entry.
int SelectionOf(int stored, std::size_t itemCount);

}  // namespace velmora::editor
