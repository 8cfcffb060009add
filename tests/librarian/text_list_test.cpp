// The main page's long lists are views over the lines they hold; the page's handlers rely on them
// reporting their current row as a list widget reports it. Each step is done to both, and what they
// report is compared.
#include "librarian/text_list.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QListWidget>
#include <QTest>

#include <functional>
#include <vector>

namespace velmora::librarian {
namespace {

// The steps share one pair of lists and run in order, each starting from the rows and current row
// the last one left, so moving or adding a step changes what the later ones test.
TEST(TextList, ReportsItsCurrentRowAsAListWidgetDoes) {
    QListWidget widget;
    TextList view;
    std::vector<int> widgetRows, viewRows;
    QObject::connect(&widget, &QListWidget::currentRowChanged, [&](int row) { widgetRows.push_back(row); });
    QObject::connect(&view, &TextList::currentRowChanged, [&](int row) { viewRows.push_back(row); });
    // The casts give both lists one element type, so the loop can set them up alike.
    for (QAbstractItemView* list : {static_cast<QAbstractItemView*>(&widget), static_cast<QAbstractItemView*>(&view)}) {
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->resize(200, 300);
        list->show();
    }
    // The widget is emptied before it is refilled, while the view swaps its rows in one call;
    // whatever either reports on the way counts in the comparison.
    const auto fill = [&](const QStringList& texts) {
        widget.clear();
        widget.addItems(texts);
        std::vector<TextRow> rows;
        for (const auto& t : texts) rows.emplace_back(t);
        view.SetRows(std::move(rows));
    };
    const auto choose = [&](int row) {
        widget.setCurrentRow(row);
        view.setCurrentRow(row);
    };
    const auto key = [&](Qt::Key k) {
        QTest::keyClick(&widget, k);
        QTest::keyClick(&view, k);
    };
    // Mouse events go to the viewport, whose coordinates the row rectangles use. The row must
    // exist, as widget.item() gives null for others.
    const auto click = [&](int row) {
        QTest::mouseClick(widget.viewport(), Qt::LeftButton, {}, widget.visualItemRect(widget.item(row)).center());
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRowRect(row).center());
    };
    const struct {
        const char* what;
        std::function<void()> step;
    } steps[] = {
        {"filled", [&] { fill({"Ac.Piano", "Brass", "Flute", "FX"}); }},
        {"a row chosen", [&] { choose(1); }},
        {"the same row again", [&] { choose(1); }},
        {"down", [&] { key(Qt::Key_Down); }},
        {"down to the end", [&] { key(Qt::Key_Down); key(Qt::Key_Down); }},
        {"up", [&] { key(Qt::Key_Up); }},
        {"home", [&] { key(Qt::Key_Home); }},
        {"end", [&] { key(Qt::Key_End); }},
        {"clicked", [&] { click(2); }},
        {"filled again while a row is current", [&] { fill({"Strings", "Synth Pad"}); }},
        {"filled again while none is", [&] { fill({"Strings", "Synth Pad", "Vox"}); }},
        {"down with none current", [&] { key(Qt::Key_Down); }},
        {"a row past the end", [&] { choose(7); }},
        {"a row again", [&] { choose(2); }},
        {"none", [&] { choose(-1); }},
        {"a row, then emptied", [&] { choose(0); fill({}); }},
    };
    // For example, "down to the end" starts at row 2 of 0 to 3: the first key reaches row 3 and
    // the second has nowhere to go, so a view that reported row 3 twice would differ from the
    // widget.
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        // Cleared before each step, so that a mismatch belongs to the step named in the trace; the
        // first clearing also drops anything reported during set-up.
        widgetRows.clear();
        viewRows.clear();
        s.step();
        EXPECT_EQ(viewRows, widgetRows);
        EXPECT_EQ(view.currentRow(), widget.currentRow());
        // This stops the test on a mismatch, because the loop below dereferences items of both
        // lists up to the widget's count.
        ASSERT_EQ(view.count(), widget.count());
        for (int i = 0; i < widget.count(); ++i) {
            EXPECT_EQ(view.item(i)->text(), widget.item(i)->text());
            EXPECT_EQ(view.selectionModel()->isRowSelected(i), widget.item(i)->isSelected()) << i;
        }
        // The item types differ, so only whether there is a current item can be compared.
        EXPECT_EQ(view.currentItem() != nullptr, widget.currentItem() != nullptr);
    }
}

TEST(TextList, FindsExactTextsAndShowsHeadingsInBold) {
    TextList view;
    std::vector<TextRow> rows;
    rows.emplace_back(QStringLiteral("=== Tones ============="), true);
    rows.emplace_back(QStringLiteral("Piano, PCM Synth Tone, Ac.Piano"));
    rows.emplace_back(QStringLiteral("piano, PCM Synth Tone, Ac.Piano"));
    view.SetRows(std::move(rows));
    // Rows 1 and 2 differ only in the case of their first letter; a search ignoring case would
    // stop at 1.
    EXPECT_EQ(view.findRow(QStringLiteral("piano, PCM Synth Tone, Ac.Piano")), 2) << "case counts";
    EXPECT_EQ(view.findRow(QStringLiteral("Piano")), -1) << "the whole text";
    EXPECT_EQ(view.item(3), nullptr);
    EXPECT_EQ(view.item(-1), nullptr);
    // A plain row gives no font at all, not a non-bold one, which leaves the choice to the view.
    const auto font = [&](int row) { return view.model()->index(row, 0).data(Qt::FontRole); };
    EXPECT_TRUE(font(0).value<QFont>().bold());
    EXPECT_FALSE(font(1).isValid());
}

}  // namespace
}  // namespace velmora::librarian
