/*
 * Declares the warehouse's cursors on the company database, gives them their calculated and lookup
 * fields, and opens them in an order that lets the warehouse documents be upgraded first. Several
 * objects are separate cursors on one table ("magazynowe", "magspec", "stany"), so that reading
 * through one does not move another. computeDocument fills the display number of every document
 * record, and the full number as well on the list cursors, from the sales link, kind, number and
 * approval flag. The stocktaking sheet gets goods lookups and a value worked out per record.
 */
#include "warehouse/warehouse_tables.h"

#include "shell/company/calculations.h"
#include "shell/company/company_data.h"

namespace warehouse {
namespace {

using engine::FieldType;
using engine::Table;
using namespace shell::company;

// lookupForm is true only for TableMagazynoweLook, which declares DispNumer alone; the number
// fields are recomputed for each record the cursor reads.
void computeDocument(Table& t, bool lookupForm) {
    const qint64 sprzedaz = numberOf(t, QStringLiteral("Sprzedaz"));
    const QString kind = textOf(t, QStringLiteral("RodzajDok"));
    const QString numer = textOf(t, QStringLiteral("Numer"));
    // The approval flag goes to the display number, so an approved and an unapproved document with
    // the same number can be shown differently.
    const bool approved = t.fieldByName(QStringLiteral("Magazyn")).asBoolean();
    t.fieldByName(QStringLiteral("DispNumer"))
        .setString(warehouseDispNumer(sprzedaz, kind, numer, approved, lookupForm));
    // The lookup cursor has no FullNumer field, so setting it there would name a field that does
    // not exist.
    if (!lookupForm)
        t.fieldByName(QStringLiteral("FullNumer"))
            .setString(warehouseFullNumer(kind, numer, sprzedaz));
}

}  // namespace

WarehouseTables::WarehouseTables(CompanyData& company) : db_(company.database()) {
    const QString main = QStringLiteral("main");

    declareCompanyTable(TableMagazynowe, QStringLiteral("mdata"));
    setUpDocumentList(TableMagazynowe);
    declareCompanyTable(TableMagazynoweSpec, main);
    // Keyed on Kod, so this cursor shows only the lines of the document TableMagazynowe stands on,
    // and follows it as it moves.
    TableMagazynoweSpec.setMasterSource(&TableMagazynowe, {QStringLiteral("Kod")});
    setUpLineList(TableMagazynoweSpec);
    declareCompanyTable(TableMagazynoweBis, main);
    declareCompanyTable(TableMagazynoweLook, main);
    TableMagazynoweLook.addCalculatedField(QStringLiteral("DispNumer"), FieldType::String, 30);
    // Only DispNumer is declared on this cursor, which is why computeDocument is called with
    // lookupForm true.
    TableMagazynoweLook.setOnCalcFields(forRecords([](Table& t) { computeDocument(t, true); }));
    declareCompanyTable(TableMagazynoweSpecBis, main);

    declareCompanyTable(TableStany, main);
    declareCompanyTable(TableStanyLook, main);
    declareCompanyTable(TablePartie, main);
    declareCompanyTable(TablePartieSpec, main);

    declareCompanyTable(TableRemanent, main);
    addGoodsLookups(TableRemanent, towaryLook_,
                    {QStringLiteral("Nazwa"), QStringLiteral("Symbol"), QStringLiteral("Jm")});
    // A calculated field with no size given, unlike the string fields of 30 and 60 characters
    // above.
    TableRemanent.addCalculatedField(QStringLiteral("Wartość"), FieldType::Currency);
    // Wartość is recomputed from the record's Cena and IloscStw each time a record is read;
    // nothing is stored.
    TableRemanent.setOnCalcFields(forRecords([](Table& t) {
        t.fieldByName(QStringLiteral("Wartość"))
            .setCurrency(stocktakingValue(moneyOf(t, QStringLiteral("Cena")),
                                          moneyOf(t, QStringLiteral("IloscStw"))));
    }));
}

// The list windows call this on their own reading cursors, so the calculated names and the
// DaneNabywcy lookup match the ones this part's cursor has.
void WarehouseTables::setUpDocumentList(Table& magazynowe) {
    addSymbolLookup(magazynowe, QStringLiteral("DaneNabywcy"), QStringLiteral("KontrahentKod"),
                    firmyLook_);
    magazynowe.addCalculatedField(QStringLiteral("DispNumer"), FieldType::String, 30);
    magazynowe.addCalculatedField(QStringLiteral("FullNumer"), FieldType::String, 60);
    magazynowe.setOnCalcFields(forRecords([](Table& t) { computeDocument(t, false); }));
}

void WarehouseTables::setUpLineList(Table& magspec) {
    addLineFields(magspec, towaryLook_, lineDiscountText_);
}

// The stock and lot cursors come first; openUpgrading brings an old "magazynowe" layout up to date
// before any other cursor on it opens, so no cursor holds the table while it is rebuilt.
// TableRemanent is left closed, and the lookup cursors wait until every part is open.
void WarehouseTables::open(TableOpening& opening) {
    TableStany.open();
    TableStanyLook.open();
    TablePartie.open();
    TablePartieSpec.open();
    opening.openUpgrading(TableMagazynowe);
    TableMagazynoweBis.open();
    TableMagazynoweLook.open();
    TableMagazynoweSpec.open();
    TableMagazynoweSpecBis.open();
    opening.openAfterParts(firmyLook_);
    opening.openAfterParts(towaryLook_);
}

// Every object is listed, including the closed TableRemanent and the private lookup cursors, so a
// caller going through the list reaches all of them.
QList<Table*> WarehouseTables::tables() {
    return {
        &TableMagazynowe,        &TableMagazynoweSpec, &TableMagazynoweBis, &TableMagazynoweLook,
        &TableMagazynoweSpecBis, &TableStany,          &TableStanyLook,     &TablePartie,
        &TablePartieSpec,        &TableRemanent,       &firmyLook_,         &towaryLook_};
}

}  // namespace warehouse
