#pragma once
// A one-line text that never asks its row for more room than its share: where the text does not fit
// the label's width it is drawn cut in the middle, so that its start and its end both show (what
// happened, and the file it happened to). The text itself stays whole: text() gives it, and the
// page may put it whole in the tooltip.
#include <QLabel>
#include <QString>

namespace velmora::editor {

class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(const QString& text = QString(), QWidget* parent = nullptr);

    // The text as drawn at the label's present width.
    QString ShownText() const;

    // One line high, and as narrow as the row wants: a long text is cut, never the cause of a wider row.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace velmora::editor
