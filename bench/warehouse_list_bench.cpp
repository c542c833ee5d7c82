// The warehouse register at 10,000 and 200,000 documents spread over ten years (the kinds mixed
// as a shop has them, 2,000 counterparties, two lines each): the screen it opens on (a month's
// newest documents with the current one's lines), the first screen of one kind over the whole
// range, the same for one counterparty, and "Policz" over a year of one kind. The document count
// is the first argument, so that it shows in the name.

#include <benchmark/benchmark.h>

#include <QDate>
#include <QTemporaryDir>

#include <map>
#include <memory>

#include "data/company_database.h"
#include "engine/database.h"
#include "engine/datetime.h"
#include "engine/table.h"
#include "list_bench_support.h"
#include "shell/company/company_data.h"
#include "shell/registers/register_model.h"
#include "warehouse/documents/warehouse_view.h"
#include "warehouse/warehouse_tables.h"

namespace {

using listbench::columnsOf;

using shell::registers::Column;
using shell::registers::RegisterModel;
using warehouse::WarehouseTab;
using warehouse::WarehouseTables;

const QDate kFirstDay(2016, 1, 1);
constexpr int kDays = 3650;
constexpr int kCounterparties = 2000;
constexpr int kGoods = 500;
// Of every ten documents: four issues, two receipts, two sales without an issue, one of each
// internal kind.
const char* const kKinds[10] = {"WZ", "PZ", "WZ", "F", "RW", "WZ", "PZ", "F", "PW", "WZ"};

struct WarehouseCompany {
    QTemporaryDir dir;
    std::unique_ptr<shell::company::CompanyData> company;
};

void fill(const QString& path, int64_t documents) {
    engine::Database db(path);
    data::createMissingCompanyTables(db);
    engine::Table docs(db, QStringLiteral("magazynowe")), lines(db, QStringLiteral("magspec")),
        firmy(db, QStringLiteral("firmy")), towary(db, QStringLiteral("towary"));
    for (engine::Table* t : {&docs, &lines, &firmy, &towary})
        t->open();
    db.startTransaction(false);
    listbench::fillCatalogs(firmy, towary, kCounterparties, kGoods);
    for (int64_t i = 0; i < documents; ++i) {
        docs.append();
        const QString kind = QString::fromLatin1(kKinds[i % 10]);
        docs.fieldByName("DataWyst")
            .setFloat(engine::toDateTime(kFirstDay) + static_cast<double>(i * kDays / documents));
        docs.fieldByName("RodzajDok").setString(kind);
        docs.fieldByName("Numer").setString(QStringLiteral("%1/%2").arg(i).arg(kind));
        docs.fieldByName("NumerKolejny").setInteger(i + 1);
        const int64_t counterparty = i % kCounterparties + 1;
        for (const char* f : {"Kontrahent", "OdbiorcaDostawca", "KontrahentKod", "OdbiorcaDostKod"})
            docs.fieldByName(f).setInteger(counterparty);
        docs.fieldByName("Sprzedaz").setInteger(kind == u"F" ? 1 : 0);
        docs.fieldByName("Magazyn").setBoolean(i % 7 != 0);
        docs.fieldByName("Drukowany").setString("NIE");
        const engine::Currency net = engine::Currency::fromUnits(i * 137 % 100'000'000);
        docs.fieldByName("Netto").setCurrency(net);
        docs.fieldByName("Brutto").setCurrency(net.plusPercent(engine::Currency::fromWhole(23), 2));
        docs.post();
        const qint64 kod = docs.fieldByName("Kod").asInteger();
        for (int lp = 1; lp <= 2; ++lp) {
            lines.append();
            lines.fieldByName("Kod").setInteger(kod);
            lines.fieldByName("Lp").setInteger(lp);
            const int64_t goods = (i * 2 + lp) % kGoods + 1;
            lines.fieldByName("Towar").setInteger(goods);
            lines.fieldByName("KodTowaru").setInteger(goods);
            lines.fieldByName("Ilosc").setCurrency(engine::Currency::fromWhole(lp));
            lines.fieldByName("CenaJed").setCurrency(net);
            lines.fieldByName("VAT").setInteger(2300);
            lines.fieldByName("Brutto").setString("N");
            lines.post();
        }
    }
    db.commit();
}

shell::company::CompanyData& warehouseCompany(int64_t documents) {
    static std::map<int64_t, std::unique_ptr<WarehouseCompany>> made;
    auto& c = made[documents];
    if (!c) {
        c = std::make_unique<WarehouseCompany>();
        const QString path = c->dir.filePath(data::kCompanyDatabaseFile);
        fill(path, documents);
        c->company = std::make_unique<shell::company::CompanyData>(path);
        c->company->addPart<WarehouseTables>();
        c->company->openCompanyTables();
    }
    return *c->company;
}

// Reads the newest screen of `model` in `view`, every column; the newest row's Kod.
qint64 newestScreen(RegisterModel& model, const shell::registers::View& view) {
    model.setView(view);
    return listbench::readScreen(model, model.rowCount() - listbench::kScreen);
}

const QDate kLastDay = kFirstDay.addDays(kDays);

// 0: the register as it opens on the last month, with the lines of its newest document;
// 1: the receipts tab over the whole range; 2: the same for one counterparty.
void BM_WarehouseList_Screen(benchmark::State& state) {
    shell::company::CompanyData& company = warehouseCompany(state.range(0));
    WarehouseTables& tables = company.part<WarehouseTables>();
    RegisterModel documents(
        company.database(), QStringLiteral("magazynowe"),
        columnsOf({"Kod", "DispNumer", "DataWyst", "DaneNabywcy", "Netto", "Brutto", "Drukowany"}),
        nullptr, [&tables](engine::Table& t) { tables.setUpDocumentList(t); });
    RegisterModel lines(
        company.database(), QStringLiteral("magspec"),
        columnsOf({"Symbol", "Nazwa", "Rabat", "Ilosc", "Jm", "CenaJed", "WartoscN", "WartoscB"}),
        nullptr, [&tables](engine::Table& t) { tables.setUpLineList(t); });
    shell::registers::View view;
    switch (state.range(1)) {
        case 0:
            view = warehouse::warehouseView(WarehouseTab::All, kLastDay.addMonths(-1), kLastDay, 0);
            state.SetLabel("a month, with lines");
            break;
        case 1:
            view = warehouse::warehouseView(WarehouseTab::Receipts, QDate(1500, 1, 1), kLastDay, 0);
            state.SetLabel("receipts");
            break;
        default:
            view = warehouse::warehouseView(WarehouseTab::Issues, QDate(1500, 1, 1), kLastDay, 17);
            state.SetLabel("issues of one counterparty");
            break;
    }
    for (auto _ : state) {
        const qint64 kod = newestScreen(documents, view);
        if (state.range(1) == 0) {
            shell::registers::View ofDocument;
            ofDocument.indexName = QStringLiteral("main");
            ofDocument.rangeStart = ofDocument.rangeEnd = {kod};
            newestScreen(lines, ofDocument);
        }
    }
}

void BM_WarehouseTotals_Year(benchmark::State& state) {
    shell::company::CompanyData& company = warehouseCompany(state.range(0));
    const shell::registers::View view =
        warehouse::warehouseView(WarehouseTab::Issues, kLastDay.addYears(-1), kLastDay, 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(warehouse::warehouseTotals(company.database(), view));
}

BENCHMARK(BM_WarehouseList_Screen)
    ->ArgsProduct({{10'000, 200'000}, {0, 1, 2}})
    ->ArgNames({"documents", "view"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WarehouseTotals_Year)
    ->ArgsProduct({{10'000, 200'000}})
    ->ArgNames({"documents"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
