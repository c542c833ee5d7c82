/*
 * Turns the sales list filter into a `View`: an index range over the date of issue, sale or
 * payment, with the document kind as its first key on a kind's tab, plus a filter expression for
 * the buyer and the unpaid-only switch. Tab titles and kinds come from the one table `kTabNames`.
 * `salesTotals` opens its own cursor on the documents, applies the view (narrowed to paid kinds
 * unless asked otherwise) and leaves the counting to `documentTotals`.
 */
#include "sales/list/sales_view.h"

#include "engine/table.h"

namespace sales {

using shell::companydata::SellerKind;
using shell::registers::View;

namespace {

// The kinds that are paid: pro formas and orders never are.
const QString kPaidKinds = QStringLiteral(
    "((RodzajDok = 'F') or (RodzajDok = 'R') or (RodzajDok = 'K') or (RodzajDok = 'P'))");

// Adds no parentheses; each part passed in carries its own. An empty first part gives the second
// alone.
QString bothOf(const QString& first, const QString& second) {
    if (first.isEmpty())
        return second;
    return first + QStringLiteral(" and ") + second;
}

// The existing filter is wrapped in parentheses before "and" is added. For example, "A or B" with
// C becomes "(A or B) and C", not "A or B and C".
View narrowed(const View& view, const QString& condition) {
    View v = view;
    v.filter = view.filter.isEmpty() ? condition
                                     : QStringLiteral("(%1) and %2").arg(view.filter, condition);
    v.filtered = true;
    return v;
}

struct TabNames {
    SalesTab tab;
    const char* title;
    const char* kind;
};
// The `All` entry's kind is empty: `kindOfTab` gives it for every kind, and `tabOfKind` can never
// return `All`.
constexpr TabNames kTabNames[] = {
    {SalesTab::All, "Wszystkie", ""},
    {SalesTab::Invoices, "Faktury", "F"},
    {SalesTab::Receipts, "Paragony", "P"},
    {SalesTab::Corrections, "Korekty", "K"},
    {SalesTab::ProForma, "Faktury proforma", "PF"},
    {SalesTab::Orders, "Zamówienia od klientów", "Z"},
    {SalesTab::Bills, "Rachunki", "R"},
};

// An unknown tab falls back to the first entry, `All`.
const TabNames& namesOf(SalesTab tab) {
    for (const TabNames& names : kTabNames)
        if (names.tab == tab)
            return names;
    return kTabNames[0];
}

}  // namespace

QList<SalesTab> tabsFor(SellerKind seller, bool receipts) {
    QList<SalesTab> tabs;
    if (seller == SellerKind::BillsOnly) {
        if (receipts)
            tabs << SalesTab::Receipts;
        tabs << SalesTab::Bills;
        return tabs;
    }
    tabs << SalesTab::All << SalesTab::Invoices;
    if (receipts)
        tabs << SalesTab::Receipts;
    tabs << SalesTab::Corrections << SalesTab::ProForma << SalesTab::Orders;
    if (seller == SellerKind::VatInvoicesAndBills)
        tabs << SalesTab::Bills;
    return tabs;
}

QString tabTitle(SalesTab tab) {
    return QString::fromUtf8(namesOf(tab).title);
}

QString kindOfTab(SalesTab tab) {
    return QString::fromLatin1(namesOf(tab).kind);
}

// An empty kind is never matched, so it gives no tab rather than `All`.
std::optional<SalesTab> tabOfKind(const QString& kind) {
    for (const TabNames& names : kTabNames)
        if (!kind.isEmpty() && kind == QLatin1String(names.kind))
            return names.tab;
    return std::nullopt;
}

QString newKindOnTab(SalesTab tab) {
    if (tab == SalesTab::All)
        return QStringLiteral("F");
    if (tab == SalesTab::Corrections)
        return {};
    return kindOfTab(tab);
}

const QStringList& dateKindCaptions() {
    static const QStringList captions{QStringLiteral("Daty wyst."), QStringLiteral("Daty sprz."),
                                      QStringLiteral("Daty płat.")};
    return captions;
}

// For buyer 42 and unpaid only, this gives "(Zaplacona = 'NIE') and (Nabywca = 42) and" followed
// by `kPaidKinds`.
QString buyerAndPaymentFilter(qint64 buyer, bool unpaidOnly) {
    QString filter;
    if (unpaidOnly)
        filter = QStringLiteral("(Zaplacona = 'NIE')");
    if (buyer != 0)
        filter = bothOf(filter, QStringLiteral("(Nabywca = %1)").arg(buyer));
    if (unpaidOnly)
        filter = bothOf(filter, kPaidKinds);
    return filter;
}

View salesView(const SalesFilter& filter) {
    // Indexed by the `DateKind` values 0 to 2, so this order must follow that enum.
    static const QStringList dateIndexes{QStringLiteral("datan"), QStringLiteral("datasn"),
                                         QStringLiteral("datapn")};
    const QString dateIndex = dateIndexes.at(static_cast<int>(filter.by));
    const QString kind = kindOfTab(filter.tab);
    View v;
    // With every kind, the index key is the date alone. On a kind's tab it is (kind, date). For
    // example, `Invoices` by `Sale` gives "frdatasn" from ("F", from) to ("F", to).
    if (kind.isEmpty()) {
        v.indexName = QStringLiteral("f") + dateIndex;
        v.rangeStart = {filter.from};
        v.rangeEnd = {filter.to};
    } else {
        v.indexName = QStringLiteral("fr") + dateIndex;
        v.rangeStart = {kind, filter.from};
        v.rangeEnd = {kind, filter.to};
    }
    v.filter = buyerAndPaymentFilter(filter.buyer, filter.unpaidOnly);
    v.filtered = !v.filter.isEmpty();
    return v;
}

bool proFormaChoiceOffered(SalesTab tab, bool paymentsShown, bool unpaidOnly) {
    return tab == SalesTab::All && paymentsShown && !unpaidOnly;
}

// Opens a fresh cursor on each call, so the list's own cursor does not move.
shell::registers::DocumentTotals salesTotals(engine::Database& db, const View& view,
                                             bool withProFormaAndOrders) {
    const View counted = withProFormaAndOrders ? view : narrowed(view, kPaidKinds);
    engine::Table t(db, QStringLiteral("faktury"));
    t.open();
    shell::registers::applyView(t, counted);
    return shell::registers::documentTotals(t);
}

}  // namespace sales
