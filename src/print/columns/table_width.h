#pragma once
// The item table is 180 mm wide on the page: the printed columns of a layout must fit in it.

#include "print/columns/column.h"

namespace print::columns {

inline constexpr int kTableWidthMm = 180;

// The widths of the printed columns; a width below 1 counts as 1, as the window shows it.
int printedWidth(const ColumnLayout& layout);
bool fitsTable(const ColumnLayout& layout);

}  // namespace print::columns
