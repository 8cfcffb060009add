#pragma once
// The picture of the 61-key keyboard, with one label per key (K000 for the leftmost key up to
// K060) that shows a drum kit's instrument on it. It draws and reports pointer positions; what a
// position plays is the page's (and KeyboardModel's) business. Touch arrives as mouse events, and
// the press grabs the pointer, so the release always reaches the keyboard.
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>

class QPainter;

namespace velmora::librarian {

// A key's label: text written along the key, bottom to top, so long instrument names fit.
class KeyLabel : public QWidget {
    Q_OBJECT
public:
    KeyLabel(bool blackKey, QWidget* parent);
    void setText(const QString& text);
    QString text() const { return label; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString label;
    bool black;
};

class KeyboardView : public QWidget {
    Q_OBJECT
public:
    static constexpr int KEYS = 61;
    explicit KeyboardView(QWidget* parent = nullptr);
    KeyLabel* Label(int key) const { return labels[static_cast<std::size_t>(key)]; }
    // The key drawn as held (-1: none), as a key index 0-60.
    void SetHeldKey(int key);
    // The note of the leftmost key: the C keys show their octave names ("C3") where no
    // instrument name stands on them.
    void SetLowKey(int note);
    QSize sizeHint() const override { return {900, 190}; }
    QSize minimumSizeHint() const override { return {360, 120}; }

signals:
    void PointerPressed(double x, double y);
    void PointerMoved(double x, double y);
    void PointerReleased(double x, double y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The keys; bit k of `octaveNames` writes key k's octave name on it.
    void Draw(QPainter& p, std::uint64_t octaveNames) const;
    void PlaceLabels();
    std::array<KeyLabel*, KEYS> labels{};
    int heldKey = -1;
    int lowKey = 36;
};

}  // namespace velmora::librarian
