#pragma once
// The size and place of the preview's page area for each zoom, in screen pixels, and the height
// of the spacer below it that lets the scroll box scroll past the page's bottom edge.

#include <QRect>
#include <QSize>

namespace print {

struct PageAreaPlacement {
    QRect area;
    int spacerHeight = 0;
    bool operator==(const PageAreaPlacement&) const = default;
};

// The page as wide as the window (the initial zoom).
PageAreaPlacement pageWidthZoom(int clientWidth, int toolBarHeight, QSize logicalPage);
// The whole page in the scroll box's height.
PageAreaPlacement wholePageZoom(QSize scrollBox, QSize logicalPage);
// One step larger (up to a width of 5000) or smaller (down to 100), centred in the scroll box.
PageAreaPlacement zoomIn(int width, QSize scrollBox, QSize logicalPage);
PageAreaPlacement zoomOut(int width, QSize scrollBox, QSize logicalPage);

}  // namespace print
