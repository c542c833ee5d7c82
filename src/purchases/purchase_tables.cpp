/*
 * Declares, wires and opens the purchase module's table objects. The constructor gives each list
 * cursor its index and its calculated fields. `open` opens the purchase cursors at once and hands
 * the rest to `opening`, and `tables` lists all eight cursors for the company. A payment row's
 * "DisplayDokument" is worked out through the private `przelewyCalc_` and `kasaBankCalc_` cursors.
 */
#include "purchases/purchase_tables.h"

#include "shell/company/calculations.h"
#include "shell/company/company_data.h"
#include "shell/company/list_fields.h"

namespace purchases {

using engine::FieldType;
using engine::Table;
using namespace shell::company;

// `db_` is bound first because the header declares it before the table members, which are built on
// it.
PurchaseTables::PurchaseTables(CompanyData& company) : db_(company.database()) {
    // The purchases list chooses its index by the date it filters on.
    declareCompanyTable(TableZakupy, QStringLiteral("datawy"));
    setUpPurchaseList(TableZakupy);
    // Both "plspec" cursors get the same "kodf" index and the same calculated document field.
    for (Table* payments : {&TablePlSpecZ, &TablePlSpecDel}) {
        declareCompanyTable(*payments, QStringLiteral("kodf"));
        setUpPaymentList(*payments);
    }
    declareCompanyTable(TableZakupyBis, QString());
    declareCompanyTable(TableZakupyLook, QString());
    // The calculation cursors use "main", so `findKey` in `computePayment` searches by Kod.
    for (Table* t : {&przelewyCalc_, &kasaBankCalc_})
        t->setIndexName(QStringLiteral("main"));
}

void PurchaseTables::setUpPurchaseList(Table& zakupy) {
    addSymbolLookup(zakupy, QStringLiteral("DaneKontrahenta"), QStringLiteral("KontrahentKod"),
                    firmyLook_);
    addBalanceFields(zakupy);
    zakupy.setOnCalcFields(forRecords(computeBalance));
}

void PurchaseTables::setUpPaymentList(Table& plspec) {
    plspec.addCalculatedField(QStringLiteral("DisplayDokument"), FieldType::String, 30);
    plspec.setOnCalcFields(forRecords([this](Table& t) { computePayment(t); }));
}

void PurchaseTables::open(TableOpening& opening) {
    TableZakupy.open();
    TableZakupyBis.open();
    TableZakupyLook.open();
    // Payments name the transfer orders and cash and bank entries that carried them.
    opening.openAfterParts(firmyLook_);
    opening.openAfterParts(przelewyCalc_);
    opening.openAfterParts(kasaBankCalc_);
    opening.openAfterParts(TablePlSpecDel);
    opening.openAfterParts(TablePlSpecZ);
}

QList<Table*> PurchaseTables::tables() {
    return {&TableZakupy,     &TablePlSpecZ, &TablePlSpecDel, &TableZakupyBis,
            &TableZakupyLook, &firmyLook_,   &przelewyCalc_,  &kasaBankCalc_};
}

void PurchaseTables::computePayment(Table& t) {
    const qint64 payment = numberOf(t, QStringLiteral("KodPlat"));
    // A code at or above the offset names a transfer order: with KodPlat = offset + 7, transfer 7
    // is looked up.
    if (payment >= kPurchaseOrTransferOffset &&
        przelewyCalc_.findKey({payment - kPurchaseOrTransferOffset})) {
        t.fieldByName(QStringLiteral("DisplayDokument")).setString(QStringLiteral("Przelew"));
        return;
    }
    // Any other code, or a shifted one with no transfer found, is looked up as a cash or bank
    // entry. If neither is found, the field is left unset.
    if (kasaBankCalc_.findKey({payment}))
        t.fieldByName(QStringLiteral("DisplayDokument"))
            .setString(cashDispNumer(textOf(kasaBankCalc_, QStringLiteral("Rodzaj")),
                                     textOf(kasaBankCalc_, QStringLiteral("Numer"))));
}

}  // namespace purchases
