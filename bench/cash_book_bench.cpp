// A back-dated cash receipt in a cash book of 200,000 entries (ROLVANM_BENCH_SCALE=0.1 for a
// tenth), written before the last 100,000 of them with no opening balance between, and then
// deleted: each moves the balances of every later entry. The company is built once and every
// write is rolled back, so each iteration meets the same book.
//
// Beside them, the yardstick: one bare SQLite UPDATE that adds the amount to the balances of
// the same later entries, on the same file. The arguments are the entries of the book and how
// many of them lie after the new receipt, before scaling.

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QTemporaryDir>

#include <map>
#include <memory>

#include "cashbank/ledger.h"
#include "data/company_database.h"
#include "data/settings_store.h"
#include "engine/collation.h"
#include "engine/database.h"
#include "engine/datetime.h"
#include "engine/sqlite_util.h"
#include "engine/table.h"
#include "sales/numbering/numbering.h"
#include "shell/company/company_data.h"

namespace {

using engine::Currency;

double scale() {
    const char* s = std::getenv("ROLVANM_BENCH_SCALE");
    return s ? std::max(0.0001, std::atof(s)) : 1.0;
}

constexpr int kEntriesPerDay = 200;
const QDate kFirstDay(2015, 1, 1);
const Currency kAmount = Currency::fromWhole(25);

struct Sizes {
    int64_t entries;
    int64_t later;
    auto operator<=>(const Sizes&) const = default;
};

Sizes sizesOf(const benchmark::State& state) {
    return {static_cast<int64_t>(static_cast<double>(state.range(0)) * scale()),
            static_cast<int64_t>(static_cast<double>(state.range(1)) * scale())};
}

// Entry i of the book: a day of 200 entries a minute apart.
QDateTime entryTime(int64_t i) {
    return QDateTime(kFirstDay.addDays(i / kEntriesPerDay),
                     QTime(8, 0).addSecs(60 * static_cast<int>(i % kEntriesPerDay)));
}

struct CashCompany {
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<shell::company::CompanyData> company;
    std::unique_ptr<cashbank::Ledger> ledger;
};

// Receipts and payments in turn, with their running balance.
void fill(engine::Database& db, int64_t entries) {
    engine::Table t(db, "kasabank");
    t.open();
    db.startTransaction(false);
    Currency balance;
    for (int64_t i = 0; i < entries; ++i) {
        const bool receipt = i % 3 != 2;
        const Currency amount = Currency::fromWhole(receipt ? 100 : 120);
        balance = receipt ? balance + amount : balance - amount;
        const QDateTime at = entryTime(i);
        t.append();
        t.fieldByName("Kasa").setInteger(cashbank::kCashRegister);
        t.fieldByName("Rodzaj").setString(receipt ? "KP" : "KW");
        t.fieldByName("Data").setDateTime(engine::toDateTime(at.date()));
        t.fieldByName("Czas").setDateTime(engine::toDateTime(QDate(1899, 12, 30), at.time()));
        t.fieldByName("NrKol").setInteger(i + 1);
        t.fieldByName("Numer").setString(QStringLiteral("nr DK %1").arg(i + 1));
        t.fieldByName("Kwota").setCurrency(amount);
        t.fieldByName("PoOperacji").setCurrency(balance);
        t.fieldByName("Tytul").setString("Zapłata");
        t.fieldByName("Kontrahent").setInteger(1 + i % 500);
        t.fieldByName("KontrahentKod").setInteger(1 + i % 500);
        t.post();
    }
    db.commit();
}

CashCompany& cashCompany(int64_t entries) {
    static std::map<int64_t, std::unique_ptr<CashCompany>> made;
    auto& c = made[entries];
    if (!c) {
        c = std::make_unique<CashCompany>();
        c->path = c->dir.filePath(data::kCompanyDatabaseFile);
        {
            engine::Database db(c->path);
            data::createMissingCompanyTables(db);
            fill(db, entries);
        }
        c->company = std::make_unique<shell::company::CompanyData>(c->path);
        c->company->openCompanyTables();
        data::SettingsStore store(c->company->TableOpcje);
        const sales::SettingKey key = sales::counterKey(sales::kCashCounter);
        store.writeNumberSetting(key.group, key.subgroup, key.name, entries + 1);
        c->ledger = std::make_unique<cashbank::Ledger>(*c->company);
    }
    return *c;
}

// A receipt just before entry `entries - later`.
cashbank::NewEntry backDatedReceipt(const Sizes& sizes) {
    cashbank::NewEntry e;
    e.kind = "KP";
    e.at = entryTime(sizes.entries - sizes.later).addSecs(-30);
    e.amount = kAmount;
    e.counterpartyNumber = e.counterpartyVersion = 1;
    e.title = "Zapłata";
    return e;
}

void label(benchmark::State& state, const Sizes& sizes) {
    state.SetLabel(
        QStringLiteral("%1 entries, %2 later").arg(sizes.entries).arg(sizes.later).toStdString());
}

void BM_CashBackDatedReceiptWritten(benchmark::State& state) {
    const Sizes sizes = sizesOf(state);
    CashCompany& c = cashCompany(sizes.entries);
    engine::Database& db = c.company->database();
    const cashbank::NewEntry receipt = backDatedReceipt(sizes);
    for (auto _ : state) {
        db.startTransaction(false);
        benchmark::DoNotOptimize(c.ledger->append(receipt).kod);
        state.PauseTiming();
        db.rollback();
        state.ResumeTiming();
    }
    label(state, sizes);
}

void BM_CashBackDatedReceiptDeleted(benchmark::State& state) {
    const Sizes sizes = sizesOf(state);
    CashCompany& c = cashCompany(sizes.entries);
    engine::Database& db = c.company->database();
    const cashbank::NewEntry receipt = backDatedReceipt(sizes);
    for (auto _ : state) {
        state.PauseTiming();
        db.startTransaction(false);
        const qint64 kod = c.ledger->append(receipt).kod;
        state.ResumeTiming();
        if (!c.ledger->remove(kod))
            state.SkipWithError("the receipt was not found");
        state.PauseTiming();
        db.rollback();
        state.ResumeTiming();
    }
    label(state, sizes);
}

// The later balances moved by one bare statement.
void BM_CashLaterBalancesBareUpdate(benchmark::State& state) {
    const Sizes sizes = sizesOf(state);
    CashCompany& c = cashCompany(sizes.entries);
    sqlite3* h = nullptr;
    sqlite3_open(c.path.toUtf8().constData(), &h);
    engine::registerCollation(h);
    const QDateTime from = entryTime(sizes.entries - sizes.later);
    {
        engine::Statement update(
            h,
            "UPDATE kasabank SET PoOperacji = PoOperacji + ? WHERE Kasa = 1 AND "
            "(Data, Czas, Kod) >= (?, ?, 0)");
        for (auto _ : state) {
            state.PauseTiming();
            engine::execSql(h, "BEGIN IMMEDIATE");
            state.ResumeTiming();
            update.bindInt(1, kAmount.units());
            sqlite3_bind_double(update.get(), 2, engine::toDateTime(from.date()));
            sqlite3_bind_double(update.get(), 3,
                                engine::toDateTime(QDate(1899, 12, 30), from.time()));
            update.step();
            update.reset();
            state.PauseTiming();
            if (sqlite3_changes64(h) != sizes.later)
                state.SkipWithError("the update did not meet the later entries");
            engine::execSql(h, "ROLLBACK");
            state.ResumeTiming();
        }
    }
    sqlite3_close(h);
    label(state, sizes);
}

}  // namespace

BENCHMARK(BM_CashLaterBalancesBareUpdate)->Args({200000, 100000})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CashBackDatedReceiptWritten)->Args({200000, 100000})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CashBackDatedReceiptDeleted)->Args({200000, 100000})->Unit(benchmark::kMillisecond);
