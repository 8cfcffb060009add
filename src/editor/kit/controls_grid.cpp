#include "editor/kit/controls_grid.h"

#include "editor/kit/elided_label.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <cmath>
#include <map>

namespace velmora::editor {

namespace {

const char* const CELL_PROPERTY = "velmoraCell";

QString Q(const std::string& s) { return QString::fromStdString(s); }

double StepOf(const CellSpec& cell) { return cell.step > 0 ? cell.step : 1; }

// The width at which the box's text field holds each of the texts, with the box's frame and arrow
// around it. Measured when the entries are put in: the layout asks for sizes far more often.
int WholeEntryWidth(const QComboBox& combo, const CellSpec& cell, const QStringList& texts) {
    const QFontMetrics metrics = combo.fontMetrics();
    int text = metrics.horizontalAdvance(Q(cell.wholePrefix)) + cell.wholeChars * metrics.averageCharWidth();
    for (const QString& item : texts) text = std::max(text, metrics.horizontalAdvance(item));
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    option.frame = combo.hasFrame();
    return combo.style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(text, metrics.height()), &combo).width();
}

QStringList EntriesOf(const QComboBox& combo) {
    QStringList texts;
    for (int k = 0; k < combo.count(); ++k) texts.append(combo.itemText(k));
    return texts;
}

}  // namespace

ControlsGrid::ControlsGrid(QWidget* parent) : QWidget(parent) {
    layout = new QGridLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setVerticalSpacing(2);
    layout->setAlignment(Qt::AlignTop);
}

void ControlsGrid::Show(const PageSpec& shown) {
    // A rebuild keeps the user's place: the focus goes back to the control of the same name. Until
    // then it rests on the grid, since hiding the old controls would pass it along the window's tab
    // chain (to the top bar's part selector, whose arrow keys would then read other parts' tones).
    const QString focusedName = FocusedControlName();
    if (!focusedName.isNull()) setFocus(Qt::OtherFocusReason);
    Clear();
    page = shown;
    for (const auto* cell : page.Cells()) cells.push_back(*cell);
    int cellIndex = 0;
    int lastRow = -1;
    if (!page.note.empty()) {
        auto* note = new QLabel(Q(page.note), this);
        note->setObjectName(QStringLiteral("tbEditTone_PageNote"));
        note->setWordWrap(true);
        layout->addWidget(note, 0, 0);
        note->show();  // the grid is on show already: a new child is not shown by itself
        lastRow = 0;
    }
    const int rowShift = page.note.empty() ? 0 : 1;
    for (const GridRow& row : page.rows) {
        auto* rowWidget = new QWidget(this);
        auto* h = new QHBoxLayout(rowWidget);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(2);
        for (const CellSpec& cell : row.cells) h->addWidget(MakeControl(cell, cellIndex++), std::max(1, cell.width));
        rowWidget->setVisible(true);
        layout->addWidget(rowWidget, row.row + rowShift, 0);
        lastRow = std::max(lastRow, row.row + rowShift);
    }
    layout->setRowStretch(lastRow + 1, 1);
    layout->activate();
    if (!focusedName.isNull()) FocusControl(focusedName);
}

QString ControlsGrid::FocusedControlName() const {
    // The control itself or a part of it (the line edit of a combo box) may hold the focus.
    for (QWidget* w = QApplication::focusWidget(); w != nullptr && w != this; w = w->parentWidget())
        if (CellOf(w) != nullptr && isAncestorOf(w)) return w->objectName();
    return {};
}

void ControlsGrid::FocusControl(const QString& name) {
    const auto takesFocus = [](const QWidget* w) {
        return w->isVisibleTo(w->window()) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) != 0;
    };
    // Where the new page has no such control, its first control that takes the focus: the user
    // stays on the page.
    QWidget* target = nullptr;
    for (QWidget* w : findChildren<QWidget*>()) {
        if (CellOf(w) == nullptr || !takesFocus(w)) continue;
        if (w->objectName() == name) {
            target = w;
            break;
        }
        if (target == nullptr) target = w;
    }
    if (target != nullptr) target->setFocus(Qt::OtherFocusReason);
}

void ControlsGrid::Clear() {
    // The old controls go at once with their connections; a control whose own signal asked for the
    // rebuild is never deleted under its feet, because rebuilds from control signals are deferred.
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            // Out of the grid at once, so that no look-up by name finds a control of the old page;
            // deleted once the signal that may be running in one of them has returned.
            w->hide();
            w->setParent(nullptr);
            w->setObjectName(QString());
            for (QWidget* child : w->findChildren<QWidget*>()) child->setObjectName(QString());
            w->deleteLater();
        }
        delete item;
    }
    // Rows keep their stretch in a grid layout: the next page starts from even rows.
    for (int r = 0; r < layout->rowCount(); ++r) layout->setRowStretch(r, 0);
    cells.clear();
    page = PageSpec{};
}

QWidget* ControlsGrid::MakeControl(const CellSpec& cell, int cellIndex) {
    QWidget* w = nullptr;
    switch (cell.kind) {
        case CellKind::LABEL: {
            QLabel* label = cell.elided ? new ElidedLabel(Q(cell.text)) : new QLabel(Q(cell.text));
            label->setAlignment((cell.leftAligned ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
            // A label whole is as wide as its text, and grows with it (its size hint follows).
            if (!labelsWhole && !cell.elided) label->setMinimumWidth(40);
            w = label;
            break;
        }
        case CellKind::SLIDER: {
            auto* slider = new QSlider(Qt::Horizontal);
            const double step = StepOf(cell);
            const QSignalBlocker block(slider);
            slider->setRange(static_cast<int>(std::lround(cell.min / step)), static_cast<int>(std::lround(cell.max / step)));
            slider->setValue(static_cast<int>(std::lround(cell.value / step)));
            connect(slider, &QSlider::valueChanged, this, [this, slider] {
                ControlValue value;
                value.kind = CellKind::SLIDER;
                if (const CellSpec* shown = CellOf(slider)) value.value = SliderValue(slider, *shown);
                Report(slider, value);
            });
            w = slider;
            break;
        }
        case CellKind::COMBO_BOX: {
            auto* combo = new QComboBox();
            // The row's shares decide the width, not the longest entry (and nothing measures them all
            // at every layout); a cell whose entries must be seen whole gets its least width below.
            combo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
            QStringList items;
            items.reserve(static_cast<qsizetype>(cell.items.size()));
            for (const auto& item : cell.items) items.append(Q(item));
            combo->addItems(items);
            if (!cell.text.empty()) combo->setPlaceholderText(Q(cell.text));
            combo->setCurrentIndex(cell.selected);
            connect(combo, &QComboBox::activated, this, [this, combo] {
                ControlValue value;
                value.kind = CellKind::COMBO_BOX;
                value.index = combo->currentIndex();
                Report(combo, value);
            });
            w = combo;
            break;
        }
        case CellKind::CHECK_BOX: {
            auto* box = new QCheckBox(Q(cell.text));
            box->setChecked(cell.checked);
            // `clicked` comes from the mouse and the keyboard alike, never from setChecked.
            connect(box, &QCheckBox::clicked, this, [this, box] {
                ControlValue value;
                value.kind = CellKind::CHECK_BOX;
                value.checked = box->isChecked();
                Report(box, value);
            });
            w = box;
            break;
        }
        case CellKind::TEXT_BOX: w = new QLineEdit(Q(cell.text)); break;
        case CellKind::BUTTON: w = new QPushButton(Q(cell.text)); break;
    }
    w->setParent(this);
    // Measured in the font it shows its entries in, which it has from its parent on.
    if (auto* combo = qobject_cast<QComboBox*>(w); combo && cell.wholeChars > 0)
        combo->setMinimumWidth(WholeEntryWidth(*combo, cell, EntriesOf(*combo)));
    w->setObjectName(Q(cell.name));
    w->setProperty(CELL_PROPERTY, cellIndex);
    w->setEnabled(cell.enabled);
    w->setVisible(cell.visible);
    if (cell.kind != CellKind::LABEL) w->installEventFilter(this);
    return w;
}

void ControlsGrid::Report(QWidget* control, ControlValue value) {
    if (const CellSpec* cell = CellOf(control)) emit Changed(control, *cell, value);
}

const CellSpec* ControlsGrid::CellOf(const QObject* control) const {
    const QVariant v = control->property(CELL_PROPERTY);
    if (!v.isValid()) return nullptr;
    const int i = v.toInt();
    if (i < 0 || static_cast<std::size_t>(i) >= cells.size()) return nullptr;
    return &cells[static_cast<std::size_t>(i)];
}

double ControlsGrid::SliderValue(const QSlider* slider, const CellSpec& cell) { return slider->value() * StepOf(cell); }

bool ControlsGrid::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn)
        if (auto* w = qobject_cast<QWidget*>(watched))
            if (const CellSpec* cell = CellOf(w)) emit Focused(w, *cell);
    return QWidget::eventFilter(watched, event);
}

void ControlsGrid::Refresh(const std::vector<CellSpec>& fresh) {
    std::map<std::string, int> seen;  // cells of each name refreshed so far
    for (const CellSpec& cell : fresh) {
        const int wanted = seen[cell.name]++;
        int found = 0;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (cells[i].name != cell.name || found++ != wanted) continue;
            QWidget* control = nullptr;
            for (QWidget* w : findChildren<QWidget*>(Q(cell.name)))
                if (w->property(CELL_PROPERTY).toInt() == static_cast<int>(i)) control = w;
            if (!control) break;
            // Shown without a change of its own: nothing of it is stored or sent.
            const QSignalBlocker block(control);
            if (auto* combo = qobject_cast<QComboBox*>(control)) {
                combo->clear();
                QStringList items;
                for (const auto& item : cell.items) items.append(Q(item));
                combo->addItems(items);
                combo->setCurrentIndex(cell.selected);
                if (cell.wholeChars > 0) combo->setMinimumWidth(WholeEntryWidth(*combo, cell, items));
            } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
                box->setChecked(cell.checked);
            }
            control->setEnabled(cell.enabled);
            control->setVisible(cell.visible);
            CellSpec& kept = cells[i];
            kept.items = cell.items;
            kept.selected = cell.selected;
            kept.checked = cell.checked;
            kept.enabled = cell.enabled;
            kept.visible = cell.visible;
            break;
        }
    }
}

void ControlsGrid::SetLabel(const std::string& name, const std::string& text) {
    if (auto* label = Control<QLabel>(Q(name))) label->setText(Q(text));
}

void ControlsGrid::ShowSliderValue(const std::string& name, double shown) {
    auto* slider = Control<QSlider>(Q(name));
    if (!slider) return;
    const CellSpec* cell = CellOf(slider);
    const double step = cell ? StepOf(*cell) : 1;
    const QSignalBlocker block(slider);
    slider->setValue(static_cast<int>(std::lround(shown / step)));
}

}  // namespace velmora::editor
