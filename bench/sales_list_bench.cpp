// The sales list at 10,000 and 1,000,000 documents spread over ten years (the kinds mixed as a
// shop has them, 2,000 buyers, one line each): the list as it opens on a month by the date of
// issue with the current document's lines, the first screen over the whole range, the jump to
// its last record, and "Policz" over a month and over a year. The document count is the first
// argument, so that it shows in the name.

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
#include "sales/documents/sales_tables.h"
#include "sales/list/sales_view.h"
#include "shell/company/company_data.h"
#include "shell/registers/register_model.h"

namespace {

using listbench::columnsOf;
using listbench::kScreen;
using listbench::readScreen;

using sales::SalesTables;
using shell::registers::Column;
using shell::registers::RegisterModel;

const QDate kFirstDay(2016, 1, 1);
constexpr int kDays = 3650;
// The end of both the month and the year ranges, and of the whole range that starts in 1500.
const QDate kLastDay = kFirstDay.addDays(kDays);
// kBuyers and kGoods size the catalogs that fillCatalogs writes. Documents cycle through those
// codes.
constexpr int kBuyers = 2000;
constexpr int kGoods = 500;
// Of every twenty documents: twelve invoices, two receipts, two pro formas, two orders, one
// bill and one correction.
const char* const kKinds[20] = {"F", "F", "P",  "F", "PF", "F", "Z", "F", "K", "F",
                                "F", "P", "PF", "F", "Z",  "F", "R", "F", "F", "F"};

// dir is declared before company, so the company is destroyed while its database file still
// exists.
struct SalesCompany {
    QTemporaryDir dir;
    std::unique_ptr<shell::company::CompanyData> company;
};

// Writes the catalogs first, then one document with exactly one line per i, all in a single
// transaction.
void fill(const QString& path, int64_t documents) {
    engine::Database db(path);
    data::createMissingCompanyTables(db);
    engine::Table docs(db, QStringLiteral("faktury")), lines(db, QStringLiteral("fspec")),
        firmy(db, QStringLiteral("firmy")), towary(db, QStringLiteral("towary"));
    for (engine::Table* t : {&docs, &lines, &firmy, &towary})
        t->open();
    db.startTransaction(false);
    listbench::fillCatalogs(firmy, towary, kBuyers, kGoods);
    for (int64_t i = 0; i < documents; ++i) {
        docs.append();
        // The kind follows kKinds with a period of 20: i = 4 and i = 24 are both "PF".
        const QString kind = QString::fromLatin1(kKinds[i % 20]);
        const double issued =
            engine::toDateTime(kFirstDay) + static_cast<double>(i * kDays / documents);
        docs.fieldByName("DataWyst").setFloat(issued);
        docs.fieldByName("DataSprzed").setFloat(issued);
        docs.fieldByName("DataPlat").setFloat(issued + 14);
        docs.fieldByName("RodzajDok").setString(kind);
        docs.fieldByName("Numer").setString(QStringLiteral("%1/%2").arg(i).arg(kind));
        // NumerKolejny is unique, i + 1. The printed Numer joins i with the kind, for example
        // "4/PF".
        docs.fieldByName("NumerKolejny").setInteger(i + 1);
        // One buyer code fills all four party fields, cycling 1 to 2,000.
        const int64_t buyer = i % kBuyers + 1;
        for (const char* f : {"Nabywca", "Odbiorca", "NabywcaKod", "OdbiorcaKod"})
            docs.fieldByName(f).setInteger(buyer);
        // A document is paid when i is not a multiple of 3 and it is not a pro forma or an order.
        // i = 0 (F) is unpaid, i = 1 (F) is paid, and i = 4 (PF) is never paid. Since 3 and 20
        // share no factor, the unpaid ones fall on every kind.
        const bool paid = i % 3 != 0 && kind != u"PF" && kind != u"Z";
        engine::Currency net = engine::Currency::fromUnits(i * 137 % 100'000'000);
        // Corrections get a negative net, so their gross is negative too. Zaplacono below stores
        // its magnitude.
        if (kind == u"K")
            net = -net;
        const engine::Currency gross = net.plusPercent(engine::Currency::fromWhole(23), 2);
        docs.fieldByName("Netto").setCurrency(net);
        docs.fieldByName("Brutto").setCurrency(gross);
        // Pro formas and orders get "---" rather than a paid state.
        docs.fieldByName("Zaplacona")
            .setString(kind == u"PF" || kind == u"Z" ? "---"
                       : paid                        ? "TAK"
                                                     : "NIE");
        docs.fieldByName("Zaplacono")
            .setCurrency(paid ? (gross.isNegative() ? -gross : gross) : engine::Currency());
        docs.fieldByName("FormaPlat").setString("Przelew");
        docs.fieldByName("Drukowana").setString("TAK");
        docs.fieldByName("Wystawil").setString("Jan Kowalski");
        docs.post();
        // The document is posted before its Kod is read for the line. fill never sets Kod itself.
        lines.append();
        lines.fieldByName("Kod").setInteger(docs.fieldByName("Kod").asInteger());
        lines.fieldByName("Lp").setInteger(1);
        // Goods cycle 1 to 500, and the single line's unit price equals the document's net.
        const int64_t goods = i % kGoods + 1;
        lines.fieldByName("Towar").setInteger(goods);
        lines.fieldByName("KodTowaru").setInteger(goods);
        lines.fieldByName("Ilosc").setCurrency(engine::Currency::fromWhole(1));
        lines.fieldByName("CenaJed").setCurrency(net);
        lines.fieldByName("VAT").setInteger(2300);
        lines.fieldByName("Brutto").setString("N");
        lines.post();
    }
    db.commit();
}

// Each document count is filled once per process and cached in the static map. The fill happens
// before any timed loop.
shell::company::CompanyData& salesCompany(int64_t documents) {
    static std::map<int64_t, std::unique_ptr<SalesCompany>> made;
    auto& c = made[documents];
    if (!c) {
        c = std::make_unique<SalesCompany>();
        const QString path = c->dir.filePath(data::kCompanyDatabaseFile);
        fill(path, documents);
        c->company = std::make_unique<shell::company::CompanyData>(path);
        c->company->addPart<SalesTables>();
        c->company->openCompanyTables();
    }
    return *c->company;
}

// One model lists documents and one lists lines. Both setup lambdas hold company by reference,
// which is valid because salesCompany returns a cached, long-lived object.
struct SalesModels {
    explicit SalesModels(shell::company::CompanyData& company)
        : documents(
              company.database(), QStringLiteral("faktury"),
              columnsOf({"Kod", "DispNumer", "DataWyst", "DaneNabywcy", "Netto", "Brutto",
                         "FormaPlat", "DisplayZaplacona", "DataPlat", "DisplayZaplacono",
                         "Drukowana", "Wystawil", "Odebral", "DataSprzed"}),
              nullptr,
              [&company](engine::Table& t) { company.part<SalesTables>().setUpDocumentList(t); }),
          lines(company.database(), QStringLiteral("fspec"),
                columnsOf(
                    {"Symbol", "Nazwa", "Rabat", "Ilosc", "Jm", "CenaJed", "WartoscN", "WartoscB"}),
                nullptr,
                [&company](engine::Table& t) { company.part<SalesTables>().setUpLineList(t); }) {}

    // The view bounds the "main" index to a single key, the given kod, so the lines model shows
    // only that document's lines. Its first screen is then read.
    void showLinesOf(qint64 kod) {
        shell::registers::View ofDocument;
        ofDocument.indexName = QStringLiteral("main");
        ofDocument.rangeStart = ofDocument.rangeEnd = {kod};
        lines.setView(ofDocument);
        readScreen(lines, 0);
    }

    // documents is declared before lines, which is also the order the initializer list builds them
    // in.
    RegisterModel documents;
    RegisterModel lines;
};

// All SalesFilter fields other than the range are left at their defaults.
sales::SalesFilter byIssueDate(const QDate& from) {
    sales::SalesFilter f;
    f.from = from;
    f.to = kLastDay;
    return f;
}

// The list as it opens: a month by the date of issue, on its newest document, with its lines.
void BM_SalesList_OpenMonth(benchmark::State& state) {
    // The models are built once. Each iteration only sets the view and reads.
    SalesModels models(salesCompany(state.range(0)));
    const shell::registers::View view = sales::salesView(byIssueDate(kLastDay.addMonths(-1)));
    for (auto _ : state) {
        models.documents.setView(view);
        // The last screen starts kScreen rows before the end. Whatever readScreen returns for it
        // is passed on as the document code whose lines are read next.
        models.showLinesOf(readScreen(models.documents, models.documents.rowCount() - kScreen));
    }
}

// The whole range from its beginning: the first screen.
void BM_SalesList_FirstScreen(benchmark::State& state) {
    SalesModels models(salesCompany(state.range(0)));
    // A start in 1500 takes in every document, so rowCount equals the document count.
    const shell::registers::View view = sales::salesView(byIssueDate(QDate(1500, 1, 1)));
    for (auto _ : state) {
        models.documents.setView(view);
        benchmark::DoNotOptimize(readScreen(models.documents, 0));
    }
}

// The whole range, the first screen read, then the jump to the last record ("Koniec").
void BM_SalesList_JumpToLast(benchmark::State& state) {
    SalesModels models(salesCompany(state.range(0)));
    const shell::registers::View view = sales::salesView(byIssueDate(QDate(1500, 1, 1)));
    // One opening and first screen happen before the loop. Inside it, the same work repeats with
    // the timer paused, so only the jump is timed.
    models.documents.setView(view);
    readScreen(models.documents, 0);
    for (auto _ : state) {
        state.PauseTiming();
        models.documents.setView(view);
        readScreen(models.documents, 0);
        state.ResumeTiming();
        // bookmarkAt fetches the last record. The screen read then starts kScreen - 1 rows above
        // it, so with 40 it covers rows last - 39 through last.
        const int last = models.documents.rowCount() - 1;
        benchmark::DoNotOptimize(models.documents.bookmarkAt(last));
        benchmark::DoNotOptimize(readScreen(models.documents, last - kScreen + 1));
    }
}

// "Policz" on the tab of every kind, the pro formas and orders left out: 0 a month, 1 a year.
void BM_SalesTotals(benchmark::State& state) {
    shell::company::CompanyData& company = salesCompany(state.range(0));
    const bool year = state.range(1) == 1;
    // A year counts back from kLastDay with addYears and a month with addMonths; both end on
    // kLastDay.
    const shell::registers::View view =
        sales::salesView(byIssueDate(year ? kLastDay.addYears(-1) : kLastDay.addMonths(-1)));
    state.SetLabel(year ? "a year" : "a month");
    for (auto _ : state)
        benchmark::DoNotOptimize(sales::salesTotals(company.database(), view, false));
}

// These three benchmarks take only the document count, so each runs twice.
BENCHMARK(BM_SalesList_OpenMonth)
    ->ArgsProduct({{10'000, 1'000'000}})
    ->ArgNames({"documents"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SalesList_FirstScreen)
    ->ArgsProduct({{10'000, 1'000'000}})
    ->ArgNames({"documents"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SalesList_JumpToLast)
    ->ArgsProduct({{10'000, 1'000'000}})
    ->ArgNames({"documents"})
    ->Unit(benchmark::kMillisecond);
// Four runs: each document count with period 0 (a month) and period 1 (a year).
BENCHMARK(BM_SalesTotals)
    ->ArgsProduct({{10'000, 1'000'000}, {0, 1}})
    ->ArgNames({"documents", "period"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
