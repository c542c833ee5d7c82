/*
 * Maps a register tab to the document kind it lists, and builds the index range and counterparty
 * filter of the view. The totals of a view are computed on a separate table cursor.
 */
#include "warehouse/documents/warehouse_view.h"

#include "engine/table.h"

namespace warehouse {

QString kindOfTab(WarehouseTab tab) {
    switch (tab) {
        case WarehouseTab::All:
            return {};
        case WarehouseTab::Receipts:
            return QStringLiteral("PZ");
        case WarehouseTab::Issues:
            return QStringLiteral("WZ");
        case WarehouseTab::SalesWithoutWZ:
            return QStringLiteral("F");
        case WarehouseTab::Internal:
            return QStringLiteral("PW");
        case WarehouseTab::InternalIssues:
            return QStringLiteral("RW");
    }
    // Reached only for a value outside the enumerators, which then lists every kind.
    return {};
}

// The All tab creates WZ documents. The sales tab yields an empty kind, which disables New.
QString newKindOnTab(WarehouseTab tab) {
    if (tab == WarehouseTab::All)
        return QStringLiteral("WZ");
    if (tab == WarehouseTab::SalesWithoutWZ)
        return {};
    return kindOfTab(tab);
}

shell::registers::View warehouseView(WarehouseTab tab, const QDate& from, const QDate& to,
                                     qint64 counterparty) {
    shell::registers::View v;
    const QString kind = kindOfTab(tab);
    // Every kind uses the date index. One kind uses the kind-then-date index. For example,
    // Receipts from A to B gives the range ["PZ", A]..["PZ", B].
    if (kind.isEmpty()) {
        v.indexName = QStringLiteral("mdata");
        v.rangeStart = {from};
        v.rangeEnd = {to};
    } else {
        v.indexName = QStringLiteral("mrdata");
        v.rangeStart = {kind, from};
        v.rangeEnd = {kind, to};
    }
    if (counterparty != 0) {
        // Narrows the view by counterparty number (`Kontrahent`), not by version.
        v.filter = QStringLiteral("(Kontrahent = %1)").arg(counterparty);
        v.filtered = true;
    }
    return v;
}

shell::registers::DocumentTotals warehouseTotals(engine::Database& db,
                                                 const shell::registers::View& view) {
    // A table of its own, so the totals never move the register's cursor.
    engine::Table t(db, QStringLiteral("magazynowe"));
    t.open();
    shell::registers::applyView(t, view);
    return shell::registers::documentTotals(t);
}

}  // namespace warehouse
