/*
 * Writes, deletes and reads the lines of one sales document across three tables: fspec holds the
 * lines, towspec the goods' sales history and towary a private snapshot record of the goods for
 * each line. writeLines goes through the lines in list order and, for each, appends a snapshot,
 * then an fspec row naming that snapshot by its Kod, then a towspec history row. readLines walks
 * the fspec rows of one document and takes symbol, name, unit and service flag from the snapshot
 * each row names. removeLines clears a document's fspec and towspec rows, and its plspec rows when
 * asked. Every function opens its own tables on the company database.
 */
#include "sales/editor/sales_lines.h"

#include "common/text_utils.h"
#include "engine/table.h"
#include "sales/lines/line_pricing.h"
#include "shell/company/company_data.h"

namespace sales {

namespace {

// Returns the same table so a caller can open it, pick the index and go on to a range in one
// expression, as removeLines does.
engine::Table& openOn(engine::Table& t, const char* index) {
    t.open();
    t.setIndexName(QString::fromLatin1(index));
    return t;
}

// The range is taken on whatever index the table is on, so the caller must set the index first;
// records are deleted one at a time until nothing with key `kod` is left.
void deleteRange(engine::Table& t, qint64 kod) {
    t.setRange({kod}, {kod});
    while (!t.isEmpty())
        t.deleteRecord();
}

// Appends the private snapshot of the line's goods; `towary` is on "mainkod". Returns its Kod.
qint64 appendSnapshot(engine::Table& towary, const DocumentLine& line) {
    // Stays empty when the goods record is not found, which is the case the isEmpty test below
    // picks out.
    QVariantMap copied;
    static const QStringList kCopied = {QStringLiteral("Symbol"),  QStringLiteral("Jm"),
                                        QStringLiteral("KodKres"), QStringLiteral("Uwagi"),
                                        QStringLiteral("Grupa"),   QStringLiteral("StawkaVAT"),
                                        QStringLiteral("TowarUs")};
    // The catalog values are collected into a map before append() starts the new record on the
    // same table.
    if (towary.findKey({line.goodsKod}))
        for (const QString& f : kCopied)
            copied.insert(f, towary.fieldByName(f).value());
    towary.append();
    for (auto it = copied.cbegin(); it != copied.cend(); ++it)
        towary.fieldByName(it.key()).setValue(it.value());
    // Only Symbol and Jm can be taken from the line; Grupa, StawkaVAT, TowarUs and the rest keep
    // the new record's defaults.
    if (copied.isEmpty()) {
        // The version the line came from has gone: what the line shows is all there is.
        towary.fieldByName(QStringLiteral("Symbol")).setString(line.symbol);
        towary.fieldByName(QStringLiteral("Jm")).setString(line.unit);
    }
    // Whichever branch filled the record, every snapshot gets the line's goods number, Last
    // cleared and Private set.
    towary.fieldByName(QStringLiteral("Numer")).setInteger(line.goodsNumber);
    towary.fieldByName(QStringLiteral("Last")).setBoolean(false);
    towary.fieldByName(QStringLiteral("Private")).setBoolean(true);
    // Classification, name and short name come from the line even when the catalog record was
    // found, so the text on the form wins over the catalog's.
    towary.fieldByName(QStringLiteral("SWWKU")).setString(line.pkwiu);
    towary.fieldByName(QStringLiteral("Nazwa")).setString(line.name);
    towary.fieldByName(QStringLiteral("NazwaShort")).setString(line.shortName());
    towary.post();
    // Read after post(), so this is the key the new snapshot record was stored under.
    return towary.fieldByName(QStringLiteral("Kod")).asInteger();
}

}  // namespace

void writeLines(shell::company::CompanyData& company, const SalesLineTarget& target,
                const QList<DocumentLine>& lines) {
    engine::Database& db = company.database();
    engine::Table fspec(db, QStringLiteral("fspec"));
    engine::Table towspec(db, QStringLiteral("towspec"));
    engine::Table towary(db, QStringLiteral("towary"));
    fspec.open();
    towspec.open();
    openOn(towary, "mainkod");
    // Lines are renumbered from their place in the list: three lines get Lp 1, 2 and 3 whatever
    // numbers they had before.
    int lp = 0;
    for (const DocumentLine& line : lines) {
        ++lp;
        // The snapshot is written first because the fspec row must store its Kod in KodTowaru.
        const qint64 snapshot = appendSnapshot(towary, line);
        fspec.append();
        fspec.fieldByName(QStringLiteral("Kod")).setInteger(target.documentKod);
        fspec.fieldByName(QStringLiteral("Lp")).setInteger(lp);
        fspec.fieldByName(QStringLiteral("Towar")).setInteger(line.goodsNumber);
        fspec.fieldByName(QStringLiteral("KodTowaru")).setInteger(snapshot);
        // CenaJed is the discounted price in the document's mode, while CenaPrzedRab is always the
        // net price before discount; readLines hands both to LinePricing::restore to rebuild the
        // line.
        fspec.fieldByName(QStringLiteral("CenaJed"))
            .setCurrency(line.priceAfterDiscount.in(target.mode));
        fspec.fieldByName(QStringLiteral("Rabat")).setCurrency(line.discount);
        fspec.fieldByName(QStringLiteral("Ilosc")).setCurrency(line.quantity);
        fspec.fieldByName(QStringLiteral("CenaPrzedRab")).setCurrency(line.priceBeforeDiscount.net);
        // Records which mode CenaJed was written in.
        fspec.fieldByName(QStringLiteral("Brutto")).setString(grossFlag(target.mode));
        fspec.fieldByName(QStringLiteral("VAT")).setInteger(line.rateCode);
        fspec.fieldByName(QStringLiteral("Mag")).setInteger(0);
        fspec.fieldByName(QStringLiteral("KodP")).setInteger(0);
        fspec.post();

        // One history row per line, so goods on two lines of the same document leave two rows.
        towspec.append();
        towspec.fieldByName(QStringLiteral("NumerTowaru")).setInteger(line.goodsNumber);
        towspec.fieldByName(QStringLiteral("DataWyst")).setDate(target.dataWyst);
        towspec.fieldByName(QStringLiteral("KodFaktury")).setInteger(target.documentKod);
        towspec.fieldByName(QStringLiteral("NumerKlienta")).setInteger(target.buyerKod);
        towspec.post();
    }
}

// The goods snapshots in towary are left in place; only the line and history rows keyed by `kod`
// go.
void removeLines(shell::company::CompanyData& company, qint64 kod, bool payments) {
    engine::Database& db = company.database();
    engine::Table fspec(db, QStringLiteral("fspec"));
    engine::Table towspec(db, QStringLiteral("towspec"));
    deleteRange(openOn(fspec, "main"), kod);
    deleteRange(openOn(towspec, "faktury"), kod);
    if (payments) {
        engine::Table plspec(db, QStringLiteral("plspec"));
        deleteRange(openOn(plspec, "kodf"), kod);
    }
}

QList<DocumentLine> readLines(shell::company::CompanyData& company, qint64 kod, PriceMode mode,
                              bool bill) {
    engine::Database& db = company.database();
    engine::Table fspec(db, QStringLiteral("fspec"));
    engine::Table towary(db, QStringLiteral("towary"));
    openOn(fspec, "main");
    openOn(towary, "mainkod");
    const LinePricing pricing(mode, company.priceDecimals());
    QList<DocumentLine> out;
    // Limits fspec to the rows of this document on the "main" index.
    fspec.setRange({kod}, {kod});
    for (fspec.first(); !fspec.eof(); fspec.next()) {
        DocumentLine line;
        line.goodsNumber = fspec.fieldByName(QStringLiteral("Towar")).asInteger();
        line.goodsKod = fspec.fieldByName(QStringLiteral("KodTowaru")).asInteger();
        // A line whose snapshot is missing keeps an empty symbol, name and unit and is not a
        // service, but still gets its rate, quantity and prices.
        if (towary.findKey({line.goodsKod})) {
            const auto text = [&](const char* f) {
                return towary.fieldByName(QString::fromLatin1(f)).asString();
            };
            line.symbol = text("Symbol");
            // Trailing blanks are trimmed from the name only.
            line.name = common::trimRightBlank(text("Nazwa"));
            line.pkwiu = text("SWWKU");
            line.unit = text("Jm");
            line.service = towary.fieldByName(QStringLiteral("TowarUs")).asInteger() == 1;
        }
        line.rateCode = static_cast<int>(fspec.fieldByName(QStringLiteral("VAT")).asInteger());
        line.rateText = rateTextOfCode(line.rateCode, bill);
        line.quantity = fspec.fieldByName(QStringLiteral("Ilosc")).asCurrency();
        line.discount = fspec.fieldByName(QStringLiteral("Rabat")).asCurrency();
        pricing.restore(line, fspec.fieldByName(QStringLiteral("CenaJed")).asCurrency(),
                        fspec.fieldByName(QStringLiteral("CenaPrzedRab")).asCurrency());
        out << line;
    }
    return out;
}

}  // namespace sales
