// Approving a WZ: 50 lines, each taking 25 units from goods that hold 200 open lots of 10, in a
// company with 1,000,000 lots (ROLVANM_BENCH_SCALE=0.1 for a tenth). Each line empties two
// lots and takes part of a third. The company is built once and every approval is rolled back,
// so each iteration meets the same lots.
//
// Beside it, the yardstick: the same reads and writes as one bare SQLite transaction with
// prepared statements on the same database file. The arguments are the lots of the company
// before scaling, the lines of the WZ and the lots of each item.

#include <benchmark/benchmark.h>

#include <QDate>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <tuple>

#include "data/company_database.h"
#include "engine/collation.h"
#include "engine/database.h"
#include "engine/datetime.h"
#include "engine/sqlite_util.h"
#include "engine/table.h"
#include "shell/company/company_data.h"
#include "warehouse/stock/stock_service.h"

namespace {

using engine::Currency;

// Same as the sales bench: unset gives 1, and any set value is raised to at least 0.0001, so text
// atof cannot read gives 0.0001.
double scale() {
    const char* s = std::getenv("ROLVANM_BENCH_SCALE");
    return s ? std::max(0.0001, std::atof(s)) : 1.0;
}

const Currency kLotQuantity = Currency::fromWhole(10);
// A line of 25 against lots of 10 takes two whole lots and 5 units from a third. This is where the
// bare benchmark's expected three lots per line come from.
const Currency kLineQuantity = Currency::fromWhole(25);
const QDate kFirstDay(2020, 1, 1);

// items() is the catalog size. For example, 1,000,000 lots at 200 per item gives 5,000 items. It
// never drops below the line count, so at 100 lots (0 items by division) there are still 50 items
// and every line gets its own goods. The defaulted comparison lets Sizes key the map in
// stockCompany.
struct Sizes {
    int64_t lots;
    int lines;
    int lotsPerItem;
    int64_t items() const { return std::max<int64_t>(lines, lots / lotsPerItem); }
    auto operator<=>(const Sizes&) const = default;
};

// Only the lot count is scaled; the line count and the lots per item are taken as given.
Sizes sizesOf(const benchmark::State& state) {
    return {static_cast<int64_t>(static_cast<double>(state.range(0)) * scale()),
            static_cast<int>(state.range(1)), static_cast<int>(state.range(2))};
}

struct StockCompany {
    QTemporaryDir dir;
    std::unique_ptr<shell::company::CompanyData> company;
    std::unique_ptr<warehouse::StockService> stock;
    // The Kod of the WZ that fill stores and every approval issues.
    qint64 wz = 0;
};

// One lot per item and day, day after day, as receipts come in; the WZ's items are spread over
// the catalog.
void fill(engine::Database& db, const Sizes& sizes, StockCompany& c) {
    engine::Table towary(db, "towary"), stany(db, "stany"), partie(db, "partie"),
        magazynowe(db, "magazynowe"), magspec(db, "magspec");
    for (engine::Table* t : {&towary, &stany, &partie, &magazynowe, &magspec})
        t->open();
    db.startTransaction(false);
    // Each item's stock level is set to the total of its lots, lotsPerItem times 10.
    for (int64_t item = 1; item <= sizes.items(); ++item) {
        towary.append();
        towary.fieldByName("Numer").setInteger(item);
        towary.fieldByName("Last").setBoolean(true);
        towary.fieldByName("TowarUs").setInteger(0);
        // The symbol is zero-padded to seven digits, so item 1 becomes T0000001.
        towary.fieldByName("Symbol").setString(QStringLiteral("T%1").arg(item, 7, 10, QChar('0')));
        towary.post();
        stany.append();
        stany.fieldByName("Magazyn").setInteger(1);
        stany.fieldByName("Numer").setInteger(item);
        stany.fieldByName("Stan").setCurrency(
            Currency::fromUnits(kLotQuantity.units() * sizes.lotsPerItem));
        stany.fieldByName("NaZamowieniach").setCurrency(Currency());
        stany.post();
    }
    // Lots are written day by day across all items. Within one item, later lots therefore carry
    // later purchase dates and higher _rid.
    for (int day = 0; day < sizes.lotsPerItem; ++day) {
        const double date = engine::toDateTime(kFirstDay.addDays(day));
        for (int64_t item = 1; item <= sizes.items(); ++item) {
            partie.append();
            partie.fieldByName("Towar").setInteger(item);
            partie.fieldByName("Magazyn").setInteger(1);
            partie.fieldByName("Sprzedane").setBoolean(false);
            partie.fieldByName("DataZakupu").setDateTime(date);
            partie.fieldByName("IloscPierwotna").setCurrency(kLotQuantity);
            partie.fieldByName("Jest").setCurrency(kLotQuantity);
            partie.fieldByName("CenaZakupu").setCurrency(Currency::fromWhole(3));
            partie.fieldByName("KodTowaru").setInteger(item);
            partie.post();
        }
    }
    magazynowe.append();
    magazynowe.fieldByName("RodzajDok").setString("WZ");
    // The WZ is dated the day after the last lot's purchase date.
    magazynowe.fieldByName("DataWyst").setDate(kFirstDay.addDays(sizes.lotsPerItem));
    magazynowe.post();
    c.wz = magazynowe.fieldByName("Kod").asInteger();
    // Spreads the lines evenly over the catalog. With 5,000 items and 50 lines the step is 100, so
    // the lines take items 1, 101, ..., 4901. When items equals lines the step is 1.
    const int64_t step = sizes.items() / sizes.lines;
    for (int lp = 1; lp <= sizes.lines; ++lp) {
        magspec.append();
        magspec.fieldByName("Kod").setInteger(c.wz);
        magspec.fieldByName("Lp").setInteger(lp);
        magspec.fieldByName("Towar").setInteger(1 + (lp - 1) * step);
        magspec.fieldByName("KodTowaru").setInteger(1 + (lp - 1) * step);
        magspec.fieldByName("Ilosc").setCurrency(kLineQuantity);
        magspec.fieldByName("CenaJed").setCurrency(Currency::fromWhole(5));
        magspec.post();
    }
    db.commit();
}

// Builds a company once per combination of sizes and keeps it for the process. Both benchmarks
// with the same arguments therefore share one file. The block ends the engine connection before
// CompanyData opens the path.
StockCompany& stockCompany(const Sizes& sizes) {
    static std::map<Sizes, std::unique_ptr<StockCompany>> made;
    auto& c = made[sizes];
    if (!c) {
        c = std::make_unique<StockCompany>();
        const QString path = c->dir.filePath(data::kCompanyDatabaseFile);
        {
            engine::Database db(path);
            data::createMissingCompanyTables(db);
            fill(db, sizes, *c);
        }
        c->company = std::make_unique<shell::company::CompanyData>(path);
        c->company->openCompanyTables();
        c->stock = std::make_unique<warehouse::StockService>(*c->company);
    }
    return *c;
}

// Each approval runs inside a transaction. The rollback happens with timing paused, so its cost is
// excluded and the next iteration sees the lots unchanged.
void BM_ApproveWz(benchmark::State& state) {
    const Sizes sizes = sizesOf(state);
    StockCompany& c = stockCompany(sizes);
    engine::Database& db = c.company->database();
    for (auto _ : state) {
        db.startTransaction(false);
        const bool ok = c.stock->applyStockUpdate(c.wz, warehouse::Direction::Issue).ok();
        state.PauseTiming();
        db.rollback();
        if (!ok)
            state.SkipWithError("the WZ found a shortage");
        state.ResumeTiming();
    }
    state.SetLabel(QStringLiteral("%1 lots").arg(sizes.lots).toStdString());
}

// The approval as a program on bare SQLite would write it, on the same file.
class BareApproval {
  public:
    // Prepares every statement once on a separate connection to the same file. The engine's
    // collation is registered before the first prepare.
    explicit BareApproval(const QString& path) {
        sqlite3_open(path.toUtf8().constData(), &h_);
        engine::registerCollation(h_);
        document_ = engine::Statement(h_, "SELECT DataWyst FROM magazynowe WHERE Kod = ?");
        lines_ = engine::Statement(h_,
                                   "SELECT _rid, Towar, Ilosc, KodSpec, Lp FROM magspec "
                                   "WHERE Kod = ? ORDER BY Lp, _rid");
        goods_ = engine::Statement(
            h_, "SELECT TowarUs FROM towary WHERE Last = 1 AND Numer = ? ORDER BY _rid LIMIT 1");
        stock_ = engine::Statement(h_,
                                   "SELECT _rid, Stan, NaZamowieniach FROM stany "
                                   "WHERE Magazyn = 1 AND Numer = ? ORDER BY _rid LIMIT 1");
        updateStock_ = engine::Statement(h_, "UPDATE stany SET Stan = ? WHERE _rid = ?");
        firstLot_ = engine::Statement(h_,
                                      "SELECT _rid, Jest FROM partie "
                                      "WHERE Towar = ? AND Magazyn = 1 AND Sprzedane = 0 "
                                      "ORDER BY DataZakupu, KodP, _rid LIMIT 1");
        updateLot_ =
            engine::Statement(h_, "UPDATE partie SET Jest = ?, Sprzedane = ? WHERE _rid = ?");
        // Gives the first partspec id: one above the larger of the table's sqlite_sequence entry
        // and its greatest _rid. approve reads it once and counts up from it.
        nextConsumption_ = engine::Statement(
            h_,
            "SELECT max(coalesce((SELECT seq FROM sqlite_sequence WHERE name = 'partspec'), 0), "
            "coalesce((SELECT max(_rid) FROM partspec), 0)) + 1");
        addConsumption_ = engine::Statement(
            h_, "INSERT INTO partspec (_rid, Kod, KodP, KodSpec, Ilosc) VALUES (?, ?, ?, ?, ?)");
        markLine_ = engine::Statement(h_, "UPDATE magspec SET Mag = 1, KodP = ? WHERE _rid = ?");
    }
    // Each statement is replaced with an empty one before the connection is closed, because
    // sqlite3_close refuses a connection that still has prepared statements.
    ~BareApproval() {
        for (engine::Statement* s :
             {&document_, &lines_, &goods_, &stock_, &updateStock_, &firstLot_, &updateLot_,
              &nextConsumption_, &addConsumption_, &markLine_})
            *s = engine::Statement();
        sqlite3_close(h_);
    }

    void begin() { engine::execSql(h_, "BEGIN IMMEDIATE"); }
    void rollback() { engine::execSql(h_, "ROLLBACK"); }

    // Returns the number of lots taken from.
    int approve(qint64 wz) {
        // The document date is read only so that the read is timed, as the service does it.
        document_.bindInt(1, wz);
        document_.step();
        benchmark::DoNotOptimize(sqlite3_column_double(document_.get(), 0));
        document_.reset();
        nextConsumption_.step();
        qint64 consumption = nextConsumption_.columnInt(0);
        nextConsumption_.reset();

        struct Line {
            qint64 rid, goods, quantity, kodSpec;
        };
        // All lines are read first and lines_ is reset before any write. The loop below updates
        // magspec, which lines_ is reading.
        std::vector<Line> lines;
        lines_.bindInt(1, wz);
        while (lines_.step())
            lines.push_back({lines_.columnInt(0), lines_.columnInt(1), lines_.columnInt(2),
                             lines_.columnInt(3)});
        lines_.reset();
        int taken = 0;
        for (const Line& line : lines) {
            goods_.bindInt(1, line.goods);
            // Stock is changed only for goods found with TowarUs 0. For other goods, and for goods
            // with no current row, the line is just marked with KodP 0.
            const bool keepsStock = goods_.step() && goods_.columnInt(0) == 0;
            goods_.reset();
            qint64 firstLot = 0;
            if (keepsStock) {
                stock_.bindInt(1, line.goods);
                stock_.step();
                const qint64 stockRid = stock_.columnInt(0), stan = stock_.columnInt(1);
                stock_.reset();
                updateStock_.bindInt(1, stan - line.quantity);
                updateStock_.bindInt(2, stockRid);
                updateStock_.step();
                updateStock_.reset();
                // FIFO: each pass reads the oldest open lot and takes the smaller of what it holds
                // and what is left. A lot that is emptied gets Sprzedane 1, so the next read skips
                // it. For 25 against lots of 10 the passes take 10, 10 and 5. If no open lot
                // remains, the rest of the line goes untaken.
                for (qint64 left = line.quantity; left > 0;) {
                    firstLot_.bindInt(1, line.goods);
                    if (!firstLot_.step()) {
                        firstLot_.reset();
                        break;
                    }
                    const qint64 lot = firstLot_.columnInt(0), inLot = firstLot_.columnInt(1);
                    firstLot_.reset();
                    const qint64 part = std::min(inLot, left);
                    left -= part;
                    updateLot_.bindInt(1, inLot - part);
                    updateLot_.bindInt(2, inLot == part ? 1 : 0);
                    updateLot_.bindInt(3, lot);
                    updateLot_.step();
                    updateLot_.reset();
                    // The same consumption id is bound as both _rid and Kod, and the counter is
                    // then advanced for the next consumption.
                    addConsumption_.bindInt(1, consumption);
                    addConsumption_.bindInt(2, consumption++);
                    addConsumption_.bindInt(3, lot);
                    addConsumption_.bindInt(4, line.kodSpec);
                    addConsumption_.bindInt(5, part);
                    addConsumption_.step();
                    addConsumption_.reset();
                    // The line is marked with the first lot it was taken from.
                    if (firstLot == 0)
                        firstLot = lot;
                    ++taken;
                }
            }
            markLine_.bindInt(1, firstLot);
            markLine_.bindInt(2, line.rid);
            markLine_.step();
            markLine_.reset();
        }
        return taken;
    }

  private:
    sqlite3* h_ = nullptr;
    engine::Statement document_, lines_, goods_, stock_, updateStock_, firstLot_, updateLot_,
        nextConsumption_, addConsumption_, markLine_;
};

// taken comes from the last iteration. Since every iteration is rolled back, all iterations take
// the same lots; with 50 lines the total must be 150.
void BM_ApproveWz_BareSqlite(benchmark::State& state) {
    const Sizes sizes = sizesOf(state);
    StockCompany& c = stockCompany(sizes);
    BareApproval bare(c.company->database().filePath());
    int taken = 0;
    for (auto _ : state) {
        bare.begin();
        taken = bare.approve(c.wz);
        state.PauseTiming();
        bare.rollback();
        state.ResumeTiming();
    }
    if (taken != sizes.lines * 3)
        state.SkipWithError("the bare approval took other lots than the service");
    state.SetLabel(QStringLiteral("%1 lots").arg(sizes.lots).toStdString());
}

// The arguments are lots before scaling, lines of the WZ and lots per item, matching the order
// sizesOf reads them in.
BENCHMARK(BM_ApproveWz)
    ->Args({1'000'000, 50, 200})
    ->ArgNames({"lots", "lines", "lotsPerItem"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApproveWz_BareSqlite)
    ->Args({1'000'000, 50, 200})
    ->ArgNames({"lots", "lines", "lotsPerItem"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
