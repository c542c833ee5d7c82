/*
 * Reads from the company database what printouts need. Parties come from firmy and goods details
 * from towary, both found by Kod on the mainkod index. The logo, options, column layouts and
 * copies come from the options table. A sales document is loaded through SalesDocumentRules and a
 * warehouse document from magazynowe and its lines in magspec. A missing document gives an empty
 * optional, a missing party an empty party and unknown goods empty details, so the other lines
 * still print.
 */
#include "print/documents/document_source.h"

#include "catalogs/goods/goods_groups.h"
#include "data/settings_store.h"
#include "engine/table.h"
#include "print/documents/document_sheet.h"
#include "sales/editor/sales_save.h"
#include "sales/numbering/numbering.h"
#include "sales/options/invoice_logo.h"
#include "shell/company/calculations.h"
#include "shell/company/company_data.h"

namespace print::documents {

namespace {

// The record of `kod` in `table` on its index by Kod, or false.
bool findByKod(engine::Table& table, qint64 kod) {
    table.setIndexName(QStringLiteral("mainkod"));
    table.open();
    // A code of zero or below is never searched and counts as not found.
    return kod > 0 && table.findKey({kod});
}

// The account chosen on a document ("number\bank"), else the company's first account.
shell::companydata::BankAccount documentAccount(const QString& chosen,
                                                const shell::companydata::CompanyInfo& company) {
    if (!chosen.isEmpty()) {
        // A backslash splits the text; "123\Bank" gives {"Bank", "123"}, and without one the whole
        // text is the second field with the first empty.
        const qsizetype at = chosen.indexOf(u'\\');
        if (at < 0)
            return {QString(), chosen};
        return {chosen.mid(at + 1), chosen.left(at)};
    }
    // QList::value gives a default account when the company has none.
    return company.accountRows.value(0);
}

}  // namespace

std::optional<PartyLines> readParty(engine::Database& db, qint64 kod) {
    engine::Table firmy(db, QStringLiteral("firmy"));
    if (!findByKod(firmy, kod))
        return std::nullopt;
    const auto text = [&](const char* name) {
        return firmy.fieldByName(QLatin1String(name)).asString();
    };
    PartyLines party;
    // The name is cut or padded to exactly 3 lines and the address to 2, so the layout always has
    // its rows.
    party.name = firstLines(textLines(text("Nazwa")), 3);
    party.address = firstLines(
        textLines(shell::company::addressTwoLines(text("AUlica"), text("AKod"), text("APoczta"))),
        2);
    party.taxNumber = text("NIP");
    return party;
}

GoodsExtras readGoodsExtras(engine::Database& db, qint64 kod) {
    engine::Table towary(db, QStringLiteral("towary"));
    // Unknown goods give empty details rather than failing the document.
    if (!findByKod(towary, kod))
        return {};
    GoodsExtras extras;
    const auto text = [&](const char* name) {
        return towary.fieldByName(QLatin1String(name)).asString();
    };
    extras.symbol = text("Symbol");
    extras.name = text("Nazwa");
    extras.classification = text("SWWKU");
    extras.unit = text("Jm");
    extras.barcode = towary.fieldByName(QStringLiteral("KodKres")).asString();
    extras.remarks = towary.fieldByName(QStringLiteral("Uwagi")).asString();
    extras.group =
        catalogs::goods::groupNameOf(db, towary.fieldByName(QStringLiteral("Grupa")).asInteger());
    return extras;
}

QImage readLogoImage(shell::company::CompanyData& company) {
    try {
        data::SettingsStore store(company.TableOpcje);
        return QImage::fromData(sales::readLogo(store));
    } catch (const std::exception&) {
        // A logo that cannot be read leaves the printout without it.
        return {};
    }
}

PrintSetup readPrintSetup(shell::company::CompanyData& company, const QString& kind) {
    data::SettingsStore store(company.TableOpcje);
    PrintSetup setup;
    setup.options = sales::InvoiceOptions::load(store);
    setup.company.load(store);
    setup.columns = columns::ColumnLayouts::load(store);
    // The number of copies is kept per document kind.
    setup.copies = sales::copiesOf(store, kind);
    setup.logo = readLogoImage(company);
    setup.priceDecimals = company.priceDecimals();
    return setup;
}

std::optional<SalesPrintDocument> readSalesDocument(shell::company::CompanyData& company,
                                                    qint64 kod) {
    const std::optional<sales::SalesDraft> draft = sales::SalesDocumentRules(company).load(kod);
    // A document that cannot be loaded gives nothing to print.
    if (!draft)
        return std::nullopt;
    SalesPrintDocument doc;
    doc.header = draft->header;
    engine::Database& db = company.database();
    for (const sales::DocumentLine& line : draft->lines) {
        const GoodsExtras extras = readGoodsExtras(db, line.goodsKod);
        // Each line keeps the draft line and adds the goods' group, barcode and remarks.
        doc.lines << SalesPrintLine{line, extras.group, extras.barcode, extras.remarks};
    }
    // Parties are read only for positive codes; a code with no record leaves the optional empty.
    if (doc.header.nabywcaKod > 0)
        doc.buyer = readParty(db, doc.header.nabywcaKod);
    if (doc.header.odbiorcaKod > 0)
        doc.recipient = readParty(db, doc.header.odbiorcaKod);
    data::SettingsStore store(company.TableOpcje);
    shell::companydata::CompanyInfo info;
    info.load(store);
    // The account chosen on the document is packed into its remarks.
    doc.bank = documentAccount(sales::unpackRemarks(doc.header.uwagi).account, info);
    return doc;
}

std::optional<WarehousePrintDocument> readWarehouseDocument(shell::company::CompanyData& company,
                                                            qint64 kod) {
    engine::Database& db = company.database();
    engine::Table document(db, QStringLiteral("magazynowe"));
    document.setIndexName(QStringLiteral("main"));
    document.open();
    if (!document.findKey({kod}))
        return std::nullopt;
    WarehousePrintDocument doc;
    doc.header = warehouse::headerFields().read(document);
    engine::Table magspec(db, QStringLiteral("magspec"));
    magspec.setIndexName(QStringLiteral("main"));
    magspec.open();
    // Only this document's lines, with second key from 1 to 10000, are walked, in key order.
    magspec.setRange({kod, 1}, {kod, 10000});
    for (magspec.first(); !magspec.eof(); magspec.next()) {
        const GoodsExtras goods =
            readGoodsExtras(db, magspec.fieldByName(QStringLiteral("KodTowaru")).asInteger());
        WarehousePrintLine line;
        line.symbol = goods.symbol;
        line.name = goods.name;
        line.group = goods.group;
        line.barcode = goods.barcode;
        line.remarks = goods.remarks;
        line.classification = goods.classification;
        line.unit = goods.unit;
        line.rateCode = static_cast<int>(magspec.fieldByName(QStringLiteral("VAT")).asInteger());
        line.quantity = magspec.fieldByName(QStringLiteral("Ilosc")).asCurrency();
        line.price = magspec.fieldByName(QStringLiteral("CenaJed")).asCurrency();
        line.discount = magspec.fieldByName(QStringLiteral("Rabat")).asCurrency();
        doc.lines << line;
    }
    // The counterparty is read only for a positive code, as with the sales document's parties.
    if (doc.header.kontrahentKod > 0)
        doc.counterparty = readParty(db, doc.header.kontrahentKod);
    return doc;
}

}  // namespace print::documents
