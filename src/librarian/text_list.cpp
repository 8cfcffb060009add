#include "librarian/text_list.h"

#include <QFont>
#include <QItemSelectionModel>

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

TextList::TextList(QWidget* parent) : QListView(parent), texts(new TextListModel(this)) {
    setModel(texts);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { emit currentRowChanged(current.row()); });
}

void TextList::SetRows(std::vector<TextRow> rows) {
    // The current row goes first, reported as a list widget's clear() reports it.
    selectionModel()->clear();
    texts->SetRows(std::move(rows));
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
