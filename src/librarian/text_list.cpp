#include "librarian/text_list.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace velmora::librarian {

void TextListModel::SetRows(std::vector<TextRow> newRows) {
    beginResetModel();
    rows = std::move(newRows);
    endResetModel();
}

int TextListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows.size());
}

QVariant TextListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= static_cast<int>(rows.size())) return {};
    const TextRow& row = rows[static_cast<std::size_t>(index.row())];
    if (role == Qt::DisplayRole) return row.text();
    if (role == Qt::FontRole && row.bold()) {
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    return {};
}

namespace {

// The text layouts that the lists of one window have drawn.
class TextLayouts : public QObject {
public:
    static constexpr const char* NAME = "velmoraTextLayouts";
    explicit TextLayouts(QObject* owner) : QObject(owner) { setObjectName(QLatin1String(NAME)); }
    QHash<QString, QStaticText> laid;
};

}  // namespace

const QStaticText& TextDelegate::Laid(const QString& text, const QFont& font, const QWidget* widget) const {
    if (layouts == nullptr) {
        QWidget* window = widget != nullptr ? widget->window() : nullptr;
        QObject* owner = window != nullptr ? static_cast<QObject*>(window) : const_cast<TextDelegate*>(this);
        layouts = dynamic_cast<TextLayouts*>(owner->findChild<QObject*>(QLatin1String(TextLayouts::NAME), Qt::FindDirectChildrenOnly));
        if (layouts == nullptr) layouts = new TextLayouts(owner);
    }
    auto& laid = static_cast<TextLayouts*>(layouts.data())->laid;
    // Bounded: widening a column elides lines anew, and a long session sees many lines.
    constexpr int KEPT = 2048;
    const QString key = font.key() + QLatin1Char('\n') + text;
    auto found = laid.find(key);
    if (found != laid.end()) return *found;
    if (laid.size() >= KEPT) laid.clear();
    QStaticText layout(text);
    layout.setTextFormat(Qt::PlainText);
    layout.setPerformanceHint(QStaticText::AggressiveCaching);
    layout.prepare(QTransform(), font);
    return *laid.insert(key, layout);
}

// What the style's item view item does for a line of text alone, with the text's layout kept.
void TextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget* widget = opt.widget;
    const QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    painter->save();
    painter->setClipRect(opt.rect, painter->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);
    const QRect padded = opt.rect.adjusted(PADDING_X, PADDING_Y, -PADDING_X, -PADDING_Y);
    if (!opt.text.isEmpty()) {
        QPalette::ColorGroup group = (opt.state & QStyle::State_Enabled) != 0 ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && (opt.state & QStyle::State_Active) == 0) group = QPalette::Inactive;
        painter->setPen(opt.palette.color(group, (opt.state & QStyle::State_Selected) != 0 ? QPalette::HighlightedText : QPalette::Text));
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect area = padded.adjusted(margin, 0, -margin, 0);
        const QStaticText* text = &Laid(opt.text, opt.font, widget);
        if (text->size().width() > area.width())
            text = &Laid(QFontMetrics(opt.font).elidedText(opt.text, opt.textElideMode, area.width()), opt.font, widget);
        painter->setFont(opt.font);
        const QSizeF size = text->size();
        const QRect placed = QStyle::alignedRect(opt.direction, opt.displayAlignment, size.toSize(), area);
        painter->drawStaticText(placed.topLeft(), *text);
    }
    if ((opt.state & QStyle::State_HasFocus) != 0) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(opt);
        focus.rect = padded;
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        const QPalette::ColorGroup group = (opt.state & QStyle::State_Enabled) != 0 ? QPalette::Normal : QPalette::Disabled;
        focus.backgroundColor =
            opt.palette.color(group, (opt.state & QStyle::State_Selected) != 0 ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
    painter->restore();
}

QSize TextDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QSize text = QStyledItemDelegate::sizeHint(option, index);
    return {text.width() + 2 * PADDING_X, std::max(text.height(), MIN_TEXT_HEIGHT) + 2 * PADDING_Y};
}

TextList::TextList(QWidget* parent) : QListView(parent), texts(new TextListModel(this)) {
    setModel(texts);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { emit currentRowChanged(current.row()); });
}

void TextList::SetRows(std::vector<TextRow> rows) {
    // The current row goes first, reported as a list widget's clear() reports it.
    selectionModel()->clear();
    texts->SetRows(std::move(rows));
    // Laid out now, not on the view's next timer: the first paint already has the scroll bars the
    // rows need, and is the only one.
    executeDelayedItemsLayout();
}

const TextRow* TextList::item(int row) const {
    return row >= 0 && row < count() ? &texts->Rows()[static_cast<std::size_t>(row)] : nullptr;
}

int TextList::currentRow() const { return currentIndex().row(); }

void TextList::setCurrentRow(int row) {
    selectionModel()->setCurrentIndex(texts->index(row), QItemSelectionModel::ClearAndSelect);
}

int TextList::findRow(const QString& text) const {
    const auto& rows = texts->Rows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].text() == text) return static_cast<int>(i);
    return -1;
}

}  // namespace velmora::librarian
