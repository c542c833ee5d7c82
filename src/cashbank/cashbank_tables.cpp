/*
 * Sets up the cursors behind the cash book and bank register lists in the open company. The
 * constructor gives each cursor its index and calculated fields. `open()` opens the four
 * `kasabank` cursors at once and hands the lookup, document and payment-line cursors to
 * `TableOpening` to open after the parts. `computePaidDocument` fills a payment line's document
 * fields from whichever sales document or purchase its `KodFaktury` points to.
 */
#include "cashbank/cashbank_tables.h"

#include <utility>

#include "shell/company/calculations.h"
#include "shell/company/company_data.h"
#include "shell/company/list_fields.h"

namespace cashbank {

using engine::FieldType;
using engine::Table;
using namespace shell::company;

CashBankTables::CashBankTables(CompanyData& company) : db_(company.database()) {
    declareCompanyTable(TableKasa, QStringLiteral("kdata"));
    setUpEntryList(TableKasa, false);
    declareCompanyTable(TableBank, QStringLiteral("kdata"));
    setUpEntryList(TableBank, true);
    // Each payment-line cursor is paired with its own register, so the cash book's and the bank's
    // lines follow separate entry cursors.
    const std::pair<Table*, Table*> paidByEntries[]{{&TablePlSpecK, &TableKasa},
                                                    {&TablePlSpecB, &TableBank}};
    for (const auto& [paid, entries] : paidByEntries) {
        declareCompanyTable(*paid, QStringLiteral("kodpl"));
        // Ties the lines to the entry cursor's `Kod` through the `kodpl` index.
        paid->setMasterSource(entries, {QStringLiteral("Kod")});
        setUpPaidDocuments(*paid);
    }
    declareCompanyTable(TableKasaBankBis, QStringLiteral("kdata"));
    declareCompanyTable(TableKasaBankLook, QStringLiteral("main"));
    // Their `main` index is the one `computePaidDocument` searches with a document's `Kod`.
    for (Table* t : {&fakturyCalc_, &zakupyCalc_})
        t->setIndexName(QStringLiteral("main"));
}

void CashBankTables::setUpEntryList(Table& entries, bool bank) {
    addSymbolLookup(entries, QStringLiteral("DaneNabywcy"), QStringLiteral("KontrahentKod"),
                    firmyLook_);
    entries.addCalculatedField(QStringLiteral("DispNumer"), FieldType::String, 30);
    // The numbering function is chosen once here and captured by value, so the callback does not
    // test the register kind per record.
    const auto dispNumer = bank ? bankDispNumer : cashDispNumer;
    entries.setOnCalcFields(forRecords([dispNumer](Table& t) {
        t.fieldByName(QStringLiteral("DispNumer"))
            .setString(
                dispNumer(textOf(t, QStringLiteral("Rodzaj")), textOf(t, QStringLiteral("Numer"))));
    }));
}

void CashBankTables::setUpPaidDocuments(Table& paid) {
    paid.addCalculatedField(QStringLiteral("Dokument"), FieldType::String, 60);
    paid.addCalculatedField(QStringLiteral("DataDok"), FieldType::DateTime);
    paid.addCalculatedField(QStringLiteral("DataPlatDok"), FieldType::DateTime);
    paid.setOnCalcFields(forRecords([this](Table& t) { computePaidDocument(t); }));
}

void CashBankTables::open(TableOpening& opening) {
    TableKasa.open();
    TableKasaBankBis.open();
    TableKasaBankLook.open();
    TableBank.open();
    // The paid documents are sales documents and purchases.
    opening.openAfterParts(firmyLook_);
    // Opened through `opening`, like the lookup, because `computePaidDocument` reads them while
    // computing the payment lines.
    opening.openAfterParts(fakturyCalc_);
    opening.openAfterParts(zakupyCalc_);
    opening.openAfterParts(TablePlSpecK);
    opening.openAfterParts(TablePlSpecB);
}

QList<Table*> CashBankTables::tables() {
    return {&TableKasa,         &TablePlSpecK, &TableBank,    &TablePlSpecB, &TableKasaBankBis,
            &TableKasaBankLook, &firmyLook_,   &fakturyCalc_, &zakupyCalc_};
}

void CashBankTables::computePaidDocument(Table& t) {
    const qint64 document = numberOf(t, QStringLiteral("KodFaktury"));
    QString name;
    Table* source = nullptr;
    // Values at or above the offset name purchases by `Kod` plus the offset. For example, offset +
    // 42 looks up purchase 42, while a plain 42 looks up sales document 42.
    if (document >= kPurchaseOrTransferOffset) {
        // When the document is not found, the three calculated fields are left unwritten for this
        // record.
        if (!zakupyCalc_.findKey({document - kPurchaseOrTransferOffset}))
            return;
        source = &zakupyCalc_;
        name = textOf(zakupyCalc_, QStringLiteral("NumerDokumentu"));
    } else {
        if (!fakturyCalc_.findKey({document}))
            return;
        source = &fakturyCalc_;
        // A purchase shows its stored `NumerDokumentu`, while a sales document's full number is
        // assembled from its kind, number and issue date.
        name = salesFullNumer(textOf(fakturyCalc_, QStringLiteral("RodzajDok")),
                              textOf(fakturyCalc_, QStringLiteral("Numer")),
                              dateTimeOf(fakturyCalc_, QStringLiteral("DataWyst")), true);
    }
    t.fieldByName(QStringLiteral("Dokument")).setString(name);
    // Both dates come from the chosen source cursor, so the two tables must share the `DataWyst`
    // and `DataPlat` field names.
    t.fieldByName(QStringLiteral("DataDok"))
        .setDateTime(dateTimeOf(*source, QStringLiteral("DataWyst")));
    t.fieldByName(QStringLiteral("DataPlatDok"))
        .setDateTime(dateTimeOf(*source, QStringLiteral("DataPlat")));
}

}  // namespace cashbank
