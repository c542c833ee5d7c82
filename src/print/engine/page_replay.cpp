/*
 * Replays recorded page items onto a QPainter: replayPage scales the logical page into the target
 * rectangle and dispatches each item through std::visit to the Replayer overload for its kind. The
 * painter's state is saved at the start and restored at the end, so pens and brushes set by line
 * and rectangle items do not leak to the caller.
 */
#include "print/engine/page_replay.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

#include "print/engine/text_metrics.h"

namespace print {
namespace {

// Solid, and any value outside the enum, falls through to a solid line.
Qt::PenStyle qtPenStyle(PenStyle style) {
    switch (style) {
        case PenStyle::Dashed:
            return Qt::DashLine;
        case PenStyle::Dotted:
            return Qt::DotLine;
        case PenStyle::DashDot:
            return Qt::DashDotLine;
        case PenStyle::Solid:
            break;
    }
    return Qt::SolidLine;
}

// A hairline of 0.01 mm would vanish on a screen; a pen never gets thinner than one device dot.
QPen qtPen(const PenSetting& setting, double deviceScale) {
    QPen pen(setting.color);
    pen.setStyle(qtPenStyle(setting.style));
    // Flat caps end a line exactly at its end points, so meeting table borders do not overshoot.
    pen.setCapStyle(Qt::FlatCap);
    // Width 1 at device scale 0.5 is 0.5 dot, so it becomes a cosmetic one-dot pen; width 3 at
    // that scale is 1.5 dots and keeps its logical width.
    if (setting.width * deviceScale < 1.0) {
        pen.setCosmetic(true);
        pen.setWidth(0);
    } else {
        pen.setWidthF(setting.width);
    }
    return pen;
}

class Replayer {
  public:
    Replayer(QPainter& painter, double deviceScale) : painter_(painter), scale_(deviceScale) {}

    void operator()(const TextItem& item) const {
        // Text is drawn with a reference font scaled to the wanted height, so the baseline offset
        // is divided by fontScale to land at the ascent in logical units.
        const double fontScale = fontPixelHeight(item.font.size) / kReferencePixelSize;
        painter_.save();
        painter_.translate(item.topLeft);
        // With y downward, −90 degrees turns text to run upwards.
        if (item.font.rotated)
            painter_.rotate(-90);
        if (item.background.isValid())
            painter_.fillRect(QRectF(0, 0, textWidth(item.font, item.text), lineHeight(item.font)),
                              item.background);
        painter_.scale(fontScale, fontScale);
        painter_.setFont(referenceFont(item.font.face, item.font.bold));
        painter_.setPen(item.font.color);
        painter_.drawText(QPointF(0, ascent(item.font) / fontScale), item.text);
        painter_.restore();
    }
    void operator()(const LineItem& item) const {
        painter_.setPen(qtPen(item.pen, scale_));
        painter_.drawLine(item.from, item.to);
    }
    void operator()(const RectItem& item) const {
        if (item.outlined)
            painter_.setPen(qtPen(item.pen, scale_));
        else
            painter_.setPen(Qt::NoPen);
        painter_.setBrush(item.fill.isValid() ? QBrush(item.fill) : QBrush(Qt::NoBrush));
        painter_.drawRect(item.rect);
    }
    void operator()(const PictureItem& item) const {
        painter_.drawImage(QRectF(item.rect), item.image);
    }

  private:
    QPainter& painter_;
    double scale_;
};

}  // namespace

void replayPage(const PageItems& items, const QSize& logicalPageSize, QPainter& painter,
                const QRectF& target) {
    // An empty page size returns before the scale factors would divide by zero.
    if (logicalPageSize.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(target.topLeft());
    // Each axis is stretched on its own to fill the target; the smaller factor decides when pens
    // become one-dot hairlines.
    const double sx = target.width() / logicalPageSize.width();
    const double sy = target.height() / logicalPageSize.height();
    painter.scale(sx, sy);
    const Replayer replayer(painter, std::min(sx, sy));
    for (const PageItem& item : items)
        std::visit(replayer, item);
    painter.restore();
}

}  // namespace print
