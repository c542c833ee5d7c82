/*
 * Declares the open company's sales tables and wires them together. The constructor gives each
 * table its index, ties the lines and payments to the current document by its Kod, and adds
 * calculated and lookup fields that per-record callbacks fill. open() opens every table but
 * TableFakturyPomoc in a fixed order and adds the buyer index to older tables on the way. tables()
 * hands the whole set, lookup cursors included, to the company's table handling.
 */
#include "sales/documents/sales_tables.h"

#include "shell/company/calculations.h"
#include "shell/company/company_data.h"

namespace sales {
namespace {

using engine::FieldType;
using engine::Table;
using namespace shell::company;

// Works from the record's kind and number. It fills the paid display, the shown number (using the
// Magazyn value) and the full number with the date of issue, then the balance fields that
// addBalanceFields added.
void computeFaktury(Table& t) {
    const QString kind = textOf(t, QStringLiteral("RodzajDok"));
    const QString numer = textOf(t, QStringLiteral("Numer"));
    t.fieldByName(QStringLiteral("DisplayZaplacona"))
        .setString(salesPaidDisplay(kind, textOf(t, QStringLiteral("Zaplacona"))));
    t.fieldByName(QStringLiteral("DispNumer"))
        .setString(salesDispNumer(kind, numer, numberOf(t, QStringLiteral("Magazyn"))));
    t.fieldByName(QStringLiteral("FullNumer"))
        .setString(salesFullNumer(kind, numer, dateTimeOf(t, QStringLiteral("DataWyst"))));
    computeBalance(t);
}

// Builds the numbers with 0 in place of Magazyn and the last argument true, so they can differ
// from the list's numbers for the same document.
void computeFakturyLook(Table& t) {
    const QString kind = textOf(t, QStringLiteral("RodzajDok"));
    const QString numer = textOf(t, QStringLiteral("Numer"));
    t.fieldByName(QStringLiteral("DispNumer")).setString(salesDispNumer(kind, numer, 0, true));
    t.fieldByName(QStringLiteral("FullNumer"))
        .setString(salesFullNumer(kind, numer, dateTimeOf(t, QStringLiteral("DataWyst")), true));
}

}  // namespace

SalesTables::SalesTables(CompanyData& company) : db_(company.database()) {
    const QString main = QStringLiteral("main");

    // Only the sales list uses index fdatan; the other faktury cursors use main.
    declareCompanyTable(TableFaktury, QStringLiteral("fdatan"));
    setUpDocumentList(TableFaktury);

    declareCompanyTable(TableFSpec, main);
    // The lines and payments are linked to TableFaktury's Kod, so their records change as the list
    // moves to another document.
    TableFSpec.setMasterSource(&TableFaktury, {QStringLiteral("Kod")});
    setUpLineList(TableFSpec);

    declareCompanyTable(TablePlSpec, QStringLiteral("kodf"));
    TablePlSpec.setMasterSource(&TableFaktury, {QStringLiteral("Kod")});
    setUpPaymentList(TablePlSpec);

    declareCompanyTable(TableFakturyBis, main);
    declareCompanyTable(TableFakturyLook, main);
    // TableFakturyLook gets only these two numbers, without the list's lookups, paid display or
    // balance fields.
    TableFakturyLook.addCalculatedField(QStringLiteral("DispNumer"), FieldType::String, 30);
    TableFakturyLook.addCalculatedField(QStringLiteral("FullNumer"), FieldType::String, 60);
    TableFakturyLook.setOnCalcFields(forRecords(computeFakturyLook));
    declareCompanyTable(TableFakturyPomoc, main);
    declareCompanyTable(TableFSpecBis, main);
}

// computeFaktury writes DisplayZaplacona, DispNumer, FullNumer and the balance fields by name. A
// cursor given this callback therefore needs every field added here.
void SalesTables::setUpDocumentList(Table& faktury) {
    addSymbolLookup(faktury, QStringLiteral("DaneNabywcy"), QStringLiteral("NabywcaKod"),
                    firmyLook_);
    addSymbolLookup(faktury, QStringLiteral("DaneOdbiorcy"), QStringLiteral("OdbiorcaKod"),
                    firmyLook_);
    // The widths are 3 characters for the paid display, 30 for the shown number and 60 for the
    // full number.
    faktury.addCalculatedField(QStringLiteral("DisplayZaplacona"), FieldType::String, 3);
    faktury.addCalculatedField(QStringLiteral("DispNumer"), FieldType::String, 30);
    faktury.addCalculatedField(QStringLiteral("FullNumer"), FieldType::String, 60);
    addBalanceFields(faktury);
    faktury.setOnCalcFields(forRecords(computeFaktury));
}

void SalesTables::setUpLineList(Table& fspec) {
    addLineFields(fspec, towaryLook_, lineDiscountText_);
}

void SalesTables::setUpPaymentList(Table& plspec) {
    // Both lookups go from the payment's KodPlat to the cash or bank entry's Kod and take its
    // Numer and Rodzaj. DisplayDokument joins them with a space: Rodzaj X and Numer 15 give "X
    // 15".
    plspec.addLookupField(QStringLiteral("Dokument"), FieldType::String, 20,
                          {QStringLiteral("KodPlat")}, kasaBankLook_, {QStringLiteral("Kod")},
                          QStringLiteral("Numer"));
    plspec.addLookupField(QStringLiteral("RodzajDok"), FieldType::String, 2,
                          {QStringLiteral("KodPlat")}, kasaBankLook_, {QStringLiteral("Kod")},
                          QStringLiteral("Rodzaj"));
    plspec.addCalculatedField(QStringLiteral("DisplayDokument"), FieldType::String, 30);
    plspec.setOnCalcFields(forRecords([](Table& t) {
        t.fieldByName(QStringLiteral("DisplayDokument"))
            .setString(textOf(t, QStringLiteral("RodzajDok")) + u' ' +
                       textOf(t, QStringLiteral("Dokument")));
    }));
}

void SalesTables::ensureBuyerIndex(TableOpening& opening) {
    // Tables from before the buyer index lack it; the sales list's buyer filter needs it.
    if (db_.tableDef(QStringLiteral("faktury")).indexIndex(QStringLiteral("fnab")) >= 0)
        return;
    // The table is closed while the index is added and opened again afterwards, so the cursor
    // comes back with fnab.
    TableFaktury.close();
    db_.addIndex(QStringLiteral("faktury"),
                 {QStringLiteral("fnab"), {QStringLiteral("Nabywca"), QStringLiteral("Kod")}, {}});
    opening.log(QStringLiteral("faktury fnab"));
    TableFaktury.open();
}

void SalesTables::open(TableOpening& opening) {
    // TableFaktury must be open before ensureBuyerIndex, which closes and reopens it. The lookup
    // cursors come last, through openAfterParts.
    opening.openUpgrading(TableFaktury);
    ensureBuyerIndex(opening);
    TableFakturyBis.open();
    TableFakturyLook.open();
    opening.openUpgrading(TableFSpec);
    TableFSpecBis.open();
    TablePlSpec.open();
    opening.openAfterParts(firmyLook_);
    opening.openAfterParts(towaryLook_);
    opening.openAfterParts(kasaBankLook_);
}

// Lists all ten table objects, including TableFakturyPomoc, which open() leaves closed.
QList<Table*> SalesTables::tables() {
    return {&TableFaktury,      &TableFSpec,    &TablePlSpec, &TableFakturyBis, &TableFakturyLook,
            &TableFakturyPomoc, &TableFSpecBis, &firmyLook_,  &towaryLook_,     &kasaBankLook_};
}

}  // namespace sales
