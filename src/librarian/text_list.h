#pragma once
// A list of texts for the main page's long lists: the tone names of a category and the search
// results (4,000 lines and more over a full module). The texts are set in one go into a model that
// holds them, so filling the list is one reset, and laying it out and painting it cost what the
// rows on screen cost, not the rows listed. It reports its current row as a list widget does: when
// the user moves it (click, keys) and when the page does, with -1 when the rows are replaced.
#include <QAbstractListModel>
#include <QHash>
#include <QListView>
#include <QPointer>
#include <QStaticText>
#include <QString>
#include <QStyledItemDelegate>

#include <vector>

namespace velmora::librarian {

// One line of a TextList; a bold one is a heading.
class TextRow {
public:
    explicit TextRow(QString text, bool bold = false) : label(std::move(text)), heading(bold) {}
    const QString& text() const { return label; }
    bool bold() const { return heading; }

private:
    QString label;
    bool heading;
};

class TextListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    void SetRows(std::vector<TextRow> rows);
    const std::vector<TextRow>& Rows() const { return rows; }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<TextRow> rows;
};

// Draws a list's lines as the style draws an item (background, text colour, focus frame), rows a
// finger can hit (26 pixels of text height at least, 2 above and below, 6 left and right), with
// each text's layout kept: a line drawn again (the list repainted, disabled, scrolled back) is not
// shaped again, which is most of what painting a line costs. The layouts are kept with the window,
// so each new main page (one at every return) draws what the pages before it laid out.
class TextDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    static constexpr int MIN_TEXT_HEIGHT = 26;
    static constexpr int PADDING_X = 6;
    static constexpr int PADDING_Y = 2;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const QStaticText& Laid(const QString& text, const QFont& font, const QWidget* widget) const;
    mutable QPointer<QObject> layouts;
};

class TextList : public QListView {
    Q_OBJECT
public:
    explicit TextList(QWidget* parent = nullptr);
    // Replaces every row; no row is current afterwards.
    void SetRows(std::vector<TextRow> rows);
    void clear() { SetRows({}); }
    int count() const { return static_cast<int>(texts->Rows().size()); }
    // The row's line, null outside the list; valid until the rows are replaced.
    const TextRow* item(int row) const;
    const TextRow* currentItem() const { return item(currentRow()); }
    int currentRow() const;
    // Makes the row current and selects it (-1 or a row outside the list: none).
    void setCurrentRow(int row);
    // The first row whose text is exactly this one (case-sensitive), -1 when none is.
    int findRow(const QString& text) const;
    QRect visualRowRect(int row) const { return visualRect(texts->index(row)); }
    void scrollToRow(int row, ScrollHint hint) { scrollTo(texts->index(row), hint); }

signals:
    void currentRowChanged(int row);

private:
    TextListModel* texts;
};

}  // namespace velmora::librarian
