// The status line in a column of a given width: how many lines it takes for a text, that a word wider
// than the column is broken rather than widening it, and that a text past its room is cut there.
#include "core/status_line.h"
#include "support/test_output.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace velmora::core {
namespace {

constexpr int kWidth = 320;

// Rows of the picture of `line` that hold a dark pixel: the page's text on its light background.
int InkedRows(QLabel& line) {
    const QImage picture = line.grab().toImage();
    int rows = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y).lightness() < 100) {
                ++rows;
                break;
            }
    return rows;
}

struct Case {
    const char* what;
    QString text;
    int room;        // lines
    bool keepsRoom;
    int lines;       // lines it is tall
    bool cut;
};

TEST(StatusLine, TakesTheLinesItsTextNeedsUpToItsRoomAndNeverTheWidthOfAWord) {
    // Words without a blank (a path) of one and a half and of ten widths of the column.
    const QFontMetricsF metrics(QLabel().font());
    const auto word = [&](double widths) {
        QString w;
        while (metrics.horizontalAdvance(w) < widths * kWidth) w += QLatin1Char('x');
        return w;
    };
    const QString longWord = word(10);
    const Case cases[] = {
        {"empty", QString(), 3, false, 0, false},
        {"empty, its room kept", QString(), 2, true, 2, false},
        {"a short text", QStringLiteral("Saved."), 3, false, 1, false},
        {"a short text, its room kept", QStringLiteral("Saved."), 2, true, 2, false},
        {"a word wider than the column", word(1.5), 3, false, 2, false},
        {"a line break of the text", QStringLiteral("Not read.\nYour favourites are unchanged."), 3, false, 2, false},
        {"a word of many lines", QStringLiteral("Saved to ") + longWord, 3, false, 3, true},
        {"a word of many lines, one line of room", longWord, 1, true, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget column;
        auto* rows = new QVBoxLayout(&column);
        rows->setContentsMargins(0, 0, 0, 0);
        rows->setSpacing(0);
        auto* line = new StatusLine(c.room, &column);
        if (c.keepsRoom) line->KeepRoom();
        line->setText(c.text);
        auto* below = new QPushButton(QStringLiteral("Below"), &column);
        rows->addWidget(line);
        rows->addWidget(below);
        rows->addStretch(1);
        column.resize(kWidth, 400);
        column.show();
        QApplication::processEvents();

        EXPECT_EQ(column.width(), kWidth) << "the line widened its column";
        EXPECT_EQ(line->width(), kWidth);
        const double lineHeight = QFontMetricsF(line->font()).height();
        EXPECT_NEAR(line->height(), c.lines * lineHeight, 1.0);
        EXPECT_LE(line->height(), line->RoomHeight());
        EXPECT_EQ(below->y(), line->height()) << "the control below starts where the line ends";
        EXPECT_EQ(line->Cut(), c.cut);
        if (!c.text.isEmpty()) {
            // Each line shown is drawn, the last one of a cut text too.
            EXPECT_GE(InkedRows(*line), static_cast<int>(std::floor(c.lines * lineHeight * 0.3)));
        }
    }
}

TEST(StatusLine, ATextThatComesOrGoesMovesNothingBelowALineThatKeepsItsRoom) {
    QWidget column;
    auto* rows = new QVBoxLayout(&column);
    auto* line = new StatusLine(2, &column);
    line->KeepRoom();
    line->setText(QStringLiteral("Looking ..."));
    auto* below = new QPushButton(QStringLiteral("Below"), &column);
    rows->addWidget(line);
    rows->addWidget(below);
    rows->addStretch(1);
    column.resize(kWidth, 300);
    column.show();
    QApplication::processEvents();
    const QRect place = below->geometry();
    for (const QString& text : {QString(), QStringLiteral("A longer text that takes two lines of the column, and "
                                                          "then some more words than the two lines hold."),
                                QString(500, QLatin1Char('z')), QStringLiteral("Open.")}) {
        line->setText(text);
        QApplication::processEvents();
        EXPECT_EQ(below->geometry(), place) << text.toStdString();
        EXPECT_EQ(column.width(), kWidth);
    }
    line->setText(QString(500, QLatin1Char('z')));
    QApplication::processEvents();
    test::SaveScreenshot(column, QStringLiteral("status_line_cut"));
}

}  // namespace
}  // namespace velmora::core
