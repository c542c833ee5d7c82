/*
 * Turns a purchase filter into a register view: which index, which key range and which row filter.
 * It also totals that view on a fresh cursor. The date index comes from `DateKind`. A supplier
 * adds a leading key part to the range.
 */
#include "purchases/purchase_view.h"

#include "engine/datetime.h"
#include "engine/table.h"

namespace purchases {

using shell::registers::View;

// The captions follow the `DateKind` order, so the combo's index is the enum value.
const QStringList& dateKindCaptions() {
    static const QStringList captions{QStringLiteral("Daty wyst."), QStringLiteral("Daty wpływu"),
                                      QStringLiteral("Daty płat.")};
    return captions;
}

View purchaseView(const PurchaseFilter& filter) {
    // The order matches `DateKind`, so the enum value indexes this list directly.
    static const QStringList dateIndexes{QStringLiteral("datawy"), QStringLiteral("datawp"),
                                         QStringLiteral("datapl")};
    View v;
    const QString index = dateIndexes.at(static_cast<int>(filter.by));
    const double from = engine::toDateTime(filter.from);
    const double to = engine::toDateTime(filter.to);
    if (filter.counterparty > 0) {
        // The "k" index keys on supplier and then date. Supplier 15 with Payment gives "kdatapl"
        // from {15, from} to {15, to}.
        v.indexName = QStringLiteral("k") + index;
        v.rangeStart = {filter.counterparty, from};
        v.rangeEnd = {filter.counterparty, to};
    } else {
        v.indexName = index;
        v.rangeStart = {from};
        v.rangeEnd = {to};
    }
    if (filter.unpaidOnly) {
        v.filter = QStringLiteral("Zaplacony = 'NIE'");
        v.filtered = true;
    }
    return v;
}

shell::registers::DocumentTotals purchaseTotals(engine::Database& db, const View& view) {
    // A cursor of its own, so totalling never moves the list's row.
    engine::Table t(db, QStringLiteral("zakupy"));
    t.open();
    shell::registers::applyView(t, view);
    return shell::registers::documentTotals(t);
}

}  // namespace purchases
