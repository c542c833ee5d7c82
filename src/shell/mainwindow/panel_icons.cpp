/*
 * Draws the tool panel's pictures with `QPainter` through a custom `QIconEngine`, so each size
 * asked for is drawn afresh rather than scaled from a bitmap. Every picture is a plain function
 * drawing on a 32-unit grid through `Pen`, and `Pen` greys all colours for the disabled mode.
 * `PanelIconEngine::paint` centres the largest square that fits the target and scales the grid
 * onto it. `pixmap` renders through `paint` onto a transparent pixmap. `kDrawings` maps each
 * `PanelPicture` to its function by position.
 */
#include "shell/mainwindow/panel_icons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <iterator>

namespace shell {
namespace {

// Every picture is drawn on a square of this many units, using nearly all of it.
constexpr qreal kGrid = 32.0;

// Colours shared by the pictures; every one of them passes through `Pen::ink` before use.
const QColor kBlue(0x1d, 0x6f, 0xb8);
const QColor kTeal(0x2a, 0x9d, 0x8f);
const QColor kGreen(0x27, 0xae, 0x60);
const QColor kRed(0xc0, 0x39, 0x2b);
const QColor kCardboard(0xd0, 0x8c, 0x40);
const QColor kSlate(0x5d, 0x6d, 0x7e);
const QColor kWall(0xa9, 0xb4, 0xbf);
const QColor kPaper(0xfd, 0xfd, 0xfa);

// Wraps the painter so that each shape's pen and brush are set in one place and always go through
// `ink`.
class Pen {
  public:
    Pen(QPainter& p, QIcon::Mode mode) : p_(p), disabled_(mode == QIcon::Disabled) {}

    // Disabled pictures lose their colours and fade, like the captions under them.
    QColor ink(const QColor& c) const {
        if (!disabled_)
            return c;
        // Maps the colour's brightness (0–255) onto 150–240. Black becomes 150 and white 240, so
        // every disabled picture is pale and low in contrast. Alpha is kept.
        const int grey = 150 + qGray(c.rgb()) * 90 / 255;
        return QColor(grey, grey, grey, c.alpha());
    }

    void fill(const QPainterPath& path, const QColor& body, const QColor& edge = {}) {
        // The default `QColor` is invalid, and that means no outline.
        p_.setPen(edge.isValid() ? QPen(ink(edge), 1.0) : QPen(Qt::NoPen));
        p_.setBrush(ink(body));
        p_.drawPath(path);
    }
    void polygon(const QPolygonF& shape, const QColor& body, const QColor& edge = {}) {
        QPainterPath path;
        path.addPolygon(shape);
        // The polygon path is closed, so the outline also joins the last point to the first.
        path.closeSubpath();
        fill(path, body, edge);
    }
    void ellipse(const QPointF& centre, qreal rx, qreal ry, const QColor& body) {
        QPainterPath path;
        path.addEllipse(centre, rx, ry);
        fill(path, body);
    }
    void rect(const QRectF& r, const QColor& body, const QColor& edge = {}, qreal radius = 0) {
        QPainterPath path;
        path.addRoundedRect(r, radius, radius);
        fill(path, body, edge);
    }
    void line(const QPointF& a, const QPointF& b, const QColor& c, qreal width) {
        p_.setPen(QPen(ink(c), width, Qt::SolidLine, Qt::RoundCap));
        p_.drawLine(a, b);
    }
    void arc(const QRectF& r, int startDegrees, int spanDegrees, const QColor& c, qreal width) {
        p_.setPen(QPen(ink(c), width, Qt::SolidLine, Qt::RoundCap));
        p_.setBrush(Qt::NoBrush);
        // `drawArc` takes sixteenths of a degree, counted anticlockwise from three o'clock.
        p_.drawArc(r, startDegrees * 16, spanDegrees * 16);
    }

  private:
    QPainter& p_;
    bool disabled_;
};

// A head and the shoulders under it.
void person(Pen& pen, qreal x, qreal headY, qreal size, const QColor& colour) {
    // The head radius is 0.45 of `size`.
    pen.ellipse({x, headY}, size * 0.45, size * 0.45, colour);
    QPainterPath body;
    // The shoulders are the upper half of a square of side 2×`size`, whose top lies 0.65×`size`
    // below the head centre. The path runs from the square's centre along the top half-circle and
    // closes back there, making a half disc. For `size` 9 at `headY` 9.5, it spans y 15.35 to
    // 24.35.
    const QRectF shoulders(x - size, headY + size * 0.65, 2 * size, 2 * size);
    body.moveTo(shoulders.center());
    body.arcTo(shoulders, 0, 180);
    body.closeSubpath();
    pen.fill(body, colour);
}

void drawCounterparties(Pen& pen) {
    // The farther teal figure is drawn first, so the nearer blue one overlaps it.
    person(pen, 21.5, 9.5, 9.0, kTeal);
    person(pen, 11.5, 12.5, 10.5, kBlue);
}

void drawGoods(Pen& pen) {
    const QColor edge = kCardboard.darker(220);
    // The box is drawn as lid, then side, then front, each later shape covering the joint with the
    // one before.
    pen.polygon({{{2, 11}, {9, 3}, {30, 3}, {23, 11}}}, kCardboard.lighter(125), edge);
    pen.polygon({{{23, 11}, {30, 3}, {30, 22}, {23, 30}}}, kCardboard.darker(130), edge);
    pen.rect({2, 11, 21, 19}, kCardboard, edge);
    // The tape over the lid and down the front.
    pen.polygon({{{10, 11}, {17, 3}, {21, 3}, {14, 11}}}, kPaper.darker(115));
    pen.rect({10, 11, 4, 8}, kPaper.darker(115));
}

void drawWarehouse(Pen& pen) {
    pen.rect({4, 14, 24, 16}, kWall, kSlate);
    pen.polygon({{{1, 16}, {16, 3}, {31, 16}}}, kRed, kRed.darker(150));
    pen.rect({10, 18, 12, 12}, kSlate);
    // Door slats at y 21, 24 and 27; 30 is excluded by the `< 30`.
    for (qreal y = 21; y < 30; y += 3)
        pen.line({11.5, y}, {20.5, y}, kWall, 1.0);
}

void drawSales(Pen& pen) {
    QPainterPath sheet;
    sheet.moveTo(6, 1);
    sheet.lineTo(20, 1);
    sheet.lineTo(26, 7);
    sheet.lineTo(26, 31);
    sheet.lineTo(6, 31);
    sheet.closeSubpath();
    pen.fill(sheet, kPaper, kSlate);
    // The folded corner covers the cut made by the sheet path between (20,1) and (26,7).
    pen.polygon({{{20, 1}, {20, 7}, {26, 7}}}, kWall, kSlate);
    for (qreal y : {11.0, 15.0, 19.0})
        pen.line({10, y}, {22, y}, kWall.darker(120), 1.5);
    pen.line({10, 23}, {15, 23}, kWall.darker(120), 1.5);
    // The amount due: a coin at the foot of the page.
    pen.ellipse({23, 25}, 7, 7, kGreen);
    // A full 360° arc of radius 4.5 draws a ring inside the coin of radius 7.
    pen.arc({18.5, 20.5, 9, 9}, 0, 360, kPaper, 1.4);
}

// An arrow from `from` to `to` along one line.
void arrow(Pen& pen, QPointF from, QPointF to, const QColor& colour) {
    // Horizontal arrows only: the shaft uses `from.y()` and the head `to.y()`, so both must be
    // equal. The head is 8 units long and 14 tall; the shaft is 5 units thick. For (2,9)→(30,9),
    // the head starts at x 22, the shaft covers x 2–22 and y 6.5–11.5, and the head is the
    // triangle (22,2), (30,9), (22,16).
    const qreal direction = to.x() > from.x() ? 1.0 : -1.0;
    const qreal headStart = to.x() - direction * 8;
    pen.rect(QRectF(QPointF(std::min(from.x(), headStart), from.y() - 2.5),
                    QPointF(std::max(from.x(), headStart), from.y() + 2.5)),
             colour);
    pen.polygon({{{headStart, to.y() - 7}, {to.x(), to.y()}, {headStart, to.y() + 7}}}, colour);
}

void drawTransfers(Pen& pen) {
    arrow(pen, {2, 9}, {30, 9}, kBlue);
    arrow(pen, {30, 23}, {2, 23}, kGreen);
}

void drawAbout(Pen& pen) {
    pen.ellipse({16, 16}, 15, 15, kBlue);
    pen.ellipse({16, 8.5}, 2.5, 2.5, kPaper);
    pen.rect({13.75, 13, 4.5, 13}, kPaper, {}, 1.5);
}

void drawEndOfWork(Pen& pen) {
    pen.ellipse({16, 16}, 15, 15, kRed);
    // The arc starts at 125° and spans 290°, ending at 415°, which is 55°. The gap from 55° to
    // 125° is centred on the top, where the vertical stroke from y 6 to 15 stands.
    pen.arc({8, 8, 16, 16}, 125, 290, kPaper, 3.0);
    pen.line({16, 6}, {16, 15}, kPaper, 3.0);
}

// In the order of PanelPicture.
using Drawing = void (*)(Pen&);
// The order must match `PanelPicture`; the `static_assert` checks only the count, not the order.
constexpr Drawing kDrawings[] = {drawCounterparties, drawGoods, drawWarehouse, drawSales,
                                 drawTransfers,      drawAbout, drawEndOfWork};
static_assert(std::size(kDrawings) == static_cast<size_t>(PanelPicture::EndOfWork) + 1);

class PanelIconEngine : public QIconEngine {
  public:
    explicit PanelIconEngine(PanelPicture picture) : picture_(picture) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // For a 40×32 target, `side` is 32, the picture shifts 4 to the right, and the scale is 1.
        const qreal side = std::min(rect.width(), rect.height());
        painter->translate(rect.x() + (rect.width() - side) / 2.0,
                           rect.y() + (rect.height() - side) / 2.0);
        painter->scale(side / kGrid, side / kGrid);
        Pen pen(*painter, mode);
        // The enum value indexes `kDrawings` directly.
        kDrawings[static_cast<size_t>(picture_)](pen);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pm(size);
        pm.fill(Qt::transparent);
        QPainter painter(&pm);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pm;
    }

    // Copies of the icon get an engine of their own that draws the same picture.
    QIconEngine* clone() const override { return new PanelIconEngine(picture_); }

  private:
    PanelPicture picture_;
};

}  // namespace

// The `QIcon` takes ownership of the engine.
QIcon panelIcon(PanelPicture picture) {
    return QIcon(new PanelIconEngine(picture));
}

}  // namespace shell
