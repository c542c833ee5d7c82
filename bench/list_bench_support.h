#pragma once
// What the benchmarks of register lists share: the catalogs their documents name, the columns
// of a list model by field name, and reading a screen of rows as the grid reads it.

#include <benchmark/benchmark.h>

#include <QList>
#include <QString>

#include <algorithm>
#include <initializer_list>

#include "engine/table.h"
#include "shell/registers/register_model.h"

namespace listbench {

constexpr int kScreen = 40;

// `counterparties` current counterparties numbered from 1 with symbols "K00001"..., and `goods`
// current goods "T1"... with their short names and unit; in the caller's transaction.
inline void fillCatalogs(engine::Table& firmy, engine::Table& towary, int counterparties,
                         int goods) {
    for (int i = 1; i <= counterparties; ++i) {
        firmy.append();
        firmy.fieldByName("Numer").setInteger(i);
        firmy.fieldByName("Last").setBoolean(true);
        firmy.fieldByName("Symbol").setString(QStringLiteral("K%1").arg(i, 5, 10, QChar('0')));
        firmy.post();
    }
    for (int i = 1; i <= goods; ++i) {
        towary.append();
        towary.fieldByName("Numer").setInteger(i);
        towary.fieldByName("Last").setBoolean(true);
        towary.fieldByName("Symbol").setString(QStringLiteral("T%1").arg(i));
        towary.fieldByName("NazwaShort").setString(QStringLiteral("Towar %1").arg(i));
        towary.fieldByName("Jm").setString("szt.");
        towary.post();
    }
}

inline QList<shell::registers::Column> columnsOf(std::initializer_list<const char*> fields) {
    QList<shell::registers::Column> columns;
    for (const char* field : fields)
        columns << shell::registers::Column{QString::fromLatin1(field), QString::fromLatin1(field)};
    return columns;
}

// Every column of rows `first`..`first + kScreen` (those the view has); the first column of the
// last of them.
inline qint64 readScreen(shell::registers::RegisterModel& model, int first) {
    const int end = std::min(model.rowCount(), first + kScreen);
    for (int r = std::max(0, first); r < end; ++r)
        for (int c = 0; c < model.columnCount(); ++c)
            benchmark::DoNotOptimize(model.data(model.index(r, c), Qt::DisplayRole));
    return end <= 0 ? 0 : model.data(model.index(end - 1, 0), Qt::DisplayRole).toLongLong();
}

}  // namespace listbench
