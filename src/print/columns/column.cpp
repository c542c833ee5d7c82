/*
 * Compares columns and whole layouts on their stored fields only, ignoring the left and right
 * positions a printout sets when it lays out the table.
 */
#include "print/columns/column.h"

#include <algorithm>

namespace print::columns {

bool TKolumna::sameStoredValues(const TKolumna& o) const {
    return width == o.width && name == o.name && title == o.title &&
           titleAlignment == o.titleAlignment && shown == o.shown && optional == o.optional &&
           kind == o.kind && dataAlignment == o.dataAlignment &&
           contentChoosable == o.contentChoosable && content == o.content;
}

// Both arrays have kColumnCount slots, so the three-iterator std::equal stays in range. Slots are
// compared in order, so the same columns in a different order are unequal.
bool sameStoredValues(const ColumnLayout& a, const ColumnLayout& b) {
    return std::equal(a.begin(), a.end(), b.begin(),
                      [](const TKolumna& x, const TKolumna& y) { return x.sameStoredValues(y); });
}

}  // namespace print::columns
