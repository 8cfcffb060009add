/*
 * Draws the help's pictures in code and hands them out by name as images of one fixed size. A
 * registry, built at the first request, maps each name to a painter function; HelpPictureImage
 * runs that painter once, keeps the result and returns it from then on. Block diagrams are parsed
 * from short text specs, while waves, curves and envelopes are traced from functions. The painters
 * share helpers for boxes, arrows, captions and curves, which change the pen, brush and font and
 * do not restore them. The registry has no lock, so requests have to come from one thread.
 */
#include "help/help_pictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>

namespace velmora::help {

namespace {

// The painters are written in pixels of this canvas. A change here moves only what is computed
// from it, such as the signal line of the block diagrams at 0.52 * 320 = 166.4; the plot areas are
// fixed numbers and would stay where they are.
constexpr int kWidth = 640;
constexpr int kHeight = 320;
// The colours keep their roles across the pictures: ink for outlines and labels, accent for curves
// and feedback paths, muted for axes, guide lines and direct paths.
const QColor kInk(0x20, 0x28, 0x30);
const QColor kAccent(0x1f, 0x6f, 0xd0);
const QColor kBlockFill(0xe8, 0xf0, 0xfa);
const QColor kModulatorFill(0xfd, 0xf1, 0xdc);
const QColor kMuted(0x70, 0x78, 0x80);

using Painter = std::function<void(QPainter&)>;

// The size is in pixels and not in points, so a label keeps its proportion to the fixed canvas on
// any screen resolution.
QFont LabelFont(int pixelSize, bool bold = false) {
    QFont font;
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// Draws the shaft and then a filled triangle whose tip is `to`. Afterwards the pen is NoPen and
// the brush is empty, so a caller that goes on drawing lines must set its pen again, or nothing
// appears.
void Arrow(QPainter& p, QPointF from, QPointF to, const QColor& color = kInk, bool dashed = false) {
    QPen pen(color, 2);
    if (dashed) pen.setStyle(Qt::DashLine);
    p.setPen(pen);
    p.drawLine(from, to);
    const double angle = std::atan2(to.y() - from.y(), to.x() - from.x());
    const double size = 9;
    QPolygonF head;
    // The two back corners lie 9 pixels from the tip, 0.4 radians to either side of the shaft. For
    // an arrow pointing right the angle is 0, which puts them 8.3 pixels back and 3.5 pixels above
    // and below the shaft.
    head << to << QPointF(to.x() - size * std::cos(angle - 0.4), to.y() - size * std::sin(angle - 0.4))
         << QPointF(to.x() - size * std::cos(angle + 0.4), to.y() - size * std::sin(angle + 0.4));
    // Without a pen the head gets no outline, so a dashed arrow still has a clean triangle.
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(head);
    p.setBrush(Qt::NoBrush);
}

// The label wraps at words inside the box but is not shrunk to fit, so callers with narrow boxes
// pass a smaller `fontSize`. The pen is left at ink and the font at the label's size.
void Box(QPainter& p, const QRectF& r, const QString& label, const QColor& fill = kBlockFill, int fontSize = 18) {
    p.setPen(QPen(kInk, 2));
    p.setBrush(fill);
    p.drawRoundedRect(r, 6, 6);
    // QPainter fills paths with the current brush. If the fill stayed set, a curve drawn later as
    // a path would be filled as well.
    p.setBrush(Qt::NoBrush);
    p.setFont(LabelFont(fontSize));
    p.drawText(r.adjusted(3, 2, -3, -2), Qt::AlignCenter | Qt::TextWordWrap, label);
}

// Word wrap is added to whatever alignment the caller passes. The pen keeps the text's colour
// afterwards, so lines that follow a caption need their own pen.
void Caption(QPainter& p, const QRectF& r, const QString& text, int flags = Qt::AlignCenter, int size = 14,
             const QColor& color = kInk) {
    p.setPen(color);
    p.setFont(LabelFont(size));
    p.drawText(r, flags | Qt::TextWordWrap, text);
}

// ---- MFX block diagrams -------------------------------------------------------------------------

// One stage of a diagram, written "Label{Modulator}[fb:Label][bal:Label]"; a label with " / " is
// drawn as parallel boxes.
struct Stage {
    // Holds at least one label, because splitting a text always gives at least one part. More than
    // one label means boxes stacked on top of each other.
    QStringList parallel;
    QString modulator;
    bool feedback = false;
    QString feedbackLabel;
    bool balance = false;
    QString balanceLabel;
    bool dryStart = false;  // the direct path of the next balance leaves before this stage
};

// Splits the spec at '|' and takes each token apart from the outside in: first the bracket flags,
// then the modulator in braces, and what remains is the label.
// "Phaser{LFO}[fb:Resonance][bal:Mix]" gives the label "Phaser", the modulator "LFO", a feedback
// path named "Resonance" and a balance named "Mix".
std::vector<Stage> ParseStages(const QString& spec) {
    std::vector<Stage> stages;
    for (QString token : spec.split(QLatin1Char('|'))) {
        Stage stage;
        // Each pass cuts the flag it has read out of the token, so the search can start from the
        // front again and ends once no complete bracket pair is left. A flag that matches none of
        // the cases is removed without effect.
        for (;;) {
            const int open = token.indexOf(QLatin1Char('['));
            if (open < 0) break;
            const int close = token.indexOf(QLatin1Char(']'), open);
            if (close < 0) break;
            const QString flag = token.mid(open + 1, close - open - 1);
            token.remove(open, close - open + 1);
            // The part behind the first colon, with any later colons kept. "[bal]" has none, so
            // the label is empty and the default caption "Balance" is used.
            const QString label = flag.section(QLatin1Char(':'), 1);
            if (flag.startsWith(QLatin1String("fb"))) {
                stage.feedback = true;
                stage.feedbackLabel = label.isEmpty() ? QStringLiteral("Feedback") : label;
            } else if (flag == QLatin1String("dry")) {
                stage.dryStart = true;
            } else if (flag.startsWith(QLatin1String("bal"))) {
                stage.balance = true;
                stage.balanceLabel = label.isEmpty() ? QStringLiteral("Balance") : label;
            }
        }
        // Must come after the flags: cutting the token at the brace throws away everything behind
        // it, and the flags are written there.
        const int brace = token.indexOf(QLatin1Char('{'));
        if (brace >= 0) {
            stage.modulator = token.mid(brace + 1, token.indexOf(QLatin1Char('}'), brace) - brace - 1);
            token.truncate(brace);
        }
        // The separator includes its spaces. "Delay L / Delay R" gives two boxes, while a slash
        // without spaces stays part of one label.
        stage.parallel = token.trimmed().split(QStringLiteral(" / "));
        stages.push_back(stage);
    }
    return stages;
}

// Places the stages from left to right on one horizontal signal line. `x` is the left edge of the
// current stage and `previous` the point where the signal of the stage before it ends; each stage
// first draws the line between the two.
void DrawBlockDiagram(QPainter& p, const QString& spec) {
    const auto stages = ParseStages(spec);
    const double lineY = kHeight * 0.52;
    const double left = 58, right = kWidth - 62;
    double units = 0;
    // A stage with a balance is 1.35 units wide, because its mixer circle needs room behind the
    // box.
    for (const auto& s : stages) units += 1.0 + (s.balance ? 0.35 : 0);
    // For "Filter|Chorus{LFO}[bal]|2-Band EQ|Level" there are 4.35 units in 520 pixels, so a unit
    // is 119.5, the gap is held at 22 and a box is 97.5 wide. With more stages the gap shrinks
    // along with the unit.
    const double unit = (right - left) / units;
    const double gap = std::min(22.0, unit * 0.22);
    const double boxWidth = unit - gap;

    Caption(p, QRectF(0, lineY - 14, left - 8, 28), QStringLiteral("IN"), Qt::AlignRight | Qt::AlignVCenter, 18);
    Caption(p, QRectF(right + 10, lineY - 14, 60, 28), QStringLiteral("OUT"), Qt::AlignLeft | Qt::AlignVCenter, 18);

    double x = left;
    QPointF previous(left - 4, lineY);
    // Where the direct path of the next balance branches off; -1 means that no stage has asked for
    // an early branch and the balance stage's own input is used.
    double dryFrom = -1;
    for (const auto& s : stages) {
        const QPointF stageInput(x, lineY);
        if (s.dryStart) dryFrom = x;
        const double boxLeft = x + gap / 2;
        const int count = static_cast<int>(s.parallel.size());
        // Parallel boxes leave room above them for the feedback and direct paths and their captions.
        const double roomAbove = lineY - 30 - (s.feedback ? 26 : 0) - (s.balance ? 26 : 0);
        // Four boxes with feedback and balance have 166.4 - 30 - 26 - 26 = 84.4 pixels above the
        // line, so the stack is held to 168.8 instead of 216 and each box is 36.2 high. Two boxes
        // need only 108 and get 48 each.
        const double totalHeight = count == 1 ? 72 : std::min(54.0 * count, 2 * roomAbove);
        const double eachHeight = count == 1 ? 72 : totalHeight / count - 6;
        const double top = lineY - totalHeight / 2;
        p.setPen(QPen(kInk, 2));
        p.drawLine(previous, stageInput);
        for (int i = 0; i < count; ++i) {
            const QRectF r(boxLeft, count == 1 ? lineY - 36 : top + i * (totalHeight / count) + 3, boxWidth, eachHeight);
            if (count > 1) {
                Arrow(p, stageInput, QPointF(r.left(), r.center().y()));
                // Arrow has just switched the pen off, so it must be set again for the line that
                // leads from this box back to the common line.
                p.setPen(QPen(kInk, 2));
                p.drawLine(QPointF(r.right(), r.center().y()), QPointF(r.right() + gap / 2, lineY));
            } else {
                Arrow(p, stageInput, QPointF(r.left(), lineY));
            }
            // The text shrinks in steps with the box. Six plain stages give a unit of 86.7 and
            // boxes of 67.6 pixels, which take the smallest size, 13.
            Box(p, r, s.parallel[i], kBlockFill, boxWidth < 70 ? 13 : boxWidth < 90 ? 15 : 18);
        }
        const double boxRight = boxLeft + boxWidth;
        // Parallel boxes join again half a gap behind their right edge, so the stage's signal ends
        // there and not at the edge itself.
        QPointF output(count > 1 ? boxRight + gap / 2 : boxRight, lineY);
        const double boxTop = count == 1 ? lineY - 36 : top;
        const double boxBottom = count == 1 ? lineY + 36 : top + totalHeight;
        if (!s.modulator.isEmpty()) {
            // Two stacked boxes end at 220.4, which puts the bottom of the modulator box at 294.4
            // on the canvas of 320. A stack about 25 pixels deeper would push it off the picture.
            const QRectF m(boxLeft + 2, boxBottom + 30, boxWidth - 4, 44);
            Box(p, m, s.modulator, kModulatorFill, 15);
            Arrow(p, QPointF(m.center().x(), m.top()), QPointF(m.center().x(), boxBottom + 2), kMuted, true);
        }
        if (s.feedback) {
            // The loop leaves just behind the stage's output, runs 22 pixels above the box and
            // comes down just inside the stage's input.
            const double y = boxTop - 22;
            const double fx0 = output.x() + 4, fx1 = stageInput.x() + 4;
            p.setPen(QPen(kAccent, 2));
            p.drawLine(QPointF(fx0, lineY), QPointF(fx0, y));
            p.drawLine(QPointF(fx0, y), QPointF(fx1, y));
            Arrow(p, QPointF(fx1, y), QPointF(fx1, lineY - 2), kAccent);
            // Centred over the loop and at least 190 pixels wide, so that a narrow box does not
            // force its longer feedback label to wrap.
            const double captionWidth = std::max(fx0 - fx1 + 40, 190.0);
            Caption(p, QRectF((fx0 + fx1 - captionWidth) / 2, y - 24, captionWidth, 22), s.feedbackLabel,
                    Qt::AlignCenter, 15, kAccent);
        }
        x += unit;
        if (s.balance) {
            // `x` already stands at the end of the plain unit. With a unit of 119.5 and a gap of
            // 22 the circle's centre lies 20.9 - 5.5 = 15.4 pixels further on.
            const double mixX = x + unit * 0.35 / 2 - gap / 4;
            // The direct path has to clear the feedback loop and its caption. A single box has its
            // top at 130.4: with feedback the path runs at 78.4, without it at 96.4, where the
            // limit of 70 pixels above the line takes over.
            const double dryY = std::min(boxTop - (s.feedback ? 52 : 26), lineY - 70);
            p.setPen(QPen(kInk, 2));
            p.drawLine(output, QPointF(mixX - 12, lineY));
            p.setPen(QPen(kMuted, 2, Qt::DashLine));
            const double splitX = (dryFrom >= 0 ? dryFrom : stageInput.x()) - 2;
            // Used up by this balance. A second balance in the same diagram then branches at its
            // own input again, unless another stage marks an early start.
            dryFrom = -1;
            p.drawLine(QPointF(splitX, lineY), QPointF(splitX, dryY));
            p.drawLine(QPointF(splitX, dryY), QPointF(mixX, dryY));
            Arrow(p, QPointF(mixX, dryY), QPointF(mixX, lineY - 13), kMuted, true);
            Caption(p, QRectF(splitX, dryY - 22, mixX - splitX, 20), QStringLiteral("Direct"), Qt::AlignCenter, 15,
                    kMuted);
            p.setPen(QPen(kInk, 2));
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(mixX, lineY), 12, 12);
            p.setBrush(Qt::NoBrush);
            p.drawLine(QPointF(mixX - 6, lineY), QPointF(mixX + 6, lineY));
            p.drawLine(QPointF(mixX, lineY - 6), QPointF(mixX, lineY + 6));
            Caption(p, QRectF(mixX - 60, lineY + 14, 120, 40), s.balanceLabel, Qt::AlignHCenter | Qt::AlignTop, 15);
            // The next stage is fed from the circle's right edge, and `x` moves on by the 0.35
            // unit that was reserved for the mixer when the units were added up.
            output = QPointF(mixX + 12, lineY);
            x += unit * 0.35;
        }
        previous = output;
    }
    Arrow(p, previous, QPointF(right + 6, lineY));
}

// ---- curves and waves ---------------------------------------------------------------------------

void Axes(QPainter& p, const QRectF& plot, const QString& xLabel, const QString& yLabel) {
    p.setPen(QPen(kMuted, 1.5));
    // Both axes run 14 pixels past the plot, so the arrowheads stay clear of a curve that reaches
    // the plot's edge.
    Arrow(p, plot.bottomLeft(), QPointF(plot.right() + 14, plot.bottom()), kMuted);
    Arrow(p, plot.bottomLeft(), QPointF(plot.left(), plot.top() - 14), kMuted);
    // Placed 26 pixels below the axis, which keeps the strip in between free for marks such as
    // "Cutoff" or "C4" that the painters write there.
    Caption(p, QRectF(plot.right() - 260, plot.bottom() + 26, 280, 22), xLabel, Qt::AlignRight | Qt::AlignTop, 15,
            kMuted);
    Caption(p, QRectF(plot.left() + 8, plot.top() - 22, 200, 22), yLabel, Qt::AlignLeft | Qt::AlignTop, 14, kMuted);
}

// The line through point(t) for `steps` + 1 even steps of t from 0 to 1.
QPainterPath Trace(int steps, const std::function<QPointF(double)>& point) {
    // `steps` must be above 0, as it is the divisor below. The loop includes i == steps, so the
    // path ends exactly at t = 1.
    QPainterPath path;
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        if (i == 0)
            path.moveTo(point(t));
        else
            path.lineTo(point(t));
    }
    return path;
}

// Plots f over the width of the plot, with 0 at the bottom edge and 1 at the top. Values outside
// that range are clamped, so a function that overshoots runs along the edge instead of leaving the
// plot. The path is drawn with the current brush, which has to be empty here.
void Curve(QPainter& p, const QRectF& plot, const std::function<double(double)>& f, int steps = 400) {
    const QPainterPath path = Trace(steps, [&](double t) {
        const double v = std::clamp(f(t), 0.0, 1.0);
        // Pixel rows count downwards, hence the subtraction: in kPlot a value of 0.7 lies at 260 -
        // 147 = 113.
        return QPointF(plot.left() + t * plot.width(), plot.bottom() - v * plot.height());
    });
    p.setPen(QPen(kAccent, 3));
    p.drawPath(path);
}

// Reaches from 60 to 590 across and from 50 to 260 down. The 60 pixels below it are used for marks
// and the axis label, the 50 above it for the title.
const QRectF kPlot(60, 50, 530, 210);

// The shapes are sketches of a filter's effect, not computed responses. Each case sets the curve
// and its title together, and the frequency axis has no scale, so the cutoff simply sits in the
// middle.
void DrawFilter(QPainter& p, int kind) {
    Axes(p, kPlot, QStringLiteral("Frequency"), QStringLiteral("Level"));
    const double cutoff = 0.5;
    const double pass = 0.7;
    // Flat at about 0.7 * 1.25 = 0.875 well below the cutoff, 0.875 / sqrt(2) = 0.62 at the cutoff
    // where the exponential is 1, and close to 0 at the right edge. The factor 9 sets how steeply
    // it falls; `hpf` is the mirror image.
    auto lpf = [=](double t) { return pass / std::sqrt(1 + std::pow(std::exp((t - cutoff) * 9), 2)) * 1.25; };
    auto hpf = [=](double t) { return pass / std::sqrt(1 + std::pow(std::exp((cutoff - t) * 9), 2)) * 1.25; };
    // A bell that rises from a floor of 0.05 to 0.9 at the cutoff.
    auto bpf = [=](double t) { return 0.05 + 0.85 * std::exp(-std::pow((t - cutoff) / 0.09, 2)); };
    std::function<double(double)> f;
    QString name;
    switch (kind) {
        case 0: f = [](double) { return 0.7; }; name = QStringLiteral("OFF: no filter"); break;
        case 1: f = lpf; name = QStringLiteral("LPF (low pass filter)"); break;
        case 2: f = bpf; name = QStringLiteral("BPF (band pass filter)"); break;
        case 3: f = hpf; name = QStringLiteral("HPF (high pass filter)"); break;
        case 4: f = [=](double t) { return 0.45 + 0.45 * std::exp(-std::pow((t - cutoff) / 0.07, 2)); };
                name = QStringLiteral("PKG (peaking filter)"); break;
        // The low-pass curve plus a narrow bell. At the cutoff this adds up to 0.62 + 0.5 = 1.12,
        // which Curve limits to 1, so the peak touches the top of the plot.
        case 5: f = [=](double t) { return lpf(t) + 0.5 * std::exp(-std::pow((t - cutoff) / 0.035, 2)); };
                name = QStringLiteral("Resonance: a peak at the cutoff"); break;
        default: f = [=](double t) { return std::clamp(0.9 - bpf(t), 0.0, 1.0); }; name = QStringLiteral("Notch");
    }
    Curve(p, kPlot, f);
    // Kind 0 is a flat line without a cutoff, so it gets no mark. For the others the mark stands
    // at 60 + 0.5 * 530 = 325.
    if (kind != 0) {
        const double x = kPlot.left() + cutoff * kPlot.width();
        p.setPen(QPen(kMuted, 1.5, Qt::DashLine));
        p.drawLine(QPointF(x, kPlot.top()), QPointF(x, kPlot.bottom()));
        Caption(p, QRectF(x - 60, kPlot.bottom() + 6, 120, 20), QStringLiteral("Cutoff"), Qt::AlignHCenter, 13,
                kMuted);
    }
    Caption(p, QRectF(kPlot.left() + 200, kPlot.top() - 30, 330, 24), name, Qt::AlignRight | Qt::AlignTop, 16);
}

// Gives one sample between -1 and 1. `phase` counts cycles, so 1.25 is a quarter into the second
// cycle. The kind numbers are those in the names of the "SNS/Osc" pictures, which is why they have
// gaps; a number without a case gives a silent line at 0.
double Wave(int kind, double phase) {
    // The position within the cycle, from 0 up to 1. Rounding down keeps it in that range for
    // negative phases too.
    const double x = phase - std::floor(phase);
    switch (kind) {
        case 1: return 1 - 2 * x;                           // sawtooth: falls, jumps up
        case 2: return x < 0.5 ? 1 : -1;                    // square
        // Both halves give 1 at x = 0.5, so the peak has no jump, and the wave is back at -1 when
        // the cycle ends.
        case 4: return x < 0.5 ? 4 * x - 1 : 3 - 4 * x;     // triangle
        case 5: return std::sin(2 * std::numbers::pi * x);  // sine
        case 9: return 2 * x - 1;                           // reverse sawtooth: rises, drops
        case 6: {                                           // chaos: an irregular wander
            const double t = phase * 3.1;
            return 0.55 * std::sin(t * 2.3) * std::cos(t * 0.7) + 0.4 * std::sin(t * 5.9 + std::sin(t * 1.7));
        }
        case 7: {                                           // sample and hold: a new level each cycle
            static constexpr double held[] = {0.6, -0.3, 0.9, -0.8, 0.1, 0.5, -0.6, 0.3};
            return held[static_cast<int>(std::floor(phase * 2)) & 7];
        }
        // Clamping cuts a steep triangle flat: it climbs from -1 to 1 by x = 0.25, stays there
        // until 0.75 and is back at -1 at the end of the cycle.
        case 10: return std::clamp(x < 0.5 ? 8 * x - 1 : 7 - 8 * x, -1.0, 1.0);  // trapezoid
        case 11: {                                          // sine whose height changes each cycle
            static constexpr double height[] = {1, 0.55, 0.8, 0.4};
            // The mask lets the four heights repeat for any cycle number. The two cycles on show
            // use 1 and 0.55.
            return height[static_cast<int>(std::floor(phase)) & 3] * std::sin(2 * std::numbers::pi * x);
        }
        case 12: {                                          // random: levels joined by slopes
            static constexpr double level[] = {0.2, -0.7, 0.8, -0.2, 0.5, -0.9, 0.1, 0.7, -0.4};
            const int i = static_cast<int>(std::floor(phase * 3)) & 7;
            const double f = phase * 3 - std::floor(phase * 3);
            return level[i] + (level[i + 1] - level[i]) * f;
        }
        default: return 0;
    }
}

// The wave is scaled to 0.45 around 0.5, so it covers 0.05 to 0.95 of the area and never reaches
// the clamp in Curve. The tiny offset on the phase keeps rounding from placing a sample just
// before a jump that it should fall on.
void DrawWave(QPainter& p, int kind, const QString& name) {
    const QRectF area(40, 60, 560, 200);
    p.setPen(QPen(kMuted, 1.5, Qt::DashLine));
    p.drawLine(QPointF(area.left(), area.center().y()), QPointF(area.right(), area.center().y()));
    // Two periods around the middle line, in 90 % of the height; the fine steps draw the jumps of the
    // saw and square waves as vertical edges.
    Curve(p, area, [&](double t) { return 0.5 + 0.45 * Wave(kind, t * 2 + 1e-9); }, 1200);
    Caption(p, QRectF(40, 16, 560, 30), name, Qt::AlignLeft | Qt::AlignVCenter, 18);
}

void DrawEqualizer(QPainter& p) {
    Axes(p, kPlot, QStringLiteral("Frequency"), QStringLiteral("Gain"));
    // A hump of height `gain` around `centre`; a negative gain makes a dip.
    auto bell = [](double t, double centre, double width, double gain) {
        return gain * std::exp(-std::pow((t - centre) / width, 2));
    };
    Curve(p, kPlot, [&](double t) {
        // The shelves are smooth steps: the low one adds almost 0.16 at the left edge and half of
        // that at t = 0.12, the high one does the same from the other side around 0.86.
        const double lowShelf = 0.16 / (1 + std::exp((t - 0.12) * 30));
        const double highShelf = 0.12 / (1 + std::exp((0.86 - t) * 30));
        // 0.5 stands for no gain and matches the dashed line through the plot's middle. Mid1 dips
        // to about 0.32 and Mid2 rises to about 0.7.
        return 0.5 + lowShelf + bell(t, 0.38, 0.07, -0.18) + bell(t, 0.62, 0.05, 0.2) + highShelf;
    });
    p.setPen(QPen(kMuted, 1, Qt::DashLine));
    p.drawLine(QPointF(kPlot.left(), kPlot.center().y()), QPointF(kPlot.right(), kPlot.center().y()));
    // The middle two positions repeat the centres of the bells above, so moving a bell means
    // moving its label here as well.
    const std::pair<double, const char*> bands[] = {{0.07, "Low"}, {0.38, "Mid1"}, {0.62, "Mid2"}, {0.92, "High"}};
    for (const auto& [t, label] : bands)
        Caption(p, QRectF(kPlot.left() + t * kPlot.width() - 40, kPlot.bottom() - 28, 80, 22), QString::fromLatin1(label),
                Qt::AlignCenter, 14);
    Caption(p, QRectF(kPlot.left() + 230, kPlot.top() - 32, 300, 24), QStringLiteral("4-band equalizer"),
            Qt::AlignRight, 16);
}

void DrawSpectrum(QPainter& p) {
    Axes(p, kPlot, QStringLiteral("Frequency"), QStringLiteral("Gain"));
    // `gains` and `labels` are read side by side, and the slot width and the loop both count on
    // eight entries.
    const double gains[] = {0.55, 0.7, 0.45, 0.6, 0.8, 0.5, 0.65, 0.4};
    const char* labels[] = {"250", "500", "1k", "1.25k", "2k", "3.15k", "4k", "8k"};
    const double slot = kPlot.width() / 8;
    for (int i = 0; i < 8; ++i) {
        // Each bar takes the middle 60 % of its slot: the slot is 66.25 pixels wide, the bar
        // 39.75, with 13.25 free on either side. A gain of 0.55 makes it 115.5 high.
        const QRectF bar(kPlot.left() + i * slot + slot * 0.2, kPlot.bottom() - gains[i] * kPlot.height(), slot * 0.6,
                         gains[i] * kPlot.height());
        p.setPen(QPen(kAccent, 2));
        p.setBrush(kBlockFill);
        p.drawRect(bar);
        p.setBrush(Qt::NoBrush);
        Caption(p, QRectF(kPlot.left() + i * slot, kPlot.bottom() + 4, slot, 20), QString::fromLatin1(labels[i]),
                Qt::AlignHCenter, 12, kMuted);
    }
    p.setPen(QPen(kMuted, 1, Qt::DashLine));
    p.drawLine(QPointF(kPlot.left(), kPlot.center().y()), QPointF(kPlot.right(), kPlot.center().y()));
}

void DrawSlicer(QPainter& p) {
    const QRectF plot(60, 60, 530, 170);
    Axes(p, plot, QStringLiteral("Steps 1 - 16, one cycle"), QStringLiteral("Level"));
    // One level for each of the 16 steps; the slot width and the loop rely on that number.
    const double levels[] = {1, 0.1, 0.6, 1, 1, 0.1, 0.6, 0.1, 1, 0.1, 0.6, 1, 0.1, 0.1, 0.6, 0.1};
    const double slot = plot.width() / 16;
    for (int i = 0; i < 16; ++i) {
        // A slot is 530 / 16 = 33.1 pixels wide, and 3 pixels stay free on each side so that
        // neighbouring bars do not touch.
        const QRectF bar(plot.left() + i * slot + 3, plot.bottom() - levels[i] * plot.height(), slot - 6,
                         levels[i] * plot.height());
        p.setPen(QPen(kAccent, 2));
        p.setBrush(kBlockFill);
        p.drawRect(bar);
        p.setBrush(Qt::NoBrush);
    }
    Caption(p, QRectF(60, 276, 530, 40), QStringLiteral("The sound is cut into 16 steps; each step plays at its own level."),
            Qt::AlignLeft | Qt::AlignTop, 14);
}

void DrawMfxRouting(QPainter& p) {
    const double y0 = 40, rowHeight = 58;
    for (int i = 0; i < 4; ++i) {
        const QRectF partial(30, y0 + i * rowHeight, 110, 40);
        Box(p, partial, QStringLiteral("Partial %1").arg(i + 1));
        // The four arrows meet at the middle of the MFX box's left edge: x is 240 and y is 125 +
        // 70 / 2 = 160. The point is written out here, so it has to move when the `mfx` rectangle
        // below moves.
        Arrow(p, QPointF(partial.right(), partial.center().y()), QPointF(240, 160));
    }
    const QRectF mfx(240, 125, 110, 70);
    Box(p, mfx, QStringLiteral("MFX"), kModulatorFill, 20);
    const QRectF chorus(420, 40, 120, 44), reverb(420, 138, 120, 44), out(420, 236, 120, 44);
    Box(p, chorus, QStringLiteral("Chorus"));
    Box(p, reverb, QStringLiteral("Reverb"));
    Box(p, out, QStringLiteral("Part output"));
    // The three outgoing arrows start 20 pixels apart on the box's right edge, at 140, 160 and
    // 180, so that they can be told apart from the start.
    Arrow(p, QPointF(mfx.right(), mfx.center().y() - 20), QPointF(chorus.left(), chorus.center().y()));
    Arrow(p, QPointF(mfx.right(), mfx.center().y()), QPointF(reverb.left(), reverb.center().y()));
    Arrow(p, QPointF(mfx.right(), mfx.center().y() + 20), QPointF(out.left(), out.center().y()));
    Caption(p, QRectF(350, 62, 80, 34), QStringLiteral("Chorus send"), Qt::AlignCenter, 12, kMuted);
    Caption(p, QRectF(356, 156, 70, 30), QStringLiteral("Reverb send"), Qt::AlignCenter, 12, kMuted);
}

// ---- SuperNATURAL synth tone pictures -----------------------------------------------------------

// A wave over two cycles from samples -1..1 given per phase (0..2), with its caption.
void DrawSampledWave(QPainter& p, const std::function<double(double)>& wave, const QString& name, int steps = 1200) {
    // Unlike DrawWave this path bypasses Curve and its clamp, so `wave` itself must stay within -1
    // to 1. Full swing then reaches 90 pixels above and below the middle line at 160.
    const QRectF area(40, 60, 560, 200);
    p.setPen(QPen(kMuted, 1.5, Qt::DashLine));
    p.drawLine(QPointF(area.left(), area.center().y()), QPointF(area.right(), area.center().y()));
    const QPainterPath path = Trace(steps, [&](double t) {
        return QPointF(area.left() + t * area.width(), area.center().y() - wave(t * 2) * area.height() * 0.45);
    });
    p.setPen(QPen(kAccent, 3));
    p.drawPath(path);
    Caption(p, QRectF(40, 16, 560, 30), name, Qt::AlignLeft | Qt::AlignVCenter, 18);
}

// A fixed pseudo-random sequence, the same at every drawing.
double Noise(int i) {
    // The arithmetic is unsigned, so overflow wraps in a defined way and any `i`, negative ones
    // included, gives a value. Nothing here depends on time or on earlier calls, so a picture
    // looks the same in each run.
    unsigned x = static_cast<unsigned>(i) * 2654435761u + 12345u;
    x ^= x >> 13;
    x *= 1274126177u;
    x ^= x >> 16;
    // The remainder runs from 0 to 2000 and is mapped to -1 to 1 in steps of 0.001: 0 gives -1,
    // 1000 gives 0 and 2000 gives 1.
    return static_cast<double>(x % 2001) / 1000.0 - 1.0;
}

// High for the first quarter of each cycle and low for the rest, so it is clearly narrower than
// the square wave, which changes at the half.
double PulseWave(double phase) {
    const double x = phase - std::floor(phase);
    return x < 0.25 ? 1 : -1;
}

// Rounding down holds one value for a quarter of a cycle: phases from 1.25 up to 1.5 all use
// Noise(5). The factor 0.9 leaves a margin to the edge of the area.
double SampleAndHold(double phase) { return Noise(static_cast<int>(std::floor(phase * 4))) * 0.9; }

// Random: a smooth path through random points.
double RandomWave(double phase) {
    // Four random points per cycle, with `i` the point to the left and `f` the way to the next
    // one. The offset of 40 takes the points from another stretch of the noise sequence than
    // SampleAndHold, so the two pictures do not share their levels.
    const double x = phase * 4;
    const int i = static_cast<int>(std::floor(x));
    const double f = x - i;
    // A half cosine as the blend weight. It is level at f = 0 and f = 1, so the pieces join
    // without a corner; at f = 0.5 it gives the mean of the two points.
    const double s = (1 - std::cos(f * std::numbers::pi)) / 2;
    return (Noise(i + 40) * (1 - s) + Noise(i + 41) * s) * 0.9;
}

// An envelope in four segments over a time axis: attack, decay, sustain, release; `loop` repeats
// attack and decay until the key is released.
void DrawEnvelope(QPainter& p, bool loop) {
    // Times and levels below are fractions of this plot. Key off at 0.72 lies at x = 444.4, and
    // the sustain level of 0.45 at y = 160.
    const QRectF plot(70, 50, 520, 200);
    Axes(p, plot, QStringLiteral("Time"), loop ? QStringLiteral("Level") : QStringLiteral("Cutoff or level"));
    const double sustain = 0.45;
    const double a = 0.12, d = 0.14;
    const double keyOff = 0.72;
    auto x = [&](double t) { return plot.left() + t * plot.width(); };
    auto y = [&](double v) { return plot.bottom() - v * plot.height(); };
    QPainterPath path;
    path.moveTo(x(0), y(0));
    double t = 0;
    if (loop) {
        // Draws only rounds that finish before key off. A round takes 0.26, so two fit and end at
        // 0.52, while a third would end at 0.78, past 0.72. The small tolerance keeps a round that
        // ends exactly at key off from being lost to rounding.
        while (t + a + d <= keyOff + 1e-9) {
            path.lineTo(x(t + a), y(1));
            path.lineTo(x(t + a + d), y(sustain));
            t += a + d;
            // Falls back almost to 0 only when another round follows. After the last round the
            // level stays at sustain, from where the common line to key off goes on.
            if (t + a + d <= keyOff + 1e-9) path.lineTo(x(t), y(0.05));
        }
    } else {
        path.lineTo(x(a), y(1));
        path.lineTo(x(a + d), y(sustain));
        t = a + d;
    }
    // Both forms end alike: level until key off, then down to 0 at 0.95 of the axis.
    path.lineTo(x(keyOff), y(sustain));
    path.lineTo(x(0.95), y(0));
    p.setPen(QPen(kAccent, 3));
    p.drawPath(path);
    p.setPen(QPen(kMuted, 1.5, Qt::DashLine));
    p.drawLine(QPointF(x(keyOff), plot.top()), QPointF(x(keyOff), plot.bottom()));
    Caption(p, QRectF(x(0) - 30, plot.bottom() + 4, 80, 20), QStringLiteral("Key on"), Qt::AlignLeft, 13, kMuted);
    Caption(p, QRectF(x(keyOff) - 40, plot.bottom() + 4, 80, 20), QStringLiteral("Key off"), Qt::AlignHCenter, 13, kMuted);
    if (loop) {
        Caption(p, QRectF(x(0), plot.top() - 34, x(keyOff) - x(0), 22),
                QStringLiteral("Attack and decay repeat while the key is held"), Qt::AlignHCenter, 15);
        Caption(p, QRectF(x(keyOff) + 4, y(sustain) - 40, 130, 36), QStringLiteral("Release"), Qt::AlignLeft, 14);
        // The captions of the single settings and the depth arrow belong to the one-pass envelope
        // only.
        return;
    }
    // The four settings.
    Caption(p, QRectF(x(0), y(1) - 26, x(a) - x(0) + 30, 22), QStringLiteral("Attack"), Qt::AlignLeft, 14);
    Caption(p, QRectF(x(a) + 6, y(0.8) - 10, 90, 22), QStringLiteral("Decay"), Qt::AlignLeft, 14);
    Caption(p, QRectF(x(a + d), y(sustain) - 26, x(keyOff) - x(a + d), 22), QStringLiteral("Sustain level"),
            Qt::AlignHCenter, 14);
    Caption(p, QRectF(x(keyOff) + 30, y(sustain / 2) - 12, 100, 22), QStringLiteral("Release"), Qt::AlignLeft, 14);
    // The depth: how far the envelope moves the cutoff or level.
    Arrow(p, QPointF(plot.right() + 2, y(0)), QPointF(plot.right() + 2, y(1)), kMuted);
    Caption(p, QRectF(plot.right() - 110, y(1) - 2, 104, 40), QStringLiteral("Depth"), Qt::AlignRight | Qt::AlignTop,
            14, kMuted);
}

// The LFO swells in over the fade time from the moment the partial sounds.
void DrawFadeTime(QPainter& p) {
    const QRectF area(50, 60, 540, 190);
    const double fade = 0.45;
    const QPainterPath path = Trace(1200, [&](double t) {
        // The height grows in a straight line and is held at 1 from t = 0.45 on; halfway through
        // the fade, at 0.225, the wave has half its height. With nine cycles across the picture
        // about four of them lie within the fade.
        const double amplitude = std::min(1.0, t / fade);
        const double v = amplitude * std::sin(2 * std::numbers::pi * t * 9);
        return QPointF(area.left() + t * area.width(), area.center().y() - v * area.height() * 0.45);
    });
    p.setPen(QPen(kMuted, 1.5, Qt::DashLine));
    p.drawLine(QPointF(area.left(), area.center().y()), QPointF(area.right(), area.center().y()));
    // Worked out from the same `fade` as the wave: 50 + 0.45 * 540 = 293. The dashed line and the
    // arrow below therefore end where the swelling ends.
    const double fadeX = area.left() + fade * area.width();
    p.drawLine(QPointF(fadeX, area.top()), QPointF(fadeX, area.bottom()));
    p.setPen(QPen(kAccent, 3));
    p.drawPath(path);
    Arrow(p, QPointF(area.left(), area.bottom() + 18), QPointF(fadeX, area.bottom() + 18), kInk);
    Caption(p, QRectF(area.left(), area.bottom() + 22, fadeX - area.left(), 22), QStringLiteral("Fade time"),
            Qt::AlignHCenter, 15);
    Caption(p, QRectF(area.left() - 30, 16, 300, 30), QStringLiteral("Key on: the LFO fades in"), Qt::AlignLeft, 18);
}

// Writes its hints on top of the low-pass picture, so a change to kind 1 in DrawFilter shows here
// too.
void DrawCutoff(QPainter& p) {
    DrawFilter(p, 1);
    Caption(p, QRectF(kPlot.left() + 6, kPlot.top() + 20, 250, 44),
            QStringLiteral("Lower cutoff: darker sound\nHigher cutoff: brighter sound"), Qt::AlignLeft, 14, kMuted);
}

// The cutoff against the key played for a few keyfollow settings, meeting at C4.
void DrawKeyfollow(QPainter& p) {
    Axes(p, kPlot, QStringLiteral("Key (C4 in the middle)"), QStringLiteral("Cutoff"));
    const std::pair<double, const char*> settings[] = {{0.9, "+10"}, {0.45, "+5"}, {0.0, "0"}, {-0.45, "-5"}};
    for (const auto& [slope, label] : settings) {
        // Each line passes through 0.5 in the middle, whatever its slope. Slope 0.9 runs from 0.05
        // to 0.95 and so stays inside the plot. Forty steps are plenty for a straight line.
        Curve(p, kPlot, [slope = slope](double t) { return 0.5 + slope * (t - 0.5); }, 40);
        // The height of the line's right end, where its label goes, limited so that a label stays
        // beside the plot.
        const double end = std::clamp(0.5 + slope * 0.5, 0.04, 0.98);
        Caption(p, QRectF(kPlot.right() + 4, kPlot.bottom() - end * kPlot.height() - 10, 50, 20),
                QString::fromLatin1(label), Qt::AlignLeft, 13, kInk);
    }
    p.setPen(QPen(kMuted, 1.5, Qt::DashLine));
    const double c4 = kPlot.center().x();
    p.drawLine(QPointF(c4, kPlot.top()), QPointF(c4, kPlot.bottom()));
    Caption(p, QRectF(c4 - 30, kPlot.bottom() + 4, 60, 20), QStringLiteral("C4"), Qt::AlignHCenter, 13, kMuted);
}

// Ring modulation: partial 1 times partial 2 gives a new, bell-like wave.
void DrawRingModulation(QPainter& p) {
    // Plots a function of -1 to 1 around the middle of any area, so the three waves can share it
    // at different heights. It does not clamp.
    auto wave = [&](const QRectF& area, const std::function<double(double)>& f, const QColor& color) {
        const QPainterPath path = Trace(600, [&](double t) {
            return QPointF(area.left() + t * area.width(), area.center().y() - f(t) * area.height() * 0.45);
        });
        p.setPen(QPen(color, 2.5));
        p.drawPath(path);
    };
    auto one = [](double t) { return Wave(1, t * 3 + 1e-9); };
    // 7.3 cycles against the three of the saw wave: the two do not line up, so the product looks
    // different in each cycle.
    auto two = [](double t) { return std::sin(2 * std::numbers::pi * t * 7.3); };
    const QRectF top(150, 20, 300, 70), middle(150, 120, 300, 70), bottom(150, 225, 300, 80);
    Caption(p, QRectF(10, top.top(), 130, top.height()), QStringLiteral("Partial 1 OSC"), Qt::AlignRight | Qt::AlignVCenter, 15);
    Caption(p, QRectF(10, middle.top(), 130, middle.height()), QStringLiteral("Partial 2 OSC"), Qt::AlignRight | Qt::AlignVCenter, 15);
    Caption(p, QRectF(10, bottom.top(), 130, bottom.height()), QStringLiteral("Partial 1 output"), Qt::AlignRight | Qt::AlignVCenter, 15);
    wave(top, one, kAccent);
    wave(middle, two, kMuted);
    // The product of two values between -1 and 1 stays in that range, so the output needs no
    // scaling of its own.
    wave(bottom, [&](double t) { return one(t) * two(t); }, kAccent);
    p.setPen(QPen(kInk, 2));
    p.setBrush(Qt::white);
    const QPointF mix(520, 150);
    p.drawEllipse(mix, 16, 16);
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(mix.x() - 8, mix.y() - 8), QPointF(mix.x() + 8, mix.y() + 8));
    p.drawLine(QPointF(mix.x() - 8, mix.y() + 8), QPointF(mix.x() + 8, mix.y() - 8));
    // The tip lies 12 pixels left of and above the centre, which is 17 pixels away and just
    // outside the circle's radius of 16.
    Arrow(p, QPointF(top.right() + 6, top.center().y()), QPointF(mix.x() - 12, mix.y() - 12));
    Arrow(p, QPointF(middle.right() + 6, middle.center().y()), QPointF(mix.x() - 16, mix.y()));
    Arrow(p, QPointF(mix.x(), mix.y() + 16), QPointF(bottom.right() + 6, bottom.center().y()));
}

// Unison: the notes of one unison size shared among the keys held.
void DrawUnison(QPainter& p, int size) {
    // Each inner list is one row of the picture and holds the notes that each held key gets. The
    // numbers of a row add up to the unison size, as in 3 + 3 + 2 = 8 or 2 + 2 + 1 + 1 = 6. A size
    // other than 8 takes the lists for 6.
    const std::vector<std::vector<int>> rows = size == 8 ? std::vector<std::vector<int>>{{8}, {4, 4}, {3, 3, 2}, {2, 2, 2, 2}}
                                                         : std::vector<std::vector<int>>{{6}, {3, 3}, {2, 2, 2}, {2, 2, 1, 1}};
    Caption(p, QRectF(20, 6, 600, 28), QStringLiteral("Unison Size %1: notes per key").arg(size), Qt::AlignLeft, 18);
    const double rowHeight = 68;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const double y = 44 + r * rowHeight;
        // The number of keys held is the length of the row's list, and the second argument adds
        // the plural "s" from two keys on.
        Caption(p, QRectF(10, y, 120, rowHeight - 10),
                QStringLiteral("%1 key%2 held").arg(rows[r].size()).arg(rows[r].size() > 1 ? "s" : ""),
                Qt::AlignRight | Qt::AlignVCenter, 15);
        double x = 150;
        for (const int notes : rows[r]) {
            const QRectF key(x, y + 6, 40, rowHeight - 22);
            p.setPen(QPen(kInk, 2));
            p.setBrush(Qt::white);
            p.drawRect(key);
            p.setBrush(Qt::NoBrush);
            for (int n = 0; n < notes; ++n) {
                p.setPen(Qt::NoPen);
                p.setBrush(kAccent);
                p.drawEllipse(QPointF(key.right() + 14 + n * 14, key.center().y()), 5, 5);
                p.setBrush(Qt::NoBrush);
            }
            // Steps by the largest count in the row, so the keys stand at equal distances even
            // when their counts differ: in the row 3, 3, 2 each key is 40 + 42 + 26 = 108 pixels
            // after the one before.
            x += 40 + 14 * (*std::max_element(rows[r].begin(), rows[r].end())) + 26;
        }
    }
}

// A tone's structure: rows of stages that meet in the boxes of `sink`, drawn left to right.
void DrawStructure(QPainter& p, const QStringList& rowLabels, const QStringList& stages, const QStringList& sink,
                   const QString& note) {
    // `rowLabels` and `sink` need at least one entry each, since the height and the remaining
    // width are divided by their sizes. `stages` may be empty; its size is raised to 1 for the
    // division.
    const int rows = static_cast<int>(rowLabels.size());
    const double top = 24, height = 230;
    const double rowHeight = height / rows;
    const double labelWidth = 84, stageWidth = std::min(88.0, 280.0 / std::max<qsizetype>(1, stages.size()));
    // Room for the labels, then each stage with its gap, then 26 pixels in which the arrows of the
    // rows come together. Three stages are 88 wide each, so the first sink box starts at 8 + 84 +
    // 12 + 300 + 26 = 430.
    const double sinkLeft = 8 + labelWidth + 12 + stages.size() * (stageWidth + 12) + 26;
    const double sinkY = top + height / 2;
    for (int r = 0; r < rows; ++r) {
        const double y = top + r * rowHeight + rowHeight / 2;
        // Four rows are 57.5 high each and take the full box height of 46. With more rows the
        // boxes shrink and keep 10 pixels between them.
        const double boxHeight = std::min(46.0, rowHeight - 10);
        Caption(p, QRectF(8, y - boxHeight / 2, labelWidth, boxHeight), rowLabels[r], Qt::AlignRight | Qt::AlignVCenter,
                16);
        double x = 8 + labelWidth + 12;
        for (const QString& stage : stages) {
            const QRectF box(x, y - boxHeight / 2, stageWidth, boxHeight);
            Box(p, box, stage, kBlockFill, boxHeight < 30 ? 13 : 16);
            x += stageWidth + 12;
            // Compares addresses and not texts, so only the last element counts as last even if
            // two stages carry the same label. `x` has already moved to the next box's left edge,
            // where the arrow ends.
            if (&stage != &stages.back()) Arrow(p, QPointF(box.right(), y), QPointF(x, y));
        }
        // Takes back the gap added after the last stage, so the arrow starts at that box's right
        // edge. The rows end at one common point.
        Arrow(p, QPointF(x - 12, y), QPointF(sinkLeft, sinkY));
    }
    // Shares out what is left of the canvas. With the first box at 430 and two boxes this is (640
    // - 16 - 430 - 22) / 2 = 86 each, and the last one ends at 624.
    const double sinkWidth = std::min(110.0, (kWidth - 16 - sinkLeft - 22.0 * (sink.size() - 1)) / sink.size());
    double x = sinkLeft;
    for (const QString& box : sink) {
        const QRectF r(x, sinkY - 32, sinkWidth, 64);
        // The colour follows the label, so a box has to be called exactly "MFX" to stand out.
        Box(p, r, box, box == QLatin1String("MFX") ? kModulatorFill : kBlockFill, 16);
        x += sinkWidth + 22;
        if (&box != &sink.back()) Arrow(p, QPointF(r.right(), sinkY), QPointF(x, sinkY));
    }
    Caption(p, QRectF(16, kHeight - 60, kWidth - 32, 56), note, Qt::AlignLeft | Qt::AlignVCenter, 16, kMuted);
}

// ---- PCM synth tone pictures --------------------------------------------------------------------

// Lines over the keyboard, each labelled at its right end: keyfollow, pan follow, stretch tuning.
void DrawKeyLines(QPainter& p, const QString& title, const QString& yLabel,
                  const std::vector<std::pair<QString, std::function<double(double)>>>& lines) {
    // Works on kPlot with f giving heights from 0 to 1 for keys from left to right, so a line that
    // leaves the setting unchanged across the keys is flat.
    Axes(p, kPlot, QStringLiteral("Key (C4 in the middle)"), yLabel);
    const double c4 = kPlot.left() + kPlot.width() / 2;
    p.setPen(QPen(kMuted, 1, Qt::DashLine));
    p.drawLine(QPointF(c4, kPlot.top()), QPointF(c4, kPlot.bottom()));
    Caption(p, QRectF(c4 - 30, kPlot.bottom() + 4, 60, 20), QStringLiteral("C4"), Qt::AlignHCenter, 13, kMuted);
    for (const auto& [label, f] : lines) {
        Curve(p, kPlot, f);
        // Limited in the same way as the curve itself, so the label sits at the visible end of the
        // line even where f(1) lies outside the plot.
        const double end = std::clamp(f(1.0), 0.0, 1.0);
        Caption(p, QRectF(kPlot.right() - 120, kPlot.bottom() - end * kPlot.height() - 22, 118, 20), label,
                Qt::AlignRight, 13);
    }
    Caption(p, QRectF(kPlot.left() + 120, kPlot.top() - 30, 410, 24), title, Qt::AlignRight | Qt::AlignTop, 16);
}

// An envelope through its levels at equal times; `sustain` is the point held while the key is held.
void DrawEnvelope(QPainter& p, const QString& title, const std::vector<double>& levels, const QStringList& levelNames,
                  int sustain, bool timesFromOne = true) {
    const QRectF plot(60, 60, 530, 190);
    Axes(p, plot, QStringLiteral("Time"), QString());
    // The 0.6 is the width of the held part in steps. Five levels use four steps and the held
    // part, which leaves one step free on the right: the step is 94.6 pixels and the last point
    // lies at 495.4.
    const double step = plot.width() / (levels.size() + 0.6);
    std::vector<QPointF> points;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        double x = plot.left() + step * i;
        // Points behind the sustain point move right by the held part. With `sustain` 3, L3 lies
        // at 343.9, key off at 400.7 and L4 at 495.4.
        if (static_cast<int>(i) > sustain) x += step * 0.6;  // the held part
        points.emplace_back(x, plot.bottom() - levels[i] * plot.height());
    }
    // Starts at the first level, so `levels` must not be empty.
    QPainterPath path(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) {
        // Before the step that leaves the sustain point, an extra point at the same height draws
        // the held part as a level line.
        if (static_cast<int>(i) == sustain + 1)
            path.lineTo(QPointF(points[i - 1].x() + step * 0.6, points[i - 1].y()));
        path.lineTo(points[i]);
    }
    p.setPen(QPen(kAccent, 3));
    p.drawPath(path);
    for (std::size_t i = 0; i < points.size(); ++i) {
        // `levelNames` may be shorter than `levels`, in which case the points left over get an
        // empty caption.
        Caption(p, QRectF(points[i].x() - 40, points[i].y() - 24, 80, 20),
                i < static_cast<std::size_t>(levelNames.size()) ? levelNames[static_cast<int>(i)] : QString(),
                Qt::AlignHCenter, 13);
        if (i + 1 < points.size()) {
            // A time caption covers the stretch between two points. Behind the sustain point it
            // starts at key off, since the held part has no time setting. The first stretch is T1,
            // or T0 when `timesFromOne` is false.
            const double from = points[i].x() + (static_cast<int>(i) == sustain ? step * 0.6 : 0);
            Caption(p, QRectF(from, plot.bottom() + 4, points[i + 1].x() - from, 20),
                    QStringLiteral("T%1").arg(i + (timesFromOne ? 1 : 0)), Qt::AlignHCenter, 13, kMuted);
        }
    }
    // The key-off line is drawn only when the sustain point exists and another point follows it.
    if (sustain >= 0 && sustain + 1 < static_cast<int>(points.size())) {
        const double x = points[static_cast<std::size_t>(sustain)].x() + step * 0.6;
        p.setPen(QPen(kMuted, 1, Qt::DashLine));
        p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        Caption(p, QRectF(x - 50, plot.top() - 22, 100, 20), QStringLiteral("Key off"), Qt::AlignHCenter, 13, kMuted);
    }
    Caption(p, QRectF(60, kHeight - 44, 530, 30), title, Qt::AlignLeft | Qt::AlignVCenter, 15);
}

// Velocity curves: FIXED and seven shapes of the response to velocity.
void DrawVelocityCurve(QPainter& p, int curve) {
    Axes(p, kPlot, QStringLiteral("Velocity"), QStringLiteral("Effect"));
    // The position in the array is the curve number. Curves 1 to 6 run from 0 to 1 and differ in
    // how they bend. Curve 6 is divided by tanh(3) because its argument runs from -3 to 3, which
    // makes it end exactly at 0 and 1. Curve 7 is two straight lines that meet at 0.4 in the
    // middle.
    const std::function<double(double)> shapes[] = {
        [](double) { return 0.6; },
        [](double t) { return t; },
        [](double t) { return t * t; },
        [](double t) { return std::pow(t, 3); },
        [](double t) { return std::sqrt(t); },
        [](double t) { return 1 - std::pow(1 - t, 3); },
        [](double t) { return 0.5 + 0.5 * std::tanh((t - 0.5) * 6) / std::tanh(3.0); },
        [](double t) { return t < 0.5 ? 0.2 + 0.4 * t : 0.4 + 1.2 * (t - 0.5); },
    };
    // The clamp keeps the index inside the eight shapes for any number passed in.
    Curve(p, kPlot, shapes[std::clamp(curve, 0, 7)]);
    Caption(p, QRectF(kPlot.left() + 200, kPlot.top() - 30, 330, 24),
            curve == 0 ? QStringLiteral("FIXED: velocity has no effect") : QStringLiteral("Velocity curve %1").arg(curve),
            Qt::AlignRight | Qt::AlignTop, 16);
}

// When a partial sounds against the key: one lane for the key, one for the partial.
void DrawPartialDelay(QPainter& p, int mode) {
    const double left = 120, right = 600, keyY = 90, partialY = 190, lane = 36;
    // Horizontal positions in pixels: the key goes down at 150 and up at 330, and the delay is 90
    // long.
    const double press = 150, release = 330, delay = 90;
    Caption(p, QRectF(10, keyY - lane / 2, 105, lane), QStringLiteral("Key"), Qt::AlignRight | Qt::AlignVCenter, 15);
    Caption(p, QRectF(10, partialY - lane / 2, 105, lane), QStringLiteral("Partial"), Qt::AlignRight | Qt::AlignVCenter, 15);
    p.setPen(QPen(kMuted, 1));
    p.drawLine(QPointF(left, keyY + lane / 2), QPointF(right, keyY + lane / 2));
    p.drawLine(QPointF(left, partialY + lane / 2), QPointF(right, partialY + lane / 2));
    p.setPen(QPen(kInk, 2));
    p.setBrush(kBlockFill);
    p.drawRect(QRectF(press, keyY - lane / 2, release - press, lane));
    // The normal case: the sound starts 90 pixels after the press, at 240, and starts to fade at
    // the release. The cases below change only what differs from this.
    double start = press + delay, end = release;
    switch (mode) {
        case 1: end = release + 120; break;                   // HOLD: sounds its course
        // Start and end move behind the release, to 420 and 560. The fade of 40 then ends at 600,
        // exactly at the right end of the lane, so a longer sound would run past it.
        case 2: start = release + delay; end = start + 140; break;  // after the release
        case 3: start = release + delay; end = start + 90; break;
        default: break;
    }
    p.setBrush(kModulatorFill);
    QPainterPath sound;
    sound.moveTo(start, partialY + lane / 2);
    sound.lineTo(start + 12, partialY - lane / 2);
    // Mode 3 dies away in a straight line from just after its start, while the other modes hold
    // their level until `end` and then fall within 40 pixels.
    if (mode == 3) {
        sound.lineTo(start + 20, partialY - lane / 2 + 14);
        sound.lineTo(end, partialY + lane / 2);
    } else {
        sound.lineTo(end, partialY - lane / 2);
        sound.lineTo(end + 40, partialY + lane / 2);
    }
    // Closes the outline along the lane's base line, so that the shape can be filled.
    sound.closeSubpath();
    p.drawPath(sound);
    p.setBrush(Qt::NoBrush);
    // The delay is measured from the press in modes 0 and 1 and from the release in modes 2 and 3.
    // Adding `delay` gives the sound's start in each mode, so the arrow's tip stands above it.
    const double from = mode >= 2 ? release : press;
    Arrow(p, QPointF(from, partialY - lane / 2 - 14), QPointF(from + delay, partialY - lane / 2 - 14), kMuted);
    Caption(p, QRectF(from, partialY - lane / 2 - 40, delay, 20), QStringLiteral("Delay time"), Qt::AlignHCenter, 12, kMuted);
    static const char* const names[] = {"NORMAL", "HOLD", "KEY-OFF-NORMAL", "KEY-OFF-DELAY"};
    Caption(p, QRectF(20, 250, 600, 40), QString::fromLatin1(names[std::clamp(mode, 0, 3)]), Qt::AlignLeft | Qt::AlignVCenter, 18);
}

void DrawLfoRate(QPainter& p) {
    const QRectF area(60, 70, 530, 160);
    p.setPen(QPen(kMuted, 1.5, Qt::DashLine));
    p.drawLine(QPointF(area.left(), area.center().y()), QPointF(area.right(), area.center().y()));
    const QPainterPath path = Trace(600, [&](double t) {
        return QPointF(area.left() + t * area.width(),
                       area.center().y() - std::sin(2 * std::numbers::pi * 3 * t) * area.height() * 0.42);
    });
    p.setPen(QPen(kAccent, 3));
    p.drawPath(path);
    // The 3 is the number of cycles in the sine above and has to change with it. One cycle is
    // 176.7 pixels, so the arrow runs from 60 to 236.7.
    const double cycle = area.width() / 3;
    Arrow(p, QPointF(area.left(), area.bottom() + 16), QPointF(area.left() + cycle, area.bottom() + 16), kInk);
    Caption(p, QRectF(area.left(), area.bottom() + 22, cycle, 22), QStringLiteral("One cycle"), Qt::AlignHCenter, 14);
    Caption(p, QRectF(60, 20, 530, 30), QStringLiteral("Rate: cycles per second, or a note length that follows the tempo"),
            Qt::AlignLeft | Qt::AlignVCenter, 16);
}

// ---- the registry -------------------------------------------------------------------------------

// A drum key's wave layer answers to a window of velocities: full level from the range's lower to
// its upper limit, fading in below and out above over the fade widths. `part` marks the parameter
// the picture is for: 0 fade width lower, 1 range lower, 2 range upper, 3 fade width upper.
void DrawVelocityWindow(QPainter& p, int part) {
    Axes(p, kPlot, QStringLiteral("Velocity (1-127)"), QStringLiteral("Level of the wave"));
    // These must rise from left to right, as the slopes are divided by the differences between
    // neighbours.
    const double fadeLo = 0.12, lo = 0.32, hi = 0.56, fadeHi = 0.74;  // clear of the axis caption
    // A flat top of 0.85 between the two limits with a straight slope on each side: at t = 0.22,
    // halfway between 0.12 and 0.32, the level is 0.425.
    Curve(p, kPlot, [=](double t) {
        if (t < fadeLo || t > fadeHi) return 0.0;
        if (t < lo) return 0.85 * (t - fadeLo) / (lo - fadeLo);
        if (t > hi) return 0.85 * (fadeHi - t) / (fadeHi - hi);
        return 0.85;
    });
    const auto x = [](double t) { return kPlot.left() + t * kPlot.width(); };
    const double y = kPlot.bottom() + 8;
    // A pair of different values is a fade width, drawn as a level bar under the axis; a pair of
    // equal values is a range limit, drawn as an upright line. The index is the same as in `names`
    // and `part`.
    const double spans[4][2] = {{fadeLo, lo}, {lo, lo}, {hi, hi}, {hi, fadeHi}};
    const QString names[4] = {QStringLiteral("Fade width lower"), QStringLiteral("Range lower"),
                              QStringLiteral("Range upper"), QStringLiteral("Fade width upper")};
    for (int i = 0; i < 4; ++i) {
        const bool marked = i == part;
        const QColor color = marked ? kAccent : kMuted;
        const double from = x(spans[i][0]), to = x(spans[i][1]);
        p.setPen(QPen(color, marked ? 2.5 : 1.5, from == to ? Qt::DashLine : Qt::SolidLine));
        // The exact comparison is reliable here, because equal entries in `spans` go through the
        // same calculation and give the same number.
        if (from == to) p.drawLine(QPointF(from, kPlot.top() + 20), QPointF(from, kPlot.bottom()));
        else p.drawLine(QPointF(from, y), QPointF(to, y));
        const double centre = (from + to) / 2;
        // The names of the fade widths go below the axis beside their bars, those of the limits
        // above the plot, so neighbouring names do not run into each other.
        const double row = i == 0 || i == 3 ? y + 4 : kPlot.top() - 2;
        Caption(p, QRectF(centre - 75, row, 150, 20), names[i], Qt::AlignHCenter | Qt::AlignTop, marked ? 15 : 13,
                color);
    }
}

// Ties picture names to painters and keeps the images already drawn. Names are registered in the
// constructor with emplace, which leaves an existing entry alone: a name given twice keeps its
// first painter, so the order of registration counts.
struct Registry {
    // The transparent comparison lets find and contains take a string_view without building a
    // string for each look-up.
    std::map<std::string, Painter, std::less<>> painters;
    // Filled on demand by HelpPictureImage. It holds at most one image per registered name, each
    // 640 * 320 * 4 = 819,200 bytes.
    std::map<std::string, QImage, std::less<>> drawn;

    // Copies both the name and the spec, so the caller's strings may be temporary. The spec is
    // parsed only when the picture is drawn, which means that a mistake in it shows in the picture
    // and not at start-up.
    void Diagram(const char* name, const char* spec) {
        painters.emplace(name, [s = QString::fromUtf8(spec)](QPainter& p) { DrawBlockDiagram(p, s); });
    }

    // Stores names and functions only. Nothing is painted here, so the registry can be built
    // before any fonts are available.
    Registry() {
        painters.emplace("MFX/MFX.png", DrawMfxRouting);
        painters.emplace("MFX/01_Eqalizer_00_.png", DrawEqualizer);
        painters.emplace("MFX/Spectrum.png", DrawSpectrum);
        painters.emplace("MFX/Slicer.png", DrawSlicer);

        Diagram("MFX/AutoWah.png", "Wah filter{LFO, Sens}|2-Band EQ|Level");
        Diagram("MFX/Humanizer.png", "Overdrive|Formant filter{Vowel LFO}|2-Band EQ|Pan|Level");
        // The " / " in this flag makes no parallel boxes, because flags are cut out of the token
        // before the label is split.
        Diagram("MFX/SpeakerSimulator.png", "Speaker + mic[bal:Mic / Direct]|Level");
        // "fb" and "bal" carry their own captions here, "Resonance" and "Mix", in place of the
        // defaults "Feedback" and "Balance".
        Diagram("MFX/Phaser1.png", "Phaser{LFO}[fb:Resonance][bal:Mix]|2-Band EQ|Level");
        Diagram("MFX/Phaser2And3.png", "Phaser{LFO}[bal:Mix]|2-Band EQ|Level");
        Diagram("MFX/StepPhaser.png", "Phaser{Step LFO}[fb:Resonance][bal:Mix]|2-Band EQ|Level");
        Diagram("MFX/MultiStagePhaser.png", "Multi-stage phaser{LFO}[fb:Resonance][bal:Mix]|Pan|2-Band EQ|Level");
        Diagram("MFX/InfinitePhaser.png", "Infinite phaser{Speed}[fb:Resonance][bal:Mix]|Pan|2-Band EQ|Level");
        Diagram("MFX/RingModulator.png", "Ring modulator{Oscillator}[bal]|2-Band EQ|Level");
        Diagram("MFX/Tremolo.png", "Amplifier{Modulation wave}|2-Band EQ|Level");
        Diagram("MFX/AutoPan.png", "Panner{Modulation wave}|2-Band EQ|Level");
        Diagram("MFX/Rotary1.png", "Woofer rotor / Tweeter rotor{Speed}|Separation|Level");
        Diagram("MFX/Rotary2.png", "Woofer rotor / Tweeter rotor{Speed, Brake}|Spread|2-Band EQ|Level");
        Diagram("MFX/Rotary3.png", "Overdrive|Woofer rotor / Tweeter rotor{Speed, Brake}|Spread|2-Band EQ|Level");
        Diagram("MFX/Chorus.png", "Filter|Chorus{LFO}[bal]|2-Band EQ|Level");
        Diagram("MFX/Flanger.png", "Filter|Flanger{LFO}[fb][bal]|2-Band EQ|Level");
        Diagram("MFX/StepFlanger.png", "Filter|Flanger{Step LFO}[fb][bal]|2-Band EQ|Level");
        Diagram("MFX/HexaChorus.png", "Six chorus voices{LFO}[bal]|Level");
        // "[dry]" on the chorus lets the direct path leave before it and come back at the balance
        // behind the tremolo, so it passes around both effects.
        Diagram("MFX/TremoloChorus.png", "Chorus{Chorus LFO}[dry]|Tremolo{Tremolo LFO}[bal]|Level");
        Diagram("MFX/SpaceD.png", "Space-D chorus{LFO}[bal]|2-Band EQ|Level");
        Diagram("MFX/Overdrive.png", "Overdrive|Tone|Amp simulator|2-Band EQ|Pan|Level");
        Diagram("MFX/Distorsion.png", "Distortion|Tone|Amp simulator|2-Band EQ|Pan|Level");
        Diagram("MFX/GuitarAmpSimulator.png", "Pre-amp|Speaker + mic[bal:Mic / Direct]|Pan|Level");
        Diagram("MFX/Compressor.png", "Compressor{Threshold}|Post gain|2-Band EQ|Level");
        Diagram("MFX/Limiter.png", "Limiter{Threshold, Ratio}|Post gain|2-Band EQ|Level");
        Diagram("MFX/Gate.png", "Gate{Input level}[bal]|Level");
        Diagram("MFX/Delay.png", "Delay L / Delay R[fb:Feedback, HF damp][bal]|2-Band EQ|Level");
        Diagram("MFX/ModulationDelay.png", "Delay L / Delay R{LFO}[fb:Feedback, HF damp][bal]|2-Band EQ|Level");
        Diagram("MFX/3TapPanDelay.png", "Delay L / Delay C / Delay R[fb:Center feedback][bal]|2-Band EQ|Level");
        Diagram("MFX/4TapPanDelay.png",
                "Delay 1 / Delay 2 / Delay 3 / Delay 4[fb:Delay 1 feedback][bal]|2-Band EQ|Level");
        Diagram("MFX/MultiTapDelay.png",
                "Delay 1 / Delay 2 / Delay 3 / Delay 4[fb:Delay 1 feedback][bal]|Pan|2-Band EQ|Level");
        // Two feedback loops in one diagram: each belongs to its own stage and returns to that
        // stage's input.
        Diagram("MFX/ReverseDelay.png", "Reverse delay[fb]|Delay 1 / Delay 2 / Delay 3[fb:Delay 3 feedback][bal]|2-Band EQ|Level");
        Diagram("MFX/TimeCtrlDelay.png", "Delay{Acceleration}[fb:Feedback, HF damp][bal]|2-Band EQ|Level");
        // The direct path leaves before the pre-filter and passes around three stages, up to the
        // balance behind the post-filter.
        Diagram("MFX/LoFiCompress.png", "Pre-filter[dry]|Lo-Fi|Post-filter[bal]|2-Band EQ|Level");
        Diagram("MFX/BitCrasher.png", "Sample rate|Bit down|Filter|2-Band EQ|Level");
        Diagram("MFX/PitchShifter.png", "Pitch shifter[fb][bal]|2-Band EQ|Level");
        Diagram("MFX/2VoicePitchShifter.png", "Pitch 1 / Pitch 2[fb][bal]|2-Band EQ|Level");
        Diagram("MFX/OverdriveToChorus.png", "Overdrive|Chorus{LFO}[bal]|Level");
        Diagram("MFX/OverdriveToFlanger.png", "Overdrive|Flanger{LFO}[fb][bal]|Level");
        Diagram("MFX/OverdriveToDelay.png", "Overdrive|Delay[fb:Feedback, HF damp][bal]|Level");
        Diagram("MFX/DistorsionToChorus.png", "Distortion|Chorus{LFO}[bal]|Level");
        Diagram("MFX/DistortionToFlanger.png", "Distortion|Flanger{LFO}[fb][bal]|Level");
        Diagram("MFX/DistorsionToDelay.png", "Distortion|Delay[fb:Feedback, HF damp][bal]|Level");
        Diagram("MFX/OdDsToTouchWah.png", "Overdrive or distortion|Amp simulator|Touch wah{Sens}[bal]|2-Band EQ|Level");
        Diagram("MFX/OdDsToAutoWah.png", "Overdrive or distortion|Amp simulator|Auto wah{LFO}[bal]|2-Band EQ|Level");
        Diagram("MFX/GuitarAmpSimToChorus.png", "Pre-amp|Chorus{LFO}[bal]|Speaker|Level");
        Diagram("MFX/GuitarAmpSimToFlanger.png", "Pre-amp|Flanger{LFO}[fb][bal]|Speaker|Level");
        Diagram("MFX/GuitarAmpSimToFhaser.png", "Pre-amp|Phaser{LFO}[fb:Resonance][bal:Mix]|Speaker|Level");
        Diagram("MFX/GuitarAmpSimToDelay.png", "Pre-amp|Delay[fb:Feedback, HF damp][bal]|Speaker|Level");
        Diagram("MFX/EpAmpSimToTremolo.png", "Overdrive|EP amp|Tremolo{LFO}|Speaker|Level");
        Diagram("MFX/EpAmpSimToChorus.png", "Overdrive|EP amp|Chorus{LFO}[bal]|Speaker|Level");
        Diagram("MFX/EpAmpSimToFlanger.png", "Overdrive|EP amp|Flanger{LFO}[fb][bal]|Speaker|Level");
        Diagram("MFX/EpAmpSimToPhaser.png", "Overdrive|EP amp|Phaser{LFO}[fb:Resonance][bal:Mix]|Speaker|Level");
        Diagram("MFX/EpAmpSimToDelay.png", "Overdrive|EP amp|Delay{Acceleration}[fb][bal]|Speaker|Level");
        Diagram("MFX/EnhancerToChorus.png", "Enhancer[bal:Mix]|Chorus{LFO}[bal]|Level");
        Diagram("MFX/EnhancerToFlanger.png", "Enhancer[bal:Mix]|Flanger{LFO}[fb][bal]|Level");
        Diagram("MFX/ChorusToDelay.png", "Chorus{LFO}[bal]|Delay[fb:Feedback, HF damp][bal]|Level");
        Diagram("MFX/FlangerToDelay.png", "Flanger{LFO}[fb][bal]|Delay[fb:Feedback, HF damp][bal]|Level");
        Diagram("MFX/ChorusToFlanger.png", "Chorus{LFO}[bal]|Flanger{LFO}[fb][bal]|Level");

        // The number is used twice: as the kind passed to Wave and, padded to two digits, in the
        // picture name, so 1 becomes "SNS/Osc/01.png".
        const std::pair<int, const char*> waves[] = {
            {1, "SAW: sawtooth wave"}, {2, "SQR: square wave"}, {4, "TRI: triangle wave"},
            {5, "SIN: sine wave"},     {9, "SAW: reverse sawtooth wave"}};
        for (const auto& [number, label] : waves)
            painters.emplace(QStringLiteral("SNS/Osc/%1.png").arg(number, 2, 10, QLatin1Char('0')).toStdString(),
                             [number = number, name = QString::fromLatin1(label)](QPainter& p) { DrawWave(p, number, name); });
        painters.emplace("SNS/Osc/03.png", [](QPainter& p) {
            DrawSampledWave(p, PulseWave, QStringLiteral("PW-SQR: square wave with a pulse width of its own"));
        });
        painters.emplace("SNS/Osc/06.png", [](QPainter& p) {
            // The picture spans phases 0 to 2 in 600 steps, so phase * 300 moves on by about one
            // per step and nearly each point gets a new random value.
            DrawSampledWave(p, [](double phase) { return Noise(static_cast<int>(phase * 300)) * 0.95; },
                            QStringLiteral("NOISE: all frequencies at once"), 600);
        });
        painters.emplace("SNS/Osc/07.png", [](QPainter& p) {
            DrawSampledWave(p, SampleAndHold, QStringLiteral("S&H: sample and hold, one new value each step"));
        });
        painters.emplace("SNS/Osc/08.png", DrawFadeTime);
        painters.emplace("SNS/Osc/12.png", [](QPainter& p) {
            DrawSampledWave(p, RandomWave, QStringLiteral("RND: random wave"));
        });
        painters.emplace("SNS/Filter/00.png", DrawCutoff);
        painters.emplace("SNS/Filter/01.png", DrawKeyfollow);
        // The bool picks the DrawEnvelope overload with the fixed attack, decay, sustain and
        // release shape; the other one takes a title and a list of levels.
        painters.emplace("SNS/Filter/02.png", [](QPainter& p) { DrawEnvelope(p, false); });
        painters.emplace("SNS/Misc/01.png", [](QPainter& p) { DrawEnvelope(p, true); });
        painters.emplace("MFX/Common/01.png", DrawRingModulation);
        painters.emplace("MFX/Common/02.png", [](QPainter& p) { DrawUnison(p, 8); });
        painters.emplace("MFX/Common/03.png", [](QPainter& p) { DrawUnison(p, 6); });
        // `kind` is copied into the function, since the loop variable is long gone when the
        // picture is drawn. Kinds 4 and 5 are registered separately further down.
        for (int kind = 0; kind <= 3; ++kind)
            painters.emplace(QStringLiteral("PCM/TVF_%1.png").arg(kind, 2, 10, QLatin1Char('0')).toStdString(),
                             [kind](QPainter& p) { DrawFilter(p, kind); });

        painters.emplace("PCM/01.png", [](QPainter& p) {
            DrawStructure(p, {"Partial 1", "Partial 2", "Partial 3", "Partial 4"}, {"WAVE", "TVF", "TVA"},
                          {"MFX", "Output"}, QStringLiteral("Each partial also has two LFOs; switch partials on or off to choose what is heard."));
        });
        // The row "..." is drawn like the others, with its own boxes, and stands for the keys left
        // out between the second and the last one.
        painters.emplace("PCM-D/01.png", [](QPainter& p) {
            DrawStructure(p, {"Key A0", "Key A#0", "...", "Key C8"}, {"WMT: 4 waves", "TVF", "TVA"},
                          {"COMP+EQ", "MFX"}, QStringLiteral("88 keys, one partial each; the six COMP+EQ units serve the Drum Comp+EQ Assign part."));
        });
        // Parts count from 0 and picture names from 1, so part 0, the lower fade width, is
        // "PCM-D/WMT_01.png".
        for (int part = 0; part < 4; ++part)
            painters.emplace(QStringLiteral("PCM-D/WMT_%1.png").arg(part + 1, 2, 10, QLatin1Char('0')).toStdString(),
                             [part](QPainter& p) { DrawVelocityWindow(p, part); });
        painters.emplace("SN-A/01.png", [](QPainter& p) {
            DrawStructure(p, {"Tone"}, {"INST", "Modify"}, {"MFX", "Output"},
                          QStringLiteral("One modelled instrument with its own playing parameters."));
        });
        painters.emplace("SNS/01.png", [](QPainter& p) {
            DrawStructure(p, {"Partial 1", "Partial 2", "Partial 3"}, {"OSC", "FILTER", "AMP"}, {"MFX", "Output"},
                          QStringLiteral("Each partial has its own LFO and modulation LFO."));
        });
        const std::pair<int, const char*> moreWaves[] = {{6, "CHS: chaos wave"}, {7, "S&H: sample and hold"},
                                                        {10, "TRP: trapezoidal wave"}, {11, "VSIN: varying sine wave"},
                                                        {12, "RND: random wave"}};
        for (const auto& [number, label] : moreWaves)
            painters.emplace(QStringLiteral("SNS/Osc/%1.png").arg(number, 2, 10, QLatin1Char('0')).toStdString(),
                             [number = number, name = QString::fromLatin1(label)](QPainter& p) { DrawWave(p, number, name); });
        painters.emplace("PCM/TVF_04.png", [](QPainter& p) { DrawFilter(p, 4); });
        painters.emplace("PCM/TVF_05.png", [](QPainter& p) { DrawFilter(p, 5); });
        // The numbers run from 10 to 17 for curves 0 to 7, so they have two digits without
        // padding.
        for (int curve = 0; curve < 8; ++curve)
            painters.emplace(QStringLiteral("PCM/TVF_%1.png").arg(10 + curve).toStdString(),
                             [curve](QPainter& p) { DrawVelocityCurve(p, curve); });
        // The names count from 1: "PCM/Wave_01.png" shows mode 0, NORMAL, and "PCM/Wave_04.png"
        // mode 3.
        for (int mode = 0; mode < 4; ++mode)
            painters.emplace(QStringLiteral("PCM/Wave_%1.png").arg(mode + 1, 2, 10, QLatin1Char('0')).toStdString(),
                             [mode](QPainter& p) { DrawPartialDelay(p, mode); });
        // Makes a straight line with the height `at` over the middle key: line(0.9) runs from 0.05
        // to 0.95. The painters below capture it by value, because they run after this constructor
        // has returned.
        auto line = [](double slope, double at = 0.5) { return [=](double t) { return at + slope * (t - 0.5); }; };
        // The slopes are in proportion to the settings, 0.9 for +200 and 0.45 for +100, so the
        // picture shows twice the setting as twice the slope.
        painters.emplace("PCM/TVF_06.png", [line](QPainter& p) {
            DrawKeyLines(p, QStringLiteral("Cutoff keyfollow"), QStringLiteral("Cutoff"),
                         {{QStringLiteral("+200"), line(0.9)}, {QStringLiteral("+100"), line(0.45)},
                          {QStringLiteral("0"), line(0)}, {QStringLiteral("-100"), line(-0.45)}});
        });
        painters.emplace("PCM/Pitch_01.png", [line](QPainter& p) {
            DrawKeyLines(p, QStringLiteral("Wave pitch keyfollow"), QStringLiteral("Pitch"),
                         {{QStringLiteral("+200"), line(0.9)}, {QStringLiteral("+100 (normal)"), line(0.45)},
                          {QStringLiteral("0"), line(0)}, {QStringLiteral("-100"), line(-0.45)}});
        });
        // Both names get the same painter. They are still separate entries, and each keeps its own
        // image once drawn.
        for (const char* name : {"PCM/PitchEnv_01.png", "PCM/Pitch_Time_01.png"})
            painters.emplace(name, [line](QPainter& p) {
                // A positive setting has a falling line here, because the plot shows the time,
                // which gets shorter towards the higher keys.
                DrawKeyLines(p, QStringLiteral("Time keyfollow"), QStringLiteral("Time"),
                             {{QStringLiteral("+100: shorter up high"), line(-0.7)}, {QStringLiteral("0"), line(0)},
                              {QStringLiteral("-100: longer up high"), line(0.7)}});
            });
        painters.emplace("PCM/Pitch_Pan_01.png", [line](QPainter& p) {
            DrawKeyLines(p, QStringLiteral("Pan keyfollow"), QStringLiteral("Right / left"),
                         {{QStringLiteral("+100: higher keys right"), line(0.7)}, {QStringLiteral("0"), line(0)},
                          {QStringLiteral("-100: higher keys left"), line(-0.7)}});
        });
        painters.emplace("PCM/Common_01.png", [](QPainter& p) {
            // The cube keeps the middle keys almost level, bends the ends and keeps the sign, so
            // low keys go down while high keys go up. At the top key depth 0.9 gives 0.5 + 0.9 *
            // 0.125 * 4 = 0.95; depth 0 is the flat OFF line.
            auto stretch = [](double depth) {
                return [depth](double t) { return 0.5 + depth * std::pow(t - 0.5, 3) * 4; };
            };
            DrawKeyLines(p, QStringLiteral("Stretch tune depth"), QStringLiteral("Sharp / flat"),
                         {{QStringLiteral("3"), stretch(0.9)}, {QStringLiteral("2"), stretch(0.6)},
                          {QStringLiteral("1"), stretch(0.3)}, {QStringLiteral("OFF"), stretch(0)}});
        });
        painters.emplace("PCM/PitchEnv_02.png", [](QPainter& p) {
            // The envelope starts and ends at 0.5, the middle of the plot, so levels can lie above
            // and below it. The final 3 makes L3 the point that is held while the key is down.
            DrawEnvelope(p, QStringLiteral("Pitch envelope: levels L0 to L4, times T1 to T4"), {0.5, 0.9, 0.35, 0.6, 0.5},
                         {QStringLiteral("L0"), QStringLiteral("L1"), QStringLiteral("L2"), QStringLiteral("L3"),
                          QStringLiteral("L4")},
                         3);
        });
        painters.emplace("PCM/CutOffFreqEnv_02.png", [](QPainter& p) {
            DrawEnvelope(p, QStringLiteral("Filter envelope: levels L0 to L4, times T1 to T4"), {0.1, 0.95, 0.6, 0.5, 0.05},
                         {QStringLiteral("L0"), QStringLiteral("L1"), QStringLiteral("L2"), QStringLiteral("L3"),
                          QStringLiteral("L4")},
                         3);
        });
        painters.emplace("PCM/TVALevelEnv_02.png", [](QPainter& p) {
            // Five points as in the other envelopes, but the first and last are 0 and get an empty
            // name, since only L1 to L3 are settings here.
            DrawEnvelope(p, QStringLiteral("Amplitude envelope: levels L1 to L3, times T1 to T4"), {0, 1, 0.7, 0.55, 0},
                         {QString(), QStringLiteral("L1"), QStringLiteral("L2"), QStringLiteral("L3"), QString()}, 3);
        });
        painters.emplace("PCM/LFO_01.png", DrawLfoRate);
        // The position in the list gives the picture's number: the first spec is "PMT/PMT_01.png".
        // Stages are drawn one after another, so two boxes in neighbouring stages meet on the
        // common line in between.
        const char* structures[] = {
            "WAVE 1 / WAVE 2|TVF 1 / TVF 2|TVA 1 / TVA 2",
            "WAVE 1 / WAVE 2|TVF 1|Mix|TVF 2|TVA",
            "WAVE 1 / WAVE 2|Mix{Booster}|TVF 2|TVA 2",
            "WAVE 1 / WAVE 2|Mix{Booster}|TVF 1 / TVF 2|TVA 1 / TVA 2",
            "WAVE 1 / WAVE 2|Ring mod|TVF 2|TVA 2",
            "WAVE 1 / WAVE 2|Ring mod + WAVE 2|TVF 2|TVA 2",
            "WAVE 1 / WAVE 2|TVF 1 / TVF 2|Ring mod|TVA 2",
            "WAVE 1 / WAVE 2|TVF 1 / TVF 2|Ring mod + TVF 2|TVA 2",
            "WAVE 1 / WAVE 2|Ring mod|TVF 1 / TVF 2|TVA 1 / TVA 2",
            "WAVE 1 / WAVE 2|Ring mod + WAVE 2|TVF 1 / TVF 2|TVA 1 / TVA 2",
            "WAVE 1 / WAVE 2|Mix{Booster 0 to +18 dB}|TVF 2|TVA 2",
        };
        // The bound must match the number of specs above. The string behind c_str() lives until
        // the call ends, which is enough because Diagram copies the name.
        for (int k = 0; k < 11; ++k)
            Diagram(QStringLiteral("PMT/PMT_%1.png").arg(k + 1, 2, 10, QLatin1Char('0')).toStdString().c_str(), structures[k]);
        painters.emplace("SN-D/01.png", [](QPainter& p) {
            DrawStructure(p, {"Key 27", "Key 28", "...", "Key 88"}, {"INST", "Level, pan"}, {"COMP+EQ", "MFX"},
                          QStringLiteral("62 keys, one drum instrument each; the six COMP+EQ units serve the Drum Comp+EQ Assign part."));
        });
    }
};

// The registry is built at the first call and lives until the program ends. The language makes
// sure that it is built only once, but the changes made to `drawn` later are not covered by that.
Registry& Pictures() {
    static Registry registry;
    return registry;
}

}  // namespace

// Returns the kept image if there is one, else draws and keeps it. An unknown name or a missing
// GUI application gives a null image, and that result is not stored, so the same request succeeds
// once the application exists.
QImage HelpPictureImage(std::string_view name) {
    auto& registry = Pictures();
    // QImage shares its pixels between copies until one is changed, so returning the kept image
    // costs little.
    if (auto it = registry.drawn.find(name); it != registry.drawn.end()) return it->second;
    auto painter = registry.painters.find(name);
    // Text needs a GUI application's fonts; without one there is nothing to draw with.
    if (painter == registry.painters.end() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return {};
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, and the painters draw only their own shapes, so the
    // background has to be set first.
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is stored and returned, so that no
        // painter is still active on it when it is copied.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        painter->second(p);
    }
    // The key is a string of its own, as the view passed in may not outlive the call.
    registry.drawn.emplace(std::string(name), image);
    return image;
}

// Asks only whether a painter is registered and draws nothing. A true answer therefore does not
// promise an image when there is no GUI application.
bool HasHelpPicture(std::string_view name) { return Pictures().painters.contains(name); }

// The names come in ascending order, because the map is sorted by its key, and each appears once.
std::vector<std::string> HelpPictureNames() {
    std::vector<std::string> names;
    for (const auto& [name, painter] : Pictures().painters) names.push_back(name);
    return names;
}

}  // namespace velmora::help
