/*
 * Draws a 61-key keyboard as one picture, lays a text widget over each key and passes pointer
 * positions on as signals without deciding which key they hit. The setters record what has changed
 * and ask for a repaint; paintEvent then works out which keys show an octave name and has Draw
 * render the picture if the kept one no longer fits. A resize moves the labels, whose rectangles
 * follow the same proportions as the keys in Draw.
 */
#include "librarian/keyboard_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

#include <cstdint>

namespace velmora::librarian {
namespace {

// Key 0 counts as a C, so the colours fit the notes only while the keyboard's low key is a
// multiple of 12.
bool IsBlack(int key) {
    const int n = key % 12;
    return n == 1 || n == 3 || n == 6 || n == 8 || n == 10;
}

// Index among the white keys of the white key at or just left of a key.
int WhiteIndex(int key) {
    static constexpr int WHITE_BEFORE[12] = {0, 1, 1, 2, 2, 3, 4, 4, 5, 5, 6, 6};
    return key / 12 * 7 + WHITE_BEFORE[key % 12];
}

constexpr double BLACK_HEIGHT = 0.56;  // the upper band, as far as the black keys reach
constexpr double BLACK_WIDTH = 0.62;   // of a white key

}  // namespace

KeyLabel::KeyLabel(bool blackKey, QWidget* parent) : QWidget(parent), black(blackKey) {
    // A press on a label goes through to the keyboard below, which reports it in its own
    // coordinates.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void KeyLabel::setText(const QString& text) {
    if (text == label) return;
    // The keyboard writes a C key's octave name where the key has no label.
    if (text.isEmpty() != label.isEmpty() && parentWidget() != nullptr) parentWidget()->update(geometry());
    label = text;
    setToolTip(text);
    update();
}

void KeyLabel::paintEvent(QPaintEvent*) {
    if (label.isEmpty()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont f = font();
    // Kept between 8 and 13 pixels: a label 10 wide gets 8, one 14 wide gets 11, and from 16 on it
    // stays 13.
    f.setPixelSize(std::max(8, std::min(13, width() - 3)));
    p.setFont(f);
    p.setPen(black ? QColor(0xF2, 0xF2, 0xF2) : QColor(0x20, 0x20, 0x50));
    // With the origin at the bottom left and a quarter turn back, x runs up the key and y to the
    // right, so the text rectangle takes the widget's height as its length.
    p.translate(0, height());
    p.rotate(-90);
    const QRect r(2, 0, height() - 4, width());
    p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, p.fontMetrics().elidedText(label, Qt::ElideRight, r.width()));
}

KeyboardView::KeyboardView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("keyboard"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    for (int k = 0; k < KEYS; ++k) {
        // The keyboard, as parent, owns and deletes the labels; the array only points to them.
        auto* l = new KeyLabel(IsBlack(k), this);
        l->setObjectName(QStringLiteral("K%1").arg(k, 3, 10, QLatin1Char('0')));
        labels[static_cast<std::size_t>(k)] = l;
    }
}

void KeyboardView::SetHeldKey(int key) {
    // The page calls this after every pointer move, so an unchanged key must not cause a repaint.
    if (key == heldKey) return;
    heldKey = key;
    update();
}

void KeyboardView::SetLowKey(int note) {
    if (note == lowKey) return;
    lowKey = note;
    update();
}

// Every main page shows the same keyboard, and each return to the page makes a new one: the last
// picture drawn is kept, and drawn anew only for another look (size, range, held key, labels).
void KeyboardView::paintEvent(QPaintEvent*) {
    // One bit per key, 61 in all, hence the 64-bit type. With low key 36, bits 0, 12, 24, 36, 48
    // and 60 are set where those labels are empty.
    std::uint64_t octaveNames = 0;
    for (int k = 0; k < KEYS; ++k)
        if ((lowKey + k) % 12 == 0 && labels[static_cast<std::size_t>(k)]->text().isEmpty()) octaveNames |= std::uint64_t{1} << k;
    const qreal ratio = devicePixelRatioF();
    const QString look = QStringLiteral("%1x%2@%3 %4 %5 %6 %7")
                             .arg(width())
                             .arg(height())
                             .arg(ratio)
                             .arg(lowKey)
                             .arg(heldKey)
                             .arg(octaveNames)
                             .arg(font().key());
    // Shared by all keyboards, like the single cache entry it describes.
    static QString drawnLook;
    const QString cacheKey = QStringLiteral("velmora-keyboard");
    QPixmap picture;
    // The cache may drop the picture at any time, so a matching look alone is not enough.
    if (look != drawnLook || !QPixmapCache::find(cacheKey, &picture)) {
        // Sized in device pixels: 900x190 at ratio 1.5 gives 1350x285, while Draw still works in
        // widget coordinates.
        picture = QPixmap((QSizeF(size()) * ratio).toSize());
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter p(&picture);
        p.setFont(font());
        Draw(p, octaveNames);
        p.end();
        QPixmapCache::insert(cacheKey, picture);
        drawnLook = look;
    }
    QPainter(this).drawPixmap(0, 0, picture);
}

void KeyboardView::Draw(QPainter& p, std::uint64_t octaveNames) const {
    p.setRenderHint(QPainter::Antialiasing);
    const double w = width();
    const double h = height();
    // The last key, 60, has white index 5 * 7 + 0 = 35, so 36 white keys fill the width.
    const double white = w / 36.0;
    const QColor held(0x9B, 0xE8, 0x82);
    for (int k = 0; k < KEYS; ++k) {
        if (IsBlack(k)) continue;
        const QRectF r(WhiteIndex(k) * white, 0, white, h);
        p.setPen(QColor(0x55, 0x55, 0x55));
        p.setBrush(k == heldKey ? held : QColor(0xFC, 0xFC, 0xF8));
        p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        const int note = lowKey + k;
        if ((octaveNames >> k & 1) != 0) {
            p.setPen(QColor(0x80, 0x80, 0x80));
            // Note 60 gives 60 / 12 - 1 = 4, "C4".
            p.drawText(r.adjusted(0, 0, 0, -4), Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("C%1").arg(note / 12 - 1));
        }
    }
    // A second pass, since the black keys must lie over the white ones.
    for (int k = 0; k < KEYS; ++k) {
        if (!IsBlack(k)) continue;
        const double x = (WhiteIndex(k) + 1) * white - white * BLACK_WIDTH / 2;
        const QRectF r(x, 0, white * BLACK_WIDTH, h * BLACK_HEIGHT);
        p.setPen(Qt::black);
        p.setBrush(k == heldKey ? held.darker(160) : QColor(0x22, 0x22, 0x22));
        p.drawRoundedRect(r, 2, 2);
    }
}

void KeyboardView::resizeEvent(QResizeEvent*) { PlaceLabels(); }

void KeyboardView::PlaceLabels() {
    const double w = width();
    const double h = height();
    const double white = w / 36.0;
    for (int k = 0; k < KEYS; ++k) {
        QRectF r;
        if (IsBlack(k)) {
            const double x = (WhiteIndex(k) + 1) * white - white * BLACK_WIDTH / 2;
            r = QRectF(x, 2, white * BLACK_WIDTH, h * BLACK_HEIGHT - 4);
        } else {
            // White labels start below the black keys, where the key is free over its full width:
            // at height 190, from 106.4 to 188.
            r = QRectF(WhiteIndex(k) * white, h * BLACK_HEIGHT, white, h * (1 - BLACK_HEIGHT) - 2);
        }
        labels[static_cast<std::size_t>(k)]->setGeometry(r.toRect());
    }
}

// Without mouse tracking, moves arrive only while a button is down, and a drag can report
// positions outside the widget.
void KeyboardView::mousePressEvent(QMouseEvent* e) { emit PointerPressed(e->position().x(), e->position().y()); }
void KeyboardView::mouseMoveEvent(QMouseEvent* e) { emit PointerMoved(e->position().x(), e->position().y()); }
void KeyboardView::mouseReleaseEvent(QMouseEvent* e) { emit PointerReleased(e->position().x(), e->position().y()); }

}  // namespace velmora::librarian
