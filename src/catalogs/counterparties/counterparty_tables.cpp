/*
 * Sets up three cursors on the company's 'firmy' table and fills their calculated fields. The
 * constructor declares each cursor, adds its calculated fields and hooks the per-record
 * calculation. open then opens the cursors, and tables hands all three to the company shell. The
 * list cursor TableFirmy gets address, price-level, contact and flag texts from computeFirmy, and
 * TableFirmyLook gets NazwaC from Nazwa.
 */
#include "catalogs/counterparties/counterparty_tables.h"

#include "shell/company/calculations.h"
#include "shell/company/company_data.h"
#include "shell/company/list_fields.h"

namespace catalogs::counterparties {
namespace {

using engine::FieldType;
using engine::Table;
using namespace shell::company;

// Runs for each record of TableFirmy; postal code and city are read once because both address
// texts are built from them.
void computeFirmy(Table& t) {
    const QString postCode = textOf(t, QStringLiteral("AKod"));
    const QString city = textOf(t, QStringLiteral("APoczta"));
    t.fieldByName(QStringLiteral("Adres1"))
        .setString(addressTwoLines(textOf(t, QStringLiteral("AUlica")), postCode, city));
    t.fieldByName(QStringLiteral("Adres2")).setString(addressOneLine(postCode, city));
    t.fieldByName(QStringLiteral("CenyText"))
        .setString(priceLevelText(numberOf(t, QStringLiteral("PoziomCen"))));
    t.fieldByName(QStringLiteral("OsobaCalc"))
        .setString(contactPerson(textOf(t, QStringLiteral("OsobaPan")),
                                 textOf(t, QStringLiteral("Osoba"))));
    // True only when Odbiera is exactly 1, so 0 and 2 both give false.
    t.fieldByName(QStringLiteral("DisplayOdbiera"))
        .setBoolean(numberOf(t, QStringLiteral("Odbiera")) == 1);
}

}  // namespace

CounterpartyTables::CounterpartyTables(CompanyData& company) : db_(company.database()) {
    declareCompanyTable(TableFirmy, QStringLiteral("odbsymbol"));
    TableFirmy.addCalculatedField(QStringLiteral("Adres1"), FieldType::String, 100);
    TableFirmy.addCalculatedField(QStringLiteral("Adres2"), FieldType::String, 50);
    TableFirmy.addCalculatedField(QStringLiteral("CenyText"), FieldType::String, 10);
    TableFirmy.addCalculatedField(QStringLiteral("OsobaCalc"), FieldType::String, 50);
    TableFirmy.addCalculatedField(QStringLiteral("DisplayOdbiera"), FieldType::Boolean);
    TableFirmy.setOnCalcFields(forRecords(computeFirmy));
    declareCompanyTable(TableFirmyBis, QString());
    declareCompanyTable(TableFirmyLook, QStringLiteral("mainkod"));
    TableFirmyLook.addCalculatedField(QStringLiteral("NazwaC"), FieldType::String, 200);
    TableFirmyLook.setOnCalcFields(forRecords([](Table& t) {
        t.fieldByName(QStringLiteral("NazwaC"))
            .setString(nameOnOneLine(textOf(t, QStringLiteral("Nazwa"))));
    }));
}

// Only TableFirmy goes through the opening's upgrading path, and it is opened before the two other
// cursors on the same 'firmy' table.
void CounterpartyTables::open(TableOpening& opening) {
    opening.openUpgrading(TableFirmy);
    TableFirmyBis.open();
    TableFirmyLook.open();
}

QList<Table*> CounterpartyTables::tables() {
    return {&TableFirmy, &TableFirmyBis, &TableFirmyLook};
}

}  // namespace catalogs::counterparties
