#pragma once
// The grid of a parameter page: turns a page description (PageSpec) into widgets, one row of
// controls per grid row, each control named as its cell, and shows values anew in place. It reports
// what the user does with a slider, a combo box or a check box (Changed) and where the focus goes
// (Focused); what a change means is its user's business, so the same grid serves any editor.
//
// Building, rebuilding and every in-place update run with the controls' signals blocked or on
// signals code never raises (`activated`, `clicked`), so only the user's own moves are reported.
// Text boxes and buttons are not reported: whoever shows them finds them by name and wires them.
#include "editor/kit/change_table.h"
#include "editor/kit/page_description.h"

#include <QString>
#include <QWidget>

#include <string>
#include <vector>

class QGridLayout;
class QSlider;

namespace velmora::editor {

class ControlsGrid : public QWidget {
    Q_OBJECT
public:
    explicit ControlsGrid(QWidget* parent = nullptr);

    // Empties the grid and builds the page. When a control of the grid had the focus, the new page's
    // control of the same name gets it (else the page's first control that takes it).
    void Show(const PageSpec& page);
    // Empties the grid: no look-up by name finds a control of the old page from here on.
    void Clear();
    // The page on show, as built.
    const PageSpec& Page() const { return page; }
    // From the next Show on, a label is never narrower than its text: the controls beside it give
    // way instead. Without it a label may shrink to a few letters, where the grid is tight.
    void KeepLabelsWhole() { labelsWhole = true; }

    template <class W>
    W* Control(const QString& name) const {
        return findChild<W*>(name);
    }
    // The cell a control of the page on show was built from (with what Refresh changed since), or
    // null for any other object.
    const CellSpec* CellOf(const QObject* control) const;

    // Cells of the page on show shown anew in place (ChangeOutcome::refreshed): the k-th cell of a
    // name goes to the k-th control of that name and gives it its items, selection, state and
    // visibility.
    void Refresh(const std::vector<CellSpec>& cells);
    // The text of the label of that name; nothing when there is none.
    void SetLabel(const std::string& name, const std::string& text);
    // The slider of that name set to a shown value (in its cell's steps).
    void ShowSliderValue(const std::string& name, double shown);

signals:
    // The user moved a slider, picked a combo box entry or clicked a check box. `cell` stays valid
    // until the grid is emptied, so a handler that rebuilds the page defers it.
    void Changed(QWidget* control, const CellSpec& cell, const ControlValue& value);
    // A control of the page got the focus.
    void Focused(QWidget* control, const CellSpec& cell);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* MakeControl(const CellSpec& cell, int cellIndex);
    // The name of the grid's control that has the focus, or a null text.
    QString FocusedControlName() const;
    void FocusControl(const QString& name);
    void Report(QWidget* control, ControlValue value);
    static double SliderValue(const QSlider* slider, const CellSpec& cell);

    QGridLayout* layout = nullptr;
    PageSpec page;
    std::vector<CellSpec> cells;  // copies, indexed by the cell property of each control
    bool labelsWhole = false;
};

}  // namespace velmora::editor
