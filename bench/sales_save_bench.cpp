// Saving a new 20-line invoice with its number, a goods snapshot and a sales-history entry per
// line, and the stock issue (a warehouse record of kind "F", its lines, the stock levels and
// FIFO lots), in a company of 1,000,000 sales documents (ROLVANM_BENCH_SCALE=0.1 for a tenth).
// Every save is committed, as the editor's is; the goods hold lots large enough for any run.
//
// Beside it, the yardstick: the same reads and writes as one bare SQLite transaction with
// prepared statements on the same database file.

#include <benchmark/benchmark.h>

#include <QDate>
#include <QTemporaryDir>

#include <map>
#include <memory>

#include "data/company_database.h"
#include "data/settings_store.h"
#include "engine/collation.h"
#include "engine/database.h"
#include "engine/datetime.h"
#include "engine/sqlite_util.h"
#include "engine/table.h"
#include "sales/editor/sales_save.h"
#include "sales/lines/line_pricing.h"
#include "sales/numbering/numbering.h"
#include "shell/company/company_data.h"

namespace {

using engine::Currency;

// Reads the scale factor from the environment. When it is unset the factor is 1. When it is set,
// std::atof parses it and the result is raised to at least 0.0001, so text that is not a number
// (which atof reads as 0) still yields 0.0001. For example, "0.1" turns 1,000,000 documents into
// 100,000.
double scale() {
    const char* s = std::getenv("ROLVANM_BENCH_SCALE");
    return s ? std::max(0.0001, std::atof(s)) : 1.0;
}

// This is both the number of goods in the catalog and the number of lines on the invoice. Line n
// sells goods n, so every line has its own goods row, stock row and lot.
constexpr int kLines = 20;
const QDate kFirstDay(2020, 1, 1);
const QDate kIssued(2024, 6, 3);
// Every lot and stock level starts at a billion units, and each save takes 2 per line. The bare
// save can therefore always take from the first open lot and write Sprzedane 0 without ever
// emptying it.
const Currency kLotQuantity = Currency::fromWhole(1'000'000'000);

// A built company lives in the static map of salesCompany for the whole process. Its temporary
// directory, and so the database file, outlives each benchmark that uses it.
struct SalesCompany {
    QTemporaryDir dir;
    std::unique_ptr<shell::company::CompanyData> company;
    // It is filled in item order after each post, so index item - 1 holds the Kod of goods item,
    // which is how invoice() looks it up.
    QList<qint64> goodsKod;  // the version of goods 1 .. kLines
};

// Builds the whole company in one transaction, committed at the end. For each item it writes a
// current (Last) catalog row, a stock row in warehouse 1 and one lot. It then writes the existing
// invoices of kind "F" and finally the two numbering counters.
void fill(engine::Database& db, int64_t documents, SalesCompany& c) {
    engine::Table towary(db, "towary"), stany(db, "stany"), partie(db, "partie"),
        faktury(db, "faktury"), opcjef(db, "opcjef");
    for (engine::Table* t : {&towary, &stany, &partie, &faktury, &opcjef})
        t->open();
    db.startTransaction(false);
    for (int item = 1; item <= kLines; ++item) {
        towary.append();
        towary.fieldByName("Numer").setInteger(item);
        towary.fieldByName("Last").setBoolean(true);
        towary.fieldByName("Private").setBoolean(false);
        towary.fieldByName("TowarUs").setInteger(0);
        towary.fieldByName("StawkaVAT").setInteger(1);
        towary.fieldByName("Symbol").setString(QStringLiteral("T%1").arg(item));
        towary.fieldByName("Nazwa").setString(QStringLiteral("Towar %1").arg(item));
        towary.fieldByName("Jm").setString("szt");
        towary.post();
        // Kod is read back after post, where it has been assigned. The lot's KodTowaru and the
        // invoice lines refer to this catalog version.
        c.goodsKod << towary.fieldByName("Kod").asInteger();
        stany.append();
        stany.fieldByName("Magazyn").setInteger(1);
        stany.fieldByName("Numer").setInteger(item);
        stany.fieldByName("Stan").setCurrency(kLotQuantity);
        stany.fieldByName("NaZamowieniach").setCurrency(Currency());
        stany.post();
        partie.append();
        partie.fieldByName("Towar").setInteger(item);
        partie.fieldByName("Magazyn").setInteger(1);
        partie.fieldByName("Sprzedane").setBoolean(false);
        partie.fieldByName("DataZakupu").setDate(kFirstDay);
        partie.fieldByName("IloscPierwotna").setCurrency(kLotQuantity);
        partie.fieldByName("Jest").setCurrency(kLotQuantity);
        partie.fieldByName("CenaZakupu").setCurrency(Currency::fromWhole(3));
        partie.fieldByName("KodTowaru").setInteger(c.goodsKod.last());
        partie.post();
    }
    // The span from kFirstDay to kIssued, which is 1615 days.
    const int days = static_cast<int>(kFirstDay.daysTo(kIssued));
    for (int64_t n = 1; n <= documents; ++n) {
        faktury.append();
        faktury.fieldByName("RodzajDok").setString("F");
        // The integer division spreads the invoices evenly over the span and keeps them before
        // kIssued. For example, with 1,000,000 documents the last one gets 1,000,000 * 1615 /
        // 1,000,001 = 1614 days, which is the day before kIssued.
        faktury.fieldByName("DataWyst").setDate(kFirstDay.addDays(n * days / (documents + 1)));
        faktury.fieldByName("NumerKolejny").setInteger(n);
        faktury.fieldByName("Numer").setString(QStringLiteral("nr %1").arg(n));
        faktury.fieldByName("Nabywca").setInteger(1);
        faktury.fieldByName("NabywcaKod").setInteger(1);
        faktury.post();
    }
    data::SettingsStore store(opcjef);
    const sales::SettingKey counter = sales::counterKey(sales::kInvoiceCounter);
    // The counter holds the next invoice number, one past the NumerKolejny values 1 .. documents
    // written above. The bare save reads it as its sequence and writes it back increased by one.
    store.writeNumberSetting(counter.group, counter.subgroup, counter.name, documents + 1);
    const sales::SettingKey wz = sales::counterKey(sales::kGoodsIssuedCounter);
    store.writeNumberSetting(wz.group, wz.subgroup, wz.name, 1);
    db.commit();
}

// Builds a company once per document count and then hands the same one to every later caller. Both
// benchmarks therefore use one file, and saves from one run stay in it for the next. The inner
// block ends the lifetime of db before CompanyData opens the same path.
SalesCompany& salesCompany(int64_t documents) {
    static std::map<int64_t, std::unique_ptr<SalesCompany>> made;
    auto& c = made[documents];
    if (!c) {
        c = std::make_unique<SalesCompany>();
        const QString path = c->dir.filePath(data::kCompanyDatabaseFile);
        {
            engine::Database db(path);
            data::createMissingCompanyTables(db);
            fill(db, documents, *c);
        }
        c->company = std::make_unique<shell::company::CompanyData>(path);
        c->company->openCompanyTables();
    }
    return *c;
}

// Scales the first benchmark argument and truncates it; 1,000,000 at a scale of 0.1 gives 100,000.
int64_t documentsOf(const benchmark::State& state) {
    return static_cast<int64_t>(static_cast<double>(state.range(0)) * scale());
}

// Builds the draft that every save stores. It has kLines lines of 2 units at a pre-discount net
// price of 10, with a 23% rate whose code is 2300. The header's buyer and receiver are 1, as fill
// gave the existing invoices. Setting updateStock makes the save issue the goods from stock as
// well.
sales::SalesDraft invoice(const SalesCompany& c) {
    sales::SalesDraft d;
    sales::SalesHeader& h = d.header;
    h.rodzajDok = sales::kInvoiceKind;
    h.dataWyst = h.dataSprzed = h.dataPlat = kIssued;
    h.nabywca = h.odbiorca = h.nabywcaKod = h.odbiorcaKod = 1;
    h.formaPlat = QStringLiteral("Gotówka");
    h.wystawil = QStringLiteral("Jan Kowalski");
    d.updateStock = true;
    const sales::LinePricing pricing(sales::PriceMode::Net, 2);
    for (int item = 1; item <= kLines; ++item) {
        sales::DocumentLine l;
        l.goodsNumber = item;
        l.goodsKod = c.goodsKod[item - 1];
        l.symbol = QStringLiteral("T%1").arg(item);
        l.name = QStringLiteral("Towar %1").arg(item);
        l.unit = QStringLiteral("szt");
        l.rateText = QStringLiteral("23%");
        l.rateCode = 2300;
        l.quantity = Currency::fromWhole(2);
        pricing.setPriceBeforeDiscount(l, Currency::fromWhole(10));
        // Derives the line's values from its price and quantity. The bare save later sums
        // value.net and value.gross into the header totals and binds the net prices.
        pricing.recalculate(l);
        d.lines << l;
    }
    return d;
}

// The draft is built once, outside the timed loop. Each iteration stores it as a new document and
// commits, so the company grows by one invoice and one issue per iteration. A save that reports
// nothing saved stops the benchmark with an error.
void BM_SaveInvoice(benchmark::State& state) {
    const int64_t documents = documentsOf(state);
    SalesCompany& c = salesCompany(documents);
    sales::SalesDocumentRules rules(*c.company);
    const sales::SalesDraft draft = invoice(c);
    for (auto _ : state) {
        if (!rules.save(draft, shell::registers::EditorMode::New, QStringLiteral("bench"))
                 .record.saved)
            state.SkipWithError("the invoice was not saved");
    }
    state.SetLabel(QStringLiteral("%1 documents").arg(documents).toStdString());
}

// The save as a program on bare SQLite would write it, on the same file.
class BareSave {
  public:
    // Opens its own connection to the file and registers the engine's collation on it before any
    // statement is prepared. All statements are prepared once here and reused by every save.
    explicit BareSave(const QString& path) {
        sqlite3_open(path.toUtf8().constData(), &h_);
        engine::registerCollation(h_);
        setting_ =
            st("SELECT _rid, Wartosc FROM opcjef WHERE Grupa = ? AND Podgrupa = ? AND "
               "Nazwa = ?");
        updateSetting_ = st("UPDATE opcjef SET Wartosc = ? WHERE _rid = ?");
        lastDate_ =
            st("SELECT DataWyst FROM faktury WHERE RodzajDok = 'F' "
               "ORDER BY DataWyst DESC, Kod DESC LIMIT 1");
        // Gives one base id for every row the save creates. It is one above the largest of the
        // sqlite_sequence entry for the bound table name and the greatest _rid in faktury, towary,
        // magazynowe, magspec and partspec. Because save then counts up from this one value, new
        // ids cannot collide across those tables.
        nextId_ =
            st("SELECT max(coalesce((SELECT seq FROM sqlite_sequence WHERE name = ?), 0), "
               "coalesce((SELECT max(_rid) FROM faktury), 0), "
               "coalesce((SELECT max(_rid) FROM towary), 0), "
               "coalesce((SELECT max(_rid) FROM magazynowe), 0), "
               "coalesce((SELECT max(_rid) FROM magspec), 0), "
               "coalesce((SELECT max(_rid) FROM partspec), 0)) + 1");
        // ?1 fills both _rid and Kod, and ?2 fills all three dates. The constants match the
        // draft's header: kind F, cash payment, the same issuer, and buyer, receiver and payer all
        // 1.
        addHeader_ = st(
            "INSERT INTO faktury (_rid, Kod, DataWyst, DataSprzed, DataPlat, NumerKolejny, Numer, "
            "JestParagon, RodzajDok, PlatDni, FormaPlat, Nabywca, Odbiorca, Platnik, NabywcaKod, "
            "OdbiorcaKod, PlatnikKod, SymbolRejestru, Rabat, Netto, Brutto, RejVAT, Ksiega, "
            "KorektaDo, KodKorekty, Zaplacona, Zaplacono, WystawilSyg, Wystawil, Odebral, "
            "Drukowana, PoziomCen, KodRealizacji, KodZamowienia, DrukujMiesiac, DrukujDatePlat, "
            "Obca, Zamowienie, Miasto, DokMag, Magazyn, WZ, Uwagi) VALUES (?1, ?1, ?2, ?2, ?2, ?3, "
            "?4, 0, 'F', 0, 'Gotówka', 1, 1, 1, 1, 1, 1, 'A', 0, ?5, ?6, 0, 0, 0, 0, 'NIE', 0, '', "
            "'Jan Kowalski', '', 'NIE', 0, 0, 0, 0, 0, 0, '', 'N', 0, 1, 0, ?7)");
        version_ =
            st("SELECT Symbol, Jm, KodKres, Uwagi, Grupa, StawkaVAT, TowarUs FROM towary "
               "WHERE Kod = ?");
        // Stores a frozen copy of the goods' current version. Last is 0 and Private is 1, and
        // seven columns are copied from version_ into ?3 .. ?9. The name goes into both Nazwa and
        // NazwaShort.
        addSnapshot_ =
            st("INSERT INTO towary (_rid, Kod, Numer, Last, Private, Symbol, Jm, "
               "KodKres, Uwagi, Grupa, StawkaVAT, TowarUs, SWWKU, Nazwa, NazwaShort) "
               "VALUES (?1, ?1, ?2, 0, 1, ?3, ?4, ?5, ?6, ?7, ?8, ?9, '', ?10, ?10)");
        // The line starts with Mag 0 and KodP 0. markLine_ sets both once the lot is known.
        addLine_ =
            st("INSERT INTO fspec (Kod, Lp, Towar, KodTowaru, CenaPrzedRab, CenaJed, Rabat, "
               "Ilosc, VAT, Brutto, Mag, KodP) VALUES (?, ?, ?, ?, ?, ?, 0, ?, 2300, 'N', "
               "0, 0)");
        addHistory_ =
            st("INSERT INTO towspec (NumerTowaru, DataWyst, KodFaktury, NumerKlienta) "
               "VALUES (?, ?, ?, 1)");
        addIssue_ =
            st("INSERT INTO magazynowe (_rid, Kod, DataWyst, Numer, RodzajDok, Sprzedaz, "
               "MagazynNr, Magazyn, DokumentKod, Drukowany, Zaplacono, Zaplacony, "
               "Kontrahent, KontrahentKod, OdbiorcaDostawca, OdbiorcaDostKod, Wystawil, "
               "Rabat, PoziomCen, Netto, Brutto) VALUES (?1, ?1, ?2, ?3, 'F', 1, 1, 1, "
               "?4, 'NIE', 0, 'NIE', 1, 1, 1, 1, 'Jan Kowalski', 0, 0, ?5, ?6)");
        goods_ =
            st("SELECT TowarUs FROM towary WHERE Last = 1 AND Numer = ? "
               "ORDER BY _rid LIMIT 1");
        stock_ =
            st("SELECT _rid, Stan, NaZamowieniach FROM stany WHERE Magazyn = 1 AND "
               "Numer = ? ORDER BY _rid LIMIT 1");
        updateStock_ = st("UPDATE stany SET Stan = ? WHERE _rid = ?");
        addIssueLine_ =
            st("INSERT INTO magspec (_rid, KodSpec, Kod, Lp, Towar, KodTowaru, "
               "CenaPrzedRab, CenaJed, Rabat, Ilosc, VAT, Brutto, Mag, KodP) VALUES "
               "(?1, ?1, ?2, ?3, ?4, ?5, ?6, ?6, 0, ?7, 2300, 'N', 1, 0)");
        // Picks the oldest open lot of the goods in warehouse 1. The order is by purchase date,
        // then KodP, then _rid.
        firstLot_ =
            st("SELECT _rid, Jest FROM partie WHERE Towar = ? AND Magazyn = 1 AND "
               "Sprzedane = 0 ORDER BY DataZakupu, KodP, _rid LIMIT 1");
        updateLot_ = st("UPDATE partie SET Jest = ?, Sprzedane = ? WHERE _rid = ?");
        addConsumption_ = st(
            "INSERT INTO partspec (_rid, Kod, KodP, KodSpec, Ilosc) VALUES (?1, ?1, ?2, ?3, ?4)");
        markIssueLine_ = st("UPDATE magspec SET KodP = ? WHERE _rid = ?");
        markLine_ = st("UPDATE fspec SET Mag = 1, KodP = ? WHERE Kod = ? AND Lp = ?");
        linkIssue_ = st("UPDATE faktury SET DokMag = ? WHERE _rid = ?");
    }
    // The statements are destroyed before the connection is closed, because sqlite3_close refuses
    // to close a connection that still has prepared statements.
    ~BareSave() {
        statements_.clear();
        sqlite3_close(h_);
    }

    // Does the whole save in one BEGIN IMMEDIATE .. COMMIT. First it reads and advances the
    // counter and reads the last invoice date. Then it writes the header, and for each line a
    // snapshot, the line and a history entry. Next come the issue header and, for each line, the
    // stock level, the issue line, the lot, the consumption and the marks. The last step links the
    // invoice to the issue.
    void save(const sales::SalesDraft& d) {
        engine::execSql(h_, "BEGIN IMMEDIATE");
        const sales::SettingKey key = sales::counterKey(sales::kInvoiceCounter);
        engine::Statement& setting = *setting_;
        setting.bindText(1, key.group);
        setting.bindText(2, key.subgroup);
        setting.bindText(3, key.name);
        setting.step();
        const qint64 settingRid = setting.columnInt(0);
        // Wartosc is read as text and converted. On the first save after fill it is documents + 1.
        const qint64 sequence = setting.columnText(1).toLongLong();
        setting.reset();
        lastDate_->step();
        // The newest date is read only so that the read is done and timed. DoNotOptimize keeps the
        // fetched value from being discarded.
        benchmark::DoNotOptimize(sqlite3_column_double(lastDate_->get(), 0));
        lastDate_->reset();
        updateSetting_->bindText(1, QString::number(sequence + 1));
        updateSetting_->bindInt(2, settingRid);
        run(*updateSetting_);

        nextId_->bindText(1, QStringLiteral("faktury"));
        nextId_->step();
        qint64 id = nextId_->columnInt(0);
        nextId_->reset();
        const double date = engine::toDateTime(d.header.dataWyst);
        // All new ids come from this one counter, in order. With base N and 20 lines: the invoice
        // takes N, the snapshots N+1 .. N+20 and the issue N+21. After that each line takes an
        // issue-line id and then a consumption id, ending at N+61.
        const qint64 kod = id++;
        // The header totals are the sums of the line values, bound as Currency units.
        Currency net, gross;
        for (const sales::DocumentLine& l : d.lines) {
            net += l.value.net;
            gross += l.value.gross;
        }
        addHeader_->bindInt(1, kod);
        sqlite3_bind_double(addHeader_->get(), 2, date);
        addHeader_->bindInt(3, sequence);
        addHeader_->bindText(4, QStringLiteral("nr %1").arg(sequence));
        addHeader_->bindInt(5, net.units());
        addHeader_->bindInt(6, gross.units());
        addHeader_->bindText(7, QStringLiteral("\f"));
        run(*addHeader_);

        int lp = 0;
        for (const sales::DocumentLine& l : d.lines) {
            ++lp;
            // The seven columns of the current version are bound straight from version_'s row into
            // the snapshot. That is why version_ is reset only after addSnapshot_ has run: the
            // column values belong to its current row.
            version_->bindInt(1, l.goodsKod);
            version_->step();
            const qint64 snapshot = id++;
            addSnapshot_->bindInt(1, snapshot);
            addSnapshot_->bindInt(2, l.goodsNumber);
            for (int col = 0; col < 7; ++col)
                sqlite3_bind_value(addSnapshot_->get(), 3 + col,
                                   sqlite3_column_value(version_->get(), col));
            addSnapshot_->bindText(10, l.name);
            run(*addSnapshot_);
            version_->reset();
            addLine_->bindInt(1, kod);
            addLine_->bindInt(2, lp);
            addLine_->bindInt(3, l.goodsNumber);
            // The invoice line points at the frozen snapshot, not at the current catalog version.
            addLine_->bindInt(4, snapshot);
            addLine_->bindInt(5, l.priceBeforeDiscount.net.units());
            addLine_->bindInt(6, l.priceAfterDiscount.net.units());
            addLine_->bindInt(7, l.quantity.units());
            run(*addLine_);
            addHistory_->bindInt(1, l.goodsNumber);
            sqlite3_bind_double(addHistory_->get(), 2, date);
            addHistory_->bindInt(3, kod);
            run(*addHistory_);
        }

        const qint64 issue = id++;
        addIssue_->bindInt(1, issue);
        sqlite3_bind_double(addIssue_->get(), 2, date);
        addIssue_->bindText(3, QStringLiteral("nr %1").arg(sequence));
        addIssue_->bindInt(4, kod);
        addIssue_->bindInt(5, net.units());
        addIssue_->bindInt(6, gross.units());
        run(*addIssue_);
        lp = 0;
        for (const sales::DocumentLine& l : d.lines) {
            ++lp;
            goods_->bindInt(1, l.goodsNumber);
            goods_->step();
            goods_->reset();
            stock_->bindInt(1, l.goodsNumber);
            stock_->step();
            // Stock is stored in Currency units, so the line's quantity is subtracted in units
            // too.
            const qint64 stockRid = stock_->columnInt(0), stan = stock_->columnInt(1);
            stock_->reset();
            updateStock_->bindInt(1, stan - l.quantity.units());
            updateStock_->bindInt(2, stockRid);
            run(*updateStock_);
            const qint64 kodSpec = id++;
            addIssueLine_->bindInt(1, kodSpec);
            addIssueLine_->bindInt(2, issue);
            addIssueLine_->bindInt(3, lp);
            addIssueLine_->bindInt(4, l.goodsNumber);
            addIssueLine_->bindInt(5, l.goodsKod);
            addIssueLine_->bindInt(6, l.priceAfterDiscount.net.units());
            addIssueLine_->bindInt(7, l.quantity.units());
            run(*addIssueLine_);
            firstLot_->bindInt(1, l.goodsNumber);
            firstLot_->step();
            // The first open lot always holds enough here, so one consumption covers the whole
            // line and the lot stays open. This is why Sprzedane is written as 0.
            const qint64 lot = firstLot_->columnInt(0), inLot = firstLot_->columnInt(1);
            firstLot_->reset();
            updateLot_->bindInt(1, inLot - l.quantity.units());
            updateLot_->bindInt(2, 0);
            updateLot_->bindInt(3, lot);
            run(*updateLot_);
            // The consumption's _rid and Kod take the next id from the shared counter.
            addConsumption_->bindInt(1, id++);
            addConsumption_->bindInt(2, lot);
            addConsumption_->bindInt(3, kodSpec);
            addConsumption_->bindInt(4, l.quantity.units());
            run(*addConsumption_);
            // Both the issue line and the invoice line record the lot they were taken from in
            // KodP. The invoice line is found by its Kod and Lp.
            markIssueLine_->bindInt(1, lot);
            markIssueLine_->bindInt(2, kodSpec);
            run(*markIssueLine_);
            markLine_->bindInt(1, lot);
            markLine_->bindInt(2, kod);
            markLine_->bindInt(3, lp);
            run(*markLine_);
        }
        // Finally the invoice's DokMag points at the issue document.
        linkIssue_->bindInt(1, issue);
        linkIssue_->bindInt(2, kod);
        run(*linkIssue_);
        engine::execSql(h_, "COMMIT");
    }

    // The sales lines and consumptions stored, to tell that the statements wrote.
    qint64 written() {
        engine::Statement count(h_, QStringLiteral("SELECT (SELECT count(*) FROM fspec) + "
                                                   "(SELECT count(*) FROM partspec)"));
        count.step();
        return count.columnInt(0);
    }

  private:
    // The Statement is owned by statements_. The raw pointer returned stays valid when the vector
    // grows, because only the unique_ptr moves, not the Statement it holds.
    engine::Statement* st(const char* sql) {
        statements_.push_back(std::make_unique<engine::Statement>(h_, QString::fromUtf8(sql)));
        return statements_.back().get();
    }
    // Steps once and then resets, so the statement can be bound and run again on the next call.
    static void run(engine::Statement& s) {
        s.step();
        s.reset();
    }

    sqlite3* h_ = nullptr;
    std::vector<std::unique_ptr<engine::Statement>> statements_;
    engine::Statement *setting_, *updateSetting_, *lastDate_, *nextId_, *addHeader_, *version_,
        *addSnapshot_, *addLine_, *addHistory_, *addIssue_, *goods_, *stock_, *updateStock_,
        *addIssueLine_, *firstLot_, *updateLot_, *addConsumption_, *markIssueLine_, *markLine_,
        *linkIssue_;
};

// The second connection opens the very file that CompanyData is using. After the loop the row
// count must have grown by exactly two rows per line per save; for example, 10 saves must add 400.
void BM_SaveInvoice_BareSqlite(benchmark::State& state) {
    const int64_t documents = documentsOf(state);
    SalesCompany& c = salesCompany(documents);
    const sales::SalesDraft draft = invoice(c);
    BareSave bare(c.company->database().filePath());
    const qint64 before = bare.written();
    int64_t saves = 0;
    for (auto _ : state) {
        bare.save(draft);
        ++saves;
    }
    if (bare.written() - before != saves * 2 * kLines)
        state.SkipWithError("the bare save wrote other rows than the invoice's");
    state.SetLabel(QStringLiteral("%1 documents").arg(documents).toStdString());
}

// Both benchmarks use the same argument, so at a given scale they share one company.
BENCHMARK(BM_SaveInvoice)->Arg(1'000'000)->ArgName("documents")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveInvoice_BareSqlite)
    ->Arg(1'000'000)
    ->ArgName("documents")
    ->Unit(benchmark::kMillisecond);

}  // namespace
