#pragma once
// A document whose every page is filled with a colour of its own, so that a printed sheet or a
// preview tells which page it shows.

#include <QColor>
#include <QPoint>

#include "print/engine/ry_printer.h"

namespace print::testing {

inline QColor colourOfPage(int page) {
    return QColor(page % 256, page / 256 * 50, 77);
}

// The coloured box lies from 20 to 100 mm of the page in both directions.
inline void recordColouredPages(TRyPrinter& engine, int pages) {
    engine.beginDocument(QStringLiteral("Zestawienie"));
    for (int page = 1; page <= pages; ++page) {
        if (page > 1)
            engine.newPage();
        engine.setBrushColor(colourOfPage(page));
        engine.fillBox(2000, 2000, 10000, 10000);
    }
}

}  // namespace print::testing
