// The goods list as the catalog opens it on the "Towary" tab: 1,000 and 100,000 items (a fifth
// of them with a stock record in warehouse 1, a tenth of them services), every column of the
// full table computed (prices from margins and rates, group names, stock). Without a filter and
// with the quantity filter "only zero", which reads each item's stock. The item count is the
// first argument, so that it shows in the name.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <map>
#include <memory>

#include "catalogs/goods/goods_tables.h"
#include "catalogs/goods/goods_view.h"
#include "data/company_database.h"
#include "engine/database.h"
#include "engine/table.h"
#include "shell/company/company_data.h"
#include "shell/registers/register_model.h"

namespace {

using catalogs::goods::GoodsTables;
using shell::registers::Column;
using shell::registers::RegisterModel;

// Rows read per iteration, as one screen of the grid.
constexpr int kScreen = 40;

// dir is declared first, so it outlives the company whose file it holds.
struct GoodsCompany {
    QTemporaryDir dir;
    std::unique_ptr<shell::company::CompanyData> company;
};

void fill(const QString& path, int64_t items) {
    engine::Database db(path);
    data::createMissingCompanyTables(db);
    engine::Table towary(db, QStringLiteral("towary")), stany(db, QStringLiteral("stany")),
        grupy(db, QStringLiteral("grupy")), marze(db, QStringLiteral("marze"));
    for (engine::Table* t : {&towary, &stany, &grupy, &marze})
        t->open();
    db.startTransaction(false);
    // Twenty groups. Items spread over group numbers 1..20 via i % 20 + 1.
    for (int g = 1; g <= 20; ++g) {
        grupy.append();
        grupy.fieldByName("Nazwa").setString(QStringLiteral("Grupa %1").arg(g, 2, 10, QChar('0')));
        grupy.post();
    }
    // One active margin, named M20 with the value "20%", for the items that name one in MarzaA.
    marze.append();
    marze.fieldByName("Nazwa").setString("M20");
    marze.fieldByName("Wartosc").setString("20%");
    marze.fieldByName("Aktywna").setString("TAK");
    marze.post();
    for (int64_t i = 1; i <= items; ++i) {
        towary.append();
        towary.fieldByName("Numer").setInteger(i);
        towary.fieldByName("Last").setBoolean(true);
        // Zero-padded to seven digits, so symbol order follows item number up to 9,999,999.
        towary.fieldByName("Symbol").setString(QStringLiteral("T%1").arg(i, 7, 10, QChar('0')));
        towary.fieldByName("NazwaShort").setString(QStringLiteral("Towar numer %1").arg(i));
        towary.fieldByName("Jm").setString("szt");
        // Every tenth item is a service.
        towary.fieldByName("TowarUs").setInteger(i % 10 == 0 ? 1 : 0);
        towary.fieldByName("Grupa").setInteger(i % 20 + 1);
        towary.fieldByName("StawkaVAT").setInteger(1);
        // Every third item has 1 in MarzaA and the rest 0.
        towary.fieldByName("MarzaA").setInteger(i % 3 == 0 ? 1 : 0);
        // Prices follow the item number with no randomness: item 2 costs 274 units to buy and
        // sells at 346.
        towary.fieldByName("CenaZakupu")
            .setCurrency(engine::Currency::fromUnits(i * 137 % 10'000'000));
        towary.fieldByName("CenaSprzedA")
            .setCurrency(engine::Currency::fromUnits(i * 173 % 10'000'000));
        towary.post();
        // Every fifth item gets a stock record. An odd item gets 0; an even one is a multiple of
        // 10, hence a service, and gets i % 50. Examples: item 5 gets 0, item 10 gets 10, and item
        // 50 gets 0.
        if (i % 5 == 0) {
            stany.append();
            stany.fieldByName("Magazyn").setInteger(1);
            stany.fieldByName("Numer").setInteger(i);
            stany.fieldByName("Stan").setCurrency(engine::Currency::fromWhole(i % 2 ? 0 : i % 50));
            stany.post();
        }
    }
    db.commit();
}

// Built once per item count and kept for the process. The filtered and unfiltered runs share it.
shell::company::CompanyData& goodsCompany(int64_t items) {
    static std::map<int64_t, std::unique_ptr<GoodsCompany>> made;
    auto& c = made[items];
    if (!c) {
        c = std::make_unique<GoodsCompany>();
        const QString path = c->dir.filePath(data::kCompanyDatabaseFile);
        fill(path, items);
        c->company = std::make_unique<shell::company::CompanyData>(path);
        c->company->addPart<GoodsTables>();
        c->company->openCompanyTables();
    }
    return *c->company;
}

// Each column uses the field name for both of its Column members.
QList<Column> fullTable() {
    QList<Column> columns;
    for (const char* field :
         {"Symbol", "DisplayGrupa", "NazwaShort", "Jm", "DisplayVAT", "CenaZakupu", "DisplayMarzaA",
          "CenaSprzedMA", "CenaBruttoA", "CenaSprzedMB", "CenaBruttoB", "Stan", "DostepC"})
        columns << Column{QString::fromLatin1(field), QString::fromLatin1(field)};
    return columns;
}

void BM_GoodsList_FirstScreen(benchmark::State& state) {
    shell::company::CompanyData& company = goodsCompany(state.range(0));
    GoodsTables& goods = company.part<GoodsTables>();
    // The setup lambda holds goods by reference, and the cached company outlives the model.
    RegisterModel model(company.database(), QStringLiteral("towary"), fullTable(), nullptr,
                        [&goods](engine::Table& t) { goods.setUpGoodsList(t); });
    shell::registers::View view = catalogs::goods::goodsView(catalogs::goods::GoodsTab::Goods, 0);
    // Second argument: 0 shows every item, 1 applies the quantity filter "only zero".
    const bool onlyZero = state.range(1) == 1;
    if (onlyZero)
        catalogs::goods::filterGoodsView(view, {}, catalogs::goods::QuantityFilter::Zero);
    for (auto _ : state) {
        // The view is set again on each iteration, so each run rereads the list from the database.
        model.setView(view);
        // The filtered list may hold fewer than kScreen rows, hence the min.
        for (int r = 0; r < std::min(kScreen, model.rowCount()); ++r)
            for (int c = 0; c < model.columnCount(); ++c)
                benchmark::DoNotOptimize(model.data(model.index(r, c), Qt::DisplayRole));
    }
    state.SetLabel(onlyZero ? "only zero stock" : "no filter");
}

// Four runs: 1,000 and 100,000 items, each with and without the filter.
BENCHMARK(BM_GoodsList_FirstScreen)
    ->ArgsProduct({{1'000, 100'000}, {0, 1}})
    ->ArgNames({"items", "filter"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
