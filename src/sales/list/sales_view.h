#pragma once
// What the sales list shows: the documents of a tab (every kind, or one) whose date of issue,
// sale or payment lies in a range, of one buyer or all, unpaid only or all; which tabs a company
// has, by the kind of seller it is; and the totals of a view ("Policz"), counted and summed by
// the database over the view without reading the documents one by one.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "shell/companydata/company_info.h"
#include "shell/registers/register_model.h"
#include "shell/registers/totals_panel.h"

namespace engine {
class Database;
}

namespace sales {

enum class SalesTab { All, Invoices, Receipts, Corrections, ProForma, Orders, Bills };

// The tabs in their order: a VAT payer has every tab of invoices (and "Rachunki" last when it
// also issues bills); a seller of bills only has "Paragony" and "Rachunki". "Paragony" only for
// a company that issues receipts.
QList<SalesTab> tabsFor(shell::companydata::SellerKind seller, bool receipts);
QString tabTitle(SalesTab tab);
// The kind a tab lists ("F", "R", "K", "PF", "Z", "P"); empty for every kind.
QString kindOfTab(SalesTab tab);
// The tab of one kind that lists `kind`; none for an unknown kind.
std::optional<SalesTab> tabOfKind(const QString& kind);
// The kind a new document made on the tab gets: an invoice on "Wszystkie", none on "Korekty"
// (a correction is made from its invoice).
QString newKindOnTab(SalesTab tab);

// Which date the range applies to ("&Wg").
enum class DateKind { Issue = 0, Sale = 1, Payment = 2 };
// "Daty wyst.", "Daty sprz.", "Daty płat.".
const QStringList& dateKindCaptions();

struct SalesFilter {
    SalesTab tab = SalesTab::All;
    QDate from;
    QDate to;
    DateKind by = DateKind::Issue;
    qint64 buyer = 0;  // the counterparty number (Nabywca); 0: all
    bool unpaidOnly = false;
};

// The filter over the range for a buyer and the unpaid-only switch; empty for neither. Unpaid
// only keeps to the kinds that are paid at all (never pro formas or orders).
QString buyerAndPaymentFilter(qint64 buyer, bool unpaidOnly);

// The range on "fdatan", "fdatasn" or "fdatapn" (a kind's tab: "frdatan", "frdatasn",
// "frdatapn" from (kind, from) to (kind, to)), both ends included, with the filter above.
shell::registers::View salesView(const SalesFilter& filter);

// Whether "Razem z proforma i zamówieniami" is offered: on "Wszystkie" with the payments shown
// and without unpaid only (elsewhere the view holds no pro formas and orders to leave out, or
// the totals count whatever the tab lists).
bool proFormaChoiceOffered(SalesTab tab, bool paymentsShown, bool unpaidOnly);

// The number of documents of `view` and the sums of their net, gross and paid amounts, the paid
// amount of a document with a negative gross counting against the payments, as the list shows
// it. Without `withProFormaAndOrders`, pro formas and orders are left out.
shell::registers::DocumentTotals salesTotals(engine::Database& db,
                                             const shell::registers::View& view,
                                             bool withProFormaAndOrders = true);

}  // namespace sales
