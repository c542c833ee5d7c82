#pragma once
// Stock and purchase lots: the one place that changes `stany`, `partie` and `partspec`.
//
// Stock is kept per goods number in warehouse 1 (`stany`: `Stan`, and `NaZamowieniach` reserved
// by customer orders; available = Stan - NaZamowieniach). Below it every receipt line makes a
// lot (`partie`), and every issue line takes from the open lots of its goods oldest first (by
// `DataZakupu`, then `KodP`), writing one `partspec` record per lot it took from, so that the
// issue can be given back exactly. What the service keeps true:
//   - every lot holds 0 <= Jest <= IloscPierwotna, and is marked used up (`Sprzedane`) exactly
//     when a consumption emptied it;
//   - the consumptions of an issuing line add up to the part of its quantity that open lots
//     covered (the rest is taken from `Stan` alone, which may then fall below the lots' sum or
//     below zero);
//   - `Stan` and `NaZamowieniach` follow the applied documents, and withdrawing what was applied
//     restores every figure (lots, consumptions, stock, reservations, the WZ counter).
// Services, and goods numbers without a current version, have neither stock nor lots.
//
// Every operation runs inside the caller's write transaction and writes record by record; the
// caller commits, or rolls back when an operation reports a refusal. Database errors propagate
// as engine::Error (the caller rolls back); the service's cursors are then left out of editing,
// so that no record lock outlives the rollback. The service reads and writes through cursors of
// its own, so no list or editor cursor moves under it; it needs the company's tables open.

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

#include "engine/currency.h"
#include "engine/datetime.h"
#include "engine/table.h"

namespace shell::company {
class CompanyData;
}

namespace warehouse {

using engine::Currency;

// All stock is held in this warehouse.
inline constexpr int kStockWarehouse = 1;

// Which way a warehouse document moves goods.
enum class Direction { Receipt, Issue };

// "PZ" and "PW" receive, "WZ", "RW" and "F" (an issue written for a sales document) issue; other
// kinds move no stock.
std::optional<Direction> directionOfKind(const QString& kind);

struct StockUpdateResult {
    // `Lp` of every issue line that took more than was available, in line order; the editor marks
    // them. Such a result must be rolled back.
    QList<int> shortLines;
    bool ok() const { return shortLines.isEmpty(); }
};

// What a sales document's stock update needs besides the document itself.
struct SalesStockRequest {
    qint64 salesKod = 0;  // the posted `faktury` record
    QString kind;         // its `RodzajDok`; "Z" reserves instead of issuing
    bool withWz = false;  // "WZ z datą": a numbered WZ of its own instead of a kind "F" record
    QDate wzDate{};
    bool realisesOrder = false;  // made from an order: takes no account of the available stock
    bool orderReserved = false;  // that order had reserved its goods
};

struct SalesStockResult {
    // `Lp` of the line that found less available stock than it takes; 0 when none did. Lines
    // after it were not processed, and the whole update must be rolled back.
    int shortLine = 0;
    // The warehouse document written for the issue (also stored as the document's `DokMag`);
    // 0 for an order.
    qint64 warehouseKod = 0;
    bool ok() const { return shortLine == 0; }
};

class StockService {
  public:
    explicit StockService(shell::company::CompanyData& company);
    ~StockService();
    StockService(const StockService&) = delete;
    StockService& operator=(const StockService&) = delete;

    // Positions on the stock record of a goods number in a warehouse, appending one with zero
    // stock and reservations when there is none. (The record's `Kod` is an identity the engine
    // assigns, so it cannot carry the goods version.)
    void ensureStockRecord(int warehouse, qint64 goodsNumber);

    // Takes `quantity` from the open lots of the goods in warehouse 1, oldest first, recording
    // each part taken under the issuing line `kodSpec`. Returns the `KodP` of the first lot taken
    // from, or 0 when there was no open lot. A quantity of 0 or less takes nothing and returns 0.
    qint64 consumeLots(qint64 goodsNumber, Currency quantity, qint64 kodSpec);

    // Approving the warehouse document `documentKod` (`magazynowe`): every line in `Lp` order
    // changes the stock, a receipt line makes a lot and an issue line consumes lots; every line
    // then holds `Mag` 1 and the lot it made or first took from in `KodP`. Issue lines that find
    // too little available stock are all reported (and still applied: roll back).
    StockUpdateResult applyStockUpdate(qint64 documentKod, Direction direction);

    // Taking the approval back: an issue gives every consumption back to its lot; a receipt
    // deletes its untouched lots. False when a receipt can no longer be withdrawn (something was
    // issued from one of its lots, or the stock left would not cover the reservations): roll
    // back. A receipt line without a lot (none made, or the lot gone) is passed over. Every line
    // ends with `KodP` 0.
    bool withdrawStockUpdate(qint64 documentKod, Direction direction);

    // The stock update of a sales document whose lines (`fspec`) are written. An order reserves
    // its goods. Anything else issues them through a warehouse document of its own: a numbered
    // "WZ" (taking the WZ counter, with its lines in the goods' document index) or a kind "F"
    // record carrying the sales document's number; its lines consume lots, and the sales lines
    // get `Mag` 1 and `KodP`. Stops at the first line short of available stock (not checked for
    // orders and for documents realising an order).
    SalesStockResult salesStockUpdate(const SalesStockRequest& request);

    // Takes a sales document's stock update back: an order's reservations, or the warehouse
    // document `DokMag` with its lines, index entries and consumptions, giving the WZ number
    // back when nothing was numbered after it. Nothing happens when that document is gone.
    void withdrawSalesStockUpdate(qint64 salesKod, const QString& kind);

    // A sales document that never recorded a stock update may still have left an issue of kind
    // "F" naming it (so data of older versions of the program have it): that issue is taken
    // back as withdrawSalesStockUpdate takes back a linked one. Nothing happens when there is
    // none.
    void withdrawUnlinkedSalesIssue(qint64 salesKod);

  private:
    // The current version of a goods number that is not a service: such goods keep stock.
    bool keepsStock(qint64 goodsNumber);
    // Positions `stany` on the record of warehouse 1 and the goods number; false when none.
    bool findStock(qint64 goodsNumber);
    // Adds to the positioned stock record's `Stan` and `NaZamowieniach`.
    void changeStock(Currency stan, Currency reserved);
    // Stan - NaZamowieniach of the positioned stock record.
    Currency availableStock();
    // Positions on the document `kod` of a table keyed by it; Error(NoRecord) when it is missing.
    static void positionOn(engine::Table& documents, qint64 kod);
    // The line's lot (`KodP`), and `Mag` 1 when it takes part in a stock update.
    static void setLineLot(engine::Table& lines, qint64 kodP, bool applied);
    // Gives every consumption of the issuing line back to its lot and deletes it.
    void giveBackConsumptions(qint64 kodSpec);
    qint64 appendLot(qint64 goodsNumber, engine::DateTime purchaseDate, Currency quantity,
                     Currency price, qint64 goodsVersion, qint64 kodSpec);
    // Deletes the line's lot when nothing was taken from it; false when something was.
    bool deleteUntouchedLot(qint64 kodP);

    // The warehouse document of a sales document's issue, and its line for the current sales
    // line; each returns the identity it was given.
    qint64 writeIssueDocument(const SalesStockRequest& request);
    qint64 writeIssueLine(qint64 warehouseKod, int lp);
    // Deletes the positioned issue document of a sales document with everything it did.
    void withdrawIssueDocument();

    // Runs an operation; on any error no cursor stays in an edit, and the error goes on.
    template <class Work>
    auto guarded(Work&& work) {
        try {
            return work();
        } catch (...) {
            leaveEdits();
            throw;
        }
    }
    void leaveEdits() noexcept;

    shell::company::CompanyData& company_;
    engine::Table goods_;
    engine::Table stock_;
    engine::Table openLots_;  // "main": the open lots of a goods item, oldest first
    engine::Table lots_;      // "mainkod": a lot by its identity
    engine::Table consumptions_;
    engine::Table documents_;
    engine::Table lines_;
    engine::Table goodsIndex_;
    engine::Table salesDocuments_;
    engine::Table salesLines_;
};

}  // namespace warehouse
