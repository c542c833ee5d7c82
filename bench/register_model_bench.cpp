// The register list model on a list of sales documents, at 10,000 and at 1,000,000 records:
// what the user waits for when a list opens, shows its first screen, jumps to the last record,
// finds a record in the middle, and comes back to a record after saving it. Each runs without a
// filter, with a filter that one document in ten passes, and with one that one in a thousand
// passes. The record count is the first argument, so that it shows in the name.

#include <benchmark/benchmark.h>

#include <QDate>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <memory>
#include <random>

#include "data/company_database.h"
#include "engine/database.h"
#include "engine/datetime.h"
#include "engine/table.h"
#include "shell/registers/register_model.h"

namespace {

using shell::registers::Column;
using shell::registers::RegisterModel;
using shell::registers::View;

constexpr int kScreen = 40;  // rows a grid shows at once
const QDate kFirstDay(2015, 1, 1);
constexpr int kDays = 3650;

// One database per size, filled once: documents spread over ten years in date order, one in
// ten paid ("TAK"), one in a thousand of kind "PF".
engine::Database& listDatabase(int64_t records) {
    static QTemporaryDir dir;
    static std::map<int64_t, std::unique_ptr<engine::Database>> made;
    auto& db = made[records];
    if (db)
        return *db;
    db =
        std::make_unique<engine::Database>(dir.filePath(QStringLiteral("lista%1.db").arg(records)));
    data::createCompanyTable(*db, QStringLiteral("faktury"));
    engine::Table t(*db, QStringLiteral("faktury"));
    t.open();
    std::mt19937 rng(5);
    db->startTransaction(false);
    for (int64_t i = 0; i < records; ++i) {
        t.append();
        const double day = engine::toDateTime(kFirstDay) + static_cast<double>(i * kDays / records);
        t.fieldByName("DataWyst").setFloat(day);
        t.fieldByName("DataPlat").setFloat(day + 14);
        t.fieldByName("NumerKolejny").setInteger(i % 5000 + 1);
        t.fieldByName("Numer").setString(QStringLiteral("FV %1/2024").arg(i % 5000 + 1));
        t.fieldByName("RodzajDok").setString(i % 1000 == 7 ? "PF" : "F");
        t.fieldByName("Nabywca").setInteger(rng() % 20000 + 1);
        t.fieldByName("Netto").setCurrency(engine::Currency::fromUnits(rng() % 100'000'000));
        t.fieldByName("Brutto").setCurrency(engine::Currency::fromUnits(rng() % 123'000'000));
        t.fieldByName("Zaplacona").setString(i % 10 == 3 ? "TAK" : "NIE");
        t.post();
    }
    db->commit();
    return *db;
}

enum Filter { kNone = 0, kTenth = 1, kThousandth = 2 };

View listView(int64_t filter) {
    View v;
    v.indexName = QStringLiteral("fdatan");
    if (filter == kTenth)
        v.filter = QStringLiteral("(Zaplacona='TAK')");
    else if (filter == kThousandth)
        v.filter = QStringLiteral("(RodzajDok='PF')");
    v.filtered = !v.filter.isEmpty();
    return v;
}

QList<Column> listColumns() {
    return {Column{"Numer", "Numer"}, Column{"DataWyst", "Data"}, Column{"Nabywca", "Nabywca"},
            Column{"Netto", "Netto"}, Column{"Brutto", "Brutto"}, Column{"Zaplacona", "Zapł."}};
}

// What a grid asks for when it paints the screen that holds `row`.
void paintScreenAt(const RegisterModel& model, int row) {
    const int top = std::max(0, row - kScreen / 2);
    for (int r = top; r < std::min(model.rowCount(), top + kScreen); ++r)
        for (int c = 0; c < model.columnCount(); ++c)
            benchmark::DoNotOptimize(model.data(model.index(r, c), Qt::DisplayRole));
}

// A record of the view about `fraction` of the way through it, found as a search would.
engine::Bookmark recordAt(engine::Database& db, const View& view, double fraction) {
    engine::Table t(db, QStringLiteral("faktury"));
    t.open();
    shell::registers::applyView(t, view);
    t.findNearest({engine::toDateTime(kFirstDay) + kDays * fraction});
    return t.bookmark();
}

void label(benchmark::State& state) {
    static const char* names[] = {"no filter", "1 in 10 pass", "1 in 1000 pass"};
    state.SetLabel(names[state.range(1)]);
}

void BM_RegisterModel_Open(benchmark::State& state) {
    engine::Database& db = listDatabase(state.range(0));
    RegisterModel model(db, QStringLiteral("faktury"), listColumns());
    for (auto _ : state)
        model.setView(listView(state.range(1)));
    state.counters["rows"] = model.rowCount();
    label(state);
}

void BM_RegisterModel_FirstScreen(benchmark::State& state) {
    engine::Database& db = listDatabase(state.range(0));
    RegisterModel model(db, QStringLiteral("faktury"), listColumns());
    for (auto _ : state) {
        model.setView(listView(state.range(1)));
        paintScreenAt(model, 0);
    }
    label(state);
}

// The list opened on its first screen, then its cursor moved by `move` (as a button or a search
// moves it) and the screen around the record painted; only the move and the painting count.
void measureJump(benchmark::State& state, const std::function<void(engine::Table&)>& move) {
    engine::Database& db = listDatabase(state.range(0));
    RegisterModel model(db, QStringLiteral("faktury"), listColumns());
    const View view = listView(state.range(1));
    engine::Table list(db, QStringLiteral("faktury"));
    list.open();
    shell::registers::applyView(list, view);
    for (auto _ : state) {
        state.PauseTiming();
        model.setView(view);
        paintScreenAt(model, 0);
        state.ResumeTiming();
        move(list);
        paintScreenAt(model, model.rowOf(list.bookmark()));
    }
    label(state);
}

void BM_RegisterModel_JumpToLast(benchmark::State& state) {
    measureJump(state, [](engine::Table& list) { list.last(); });
}

void BM_RegisterModel_FindInTheMiddle(benchmark::State& state) {
    const double middle = engine::toDateTime(kFirstDay) + kDays / 2.0;
    measureJump(state, [middle](engine::Table& list) { list.findNearest({middle}); });
}

void BM_RegisterModel_RepositionAfterSave(benchmark::State& state) {
    engine::Database& db = listDatabase(state.range(0));
    RegisterModel model(db, QStringLiteral("faktury"), listColumns());
    const View view = listView(state.range(1));
    model.setView(view);
    const engine::Bookmark edited = recordAt(db, view, 0.6);
    engine::Table writer(db, QStringLiteral("faktury"));
    writer.open();
    int64_t amount = 0;
    for (auto _ : state) {
        state.PauseTiming();
        paintScreenAt(model, model.rowOf(edited));
        writer.gotoBookmark(edited);
        writer.edit();
        writer.fieldByName("Netto").setCurrency(engine::Currency::fromUnits(++amount));
        writer.post();
        state.ResumeTiming();
        model.reload(edited);
        paintScreenAt(model, model.rowOf(edited));
    }
    label(state);
}

void sizesAndFilters(benchmark::internal::Benchmark* b) {
    for (int64_t records : {10'000, 1'000'000})
        for (int64_t filter : {kNone, kTenth, kThousandth})
            b->Args({records, filter});
    b->ArgNames({"records", "filter"})->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_RegisterModel_Open)->Apply(sizesAndFilters);
BENCHMARK(BM_RegisterModel_FirstScreen)->Apply(sizesAndFilters);
// These prepare each run with the timer paused; a fixed count keeps the preparation bounded.
BENCHMARK(BM_RegisterModel_JumpToLast)->Apply(sizesAndFilters)->Iterations(30);
BENCHMARK(BM_RegisterModel_FindInTheMiddle)->Apply(sizesAndFilters)->Iterations(30);
BENCHMARK(BM_RegisterModel_RepositionAfterSave)->Apply(sizesAndFilters)->Iterations(30);

}  // namespace
