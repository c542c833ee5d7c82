#pragma once
// The ready-made sets of columns the user starts from, and the set a layout has while the
// company has not stored one of its own.

#include <QList>
#include <QString>

#include "print/columns/column.h"

namespace print::columns {

struct PresetSet {
    QString code;  // "N1" ... "N6", "B1" ... "B4", "R1", "R2"
    QString name;  // as the choice of a set lists it
    ColumnLayout columns;
};

// The sets of one layout in the order they are offered: six net, four gross, two bill sets.
const QList<PresetSet>& presetsFor(LayoutKind kind);

// N5, B3 or R1.
const ColumnLayout& defaultLayout(LayoutKind kind);

}  // namespace print::columns
