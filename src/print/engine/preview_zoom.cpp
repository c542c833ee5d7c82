/*
 * Computes where the preview's page area goes for each zoom. Every placement keeps the logical
 * page's aspect ratio through heightForWidth, and the zoom steps start from the current area
 * width.
 */
#include "print/engine/preview_zoom.h"

#include <algorithm>

namespace print {
namespace {

int heightForWidth(int width, QSize page) {
    // Widened to 64 bits before multiplying; for a 21000 by 29700 page, a width of 1000 gives a
    // height of 1414.
    return static_cast<int>(static_cast<qint64>(page.height()) * width / page.width());
}

PageAreaPlacement centred(int width, QSize scrollBox, QSize page) {
    // A scroll box 1200 wide and a width of 800 give left 200 and top 30; an area wider than the
    // box starts at 0, 0.
    const int left = std::max(0, (scrollBox.width() - width) / 2);
    return {QRect(left, std::min(left, 30), width, heightForWidth(width, page)), 10};
}

}  // namespace

PageAreaPlacement pageWidthZoom(int clientWidth, int toolBarHeight, QSize logicalPage) {
    const int width = static_cast<int>(clientWidth * 0.95);
    return {QRect(static_cast<int>(clientWidth * 0.015), toolBarHeight, width,
                  static_cast<int>(heightForWidth(width, logicalPage) * 1.1)),
            30};
}

PageAreaPlacement wholePageZoom(QSize scrollBox, QSize logicalPage) {
    const int height = scrollBox.height() - 30;
    const int width =
        static_cast<int>(static_cast<qint64>(logicalPage.width()) * height / logicalPage.height());
    return {QRect((scrollBox.width() - width) / 2, 15, width, height), 5};
}

PageAreaPlacement zoomIn(int width, QSize scrollBox, QSize logicalPage) {
    if (width < 5000)
        width = static_cast<int>(width * 1.2);
    return centred(width, scrollBox, logicalPage);
}

PageAreaPlacement zoomOut(int width, QSize scrollBox, QSize logicalPage) {
    if (width > 100)
        width = width * 5 / 6;
    return centred(width, scrollBox, logicalPage);
}

}  // namespace print
