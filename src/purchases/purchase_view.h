#pragma once
// What the purchase register shows: the purchases whose date of issue, receipt or payment lies
// in the filter's range, of one supplier or all, unpaid only or all; and the totals of that view,
// computed by the database over the range and filter without reading the purchases one by one.

#include <QDate>
#include <QStringList>

#include "shell/registers/register_model.h"
#include "shell/registers/totals_panel.h"

namespace engine {
class Database;
}

namespace purchases {

// Which date the range applies to ("&Wg").
enum class DateKind { Issue = 0, Receipt = 1, Payment = 2 };
// "Daty wyst.", "Daty wpływu", "Daty płat.".
const QStringList& dateKindCaptions();

struct PurchaseFilter {
    QDate from;
    QDate to;
    DateKind by = DateKind::Issue;
    qint64 counterparty = 0;  // 0: all
    bool unpaidOnly = false;
};

// A range on "datawy", "datawp" or "datapl" (with one supplier "kdatawy", "kdatawp",
// "kdatapl") from the filter's first to its last day, unpaid purchases filtered by
// "Zaplacony = 'NIE'".
shell::registers::View purchaseView(const PurchaseFilter& filter);

// The number of purchases of `view` and the sums of their net, gross and paid amounts, the
// paid amount of a purchase with a negative gross counting as refunded (negative), as the
// list shows it.
shell::registers::DocumentTotals purchaseTotals(engine::Database& db,
                                                const shell::registers::View& view);

}  // namespace purchases
