#pragma once
// Whole tables read back as values by field name, for tests that tell what a save or a stock
// update wrote, or that it wrote nothing.

#include <QList>
#include <QMap>
#include <QStringList>
#include <QVariantMap>

#include "engine/database.h"
#include "engine/table.h"

namespace warehousetest {

// The records of `table` whose leading fields of `index` equal `key` (all without a key), in
// the index order.
inline QList<QVariantMap> tableRecords(engine::Database& db, const QString& table,
                                       const QString& index = {}, const QVariantList& key = {}) {
    engine::Table t(db, table);
    t.setIndexName(index);
    t.open();
    if (!key.isEmpty())
        t.setRange(key, key);
    QList<QVariantMap> out;
    for (t.first(); !t.eof(); t.next()) {
        QVariantMap row;
        for (int i = 0; i < t.definition().fields.size(); ++i)
            row.insert(t.field(i).name(), t.field(i).value());
        out << row;
    }
    return out;
}

using Snapshot = QMap<QString, QList<QVariantMap>>;

// The tables named, whole.
inline Snapshot snapshotOf(engine::Database& db, const QStringList& tables) {
    Snapshot out;
    for (const QString& table : tables)
        out.insert(table, tableRecords(db, table));
    return out;
}

}  // namespace warehousetest
