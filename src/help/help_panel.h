#pragma once
// The help panel beside the tone editor's parameter pages: a column of four rows (heading, picture
// under the heading, text, second picture) whose heights follow the weights of the entry shown.
#include "help/help.h"

#include <QImage>
#include <QLabel>
#include <QWidget>

class QScrollArea;
class QVBoxLayout;

namespace velmora::help {

// Shows one picture scaled into its row, keeping its proportions; an empty or unknown picture name
// leaves the row blank.
class HelpPicture : public QWidget {
    Q_OBJECT
public:
    explicit HelpPicture(QWidget* parent = nullptr);
    void SetPicture(const std::string& name);
    const std::string& PictureName() const { return name; }
    bool HasPicture() const { return !image.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string name;
    QImage image;
};

class HelpPanel : public QWidget, public HelpView {
    Q_OBJECT
public:
    explicit HelpPanel(QWidget* parent = nullptr);

    void ShowHelpItem(const HelpItem& item) override;
    // The heading as shown, without the markup that sets its first line apart.
    const QString& HeadingText() const { return headingText; }

    QLabel* tbEditToneHelpsHeading = nullptr;
    HelpPicture* imgEditToneHeadingImage = nullptr;
    QLabel* tbEditToneHelpsText = nullptr;
    HelpPicture* imgEditToneImage = nullptr;

signals:
    // The panel or one of its elements was clicked: the editor shows the tone type's description.
    void Tapped();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QVBoxLayout* rows = nullptr;
    QScrollArea* textScroller = nullptr;
    QString headingText;
};

// A help text as the panel writes it: CR LF line breaks become plain line breaks.
QString HelpTextForDisplay(const std::string& text);

// A heading as the panel's markup: the first line bold, the description under it; every character of
// the heading is escaped.
QString HeadingMarkup(const QString& heading);

}  // namespace velmora::help
