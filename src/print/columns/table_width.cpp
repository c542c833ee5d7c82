/*
 * Sums the widths of a layout's printed columns, each counted as at least 1 mm, and checks that
 * sum against the 180 mm table.
 */
#include "print/columns/table_width.h"

#include <algorithm>

namespace print::columns {

int printedWidth(const ColumnLayout& layout) {
    int sum = 0;
    for (const TKolumna& c : layout)
        if (c.printed())
            sum += std::max(c.width, 1);
    return sum;
}

bool fitsTable(const ColumnLayout& layout) {
    return printedWidth(layout) <= kTableWidthMm;
}

}  // namespace print::columns
