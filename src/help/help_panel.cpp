/*
 * Shows one help entry as a column of four rows and reports clicks on it. ShowHelpItem sets the
 * weight and visibility of the rows and then fills them; texts first get plain line feeds, because
 * HeadingMarkup splits a heading at the first line feed.
 */
#include "help/help_panel.h"

#include "help/help_pictures.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace velmora::help {

QString HelpTextForDisplay(const std::string& text) {
    QString shown = QString::fromStdString(text);
    // CR LF pairs have to go first. If single CRs were replaced before them, each pair would
    // become two line breaks.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

// "Name\nWhat it does\n" becomes "<b>Name</b><br>What it does": line feeds at the end are dropped,
// so they add no blank lines. The breaks are put in after escaping, or they would be escaped too.
QString HeadingMarkup(const QString& heading) {
    if (heading.isEmpty()) return {};
    const qsizetype lineEnd = heading.indexOf(QLatin1Char('\n'));
    const QString first = lineEnd < 0 ? heading : heading.left(lineEnd);
    QString markup = QStringLiteral("<b>") + first.toHtmlEscaped() + QStringLiteral("</b>");
    if (lineEnd >= 0) {
        QString rest = heading.mid(lineEnd + 1).toHtmlEscaped();
        while (rest.endsWith(QLatin1Char('\n'))) rest.chop(1);
        rest.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
        if (!rest.isEmpty()) markup += QStringLiteral("<br>") + rest;
    }
    return markup;
}

HelpPicture::HelpPicture(QWidget* parent) : QWidget(parent) {
    // With the size hint ignored, the row's height comes from its stretch weight and not from its
    // content.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setAttribute(Qt::WA_TransparentForMouseEvents);  // a tap on a picture is a tap on the panel
}

void HelpPicture::SetPicture(const std::string& pictureName) {
    name = pictureName;
    image = name.empty() ? QImage() : HelpPictureImage(name);
    update();
}

void HelpPicture::paintEvent(QPaintEvent*) {
    if (image.isNull() || width() < 2 || height() < 2) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A 640 x 320 picture in a row of 300 x 300 becomes 300 x 150 and starts 75 pixels down.
    const QSize fitted = image.size().scaled(size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    painter.drawImage(target, image);
}

HelpPanel::HelpPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("gridEditToneHelp"));
    rows = new QVBoxLayout(this);
    rows->setContentsMargins(6, 6, 6, 6);
    rows->setSpacing(4);

    tbEditToneHelpsHeading = new QLabel(this);
    tbEditToneHelpsHeading->setObjectName(QStringLiteral("tbEditToneHelpsHeading"));
    // Rich text only to set the heading's first line (the effect's name) apart from its description;
    // the texts themselves are escaped, so nothing in them is read as markup.
    tbEditToneHelpsHeading->setTextFormat(Qt::RichText);
    tbEditToneHelpsHeading->setWordWrap(true);
    tbEditToneHelpsHeading->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    tbEditToneHelpsHeading->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    imgEditToneHeadingImage = new HelpPicture(this);
    imgEditToneHeadingImage->setObjectName(QStringLiteral("imgEditToneHeadingImage"));

    // Made without a parent, because setWidget below hands it to the scroll area, which then owns
    // it.
    tbEditToneHelpsText = new QLabel;
    tbEditToneHelpsText->setObjectName(QStringLiteral("tbEditToneHelpsText"));
    tbEditToneHelpsText->setTextFormat(Qt::PlainText);
    tbEditToneHelpsText->setWordWrap(true);
    tbEditToneHelpsText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    textScroller = new QScrollArea(this);
    textScroller->setObjectName(QStringLiteral("svEditToneHelpsText"));
    textScroller->setWidget(tbEditToneHelpsText);
    textScroller->setWidgetResizable(true);
    textScroller->setFrameShape(QFrame::NoFrame);
    textScroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textScroller->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    imgEditToneImage = new HelpPicture(this);
    imgEditToneImage->setObjectName(QStringLiteral("imgEditToneImage"));

    rows->addWidget(tbEditToneHelpsHeading, 0);
    rows->addWidget(imgEditToneHeadingImage, 0);
    rows->addWidget(textScroller, 0);
    rows->addWidget(imgEditToneImage, 0);
    // The rows stay hidden until the first entry brings its weights.
    for (QWidget* row : {static_cast<QWidget*>(tbEditToneHelpsHeading), static_cast<QWidget*>(imgEditToneHeadingImage),
                         static_cast<QWidget*>(textScroller), static_cast<QWidget*>(imgEditToneImage)})
        row->hide();
}

void HelpPanel::ShowHelpItem(const HelpItem& item) {
    // Both arrays must keep the order in which the constructor added the rows, since setStretch
    // goes by the row's index in the layout.
    const int weights[4] = {item.spaceForHeading, item.spaceForHeadingImage, item.spaceForText, item.spaceForImage};
    QWidget* rowWidgets[4] = {tbEditToneHelpsHeading, imgEditToneHeadingImage, textScroller, imgEditToneImage};
    for (int i = 0; i < 4; ++i) {
        rows->setStretch(i, weights[i]);
        rowWidgets[i]->setVisible(weights[i] > 0);
    }
    headingText = HelpTextForDisplay(item.Heading);
    tbEditToneHelpsHeading->setText(HeadingMarkup(headingText));
    imgEditToneHeadingImage->SetPicture(item.HeadingImage);
    tbEditToneHelpsText->setText(HelpTextForDisplay(item.Text));
    imgEditToneImage->SetPicture(item.Image);
}

void HelpPanel::mousePressEvent(QMouseEvent* event) {
    emit Tapped();
    // An accepted press does not travel on to the parent widget.
    event->accept();
}

}  // namespace velmora::help
