#pragma once
// Where a logical page lands on a printer sheet and in the preview. The content extent is how far
// a printout's content reaches along the 210 mm and the 297 mm side (logical units); a side whose
// content would run into the printer's unprintable margin is shrunk to the printable length.

#include <QPoint>
#include <QRect>
#include <QSize>

#include "print/engine/printer_device.h"

namespace print {

inline constexpr int kA4Short = 21000;
inline constexpr int kA4Long = 29700;

struct ContentExtent {
    int along210 = kA4Short;
    int along297 = kA4Long;
};

QSize logicalPageSize(bool landscape);

// The printer's physical offset in logical units (truncated).
QPoint logicalPrinterOffset(const PrinterGeometry& printer, bool landscape);

// In the rectangles below, right and bottom lie just outside (width = right - left).

// The rectangle of a sheet, in printer dots from the printable area's corner, that the whole
// logical page is stretched into.
QRect printTargetRect(const PrinterGeometry& printer, bool landscape, ContentExtent extent);

// The rectangle of the preview's page area that the page is stretched into.
QRect previewTargetRect(QSize area, int logicalOffsetX, bool landscape, ContentExtent extent);

}  // namespace print
