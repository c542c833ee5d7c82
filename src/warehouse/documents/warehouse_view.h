#pragma once
// What the warehouse register shows: the documents of a tab (every kind, or one) issued between
// two dates, oldest first, optionally of one counterparty; and the totals of such a view.

#include <QDate>
#include <QString>

#include "engine/currency.h"
#include "shell/registers/register_model.h"
#include "shell/registers/totals_panel.h"

namespace engine {
class Database;
}

namespace warehouse {

enum class WarehouseTab {
    All = 0,
    Receipts = 1,
    Issues = 2,
    SalesWithoutWZ = 3,
    Internal = 4,
    InternalIssues = 5
};

// The kind a tab lists ("" for every kind) and the kind a new document made on it gets (""
// where none is made: sales documents write their own).
QString kindOfTab(WarehouseTab tab);
QString newKindOnTab(WarehouseTab tab);

// The range of issue dates `from`..`to` (both included) on the tab, narrowed to the
// counterparty number `counterparty` unless it is 0.
shell::registers::View warehouseView(WarehouseTab tab, const QDate& from, const QDate& to,
                                     qint64 counterparty);

// The number of documents in the view and their sums, counted and summed by the database in one
// read: no row is read here.
shell::registers::DocumentTotals warehouseTotals(engine::Database& db,
                                                 const shell::registers::View& view);

}  // namespace warehouse
