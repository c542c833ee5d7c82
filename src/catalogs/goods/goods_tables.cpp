/*
 * Builds, opens and computes the goods part's table objects. The constructor declares each cursor
 * with its index and adds lookup and calculated fields. open then opens the stock, margin and rate
 * tables and loads prices before opening the goods list, because its rows compute prices from the
 * first record on. computeTowary turns a goods row's stored purchase price, prices, margins and
 * rate into effective net and gross prices and adds the stock of warehouse 1. computeTowSpec names
 * the sales or warehouse document behind a row of the goods' document index.
 */
#include "catalogs/goods/goods_tables.h"

#include <cstddef>

#include "common/conversion_error.h"
#include "shell/company/calculations.h"
#include "shell/company/company_data.h"
#include "shell/company/list_fields.h"

namespace catalogs::goods {

using engine::FieldType;
using engine::Table;
using namespace shell::company;

// Only declarations happen here, with no opening: index names and extra fields must exist before
// the cursors open in open.
GoodsTables::GoodsTables(CompanyData& company) : company_(company), db_(company.database()) {
    const QString main = QStringLiteral("main");

    declareCompanyTable(TableTowary, QStringLiteral("tsymbol"));
    setUpGoodsList(TableTowary);

    declareCompanyTable(TableTowSpec, main);
    // TableTowSpec follows TableTowary as its master through Numer.
    TableTowSpec.setMasterSource(&TableTowary, {QStringLiteral("Numer")});
    setUpDocumentIndexList(TableTowSpec);
    declareCompanyTable(TableTowSpecBis, QStringLiteral("faktury"));
    declareCompanyTable(TableTowaryBis, QString());
    declareCompanyTable(TableTowaryLook, QStringLiteral("mainkod"));

    declareCompanyTable(TableGrupy, QStringLiteral("gnazwa"));
    declareCompanyTable(TableGrupyBis, QStringLiteral("gnazwa"));
    declareCompanyTable(TableGrupyLook, main);
    declareCompanyTable(TableMarze, main);
    declareCompanyTable(TableMarzeBis, main);
    declareCompanyTable(TableStawki, main);
    declareCompanyTable(TableStawkiBis, QString());

    // The private calculation cursors get the "main" index before opening, because computeTowary
    // and computeTowSpec search them by key.
    for (Table* t : {&stanyCalc_, &fakturyCalc_, &magazynoweCalc_})
        t->setIndexName(main);
}

// Both the part's own TableTowSpec and the lists' reading cursors pass through here. Each gets the
// counterparty lookup through the shared firmyLook_ and a 30-character Dokument field that
// computeTowSpec fills per record.
void GoodsTables::setUpDocumentIndexList(Table& towspec) {
    addSymbolLookup(towspec, QStringLiteral("DaneKlienta"), QStringLiteral("NumerKlienta"),
                    firmyLook_);
    towspec.addCalculatedField(QStringLiteral("Dokument"), FieldType::String, 30);
    towspec.setOnCalcFields(forRecords([this](Table& t) { computeTowSpec(t); }));
}

// DisplayGrupa looks up the group name by matching Grupa against Kod in TableGrupyLook. Every
// other added field is left to computeTowary, which sets each one on every row.
void GoodsTables::setUpGoodsList(Table& t) {
    t.addLookupField(QStringLiteral("DisplayGrupa"), FieldType::String, 18,
                     {QStringLiteral("Grupa")}, TableGrupyLook, {QStringLiteral("Kod")},
                     QStringLiteral("Nazwa"));
    for (const char* name : {"DisplayMarzaA", "DisplayMarzaB", "DisplayMarzaC", "DisplayVAT"})
        t.addCalculatedField(QLatin1String(name), FieldType::String, 8);
    // Stan and NaZamowieniach come from the warehouse's stock and hide the stored fields.
    for (const char* name :
         {"CenaSprzedMA", "CenaSprzedMB", "CenaSprzedMC", "CenaBruttoA", "CenaBruttoB",
          "CenaBruttoC", "CenaZakBrut", "Stan", "NaZamowieniach", "DostepC"})
        t.addCalculatedField(QLatin1String(name), FieldType::Currency);
    t.setOnCalcFields(forRecords([this](Table& row) { computeTowary(row); }));
}

void GoodsTables::open(TableOpening& opening) {
    // The goods list computes prices and stock from its first record on. The stock table has
    // kept its layout in every version, so nothing waits to upgrade it.
    stanyCalc_.open();
    // Margins and rates must be open before reloadPrices reads them.
    TableMarze.open();
    TableStawki.open();
    reloadPrices();
    // TableTowary is the only table here opened through openUpgrading.
    opening.openUpgrading(TableTowary);
    TableTowaryBis.open();
    TableTowaryLook.open();
    TableGrupy.open();
    TableGrupyBis.open();
    TableGrupyLook.open();
    TableMarzeBis.open();
    TableStawkiBis.open();
    // The documents of a goods item name sales and warehouse documents, whose tables the parts
    // of those documents may still have to upgrade.
    opening.openAfterParts(firmyLook_);
    opening.openAfterParts(fakturyCalc_);
    opening.openAfterParts(magazynoweCalc_);
    opening.openAfterParts(TableTowSpec);
    opening.openAfterParts(TableTowSpecBis);
}

QList<Table*> GoodsTables::tables() {
    return {&TableTowary,     &TableTowSpec,  &TableTowSpecBis, &TableTowaryBis,
            &TableTowaryLook, &TableGrupy,    &TableGrupyBis,   &TableGrupyLook,
            &TableMarze,      &TableMarzeBis, &TableStawki,     &TableStawkiBis,
            &stanyCalc_,      &fakturyCalc_,  &magazynoweCalc_, &firmyLook_};
}

// A transaction starts only when none is running and tryStartTransaction succeeds. Inside a
// caller's transaction the loads join it; if the try fails, they run without one. On any exception
// only a transaction started by this call is rolled back, and the exception is rethrown.
void GoodsTables::reloadPrices() {
    // The defaults and the "NP" repair go in at once, or not at all: a company opened while
    // another user writes still opens, with the rates as they stand.
    engine::Database& db = company_.database();
    const bool writing = !db.inTransaction() && db.tryStartTransaction(false);
    try {
        prices_.rates.load(TableStawki);
        prices_.margins.load(TableMarze);
        if (writing)
            db.commit();
    } catch (...) {
        if (writing)
            db.rollback();
        throw;
    }
}

// Called for each record of a goods list. It gathers the row's stored values into GoodsPriceInput,
// lets goodsPrices compute the effective prices, then writes every calculated field, including the
// ones left at defaults.
void GoodsTables::computeTowary(Table& t) {
    static const QString levels[3]{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    GoodsPriceInput in;
    in.purchasePrice = moneyOf(t, QStringLiteral("CenaZakupu"));
    QString marginNames[3];
    for (size_t i = 0; i < 3; ++i) {
        in.storedNetPrices[i] = moneyOf(t, QStringLiteral("CenaSprzed") + levels[i]);
        const qint64 margin = numberOf(t, QStringLiteral("Marza") + levels[i]);
        // Margin Kod 0 means none: that level keeps its default percent and an empty displayed
        // name.
        if (margin == 0)
            continue;
        // A margin that no longer exists counts as 0 %; one whose value does not read leaves
        // the row without prices rather than with wrong ones.
        const Margin* m = prices_.margins.find(margin);
        if (m && !m->readable)
            throw common::ConversionError(m->name,
                                          QStringLiteral("margin %1 does not read").arg(m->name));
        in.marginPercents[i] = prices_.margins.percentOf(margin);
        marginNames[i] = prices_.margins.displayOf(margin);
    }
    const qint64 rate = numberOf(t, QStringLiteral("StawkaVAT"));
    // The rate is looked up even when it is 0. A missing rate is no error; only a rate that is
    // found but unreadable throws. percentOf and displayOf decide what a missing rate gives.
    if (const VatRate* r = prices_.rates.find(rate); r && !r->readable)
        throw common::ConversionError(r->name,
                                      QStringLiteral("rate %1 does not read").arg(r->name));
    in.vatPercent = prices_.rates.percentOf(rate);
    in.priceDecimals = company_.priceDecimals();
    const GoodsPrices prices = goodsPrices(in);

    // Both stay at their default values when warehouse 1 has no stock record for the row's Numer.
    Currency stock, reserved;
    if (stanyCalc_.findKey({1, numberOf(t, QStringLiteral("Numer"))})) {
        stock = moneyOf(stanyCalc_, QStringLiteral("Stan"));
        reserved = moneyOf(stanyCalc_, QStringLiteral("NaZamowieniach"));
    }

    for (size_t i = 0; i < 3; ++i) {
        t.fieldByName(QStringLiteral("DisplayMarza") + levels[i]).setString(marginNames[i]);
        t.fieldByName(QStringLiteral("CenaSprzedM") + levels[i]).setCurrency(prices.netPrices[i]);
        t.fieldByName(QStringLiteral("CenaBrutto") + levels[i]).setCurrency(prices.grossPrices[i]);
    }
    t.fieldByName(QStringLiteral("DisplayVAT")).setString(prices_.rates.displayOf(rate));
    t.fieldByName(QStringLiteral("CenaZakBrut")).setCurrency(prices.purchaseGross);
    t.fieldByName(QStringLiteral("Stan")).setCurrency(stock);
    t.fieldByName(QStringLiteral("NaZamowieniach")).setCurrency(reserved);
    t.fieldByName(QStringLiteral("DostepC")).setCurrency(availableStock(stock, reserved));
}

// KodFaktury holds either a sales document's Kod or a warehouse reference. isWarehouseReference
// tells them apart, and warehouseDocumentKod turns a warehouse reference into the key of
// "magazynowe". When the document is not found, Dokument is set empty rather than keeping the
// previous row's text.
void GoodsTables::computeTowSpec(Table& t) {
    const qint64 reference = numberOf(t, QStringLiteral("KodFaktury"));
    QString name;
    if (isWarehouseReference(reference)) {
        if (magazynoweCalc_.findKey({warehouseDocumentKod(reference)}))
            name = warehouseDispNumer(
                numberOf(magazynoweCalc_, QStringLiteral("Sprzedaz")),
                textOf(magazynoweCalc_, QStringLiteral("RodzajDok")),
                textOf(magazynoweCalc_, QStringLiteral("Numer")),
                magazynoweCalc_.fieldByName(QStringLiteral("Magazyn")).asBoolean(), true);
    } else if (fakturyCalc_.findKey({reference})) {
        name = salesDispNumer(textOf(fakturyCalc_, QStringLiteral("RodzajDok")),
                              textOf(fakturyCalc_, QStringLiteral("Numer")), 0, true);
    }
    t.fieldByName(QStringLiteral("Dokument")).setString(name);
}

}  // namespace catalogs::goods
