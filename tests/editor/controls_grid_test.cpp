// The controls grid on its own, without the edit page: a page description becomes named widgets with
// the description's ranges, items and states; the user's moves are reported with the cell's name and
// the value in the cell's own units; building, rebuilding and every in-place update report nothing.
#include "editor/kit/controls_grid.h"
#include "support/qt_test_env.h"
#include "support/test_output.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <string>
#include <vector>

namespace velmora::editor {
namespace {

using B = PageSpecBuilder;

struct Report {
    std::string name;
    ControlValue value;
};

// A small page: a labelled slider in half steps, a combo box, a check box beside a disabled one, a
// row of two same-named combo boxes of which one is hidden, a text box and a button.
PageSpec SmallPage() {
    B b;
    b.Row({B::Label("tbDepth", "Depth: 2"), B::Slider("slDepth", -10, 10, 2, 0.5)}, {1, 2});
    b.Row({B::Combo("cbWave", {"Saw", "Square", "Triangle"}, 1)});
    CellSpec locked = B::Check("chkLocked", "Locked", true);
    locked.enabled = false;
    b.Row({B::Check("chkSync", "Sync", false), locked});
    CellSpec hidden = B::Combo("cbRate", {"1/4", "1/8"}, 0);
    hidden.visible = false;
    b.Row({B::Combo("cbRate", {"Slow", "Fast"}, 1), hidden});
    CellSpec text;
    text.kind = CellKind::TEXT_BOX;
    text.name = "tbName";
    text.text = "Pad";
    CellSpec button;
    button.kind = CellKind::BUTTON;
    button.name = "btnGo";
    button.text = "Go";
    b.Row({text, button});
    b.page.note = "A page of the test.";
    return b.page;
}

class ControlsGridTest : public testing::Test {
protected:
    void SetUp() override {
        grid.resize(700, 320);
        grid.show();
        grid.Show(SmallPage());
        QObject::connect(&grid, &ControlsGrid::Changed, &grid,
                         [this](QWidget*, const CellSpec& cell, const ControlValue& value) {
                             reports.push_back({cell.name, value});
                         });
        QObject::connect(&grid, &ControlsGrid::Focused, &grid,
                         [this](QWidget*, const CellSpec& cell) { focused.push_back(cell.name); });
    }
    template <class W>
    W* Get(const char* name) {
        W* w = grid.Control<W>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    ControlsGrid grid;
    std::vector<Report> reports;
    std::vector<std::string> focused;
};

TEST_F(ControlsGridTest, RendersThePageDescriptionAsNamedControls) {
    auto* depth = Get<QSlider>("slDepth");
    ASSERT_TRUE(depth);
    // The slider counts in the cell's steps: -10 to 10 in halves is -20 to 20.
    EXPECT_EQ(depth->minimum(), -20);
    EXPECT_EQ(depth->maximum(), 20);
    EXPECT_EQ(depth->value(), 4);
    EXPECT_EQ(Get<QLabel>("tbDepth")->text(), QStringLiteral("Depth: 2"));
    EXPECT_TRUE(Get<QLabel>("tbDepth")->alignment() & Qt::AlignRight);
    auto* wave = Get<QComboBox>("cbWave");
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->count(), 3);
    EXPECT_EQ(wave->currentIndex(), 1);
    EXPECT_FALSE(Get<QCheckBox>("chkSync")->isChecked());
    EXPECT_TRUE(Get<QCheckBox>("chkLocked")->isChecked());
    EXPECT_FALSE(Get<QCheckBox>("chkLocked")->isEnabled());
    const auto rates = grid.findChildren<QComboBox*>(QStringLiteral("cbRate"));
    ASSERT_EQ(rates.size(), 2);
    EXPECT_NE(rates[0]->isVisible(), rates[1]->isVisible());
    EXPECT_EQ(Get<QLineEdit>("tbName")->text(), QStringLiteral("Pad"));
    EXPECT_EQ(Get<QPushButton>("btnGo")->text(), QStringLiteral("Go"));
    EXPECT_EQ(Get<QLabel>("tbEditTone_PageNote")->text(), QStringLiteral("A page of the test."));
    // Each control knows its cell; the note and objects of other pages have none.
    ASSERT_NE(grid.CellOf(depth), nullptr);
    EXPECT_EQ(grid.CellOf(depth)->name, "slDepth");
    EXPECT_EQ(grid.CellOf(Get<QLabel>("tbEditTone_PageNote")), nullptr);
    EXPECT_EQ(grid.CellOf(&grid), nullptr);
    EXPECT_EQ(grid.Page().Cells().size(), SmallPage().Cells().size());
    test::SaveScreenshot(grid, QStringLiteral("controls-grid-small-page"));
}

TEST_F(ControlsGridTest, ReportsTheUsersMovesWithTheCellsNameAndValue) {
    Get<QSlider>("slDepth")->setValue(-7);
    auto* wave = Get<QComboBox>("cbWave");
    wave->setCurrentIndex(2);
    emit wave->activated(2);
    Get<QCheckBox>("chkSync")->click();
    // The hidden one of the two same-named lists reports under its name too.
    auto* second = grid.findChildren<QComboBox*>(QStringLiteral("cbRate")).at(1);
    second->setCurrentIndex(1);
    emit second->activated(1);
    // Text boxes and buttons are their owners' to wire: nothing reported.
    Get<QLineEdit>("tbName")->setText(QStringLiteral("Lead"));
    Get<QPushButton>("btnGo")->click();

    ASSERT_EQ(reports.size(), 4u);
    EXPECT_EQ(reports[0].name, "slDepth");
    EXPECT_EQ(reports[0].value.kind, CellKind::SLIDER);
    EXPECT_DOUBLE_EQ(reports[0].value.value, -3.5);
    EXPECT_EQ(reports[1].name, "cbWave");
    EXPECT_EQ(reports[1].value.kind, CellKind::COMBO_BOX);
    EXPECT_EQ(reports[1].value.index, 2);
    EXPECT_EQ(reports[2].name, "chkSync");
    EXPECT_EQ(reports[2].value.kind, CellKind::CHECK_BOX);
    EXPECT_TRUE(reports[2].value.checked);
    EXPECT_EQ(reports[3].name, "cbRate");
    EXPECT_EQ(reports[3].value.index, 1);

    for (const char* name : {"slDepth", "cbWave", "tbName"}) {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(grid.Control<QWidget>(QString::fromLatin1(name)), &in);
    }
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(Get<QLabel>("tbDepth"), &in);  // labels have no help of their own
    EXPECT_EQ(focused, (std::vector<std::string>{"slDepth", "cbWave", "tbName"}));
}

// A rebuild keeps the keyboard user's place: the control of the same name on the new page gets the
// focus, the page's first control where the new page has none, and a focus outside the grid (a
// selector above it) stays where it is.
TEST(ControlsGridFocus, ARebuildGivesTheFocusBackToTheControlTheUserWasOn) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* above = new QComboBox(&window);
    above->setObjectName(QStringLiteral("cbAbove"));
    above->addItems({QStringLiteral("Part 1"), QStringLiteral("Part 2")});
    layout->addWidget(above);
    auto* grid = new ControlsGrid(&window);
    layout->addWidget(grid);
    window.resize(700, 360);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(test::RunUntil([&] { return QApplication::activeWindow() == &window; }));
    PageSpec withoutSync = SmallPage();
    withoutSync.rows.erase(withoutSync.rows.begin() + 2);
    const struct {
        const char* what;
        const char* focused;  // before the rebuild
        PageSpec next;
        const char* expected;  // after it
    } cases[] = {
        {"a list", "cbWave", SmallPage(), "cbWave"},
        {"a text box", "tbName", SmallPage(), "tbName"},
        {"a control the new page lacks", "chkSync", withoutSync, "slDepth"},
        {"a selector above the grid", "cbAbove", SmallPage(), "cbAbove"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        grid->Show(SmallPage());
        QWidget* start = window.findChild<QWidget*>(QString::fromLatin1(c.focused));
        ASSERT_NE(start, nullptr);
        start->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), start);
        grid->Show(c.next);
        QWidget* now = QApplication::focusWidget();
        ASSERT_NE(now, nullptr);
        EXPECT_EQ(now->objectName().toStdString(), c.expected);
        if (std::string(c.expected) != "cbAbove") {
            EXPECT_NE(now, start) << "a control of the new page";
            EXPECT_EQ(grid->CellOf(now)->name, c.expected);
        }
    }
}

TEST_F(ControlsGridTest, BuildingRefreshingAndShowingValuesReportNothing) {
    // In place: the second "cbRate" gets new items and shows; the first is left alone.
    CellSpec first = B::Combo("cbRate", {"Slow", "Fast"}, 1);
    CellSpec second = B::Combo("cbRate", {"1/2", "1/4", "1/8"}, 2);
    second.visible = true;
    CellSpec sync = B::Check("chkSync", "Sync", true);
    sync.enabled = false;
    grid.Refresh({first, second, sync});
    grid.ShowSliderValue("slDepth", 6.5);
    grid.SetLabel("tbDepth", "Depth: 6.5");
    const auto rates = grid.findChildren<QComboBox*>(QStringLiteral("cbRate"));
    ASSERT_EQ(rates.size(), 2);
    EXPECT_EQ(rates[1]->count(), 3);
    EXPECT_EQ(rates[1]->currentIndex(), 2);
    EXPECT_TRUE(rates[1]->isVisible());
    EXPECT_EQ(grid.CellOf(rates[1])->items.size(), 3u);
    EXPECT_EQ(grid.CellOf(rates[0])->items.size(), 2u);
    EXPECT_TRUE(Get<QCheckBox>("chkSync")->isChecked());
    EXPECT_FALSE(Get<QCheckBox>("chkSync")->isEnabled());
    EXPECT_EQ(Get<QSlider>("slDepth")->value(), 13);
    EXPECT_EQ(Get<QLabel>("tbDepth")->text(), QStringLiteral("Depth: 6.5"));
    // A cell the page has not is no fault and changes nothing.
    grid.Refresh({B::Combo("cbMissing", {"x"}, 0)});
    grid.ShowSliderValue("slMissing", 1);

    // Rebuilt: the old controls are out of reach at once, the new ones start from the description.
    QPointer<QSlider> old = Get<QSlider>("slDepth");
    grid.Show(SmallPage());
    EXPECT_NE(grid.Control<QSlider>(QStringLiteral("slDepth")), old.data());
    EXPECT_EQ(Get<QSlider>("slDepth")->value(), 4);
    EXPECT_EQ(grid.findChildren<QComboBox*>(QStringLiteral("cbRate")).size(), 2);
    grid.Clear();
    EXPECT_EQ(grid.Control<QSlider>(QStringLiteral("slDepth")), nullptr);
    EXPECT_TRUE(grid.Page().rows.empty());
    EXPECT_TRUE(reports.empty());
}

}  // namespace
}  // namespace velmora::editor
