/*
 * Maps between printer dots and logical page units, which are 100 to the millimetre by the A4
 * constants. The printer's offset is scaled into logical units. The print target stretches the
 * page over the sheet, with sides shrunk so the content stays inside the printable area, and the
 * preview target shifts the page by the logical offset.
 */
#include "print/engine/print_geometry.h"

namespace print {

QSize logicalPageSize(bool landscape) {
    return landscape ? QSize(kA4Long, kA4Short) : QSize(kA4Short, kA4Long);
}

QPoint logicalPrinterOffset(const PrinterGeometry& printer, bool landscape) {
    const QSize page = logicalPageSize(landscape);
    const QSize paper = printer.paperSize;
    const auto convert = [](int dots, int logical, int paperDots) {
        // Scales dots by the logical page length over the paper dots: 100 dots on paper 4960 dots
        // wide, with a page 21000 wide, gives 423. A paper side of zero gives 0.
        return paperDots > 0 ? static_cast<int>(static_cast<qint64>(dots) * logical / paperDots)
                             : 0;
    };
    return {convert(printer.physicalOffset.x(), page.width(), paper.width()),
            convert(printer.physicalOffset.y(), page.height(), paper.height())};
}

QRect printTargetRect(const PrinterGeometry& printer, bool landscape, ContentExtent extent) {
    const QSize paper = printer.paperSize;
    const QSize printable = printer.printableSize;
    int left = 1, top = 1, right = paper.width() - 1, bottom = paper.height() - 1;
    // The content along a side shrinks that side when it reaches at least as far, relative to
    // the page, as the printable length does relative to the paper.
    const auto shrunk = [](int extentLogical, int pageLogical, int printableDots, int paperDots,
                           int& edge) {
        if (extentLogical <= 0 || paperDots <= 0)
            return;
        // Portrait, paper 4960 dots wide, printable 4800: content reaching 21000 gives right =
        // 4800, so the content ends at the printable edge. Content reaching 20000 (0.952 < 0.968)
        // leaves right at 4959.
        if (static_cast<double>(extentLogical) / pageLogical >=
            static_cast<double>(printableDots) / paperDots)
            edge =
                static_cast<int>(static_cast<qint64>(printableDots) * pageLogical / extentLogical);
    };
    if (landscape) {
        // Turned sideways, the 210 mm side runs down the sheet and sets bottom, and the 297 mm
        // side sets right.
        shrunk(extent.along210, kA4Short, printable.height(), paper.height(), bottom);
        shrunk(extent.along297, kA4Long, printable.width(), paper.width(), right);
        const int dpiX = printer.resolution.width();
        if (dpiX == 72 || dpiX == 144 || dpiX == 216)
            top = static_cast<int>(paper.height() * 0.02);
    } else {
        shrunk(extent.along210, kA4Short, printable.width(), paper.width(), right);
        shrunk(extent.along297, kA4Long, printable.height(), paper.height(), bottom);
    }
    return QRect(left, top, right - left, bottom - top);
}

QRect previewTargetRect(QSize area, int logicalOffsetX, bool landscape, ContentExtent extent) {
    const int pageWidth = logicalPageSize(landscape).width();
    // An area 950 wide with an offset of 423 on a page 21000 wide starts 19 pixels in.
    const int left =
        static_cast<int>(static_cast<qint64>(area.width()) * logicalOffsetX / pageWidth);
    int right = area.width();
    int bottom = area.height();
    if (landscape) {
        if (extent.along297 > kA4Long)
            right = static_cast<int>(right * 0.97);
        if (extent.along210 > kA4Short)
            bottom = static_cast<int>(bottom * 0.97);
    }
    return QRect(left, 0, right - left, bottom);
}

}  // namespace print
