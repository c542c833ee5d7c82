// The purchase register at 10,000 and 1,000,000 purchases spread over ten years (one in ten
// unpaid, from 5,000 suppliers): the screen it opens on (its newest purchases, every column with
// the supplier's symbol and the balance computed), and "Policz" over the whole range. Each
// without a filter and with "&Tylko niezapłac.". The purchase count is the first argument, so
// that it shows in the name.

#include <benchmark/benchmark.h>

#include <QDate>
#include <QTemporaryDir>

#include <map>
#include <memory>

#include "data/company_database.h"
#include "engine/database.h"
#include "engine/datetime.h"
#include "engine/table.h"
#include "purchases/purchase_tables.h"
#include "purchases/purchase_view.h"
#include "shell/company/company_data.h"
#include "shell/registers/register_model.h"

namespace {

using purchases::PurchaseTables;
using shell::registers::Column;
using shell::registers::RegisterModel;

// Rows read in the newest-screen benchmark. The loop there runs from last - kScreen through last
// inclusive, so it reads 41 rows whenever the view holds more than 40.
constexpr int kScreen = 40;
// Purchases are dated from this day forward. kDays later is also the end of the range that
// wholeRange filters on.
const QDate kFirstDay(2015, 1, 1);
constexpr int kDays = 3650;
constexpr int kSuppliers = 5000;

// dir owns the temporary directory that holds the database file. company is declared after dir, so
// it is destroyed first, while the file still exists.
struct PurchaseCompany {
    QTemporaryDir dir;
    std::unique_ptr<shell::company::CompanyData> company;
};

// Builds a fresh company database at path. It writes the 5,000 suppliers and then the purchases,
// all inside one transaction that is committed at the end.
void fill(const QString& path, int64_t purchases) {
    engine::Database db(path);
    data::createMissingCompanyTables(db);
    engine::Table zakupy(db, QStringLiteral("zakupy")), firmy(db, QStringLiteral("firmy"));
    zakupy.open();
    firmy.open();
    db.startTransaction(false);
    for (int i = 1; i <= kSuppliers; ++i) {
        firmy.append();
        firmy.fieldByName("Numer").setInteger(i);
        firmy.fieldByName("Last").setBoolean(true);
        // Symbols are zero-padded to five digits: supplier 42 gets "D00042".
        firmy.fieldByName("Symbol").setString(QStringLiteral("D%1").arg(i, 5, 10, QChar('0')));
        firmy.post();
    }
    for (int64_t i = 0; i < purchases; ++i) {
        zakupy.append();
        // The product is taken in int64 and divided before the conversion, so days grow with i and
        // the rows come out in date order. With 10,000 purchases, i = 2,740 gives 2,740 * 3,650 /
        // 10,000 = 1,000 days. At a million purchases the product reaches 3.65e9, which int64
        // holds.
        const double day =
            engine::toDateTime(kFirstDay) + static_cast<double>(i * kDays / purchases);
        zakupy.fieldByName("DataWyst").setFloat(day);
        zakupy.fieldByName("DataWplywu").setFloat(day + 2);
        zakupy.fieldByName("DataPlat").setFloat(day + 14);
        zakupy.fieldByName("NumerDokumentu").setString(QStringLiteral("FV %1").arg(i));
        // Suppliers repeat every 5,000 purchases: i = 0 and i = 5,000 both go to supplier 1.
        const int64_t supplier = i % kSuppliers + 1;
        zakupy.fieldByName("Kontrahent").setInteger(supplier);
        zakupy.fieldByName("KontrahentKod").setInteger(supplier);
        zakupy.fieldByName("FormaPlat").setString("Przelew");
        const engine::Currency net = engine::Currency::fromUnits(i * 137 % 100'000'000);
        zakupy.fieldByName("Netto").setCurrency(net);
        zakupy.fieldByName("Brutto").setCurrency(
            net.plusPercent(engine::Currency::fromWhole(23), 2));
        // Purchases 3, 13, 23 and so on are unpaid, one in ten. They carry a zero Zaplacono, while
        // every other purchase is paid with exactly its net amount.
        const bool unpaid = i % 10 == 3;
        zakupy.fieldByName("Zaplacony").setString(unpaid ? "NIE" : "TAK");
        zakupy.fieldByName("Zaplacono").setCurrency(unpaid ? engine::Currency() : net);
        zakupy.post();
    }
    db.commit();
}

// The static map keeps each filled company for the whole process. Both benchmarks and both filters
// share one database per count. The fill runs before the timed loop, so it never counts.
shell::company::CompanyData& purchaseCompany(int64_t purchases) {
    static std::map<int64_t, std::unique_ptr<PurchaseCompany>> made;
    // operator[] inserts an empty pointer on the first lookup of a count, and !c then sees that.
    auto& c = made[purchases];
    if (!c) {
        c = std::make_unique<PurchaseCompany>();
        const QString path = c->dir.filePath(data::kCompanyDatabaseFile);
        // fill's Database is destroyed when fill returns, so the file is written and closed before
        // CompanyData opens it.
        fill(path, purchases);
        c->company = std::make_unique<shell::company::CompanyData>(path);
        c->company->addPart<PurchaseTables>();
        c->company->openCompanyTables();
    }
    return *c->company;
}

// The range starts in 1500 and ends kDays after kFirstDay. Every generated day is below kDays,
// because i < purchases, so the whole data set falls inside.
purchases::PurchaseFilter wholeRange(bool unpaidOnly) {
    return {QDate(1500, 1, 1), kFirstDay.addDays(kDays), purchases::DateKind::Issue, 0, unpaidOnly};
}

void BM_PurchaseList_NewestScreen(benchmark::State& state) {
    shell::company::CompanyData& company = purchaseCompany(state.range(0));
    PurchaseTables& tables = company.part<PurchaseTables>();
    QList<Column> columns;
    for (const char* field :
         {"NumerDokumentu", "DataWyst", "DataWplywu", "DaneKontrahenta", "Netto", "Brutto",
          "FormaPlat", "Zaplacony", "DataPlat", "DisplayZaplacono", "Pozostaje"})
        columns << Column{QString::fromLatin1(field), QString::fromLatin1(field)};
    // The setup lambda holds tables by reference. The part lives in the cached company, which
    // outlives this model.
    RegisterModel model(company.database(), QStringLiteral("zakupy"), columns, nullptr,
                        [&tables](engine::Table& t) { tables.setUpPurchaseList(t); });
    const bool unpaid = state.range(1) == 1;
    const shell::registers::View view = purchases::purchaseView(wholeRange(unpaid));
    for (auto _ : state) {
        // The view is built once, but it is set again on each iteration, so each timing covers
        // opening the list as well as reading its last rows.
        model.setView(view);
        // On an empty view last is -1 and the row loop does not run.
        const int last = model.rowCount() - 1;
        for (int r = std::max(0, last - kScreen); r <= last; ++r)
            for (int c = 0; c < model.columnCount(); ++c)
                benchmark::DoNotOptimize(model.data(model.index(r, c), Qt::DisplayRole));
    }
    state.SetLabel(unpaid ? "unpaid only" : "all");
}

// The totals are computed from the database and the view alone, with no list model involved.
void BM_PurchaseTotals(benchmark::State& state) {
    shell::company::CompanyData& company = purchaseCompany(state.range(0));
    const bool unpaid = state.range(1) == 1;
    const shell::registers::View view = purchases::purchaseView(wholeRange(unpaid));
    for (auto _ : state)
        benchmark::DoNotOptimize(purchases::purchaseTotals(company.database(), view));
    state.SetLabel(unpaid ? "unpaid only" : "all");
}

// ArgsProduct registers four runs: 10,000 and 1,000,000 purchases, each with filter 0 and filter
// 1.
BENCHMARK(BM_PurchaseList_NewestScreen)
    ->ArgsProduct({{10'000, 1'000'000}, {0, 1}})
    ->ArgNames({"purchases", "filter"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PurchaseTotals)
    ->ArgsProduct({{10'000, 1'000'000}, {0, 1}})
    ->ArgNames({"purchases", "filter"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
