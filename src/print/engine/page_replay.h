#pragma once
// Draws a recorded page onto any painter (screen, printer, PDF, picture), the whole logical page
// stretched into a target rectangle of the painter's device.

#include <QRectF>
#include <QSize>

#include "print/engine/page_items.h"

class QPainter;

namespace print {

void replayPage(const PageItems& items, const QSize& logicalPageSize, QPainter& painter,
                const QRectF& target);

}  // namespace print
