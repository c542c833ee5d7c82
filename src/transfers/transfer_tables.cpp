/*
 * Declares the transfer register and payer tables of the open company with their index names and
 * opens them. The przelewy cursor also gets a lookup of the buyer's data from firmy and a
 * calculated text field. It is opened through the upgrading path first, and the firmy lookup is
 * opened after the other parts.
 */
#include "transfers/transfer_tables.h"

#include "shell/company/calculations.h"
#include "shell/company/company_data.h"
#include "shell/company/list_fields.h"

namespace transfers {

using engine::FieldType;
using engine::Table;
using namespace shell::company;

TransferTables::TransferTables(CompanyData& company) : db_(company.database()) {
    const QString main = QStringLiteral("main");
    declareCompanyTable(TablePrzelewy, QStringLiteral("data"));
    addSymbolLookup(TablePrzelewy, QStringLiteral("DaneNabywcy"), QStringLiteral("KodFirmy"),
                    firmyLook_);
    TablePrzelewy.addCalculatedField(QStringLiteral("Rodzaj"), FieldType::String, 20);
    // For each record, Rodzaj is filled with the text that transferKindText gives for the number
    // in Wplata.
    TablePrzelewy.setOnCalcFields(forRecords([](Table& t) {
        t.fieldByName(QStringLiteral("Rodzaj"))
            .setString(transferKindText(numberOf(t, QStringLiteral("Wplata"))));
    }));
    declareCompanyTable(TablePrzelewyBis, main);
    declareCompanyTable(TablePrzelewyLook, main);
    declareCompanyTable(TablePlatnicy, QStringLiteral("mainnkod"));
    declareCompanyTable(TablePlatnicyBis, QStringLiteral("kod"));
}

void TransferTables::open(TableOpening& opening) {
    opening.openUpgrading(TablePrzelewy);
    TablePrzelewyBis.open();
    TablePlatnicy.open();
    TablePlatnicyBis.open();
    TablePrzelewyLook.open();
    // The lookup table is handed to the opening last rather than opened directly.
    opening.openAfterParts(firmyLook_);
}

QList<Table*> TransferTables::tables() {
    return {&TablePrzelewy, &TablePrzelewyBis, &TablePrzelewyLook,
            &TablePlatnicy, &TablePlatnicyBis, &firmyLook_};
}

}  // namespace transfers
