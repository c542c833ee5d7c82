// The cash book at 10,000 and 200,000 entries spread over ten years (receipts and payments of
// 1,000 counterparties after one opening balance, one receipt in five paying a sales invoice):
// the screen it opens on (from the beginning to the last day, its newest entries with every
// column and the documents the newest one paid), and the last month's view. The entry count is
// the first argument, so that it shows in the name.

#include <benchmark/benchmark.h>

#include <QDate>
#include <QTemporaryDir>

#include <map>
#include <memory>

#include "cashbank/cashbank_tables.h"
#include "cashbank/register/cashbank_view.h"
#include "data/company_database.h"
#include "engine/database.h"
#include "engine/datetime.h"
#include "engine/table.h"
#include "list_bench_support.h"
#include "shell/company/company_data.h"
#include "shell/registers/register_model.h"

namespace {

using cashbank::CashBankTables;
using engine::Currency;
using listbench::columnsOf;
using shell::registers::RegisterModel;

// Entry dates run from this day over kDays whole days. kLastDay lies one day past the newest
// entry's date, because the day offset computed in fill never reaches kDays.
const QDate kFirstDay(2016, 1, 1);
constexpr int kDays = 3650;
const QDate kLastDay = kFirstDay.addDays(kDays);
// Every entry but the opening one names a counterparty in 1..kCounterparties, the same numbers
// fillCatalogs gives the firms it writes.
constexpr int kCounterparties = 1000;

// dir is declared before company, so the company is destroyed first and the temporary directory
// holding its file is removed last.
struct CashCompany {
    QTemporaryDir dir;
    std::unique_ptr<shell::company::CompanyData> company;
};

// Written straight through engine::Table in one transaction. The Database is closed when fill
// returns, before CompanyData opens the same file.
void fill(const QString& path, int64_t entries) {
    engine::Database db(path);
    data::createMissingCompanyTables(db);
    engine::Table kasa(db, QStringLiteral("kasabank")), plspec(db, QStringLiteral("plspec")),
        faktury(db, QStringLiteral("faktury")), firmy(db, QStringLiteral("firmy")),
        towary(db, QStringLiteral("towary"));
    for (engine::Table* t : {&kasa, &plspec, &faktury, &firmy, &towary})
        t->open();
    db.startTransaction(false);
    // Counterparties only. No goods are needed, since no entry names one.
    listbench::fillCatalogs(firmy, towary, kCounterparties, 0);
    Currency balance;
    for (int64_t i = 0; i < entries; ++i) {
        const bool opening = i == 0;
        const bool receipt = i % 3 != 2;
        // The amount is spread without randomness: for i = 1, 1 * 7919 % 50,000 + 100 = 8,019,
        // times 100 gives 801,900 units. Every amount lies between 10,000 and 5,009,900 units.
        const Currency amount = Currency::fromUnits((i * 7919 % 50'000 + 100) * 100);
        // Entry 0 is the opening balance and sets the running balance to its own amount. After it,
        // i % 3 == 2 marks a payment that lowers the balance, and the other two in three are
        // receipts that raise it.
        balance = opening ? amount : receipt ? balance + amount : balance - amount;
        // The opening entry has counterparty 0, a number the catalog does not hold.
        const int64_t counterparty = opening ? 0 : i % kCounterparties + 1;
        kasa.append();
        kasa.fieldByName("Kasa").setInteger(1);
        kasa.fieldByName("Rodzaj").setString(opening ? "SP" : receipt ? "KP" : "KW");
        // The integer division gives whole days. At 200,000 entries, entry 199,999 lands on
        // 199,999 * 3650 / 200,000 = 3649, about 55 entries a day.
        kasa.fieldByName("Data").setFloat(engine::toDateTime(kFirstDay) +
                                          static_cast<double>(i * kDays / entries));
        // The time of day starts at 8:00 (28,800 s) and climbs a second per entry, wrapping every
        // 600 entries, so it never passes 8:09:59.
        kasa.fieldByName("Czas").setFloat(static_cast<double>(i % 600 + 28800) / 86400.0);
        kasa.fieldByName("NrKol").setInteger(i + 1);
        kasa.fieldByName("Numer").setString(QStringLiteral("nr DK %1").arg(i + 1));
        kasa.fieldByName("Kwota").setCurrency(amount);
        kasa.fieldByName("PoOperacji").setCurrency(balance);
        kasa.fieldByName("Tytul").setString(QStringLiteral("Zapłata %1").arg(i));
        kasa.fieldByName("Kontrahent").setInteger(counterparty);
        kasa.fieldByName("KontrahentKod").setInteger(counterparty);
        kasa.post();
        // Of 15 consecutive entries, three have i % 5 == 0 and one of those is a payment. That
        // leaves 2 of the 10 receipts, one in five, each paying an invoice. Entry 0, the opening
        // one, passes this test too.
        if (!receipt || i % 5 != 0)
            continue;
        faktury.append();
        faktury.fieldByName("RodzajDok").setString("F");
        faktury.fieldByName("Numer").setString(QStringLiteral("%1/F").arg(i));
        faktury.fieldByName("Brutto").setCurrency(amount);
        faktury.fieldByName("Zaplacono").setCurrency(amount);
        faktury.post();
        plspec.append();
        // Both codes are read from the records just posted, so post must leave each table on its
        // new record.
        plspec.fieldByName("KodFaktury").setInteger(faktury.fieldByName("Kod").asInteger());
        plspec.fieldByName("KodPlat").setInteger(kasa.fieldByName("Kod").asInteger());
        plspec.fieldByName("Kwota").setCurrency(amount);
        plspec.post();
    }
    // The newest entry pays a document, so that the opening screen shows one.
    plspec.append();
    // After the loop kasa still stands on the newest entry. This extra link, written without an
    // amount, ties that entry to the invoice whose code is 1.
    plspec.fieldByName("KodFaktury").setInteger(1);
    plspec.fieldByName("KodPlat").setInteger(kasa.fieldByName("Kod").asInteger());
    plspec.post();
    db.commit();
}

// Each entry count builds its company once per process. Both views of that count then share it.
shell::company::CompanyData& cashCompany(int64_t entries) {
    static std::map<int64_t, std::unique_ptr<CashCompany>> made;
    auto& c = made[entries];
    if (!c) {
        c = std::make_unique<CashCompany>();
        const QString path = c->dir.filePath(data::kCompanyDatabaseFile);
        fill(path, entries);
        c->company = std::make_unique<shell::company::CompanyData>(path);
        // The benchmark fetches this part with part<CashBankTables>(), so it must be added before
        // use.
        c->company->addPart<CashBankTables>();
        c->company->openCompanyTables();
    }
    return *c->company;
}

// 0: the screen the cash book opens on, with the documents its newest entry paid; 1: the last
// month.
void BM_CashList_Screen(benchmark::State& state) {
    shell::company::CompanyData& company = cashCompany(state.range(0));
    CashBankTables& tables = company.part<CashBankTables>();
    // The setup lambdas hold tables by reference. This is sound because the cached company
    // outlives each model.
    RegisterModel entries(company.database(), QStringLiteral("kasabank"),
                          columnsOf({"Kod", "DispNumer", "Data", "Czas", "Kwota", "PoOperacji",
                                     "DaneNabywcy", "Tytul"}),
                          nullptr,
                          [&tables](engine::Table& t) { tables.setUpEntryList(t, false); });
    RegisterModel paid(company.database(), QStringLiteral("plspec"),
                       columnsOf({"Dokument", "Kwota", "DataDok", "DataPlatDok", "Zostaje"}),
                       nullptr, [&tables](engine::Table& t) { tables.setUpPaidDocuments(t); });
    // Second argument: 0 is the opening screen, 1 is the last month.
    const bool opening = state.range(1) == 0;
    const shell::registers::View view =
        cashbank::entryView({1, {}, 0, opening ? QDate() : kLastDay.addMonths(-1), kLastDay});
    state.SetLabel(opening ? "first screen, with paid documents" : "last month");
    for (auto _ : state) {
        entries.setView(view);
        // Reads the last kScreen rows, the newest entries. readScreen returns the first column of
        // the last row, here the Kod of the newest entry.
        const qint64 kod = listbench::readScreen(entries, entries.rowCount() - listbench::kScreen);
        if (opening) {
            shell::registers::View ofEntry;
            // Start and end of the kodpl range are both that Kod, so the view holds only the
            // payment links of the newest entry.
            ofEntry.indexName = QStringLiteral("kodpl");
            ofEntry.rangeStart = ofEntry.rangeEnd = {kod};
            paid.setView(ofEntry);
            benchmark::DoNotOptimize(listbench::readScreen(paid, 0));
        }
    }
}

// Four runs: 10,000 and 200,000 entries, each with both views.
BENCHMARK(BM_CashList_Screen)
    ->ArgsProduct({{10'000, 200'000}, {0, 1}})
    ->ArgNames({"entries", "view"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
