/*
 * Turns the state of a list window's current record into button flags and labels. recordPosition
 * reads where the current record lies, and recordButtons maps that position onto the record and
 * navigation buttons. salesRecordOf and purchaseRecordOf copy the fields that the document rules
 * need into plain records. salesButtons and purchaseButtons then judge those records together with
 * the list's PaymentFilter. A window calls the reader first and the matching rule second, then
 * copies the returned struct onto its buttons.
 */
#include "shell/company/button_states.h"

#include "engine/table.h"
#include "shell/company/calculations.h"

namespace shell::company {
RecordPosition recordPosition(const engine::Table& list) {
    RecordPosition pos;
    // A list in edit or insert state counts as having no record, so every record and navigation
    // button is off while a record is being changed.
    pos.hasRecord =
        list.isActive() && !list.isEmpty() && list.state() == engine::Table::State::Browse;
    // Without a record the neighbour flags stay false, so hasNeighbour is only asked of an active,
    // non-empty list in browse state.
    if (!pos.hasRecord)
        return pos;
    // The cursor's Bof/Eof flags are not enough: stepping back onto the first record clears Bof.
    pos.notFirst = list.hasNeighbour(false);
    pos.notLast = list.hasNeighbour(true);
    return pos;
}

RecordButtons recordButtons(const RecordPosition& position) {
    RecordButtons b;
    // All five record buttons follow hasRecord alone; the sales list has its own duplicate rule in
    // salesButtons.
    b.edit = b.remove = b.duplicate = b.print = b.takeFromCurrent = position.hasRecord;
    // hasRecord is checked again, so a position built with notFirst set but no record still
    // disables navigation. A list of one record gives notFirst and notLast false, so all four
    // navigation buttons are off.
    b.first = b.prior = position.hasRecord && position.notFirst;
    b.next = b.last = position.hasRecord && position.notLast;
    return b;
}

PriceColumn priceColumn(const QString& lineGrossFlag) {
    // Only the first character counts: "TAK" or "T" gives the blue gross column, while an empty
    // flag or "NIE" gives the net one.
    if (lineGrossFlag.startsWith(u'T'))
        return {QStringLiteral("Cena brutto"), true};
    return {QStringLiteral("Cena netto"), false};
}

SalesRecord salesRecordOf(engine::Table& faktury) {
    SalesRecord r;
    // An empty table returns with every other field at its default, and salesButtons then turns
    // everything off through `any`.
    r.empty = faktury.isEmpty();
    if (r.empty)
        return r;
    r.kind = faktury.fieldByName(QStringLiteral("RodzajDok")).asString();
    r.kodKorekty = faktury.fieldByName(QStringLiteral("KodKorekty")).asInteger();
    r.korektaDo = faktury.fieldByName(QStringLiteral("KorektaDo")).asInteger();
    r.dokMag = faktury.fieldByName(QStringLiteral("DokMag")).asInteger();
    r.magazyn = faktury.fieldByName(QStringLiteral("Magazyn")).asInteger();
    r.kodRealizacji = faktury.fieldByName(QStringLiteral("KodRealizacji")).asInteger();
    r.zaplacona = faktury.fieldByName(QStringLiteral("Zaplacona")).asString();
    r.brutto = faktury.fieldByName(QStringLiteral("Brutto")).asCurrency();
    return r;
}

SalesButtons salesButtons(const SalesRecord& doc, const PaymentFilter& filter) {
    SalesButtons b;
    const bool any = !doc.empty;
    // Only plain invoices ("F") can be corrected.
    b.createCorrection = any && doc.kind == u"F";
    b.gotoCorrection = any && doc.kodKorekty != 0;
    b.gotoCorrected = any && doc.korektaDo != 0;
    // A stored DokMag is not enough: Magazyn must also be positive, so Magazyn -1 (goods not yet
    // out of stock) keeps the search off.
    b.findWarehouseDoc = any && doc.dokMag != 0 && doc.magazyn > 0;
    b.duplicate = any && doc.kind != u"K";
    // Orders and pro formas always qualify; a receipt ("P") qualifies only while its KodRealizacji
    // is 0.
    b.invoiceFromOrder = any && (doc.kind == u"Z" || doc.kind == u"PF" ||
                                 (doc.kind == u"P" && doc.kodRealizacji == 0));
    // A document can be paid until Zaplacona reads exactly "TAK"; the comparison is
    // case-sensitive, so "tak" still counts as unpaid.
    b.payDocument = any && doc.kind != u"PF" && doc.kind != u"Z" && doc.zaplacona != u"TAK";
    b.paySeveral = any && filter.oneCounterpartyUnpaid();
    // A negative gross switches both labels to payouts. An empty record never counts as a refund
    // because `any` is false.
    const bool refund = any && doc.brutto < engine::Currency();
    b.paidLabel = refund ? QStringLiteral("Wartość wypłat") : QStringLiteral("Wartość wpłat");
    b.remainingLabel =
        refund ? QStringLiteral("Pozostaje do wypłaty") : QStringLiteral("Pozostaje do zapłaty");
    return b;
}

SalesPaymentButtons salesPaymentButtons(bool paymentsEmpty, bool refund) {
    return {!paymentsEmpty,
            refund ? QStringLiteral("Data wypłaty") : QStringLiteral("Data wpłaty")};
}

WarehouseButtons warehouseButtons(bool empty, const QString& kind, qint64 dokumentKod) {
    // Printing is off for kind "F", which warehouseFullNumer titles as a sales document; the
    // source search needs a stored dokumentKod.
    return {!empty && kind != u"F", !empty && dokumentKod != 0};
}

PurchaseRecord purchaseRecordOf(engine::Table& zakupy) {
    PurchaseRecord r;
    r.empty = zakupy.isEmpty();
    if (r.empty)
        return r;
    r.kod = zakupy.fieldByName(QStringLiteral("Kod")).asInteger();
    r.kodMagazynu = zakupy.fieldByName(QStringLiteral("KodMagazynu")).asInteger();
    r.zaplacony = zakupy.fieldByName(QStringLiteral("Zaplacony")).asString();
    r.brutto = zakupy.fieldByName(QStringLiteral("Brutto")).asCurrency();
    return r;
}

PurchaseButtons purchaseButtons(const PurchaseRecord& doc, const PaymentFilter& filter) {
    PurchaseButtons b;
    const bool any = !doc.empty;
    // Unlike sales, a purchase needs only a positive KodMagazynu to find its warehouse document.
    b.findWarehouseDoc = any && doc.kodMagazynu > 0;
    b.payDocument = any && doc.zaplacony != u"TAK";
    b.paySeveral = any && filter.oneCounterpartyUnpaid();
    const bool refund = any && doc.brutto < engine::Currency();
    // For purchases, a refund labels the amounts as returns, and the ordinary case labels them as
    // payouts.
    b.paidLabel = refund ? QStringLiteral("Wartość zwrotów") : QStringLiteral("Wartość wypłat");
    b.remainingLabel =
        refund ? QStringLiteral("Pozostaje do zwrotu") : QStringLiteral("Pozostaje do zapłaty");
    // Shifts the purchase's Kod into the range that purchase payment lines use; for example, Kod
    // 42 gives 1000000042.
    b.paymentsKey = doc.kod + kPurchaseOrTransferOffset;
    return b;
}

GoodsButtons goodsButtons(bool goodsEmpty, bool documentsEmpty) {
    return {!goodsEmpty, !documentsEmpty};
}

}  // namespace shell::company
