// Thousands of random receipts, issues, approvals, withdrawals, deletions, sales and orders
// against a small catalog, each checked against a model of the stock kept here: stock and
// reservations per item, every lot, every consumption, the lots the lines name and the WZ
// counter. A failure names its seed; ROLVANM_STOCK_SEED repeats a run.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "warehouse/stock/stock_fixture.h"

using namespace stocktest;
using warehouse::Direction;
using warehouse::SalesStockRequest;

namespace {

// The step loop also stops at the first failure, so a run never goes on past a state that already
// differs from the model.
constexpr int kSteps = 2000;
// Goods 1-4 keep stock, 5 is a service, 6 has no current version.
constexpr qint64 kGoodsNumbers = 6;
// Neither the service nor the superseded goods (whose only record has Last false) ever gets a
// stock record or a lot.
constexpr qint64 kService = 5;
constexpr qint64 kSuperseded = 6;

// ---------------------------------------------------------------- the model

struct ModelLot {
    qint64 receiptLine;  // KodSpec of the receipt line that made it
    qint64 goods;
    QDate date;
    Currency received;
    Currency left;
};

// A lot is named by its receipt line because the model never learns KodP. The check translates
// partspec's KodP through the lots read back.
struct Taken {
    qint64 receiptLine;  // the lot, by the line that made it
    Currency quantity;
    bool operator==(const Taken&) const = default;
};

// What the stock must be: lots in the order they were made, consumptions per issuing line.
struct Model {
    // Entries appear through operator[] when a stock-keeping line first touches the goods,
    // matching when the service writes a stany record.
    std::map<qint64, Stock> stock;  // only items that have a stock record
    std::vector<ModelLot> lots;
    std::map<qint64, QList<Taken>> taken;
    // It starts at 1 because StockTest::SetUp sets the counter to 1.
    qint64 wzCounter = 1;

    static bool keepsStock(qint64 goods) { return goods != kService && goods != kSuperseded; }
    // operator[] adds a zero entry for goods not yet seen; only goods that keep stock are passed
    // in.
    Currency available(qint64 goods) {
        const Stock& s = stock[goods];
        return s.stan - s.reserved;
    }

    // A zero or negative quantity takes nothing, although callers still change stan. Quantity
    // beyond all open lots is left untaken, so stock may go negative with no consumption behind
    // it. For example, taking 4 from lot A (1 March, 3 left) and lot B (2 March, 2 left) takes 3
    // from A and 1 from B.
    void consume(qint64 goods, Currency quantity, qint64 issuingLine) {
        if (quantity <= Currency())
            return;
        // Oldest first; std::stable_sort keeps the order of making on equal dates.
        std::vector<ModelLot*> open;
        for (ModelLot& l : lots)
            if (l.goods == goods && !l.left.isZero())
                open.push_back(&l);
        std::stable_sort(open.begin(), open.end(),
                         [](const ModelLot* a, const ModelLot* b) { return a->date < b->date; });
        for (ModelLot* l : open) {
            if (quantity.isZero())
                break;
            const Currency part = std::min(l->left, quantity);
            l->left -= part;
            quantity -= part;
            taken[issuingLine] << Taken{l->receiptLine, part};
        }
    }

    // Each part returns to the lot it came from, and the line's entry is erased. Reaching for a
    // line that took nothing adds an empty entry that the erase removes again.
    void giveBack(qint64 issuingLine) {
        for (const Taken& t : taken[issuingLine])
            for (ModelLot& l : lots)
                if (l.receiptLine == t.receiptLine)
                    l.left += t.quantity;
        taken.erase(issuingLine);
    }

    ModelLot* lotOf(qint64 receiptLine) {
        for (ModelLot& l : lots)
            if (l.receiptLine == receiptLine)
                return &l;
        return nullptr;
    }
};

// kodSpec is set only for warehouse document lines; sales lines keep 0.
struct Line {
    int lp;
    qint64 goods;
    Currency quantity;
    qint64 kodSpec = 0;  // of the warehouse line
};

struct WarehouseDocument {
    qint64 kod = 0;
    QString kind;
    QDate date;
    Direction direction = Direction::Receipt;
    bool approved = false;
    QList<Line> lines;
};

struct SalesDocument {
    qint64 kod;
    QString kind;
    QList<Line> lines;
    bool applied = false;
    bool withWz = false;
    // For an order this stays 0, because an order writes no warehouse document.
    qint64 issue = 0;  // the warehouse document written for it
    qint64 wzNumber = 0;
};

// ---------------------------------------------------------------- the run

class StockRandomTest : public StockTest {
  protected:
    // The superseded goods gets only Numer and Last false. The readers are opened once the goods
    // exist.
    void SetUp() override {
        StockTest::SetUp();
        for (qint64 goods = 1; goods <= kGoodsNumbers; ++goods)
            if (goods == kSuperseded)
                add("towary", {{"Numer", goods}, {"Last", false}});
            else
                addGoods(goods, goods == kService);
        readers_ = std::make_unique<Readers>(db());
    }

    // Cursors the checks read the whole tables through, after every step.
    struct Readers {
        explicit Readers(engine::Database& database) : db(database) {
            stany.setIndexName(QStringLiteral("main"));
            partie.setIndexName(QStringLiteral("mainkod"));
            partspec.setIndexName(QStringLiteral("main"));
            for (engine::Table* t : {&stany, &partie, &partspec, &magspec, &towspec})
                t->open();
        }
        // Declared before the tables, so it is initialised before the table members that use it.
        engine::Database& db;
        engine::Table stany{db, QStringLiteral("stany")};
        engine::Table partie{db, QStringLiteral("partie")};
        engine::Table partspec{db, QStringLiteral("partspec")};
        engine::Table magspec{db, QStringLiteral("magspec")};
        engine::Table towspec{db, QStringLiteral("towspec")};
    };
    std::unique_ptr<Readers> readers_;

    std::mt19937_64 rng_;
    Model model_;
    std::vector<WarehouseDocument> documents_;
    std::vector<SalesDocument> sales_;

    // Taking the result modulo n is enough for picking.
    int below(int n) { return static_cast<int>(rng_() % static_cast<uint64_t>(n)); }
    bool chance(int percent) { return below(100) < percent; }
    // One of 1 to 5 March, so lots often share a date and their order of making decides.
    QDate someDay() { return QDate(2024, 3, 1).addDays(below(5)); }

    // Mostly whole numbers; now and then a fraction down to the last decimal, or nothing or
    // less (which the editors refuse, but the stock must stay sound with them too).
    Currency someQuantity() {
        // 3% give 0, -1 or -2. A quarter of the rest give 1 to 60000 of the smallest units, and
        // the remainder 1 to 6 whole units.
        if (chance(3))
            return Currency::fromWhole(-below(3));
        if (chance(25))
            return Currency::fromUnits(1 + below(60000));
        return Currency::fromWhole(1 + below(6));
    }

    QList<Line> someLines() {
        QList<Line> lines;
        const int count = 1 + below(3);
        for (int lp = 1; lp <= count; ++lp)
            lines << Line{lp, 1 + below(static_cast<int>(kGoodsNumbers)), someQuantity()};
        return lines;
    }

    // Returns a random fitting element, or nullptr when none fits. The pointer is good only until
    // the vector grows.
    template <class T>
    T* pick(std::vector<T>& all, const std::function<bool(const T&)>& fits) {
        std::vector<T*> candidates;
        for (T& d : all)
            if (fits(d))
                candidates.push_back(&d);
        return candidates.empty() ? nullptr
                                  : candidates[below(static_cast<int>(candidates.size()))];
    }

    // ------------------------------------------------------------ warehouse documents

    // The model's approval; the short lines, and the model changed only without any.
    QList<int> modelApply(Model& m, const WarehouseDocument& d) {
        // Works on a copy, so a refused approval leaves m as it was. Unlike the sales update, it
        // collects every short line instead of stopping at the first. For example, with stock 5
        // and 2 reserved, an issue of 4 is short because 3 - 4 < 0.
        Model next = m;
        QList<int> shortLines;
        for (const Line& l : d.lines) {
            if (!Model::keepsStock(l.goods))
                continue;
            Stock& s = next.stock[l.goods];
            if (d.direction == Direction::Issue) {
                if (next.available(l.goods) - l.quantity < Currency())
                    shortLines << l.lp;
                s.stan -= l.quantity;
                next.consume(l.goods, l.quantity, l.kodSpec);
            } else {
                s.stan += l.quantity;
                if (l.quantity > Currency())
                    next.lots.push_back({l.kodSpec, l.goods, d.date, l.quantity, l.quantity});
            }
        }
        if (shortLines.isEmpty())
            m = next;
        return shortLines;
    }

    // Goods with no stock record are skipped. A receipt is refused if taking it back leaves less
    // than the reserved quantity, or if anything has been taken from its lot. An issue can always
    // be taken back: stan rises and its parts return to their lots.
    bool modelWithdraw(Model& m, const WarehouseDocument& d) {
        Model next = m;
        bool withdrawn = true;
        for (const Line& l : d.lines) {
            if (!next.stock.contains(l.goods))
                continue;
            Stock& s = next.stock[l.goods];
            if (d.direction == Direction::Receipt) {
                s.stan -= l.quantity;
                if (s.stan - s.reserved < Currency())
                    withdrawn = false;
                if (const ModelLot* lot = next.lotOf(l.kodSpec)) {
                    if (lot->left != lot->received)
                        withdrawn = false;
                    else
                        std::erase_if(next.lots, [&](const ModelLot& x) {
                            return x.receiptLine == l.kodSpec;
                        });
                }
            } else {
                s.stan += l.quantity;
                next.giveBack(l.kodSpec);
            }
        }
        if (withdrawn)
            m = next;
        return withdrawn;
    }

    // The model is predicted before the call. Short lines roll back whatever the service wrote,
    // and the document stays a draft.
    void approve(WarehouseDocument& d) {
        const QList<int> expected = modelApply(model_, d);
        db().startTransaction();
        const QList<int> shortLines = stock().applyStockUpdate(d.kod, d.direction).shortLines;
        EXPECT_EQ(shortLines, expected) << "approving " << d.kod;
        if (shortLines.isEmpty()) {
            db().commit();
            d.approved = true;
        } else {
            db().rollback();
        }
    }

    // directionOfKind is dereferenced, so every kind in the list must map to a direction. 80% are
    // approved at once; the rest remain drafts for later steps.
    void newWarehouseDocument() {
        static const QStringList kinds{"PZ", "PW", "WZ", "RW"};
        WarehouseDocument d;
        d.kind = kinds[below(4)];
        d.date = someDay();
        d.kod = addDocument(d.kind, d.date);
        d.direction = *warehouse::directionOfKind(d.kind);
        d.lines = someLines();
        for (Line& l : d.lines)
            l.kodSpec = addLine(d.kod, l.lp, l.goods, l.quantity);
        documents_.push_back(d);
        if (chance(80))
            approve(documents_.back());
    }

    void withdraw(WarehouseDocument& d) {
        const bool expected = modelWithdraw(model_, d);
        db().startTransaction();
        const bool withdrawn = stock().withdrawStockUpdate(d.kod, d.direction);
        EXPECT_EQ(withdrawn, expected) << "withdrawing " << d.kod;
        if (withdrawn) {
            db().commit();
            d.approved = false;
        } else {
            db().rollback();
        }
    }

    // As the editor deletes a draft: its lines and then itself.
    void deleteDraft(qint64 kod) {
        // The lines are deleted through a range on the document's Kod until it is empty, and then
        // the header by its identity. Only drafts are picked for this, so there is no stock to
        // restore.
        engine::Table lines(db(), QStringLiteral("magspec"));
        lines.setIndexName(QStringLiteral("main"));
        lines.open();
        lines.setRange({kod}, {kod});
        while (!lines.isEmpty())
            lines.deleteRecord();
        engine::Table documents(db(), QStringLiteral("magazynowe"));
        documents.open();
        ASSERT_TRUE(documents.gotoBookmark({kod}));
        documents.deleteRecord();
        std::erase_if(documents_, [&](const WarehouseDocument& x) { return x.kod == kod; });
    }

    // ------------------------------------------------------------ sales documents

    // The model's sales update; `issuingLines` are the KodSpec of the lines written for it, in
    // line order (made up when it is expected to be refused). Returns the short line or 0.
    int modelSale(Model& m, const SalesDocument& d, const SalesStockRequest& r,
                  const QList<qint64>& issuingLines) {
        // Orders reserve without any check. Other kinds are checked unless they realise an order,
        // and the first short line returns its Lp with m untouched. Availability is read from the
        // running copy, so two lines of the same goods add up. Non-order lines consume even for
        // goods without stock, where no lot exists.
        Model next = m;
        const bool order = d.kind == u"Z";
        for (int i = 0; i < d.lines.size(); ++i) {
            const Line& l = d.lines[i];
            if (Model::keepsStock(l.goods)) {
                Stock& s = next.stock[l.goods];
                if (!order && !r.realisesOrder && next.available(l.goods) - l.quantity < Currency())
                    return l.lp;
                if (order)
                    s.reserved += l.quantity;
                else
                    s.stan -= l.quantity;
                if (r.realisesOrder && r.orderReserved)
                    s.reserved -= l.quantity;
            }
            if (!order)
                next.consume(l.goods, l.quantity, issuingLines[i]);
        }
        if (r.withWz)
            ++next.wzCounter;
        m = next;
        return 0;
    }

    void newSale() {
        static const QStringList kinds{"F", "R", "P", "Z"};
        SalesDocument d;
        d.kind = kinds[below(4)];
        SalesStockRequest request;
        SalesDocument* order = nullptr;
        // 40% of invoices realise an applied order and copy its lines; both request flags then
        // follow from that.
        if (d.kind == u"F" && chance(40))
            order = pick<SalesDocument>(
                sales_, [](const SalesDocument& s) { return s.kind == u"Z" && s.applied; });
        d.lines = order ? order->lines : someLines();
        const QDate date = someDay();
        d.kod = addSale(d.kind, date, d.kind + QStringLiteral(" %1").arg(sales_.size()));
        for (const Line& l : d.lines)
            addSaleLine(d.kod, l.lp, l.goods, l.quantity);
        request.salesKod = d.kod;
        request.kind = d.kind;
        request.realisesOrder = order != nullptr;
        request.orderReserved = order != nullptr;
        // Orders never get a WZ.
        request.withWz = d.kind != u"Z" && chance(50);
        request.wzDate = date;
        d.withWz = request.withWz;

        // Negative Lp values stand in for KodSpec in the trial, which is thrown away and only
        // predicts the short line.
        QList<qint64> madeUp;
        for (const Line& l : d.lines)
            madeUp << -l.lp;
        Model trial = model_;
        const int expectedShort = modelSale(trial, d, request, madeUp);

        db().startTransaction();
        const auto result = stock().salesStockUpdate(request);
        EXPECT_EQ(result.shortLine, expectedShort) << "sales document " << d.kod;
        if (!result.ok()) {
            db().rollback();
            return;
        }
        db().commit();
        d.applied = true;
        d.issue = result.warehouseKod;
        QList<qint64> issuingLines;
        // The issue's lines, in the order of index "main", give the KodSpec each sales line
        // consumed under.
        for (const QVariantMap& line : recordsOf("magspec", "main", {d.issue}))
            issuingLines << line["KodSpec"].toLongLong();
        if (d.kind != u"Z") {
            EXPECT_EQ(issuingLines.size(), d.lines.size());
            // On a mismatch the model is not updated. The failure already recorded ends the run.
            if (issuingLines.size() != d.lines.size())
                return;
        }
        if (d.withWz)
            d.wzNumber = valueOf("magazynowe", d.issue, "NumerKolejny").toLongLong();
        modelSale(model_, d, request, issuingLines);
        // This must come before push_back, which may move sales_ and leave order dangling. An
        // order cleared here is never withdrawn or realised again.
        if (order)
            order->applied = false;  // its reservation became this invoice's issue
        sales_.push_back(d);
    }

    // For an order only the reservation goes back. For other kinds each line's stock is restored
    // and its parts are given back through the issue line at the same position, so the magspec
    // order must match the sales lines.
    void withdrawSale(SalesDocument& d) {
        if (d.kind == u"Z") {
            for (const Line& l : d.lines)
                if (model_.stock.contains(l.goods))
                    model_.stock[l.goods].reserved -= l.quantity;
        } else {
            const auto issuingLines = recordsOf("magspec", "main", {d.issue});
            for (int i = 0; i < d.lines.size(); ++i) {
                const Line& l = d.lines[i];
                if (!model_.stock.contains(l.goods))
                    continue;
                model_.stock[l.goods].stan += l.quantity;
                model_.giveBack(issuingLines[i]["KodSpec"].toLongLong());
            }
            // The number comes back unless a WZ was written after this one.
            const bool laterWz =
                std::any_of(sales_.begin(), sales_.end(),
                            [&](const SalesDocument& s) {
                                return s.applied && s.withWz && s.issue > d.issue;
                            }) ||
                std::any_of(documents_.begin(), documents_.end(), [&](const WarehouseDocument& w) {
                    return w.kind == u"WZ" && w.kod > d.issue;
                });
            // For example, with WZs numbered 1 and 2 and the counter at 3, withdrawing number 1
            // leaves 3, because 3 is not 1 + 1.
            if (d.withWz && model_.wzCounter == d.wzNumber + 1 && !laterWz)
                model_.wzCounter = d.wzNumber;
        }
        // The service reports no outcome here, so the withdrawal is always committed.
        db().startTransaction();
        stock().withdrawSalesStockUpdate(d.kod, d.kind);
        db().commit();
        d.applied = false;
    }

    // ------------------------------------------------------------ the check

    void expectMatchesModel() {
        // One transaction, so that the tables are read as one state (and quickly).
        db().startTransaction();
        compareWithModel();
        // Rolled back because the check only reads.
        db().rollback();
    }

    // stany is keyed by Numer here, which matches the model's keys by goods number.
    void compareWithModel() {
        Readers& r = *readers_;
        std::map<qint64, Stock> stock;
        const auto [numer, stan, reserved] = fieldsOf(r.stany, "Numer", "Stan", "NaZamowieniach");
        for (r.stany.first(); !r.stany.eof(); r.stany.next())
            stock[numer.asInteger()] = {stan.asCurrency(), reserved.asCurrency()};
        EXPECT_EQ(stock, model_.stock);
        const QList<Lot> stored = lots(&r.partie);
        // Checked with ASSERT, because the loop below indexes both lists by position, relying on
        // lots being kept in the order they were made.
        ASSERT_EQ(static_cast<size_t>(stored.size()), model_.lots.size());
        std::map<qint64, qint64> madeBy;  // KodP -> receipt line
        for (int i = 0; i < stored.size(); ++i) {
            const Lot& lot = stored[i];
            const ModelLot& expected = model_.lots[static_cast<size_t>(i)];
            madeBy[lot.kodP] = lot.receiptKodSpec;
            EXPECT_EQ(lot.receiptKodSpec, expected.receiptLine);
            EXPECT_EQ(lot.towar, expected.goods);
            EXPECT_EQ(lot.received, expected.received);
            EXPECT_EQ(lot.left, expected.left) << "lot of line " << lot.receiptKodSpec;
            // left must stay between 0 and received, and Sprzedane must be set exactly when
            // nothing is left.
            EXPECT_TRUE(Currency() <= lot.left && lot.left <= lot.received);
            EXPECT_EQ(lot.usedUp, lot.left.isZero()) << "lot of line " << lot.receiptKodSpec;
        }
        std::map<qint64, QList<Taken>> taken;
        const auto [issuingLine, lot, quantity] = fieldsOf(r.partspec, "KodSpec", "KodP", "Ilosc");
        for (r.partspec.first(); !r.partspec.eof(); r.partspec.next())
            taken[issuingLine.asInteger()] << Taken{madeBy[lot.asInteger()], quantity.asCurrency()};
        // Entries with no parts are dropped, since partspec has no records for a line that took
        // nothing.
        std::erase_if(model_.taken, [](const auto& entry) { return entry.second.isEmpty(); });
        EXPECT_EQ(taken, model_.taken);
        EXPECT_EQ(wzCounter(), model_.wzCounter);

        // Each line names the lot it made or first took from while its document is approved.
        std::map<qint64, qint64> lotOfLine;
        // A receipt line maps to the lot it made, and an issuing line to the lot of its first
        // part. A line that did neither, or whose document is a draft, must name 0.
        for (const auto& [kodP, receiptLine] : madeBy)
            lotOfLine[receiptLine] = kodP;
        for (const auto& [issuingLine, parts] : model_.taken)
            lotOfLine[issuingLine] = lotOfLine[parts.front().receiptLine];
        std::map<qint64, qint64> named;
        const auto [line, lineLot] = fieldsOf(r.magspec, "KodSpec", "KodP");
        for (r.magspec.first(); !r.magspec.eof(); r.magspec.next())
            named[line.asInteger()] = lineLot.asInteger();
        for (const WarehouseDocument& d : documents_)
            for (const Line& l : d.lines) {
                const auto lot = lotOfLine.find(l.kodSpec);
                EXPECT_EQ(named[l.kodSpec], d.approved && lot != lotOfLine.end() ? lot->second : 0)
                    << "line " << l.kodSpec;
            }
        // One towspec entry is expected for every line, service lines included, of each applied
        // sale that has a WZ.
        qint64 indexed = 0;
        for (const SalesDocument& s : sales_)
            if (s.applied && s.withWz)
                indexed += s.lines.size();
        EXPECT_EQ(r.towspec.count(), indexed);
    }
};

// When set, the environment variable fixes the seed. Otherwise 31 random bits keep the seed
// non-negative, so it prints and parses back unchanged.
qint64 seedOfRun() {
    const QByteArray fixed = qgetenv("ROLVANM_STOCK_SEED");
    if (!fixed.isEmpty())
        return fixed.toLongLong();
    return static_cast<qint64>(std::random_device{}() & 0x7fffffff);
}

}  // namespace

TEST_F(StockRandomTest, EveryStepKeepsTheStockAsTheDocumentsSay) {
    const qint64 seed = seedOfRun();
    SCOPED_TRACE(testing::Message()
                 << "seed " << seed << " (ROLVANM_STOCK_SEED=" << seed << " repeats this run)");
    rng_.seed(static_cast<uint64_t>(seed));
    for (int step = 0; step < kSteps && !HasFailure(); ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        // 35% new warehouse document, 10% approve a draft, 15% withdraw an approved one, 5% delete
        // a draft, 23% new sale, 12% withdraw an applied sale.
        const int what = below(100);
        if (what < 35) {
            newWarehouseDocument();
        } else if (what < 45) {
            if (auto* d = pick<WarehouseDocument>(documents_, [](auto& d) { return !d.approved; }))
                approve(*d);
        } else if (what < 60) {
            if (auto* d = pick<WarehouseDocument>(documents_, [](auto& d) { return d.approved; }))
                withdraw(*d);
        } else if (what < 65) {
            if (auto* d = pick<WarehouseDocument>(documents_, [](auto& d) { return !d.approved; }))
                deleteDraft(d->kod);
        } else if (what < 88) {
            newSale();
        } else {
            if (auto* d = pick<SalesDocument>(sales_, [](auto& s) { return s.applied; }))
                withdrawSale(*d);
        }
        // The check runs after every step, even when pick found nothing to act on.
        expectMatchesModel();
    }
}
