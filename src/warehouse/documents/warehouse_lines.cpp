/*
 * Stores and restores the lines of a warehouse document. writeLines appends one magspec row per
 * line, numbered from 1 in list order, plus one towspec row tying the goods to the document
 * reference, counterparty and issue date. When a line's name was changed, privateGoodsVersion
 * supplies the towary record that row points at instead of the line's own goods record. readLines
 * walks the magspec rows of one document and rebuilds each line from its goods record and its
 * stored quantity, discount and prices. Each function opens its own tables on the company
 * database.
 */
#include "warehouse/documents/warehouse_lines.h"

#include "catalogs/goods/goods_rules.h"
#include "catalogs/goods/goods_tables.h"
#include "common/text_utils.h"
#include "engine/table.h"
#include "sales/lines/line_pricing.h"
#include "shell/company/company_data.h"
#include "warehouse/documents/warehouse_removal.h"

namespace warehouse {

namespace {

// Opens the table and selects the named index.
engine::Table& openOn(engine::Table& t, const char* index) {
    t.open();
    t.setIndexName(QString::fromLatin1(index));
    return t;
}

}  // namespace

// Expects towary open. It switches the index to mainkod and looks up the line's goods record. If
// `own` is set and that record is already private, it is edited in place. Otherwise a new private
// record is appended under the same goods number, marked not Last. Either way it takes the line's
// name and short name, and the Kod of the posted record is returned.
qint64 privateGoodsVersion(engine::Table& towary, const sales::DocumentLine& line, bool own) {
    towary.setIndexName(QStringLiteral("mainkod"));
    const bool found = towary.findKey({line.goodsKod});
    if (own && found && towary.fieldByName(QStringLiteral("Private")).asBoolean()) {
        towary.edit();
    } else {
        // Taken from the version the line was priced from (or, when that has gone, from what
        // the line itself shows), so that the document prints what it printed before.
        const QString symbol =
            found ? towary.fieldByName(QStringLiteral("Symbol")).asString() : line.symbol;
        const QString jm = found ? towary.fieldByName(QStringLiteral("Jm")).asString() : line.unit;
        const QString swwku =
            found ? towary.fieldByName(QStringLiteral("SWWKU")).asString() : line.pkwiu;
        towary.append();
        towary.fieldByName(QStringLiteral("Numer")).setInteger(line.goodsNumber);
        towary.fieldByName(QStringLiteral("Last")).setBoolean(false);
        towary.fieldByName(QStringLiteral("Private")).setBoolean(true);
        towary.fieldByName(QStringLiteral("Symbol")).setString(symbol);
        towary.fieldByName(QStringLiteral("Jm")).setString(jm);
        towary.fieldByName(QStringLiteral("SWWKU")).setString(swwku);
    }
    // Written in both branches, so an in-place edit and a new version both carry the name the line
    // shows.
    towary.fieldByName(QStringLiteral("Nazwa")).setString(line.name);
    towary.fieldByName(QStringLiteral("NazwaShort")).setString(line.shortName());
    towary.post();
    return towary.fieldByName(QStringLiteral("Kod")).asInteger();
}

void writeLines(shell::company::CompanyData& company, const LineTarget& target,
                const QList<sales::DocumentLine>& lines) {
    engine::Database& db = company.database();
    engine::Table magspec(db, QStringLiteral("magspec"));
    engine::Table towspec(db, QStringLiteral("towspec"));
    engine::Table towary(db, QStringLiteral("towary"));
    magspec.open();
    towspec.open();
    towary.open();
    // Computed once from the document kind and kod and written to every towspec row of the
    // document.
    const qint64 reference = goodsIndexReference(target.kind, target.documentKod);
    int lp = 0;
    for (const sales::DocumentLine& line : lines) {
        ++lp;
        // Lines whose name was not changed keep the goods version they already point at.
        const qint64 goodsKod =
            line.nameChanged ? privateGoodsVersion(towary, line, target.ownLines) : line.goodsKod;
        magspec.append();
        magspec.fieldByName(QStringLiteral("Kod")).setInteger(target.documentKod);
        magspec.fieldByName(QStringLiteral("Lp")).setInteger(lp);
        magspec.fieldByName(QStringLiteral("Towar")).setInteger(line.goodsNumber);
        magspec.fieldByName(QStringLiteral("KodTowaru")).setInteger(goodsKod);
        // The unit price after discount is stored in the document's price mode and flagged by
        // Brutto. The price before discount is stored net whatever the mode.
        magspec.fieldByName(QStringLiteral("CenaJed"))
            .setCurrency(line.priceAfterDiscount.in(target.mode));
        magspec.fieldByName(QStringLiteral("Rabat")).setCurrency(line.discount);
        magspec.fieldByName(QStringLiteral("Ilosc")).setCurrency(line.quantity);
        magspec.fieldByName(QStringLiteral("CenaPrzedRab"))
            .setCurrency(line.priceBeforeDiscount.net);
        magspec.fieldByName(QStringLiteral("Brutto")).setString(sales::grossFlag(target.mode));
        magspec.fieldByName(QStringLiteral("VAT")).setInteger(line.rateCode);
        magspec.fieldByName(QStringLiteral("Mag")).setInteger(0);
        magspec.fieldByName(QStringLiteral("KodP")).setInteger(0);
        magspec.post();

        towspec.append();
        towspec.fieldByName(QStringLiteral("NumerTowaru")).setInteger(line.goodsNumber);
        towspec.fieldByName(QStringLiteral("DataWyst")).setDate(target.dataWyst);
        towspec.fieldByName(QStringLiteral("KodFaktury")).setInteger(reference);
        towspec.fieldByName(QStringLiteral("NumerKlienta")).setInteger(target.counterpartyKod);
        towspec.post();
    }
}

// Restricts magspec to rows whose main-index key equals kod and reads them in index order. Text
// fields come from the goods record only when it is found; otherwise the line keeps just what
// magspec holds.
QList<sales::DocumentLine> readLines(shell::company::CompanyData& company, qint64 kod,
                                     sales::PriceMode mode) {
    engine::Database& db = company.database();
    engine::Table magspec(db, QStringLiteral("magspec"));
    engine::Table towary(db, QStringLiteral("towary"));
    openOn(magspec, "main");
    openOn(towary, "mainkod");
    const catalogs::goods::PriceCatalog& prices =
        company.part<catalogs::goods::GoodsTables>().prices();
    const sales::LinePricing pricing(mode, company.priceDecimals());
    QList<sales::DocumentLine> out;
    magspec.setRange({kod}, {kod});
    for (magspec.first(); !magspec.eof(); magspec.next()) {
        sales::DocumentLine line;
        line.goodsNumber = magspec.fieldByName(QStringLiteral("Towar")).asInteger();
        line.goodsKod = magspec.fieldByName(QStringLiteral("KodTowaru")).asInteger();
        if (towary.findKey({line.goodsKod})) {
            const catalogs::goods::GoodsData goods = catalogs::goods::readGoods(towary);
            line.symbol = goods.symbol;
            line.name = common::trimRightBlank(goods.nazwa);
            // A blank PKWiU on the goods record is replaced by the one tied to its VAT rate.
            line.pkwiu =
                common::isBlank(goods.swwku) ? prices.rates.pkwiuOf(goods.stawkaVat) : goods.swwku;
            line.unit = goods.jm;
            line.service = goods.usluga;
            // Restored from the Private flag, so writing the line back goes through
            // privateGoodsVersion again and can reuse that version in place.
            line.nameChanged = towary.fieldByName(QStringLiteral("Private")).asBoolean();
        }
        line.rateCode = static_cast<int>(magspec.fieldByName(QStringLiteral("VAT")).asInteger());
        line.rateText = sales::rateTextOfCode(line.rateCode, false);
        line.quantity = magspec.fieldByName(QStringLiteral("Ilosc")).asCurrency();
        line.discount = magspec.fieldByName(QStringLiteral("Rabat")).asCurrency();
        // The pricing rebuilds the line's prices in the requested mode from the stored price after
        // discount and the net price before discount.
        pricing.restore(line, magspec.fieldByName(QStringLiteral("CenaJed")).asCurrency(),
                        magspec.fieldByName(QStringLiteral("CenaPrzedRab")).asCurrency());
        out << line;
    }
    return out;
}

}  // namespace warehouse
