/*
 * Keeps the stock counters and purchase lots of warehouse kStockWarehouse in step with warehouse
 * and sales documents. A StockService holds its own cursor on each table, so its methods work on
 * whatever record the previous call left current. positionOn, findStock and ensureStockRecord
 * position a cursor; changeStock and availableStock then act on the current stock_ record.
 * Receipts raise Stan and open a lot, while issues lower Stan and consume the oldest open lots,
 * recording each take so a withdrawal can give it back. The entry points run their work inside
 * guarded, and leaveEdits cancels whatever edits are pending.
 */
#include "warehouse/stock/stock_service.h"

#include "engine/error.h"
#include "shell/company/company_data.h"
#include "shell/company/list_fields.h"

namespace warehouse {

using engine::Table;
using shell::company::dateTimeOf;
using shell::company::moneyOf;
using shell::company::numberOf;

// Any kind outside these five has no stock direction and gets nullopt.
std::optional<Direction> directionOfKind(const QString& kind) {
    if (kind == u"PZ" || kind == u"PW")
        return Direction::Receipt;
    if (kind == u"WZ" || kind == u"RW" || kind == u"F")
        return Direction::Issue;
    return std::nullopt;
}

// lots_ and openLots_ are two cursors on the same table, partie. openLots_ uses "main" to find an
// item's open lots, and lots_ uses "mainkod" to reach a lot by its KodP. goodsIndex_ uses
// "faktury", so a range on a document key covers that document's entries.
StockService::StockService(shell::company::CompanyData& company)
    : company_(company),
      goods_(company.database(), QStringLiteral("towary")),
      stock_(company.database(), QStringLiteral("stany")),
      openLots_(company.database(), QStringLiteral("partie")),
      lots_(company.database(), QStringLiteral("partie")),
      consumptions_(company.database(), QStringLiteral("partspec")),
      documents_(company.database(), QStringLiteral("magazynowe")),
      lines_(company.database(), QStringLiteral("magspec")),
      goodsIndex_(company.database(), QStringLiteral("towspec")),
      salesDocuments_(company.database(), QStringLiteral("faktury")),
      salesLines_(company.database(), QStringLiteral("fspec")) {
    const QString main = QStringLiteral("main");
    for (Table* t : {&goods_, &stock_, &openLots_, &consumptions_, &documents_, &lines_,
                     &salesDocuments_, &salesLines_})
        t->setIndexName(main);
    lots_.setIndexName(QStringLiteral("mainkod"));
    goodsIndex_.setIndexName(QStringLiteral("faktury"));
    for (Table* t : {&goods_, &stock_, &openLots_, &lots_, &consumptions_, &documents_, &lines_,
                     &goodsIndex_, &salesDocuments_, &salesLines_})
        t->open();
}

StockService::~StockService() = default;

// Cancels any append or edit left pending on each cursor after an error. A failing cancel is
// swallowed so the remaining tables are still cancelled.
void StockService::leaveEdits() noexcept {
    for (Table* t : {&goods_, &stock_, &openLots_, &lots_, &consumptions_, &documents_, &lines_,
                     &goodsIndex_, &salesDocuments_, &salesLines_}) {
        try {
            t->cancel();
        } catch (...) {
            // The error being reported matters more; the caller's rollback undoes the rest.
        }
    }
}

// ------------------------------------------------------------------ stock records

bool StockService::keepsStock(qint64 goodsNumber) {
    // Goods that are not found, or that have a nonzero TowarUs, keep no stock, so their lines move
    // neither Stan nor lots.
    return goods_.findKey({true, goodsNumber}) && numberOf(goods_, QStringLiteral("TowarUs")) == 0;
}

bool StockService::findStock(qint64 goodsNumber) {
    return stock_.findKey({kStockWarehouse, goodsNumber});
}

void StockService::ensureStockRecord(int warehouse, qint64 goodsNumber) {
    guarded([&] {
        // Callers go on to use the current stock_ record, so both paths are expected to leave
        // stock_ on the record for this warehouse and goods.
        if (stock_.findKey({warehouse, goodsNumber}))
            return;
        stock_.append();
        stock_.fieldByName(QStringLiteral("Magazyn")).setInteger(warehouse);
        stock_.fieldByName(QStringLiteral("Numer")).setInteger(goodsNumber);
        stock_.fieldByName(QStringLiteral("Stan")).setCurrency(Currency());
        stock_.fieldByName(QStringLiteral("NaZamowieniach")).setCurrency(Currency());
        stock_.post();
    });
}

// Adds both deltas to the current stock_ record, so negative values subtract.
void StockService::changeStock(Currency stan, Currency reserved) {
    stock_.edit();
    engine::Field stanField = stock_.fieldByName(QStringLiteral("Stan"));
    engine::Field reservedField = stock_.fieldByName(QStringLiteral("NaZamowieniach"));
    stanField.setCurrency(stanField.asCurrency() + stan);
    reservedField.setCurrency(reservedField.asCurrency() + reserved);
    stock_.post();
}

Currency StockService::availableStock() {
    // Example: Stan 10 with 4 on orders gives 6 available.
    return moneyOf(stock_, QStringLiteral("Stan")) -
           moneyOf(stock_, QStringLiteral("NaZamowieniach"));
}

// ------------------------------------------------------------------ lots

qint64 StockService::consumeLots(qint64 goodsNumber, Currency quantity, qint64 kodSpec) {
    return guarded([&]() -> qint64 {
        // A negative quantity would raise a lot above what it received.
        if (quantity <= Currency())
            return 0;
        qint64 firstLot = 0;
        Currency left = quantity;
        // The oldest open lot is the first of the item's open key in "main"; a lot that is
        // emptied leaves that key, and the next oldest comes first.
        while (left > Currency() && openLots_.findKey({goodsNumber, kStockWarehouse, false})) {
            const qint64 kodP = numberOf(openLots_, QStringLiteral("KodP"));
            const Currency inLot = moneyOf(openLots_, QStringLiteral("Jest"));
            const Currency taken = inLot < left ? inLot : left;
            openLots_.edit();
            openLots_.fieldByName(QStringLiteral("Jest")).setCurrency(inLot - taken);
            if (inLot == taken)
                openLots_.fieldByName(QStringLiteral("Sprzedane")).setBoolean(true);
            openLots_.post();
            left -= taken;
            if (firstLot == 0)
                firstLot = kodP;

            consumptions_.append();
            consumptions_.fieldByName(QStringLiteral("KodP")).setInteger(kodP);
            consumptions_.fieldByName(QStringLiteral("KodSpec")).setInteger(kodSpec);
            consumptions_.fieldByName(QStringLiteral("Ilosc")).setCurrency(taken);
            consumptions_.post();
        }
        return firstLot;
    });
}

// Each consumption of line kodSpec is added back to its lot, and the lot is reopened by clearing
// Sprzedane. The consumption is deleted even when its lot is no longer found.
void StockService::giveBackConsumptions(qint64 kodSpec) {
    consumptions_.setRange({kodSpec}, {kodSpec});
    while (!consumptions_.isEmpty()) {
        if (lots_.findKey({numberOf(consumptions_, QStringLiteral("KodP"))})) {
            lots_.edit();
            engine::Field jest = lots_.fieldByName(QStringLiteral("Jest"));
            jest.setCurrency(jest.asCurrency() + moneyOf(consumptions_, QStringLiteral("Ilosc")));
            lots_.fieldByName(QStringLiteral("Sprzedane")).setBoolean(false);
            lots_.post();
        }
        consumptions_.deleteRecord();
    }
}

qint64 StockService::appendLot(qint64 goodsNumber, engine::DateTime purchaseDate, Currency quantity,
                               Currency price, qint64 goodsVersion, qint64 kodSpec) {
    // A new lot starts full: Jest equals IloscPierwotna, which deleteUntouchedLot later compares.
    lots_.append();
    lots_.fieldByName(QStringLiteral("Towar")).setInteger(goodsNumber);
    lots_.fieldByName(QStringLiteral("Magazyn")).setInteger(kStockWarehouse);
    lots_.fieldByName(QStringLiteral("Sprzedane")).setBoolean(false);
    lots_.fieldByName(QStringLiteral("DataZakupu")).setDateTime(purchaseDate);
    lots_.fieldByName(QStringLiteral("IloscPierwotna")).setCurrency(quantity);
    lots_.fieldByName(QStringLiteral("Jest")).setCurrency(quantity);
    lots_.fieldByName(QStringLiteral("CenaZakupu")).setCurrency(price);
    lots_.fieldByName(QStringLiteral("KodTowaru")).setInteger(goodsVersion);
    lots_.fieldByName(QStringLiteral("KodSpec")).setInteger(kodSpec);
    lots_.post();
    return numberOf(lots_, QStringLiteral("KodP"));
}

bool StockService::deleteUntouchedLot(qint64 kodP) {
    // A line that made no lot, or whose lot has gone, has nothing to take back; refusing it
    // would keep its document approved for ever.
    if (kodP == 0 || !lots_.findKey({kodP}))
        return true;
    // Any consumption has lowered Jest below what was received, so a lot already drawn on is kept
    // and false is returned.
    if (moneyOf(lots_, QStringLiteral("Jest")) != moneyOf(lots_, QStringLiteral("IloscPierwotna")))
        return false;
    lots_.deleteRecord();
    return true;
}

// ------------------------------------------------------------------ warehouse documents

void StockService::positionOn(Table& documents, qint64 kod) {
    // Throws NoRecord rather than returning, so no write follows on the wrong record.
    if (!documents.findKey({kod}))
        throw engine::Error(
            engine::Error::Code::NoRecord,
            QStringLiteral("no document %1 in %2").arg(kod).arg(documents.tableName()));
}

void StockService::setLineLot(Table& lines, qint64 kodP, bool applied) {
    lines.edit();
    // Only applying sets Mag to 1. Clearing with applied false leaves Mag as it is and sets only
    // KodP.
    if (applied)
        lines.fieldByName(QStringLiteral("Mag")).setInteger(1);
    lines.fieldByName(QStringLiteral("KodP")).setInteger(kodP);
    lines.post();
}

StockUpdateResult StockService::applyStockUpdate(qint64 documentKod, Direction direction) {
    return guarded([&] {
        positionOn(documents_, documentKod);
        const engine::DateTime date = dateTimeOf(documents_, QStringLiteral("DataWyst"));
        StockUpdateResult result;
        lines_.setRange({documentKod}, {documentKod});
        for (lines_.first(); !lines_.eof(); lines_.next()) {
            const qint64 goodsNumber = numberOf(lines_, QStringLiteral("Towar"));
            const Currency quantity = moneyOf(lines_, QStringLiteral("Ilosc"));
            const qint64 kodSpec = numberOf(lines_, QStringLiteral("KodSpec"));
            qint64 kodP = 0;
            if (keepsStock(goodsNumber)) {
                ensureStockRecord(kStockWarehouse, goodsNumber);
                if (direction == Direction::Issue) {
                    // Unlike a sales issue, a short line here is only reported: its Lp is
                    // collected, the stock still goes down, and available stock can end below
                    // zero.
                    if (availableStock() - quantity < Currency())
                        result.shortLines
                            << static_cast<int>(numberOf(lines_, QStringLiteral("Lp")));
                    changeStock(-quantity, Currency());
                    kodP = consumeLots(goodsNumber, quantity, kodSpec);
                } else {
                    changeStock(quantity, Currency());
                    // Nothing received makes no lot: a lot of nothing or less could never be
                    // consumed or given back sensibly.
                    if (quantity > Currency())
                        kodP = appendLot(goodsNumber, date, quantity,
                                         moneyOf(lines_, QStringLiteral("CenaJed")),
                                         numberOf(lines_, QStringLiteral("KodTowaru")), kodSpec);
                }
            }
            // Goods that keep no stock get KodP 0 but are still marked applied.
            setLineLot(lines_, kodP, true);
        }
        return result;
    });
}

// Reverses applyStockUpdate line by line and goes through every line even after a refusal. It
// returns false if any receipt leaves available stock below zero or meets a lot already drawn on.
bool StockService::withdrawStockUpdate(qint64 documentKod, Direction direction) {
    return guarded([&] {
        bool withdrawn = true;
        lines_.setRange({documentKod}, {documentKod});
        for (lines_.first(); !lines_.eof(); lines_.next()) {
            const Currency quantity = moneyOf(lines_, QStringLiteral("Ilosc"));
            if (findStock(numberOf(lines_, QStringLiteral("Towar")))) {
                if (direction == Direction::Receipt) {
                    changeStock(-quantity, Currency());
                    if (availableStock() < Currency())
                        withdrawn = false;
                    if (!deleteUntouchedLot(numberOf(lines_, QStringLiteral("KodP"))))
                        withdrawn = false;
                } else {
                    changeStock(quantity, Currency());
                    giveBackConsumptions(numberOf(lines_, QStringLiteral("KodSpec")));
                }
            }
            // Each line's lot link is cleared, whichever branch ran.
            setLineLot(lines_, 0, false);
        }
        return withdrawn;
    });
}

}  // namespace warehouse
