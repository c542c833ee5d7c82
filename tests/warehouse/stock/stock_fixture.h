/*
 * StockTest opens a company session and sets the WZ counter to 1, then builds a StockService over
 * the company, in that order, so that stock() is usable only after SetUp. The add helpers write
 * goods, warehouse documents and sales records straight into their tables. Each returns the new
 * record's identity, read back as the last record of the table. receive() is the one helper that
 * goes through the service: it approves a one-line PZ so that a lot exists. The readers look
 * records up through named indexes, and snapshot() copies every table the service writes, the
 * options table with the WZ counter included.
 */
#pragma once
// An open company with the stock service, and the records its tests start from: goods,
// warehouse documents with their lines and sales documents with theirs, written as the editors
// write them; and what the tests read back: stock, lots, consumptions and whole tables.

#include <gtest/gtest.h>

#include <QVariantMap>

#include <memory>
#include <optional>
#include <tuple>

#include "data/settings_store.h"
#include "engine/currency.h"
#include "engine/database.h"
#include "engine/datetime.h"
#include "engine/table.h"
#include "sales/numbering/numbering.h"
#include "shell/company/company_data.h"
#include "support/session_fixture.h"
#include "warehouse/stock/stock_service.h"
#include "warehouse/table_records.h"

namespace stocktest {

using engine::Currency;

// A currency of whole units, as in units(10) for the default line price.
inline Currency units(qint64 whole) {
    return Currency::fromWhole(whole);
}

// Parses text such as "2.5" or "-3" and dereferences the result, so the text must parse.
inline Currency q(const char* decimalText) {
    return *Currency::fromDecimalText(decimalText);
}

// The day of a stored DateTime value.
inline QDate dayOf(const QVariant& stored) {
    // DateTime fields are stored as doubles, and engine::dateOf turns one back into a day.
    return engine::dateOf(stored.toDouble());
}

// Stan and NaZamowieniach of a stany record; defaulted == lets EXPECT_EQ compare both at once.
struct Stock {
    Currency stan;
    Currency reserved;
    bool operator==(const Stock&) const = default;
};

// One partie record: IloscPierwotna as received, Jest as left, Sprzedane as usedUp, and the
// KodSpec of the receipt line that made it.
struct Lot {
    qint64 kodP = 0;
    qint64 towar = 0;
    Currency received;
    Currency left;
    bool usedUp = false;
    qint64 receiptKodSpec = 0;
};

// One partspec record: the lot (KodP) an issuing line took from, and how much it took.
struct Consumption {
    qint64 kodP = 0;
    Currency quantity;
    bool operator==(const Consumption&) const = default;
};

// The fields of a cursor, looked up once for reading many records.
template <class... Names>
auto fieldsOf(engine::Table& t, Names... names) {
    // Looks each field handle up once, in argument order, so that loops read records through
    // structured bindings without looking fields up by name again.
    return std::make_tuple(t.fieldByName(QString::fromLatin1(names))...);
}

class StockTest : public sessiontest::CompanySessionTest<> {
  protected:
    // The base SetUp comes first, because the counter setting and the service both need company_.
    void SetUp() override {
        CompanySessionTest::SetUp();
        setWzCounter(1);
        stock_ = std::make_unique<warehouse::StockService>(*company_);
    }

    engine::Database& db() { return company_->database(); }
    warehouse::StockService& stock() { return *stock_; }

    // Appends a record and returns its identity (the value of its AutoInc field).
    qint64 addRecord(const QString& table, const QVariantMap& values) {
        // Reads the identity back as the last record in the table's default order, so a new record
        // must land last.
        add(table, values);
        engine::Table t(db(), table);
        t.open();
        t.last();
        return t.bookmark().rid;
    }

    // The current version of goods number `numer`; returns its Kod.
    qint64 addGoods(qint64 numer, bool service = false) {
        // Last true marks the goods' current version, TowarUs 1 marks a service, and Symbol is "T"
        // followed by the number.
        return addRecord(QStringLiteral("towary"), {{"Numer", numer},
                                                    {"Last", true},
                                                    {"TowarUs", service ? 1 : 0},
                                                    {"Symbol", QStringLiteral("T%1").arg(numer)}});
    }

    qint64 addDocument(const QString& kind, const QDate& date) {
        // A draft in warehouse 1 with Sprzedaz 0 and Magazyn false; nothing touches stock until it
        // is approved.
        return addRecord(QStringLiteral("magazynowe"), {{"RodzajDok", kind},
                                                        {"DataWyst", date},
                                                        {"MagazynNr", 1},
                                                        {"Sprzedaz", 0},
                                                        {"Magazyn", false}});
    }

    // A line of a warehouse document; returns its KodSpec.
    qint64 addLine(qint64 document, int lp, qint64 goods, Currency quantity,
                   Currency price = units(10)) {
        // A new line is unmarked (Mag 0) and names no lot (KodP 0). The price defaults to 10
        // units.
        return addRecord(QStringLiteral("magspec"), {{"Kod", document},
                                                     {"Lp", lp},
                                                     {"Towar", goods},
                                                     {"KodTowaru", goods},
                                                     {"Ilosc", QVariant::fromValue(quantity)},
                                                     {"CenaJed", QVariant::fromValue(price)},
                                                     {"VAT", 2300},
                                                     {"Brutto", "N"},
                                                     {"Mag", 0},
                                                     {"KodP", 0}});
    }

    // A receipt of one line, approved; returns the line's KodSpec.
    qint64 receive(qint64 goods, Currency quantity, const QDate& date) {
        // This runs outside any transaction, so the approval is written at once. A failed approval
        // is only reported, and the KodSpec is returned anyway.
        const qint64 doc = addDocument(QStringLiteral("PZ"), date);
        const qint64 kodSpec = addLine(doc, 1, goods, quantity);
        EXPECT_TRUE(stock().applyStockUpdate(doc, warehouse::Direction::Receipt).ok());
        return kodSpec;
    }

    qint64 addSale(const QString& kind, const QDate& date, const QString& numer) {
        // Fixed parties, discount and totals that the WZ tests expect on the WZ header. The
        // document-level Rabat is 2.5.
        return addRecord(QStringLiteral("faktury"), {{"RodzajDok", kind},
                                                     {"DataWyst", date},
                                                     {"Numer", numer},
                                                     {"Nabywca", 7},
                                                     {"NabywcaKod", 70},
                                                     {"Odbiorca", 8},
                                                     {"OdbiorcaKod", 80},
                                                     {"Wystawil", "Jan Kowalski"},
                                                     {"Rabat", 2.5},
                                                     {"PoziomCen", 3},
                                                     {"Netto", QVariant::fromValue(units(100))},
                                                     {"Brutto", QVariant::fromValue(units(123))},
                                                     {"Magazyn", 0}});
    }

    void addSaleLine(qint64 sale, int lp, qint64 goods, Currency quantity) {
        // Fixed prices and a line Rabat of 5 that the WZ lines must copy. Nothing is returned,
        // because callers find the lines through fspec's index "main".
        add(QStringLiteral("fspec"), {{"Kod", sale},
                                      {"Lp", lp},
                                      {"Towar", goods},
                                      {"KodTowaru", goods},
                                      {"CenaPrzedRab", QVariant::fromValue(units(12))},
                                      {"CenaJed", QVariant::fromValue(units(11))},
                                      {"Rabat", QVariant::fromValue(units(5))},
                                      {"Ilosc", QVariant::fromValue(quantity)},
                                      {"VAT", 800},
                                      {"Brutto", "N"},
                                      {"Mag", 0},
                                      {"KodP", 0}});
    }

    // The key is warehouse 1 and the goods. With no record, both figures come back as default
    // Currency values.
    Stock stockOf(qint64 goods) {
        engine::Table t(db(), QStringLiteral("stany"));
        t.setIndexName(QStringLiteral("main"));
        t.open();
        if (!t.findKey({1, goods}))
            return {};
        return {t.fieldByName(QStringLiteral("Stan")).asCurrency(),
                t.fieldByName(QStringLiteral("NaZamowieniach")).asCurrency()};
    }

    // Every lot, in the order they were made (through `partie` when given, a cursor on the
    // table's index "mainkod").
    QList<Lot> lots(engine::Table* partie = nullptr) {
        // A caller's cursor is reused, as the random test does with its own cursor kept open.
        // Otherwise a cursor of our own is opened, and it lives only for this call.
        std::optional<engine::Table> own;
        if (!partie) {
            own.emplace(db(), QStringLiteral("partie"));
            own->setIndexName(QStringLiteral("mainkod"));
            own->open();
            partie = &*own;
        }
        engine::Table& t = *partie;
        const auto [kodP, towar, received, left, usedUp, kodSpec] =
            fieldsOf(t, "KodP", "Towar", "IloscPierwotna", "Jest", "Sprzedane", "KodSpec");
        QList<Lot> out;
        for (t.first(); !t.eof(); t.next())
            out << Lot{kodP.asInteger(),  towar.asInteger(),  received.asCurrency(),
                       left.asCurrency(), usedUp.asBoolean(), kodSpec.asInteger()};
        return out;
    }

    // The lot a receipt line made, if it is there.
    std::optional<Lot> lotOf(qint64 receiptKodSpec) {
        // Gives nullopt when the receipt line made no lot or its lot has been removed.
        for (const Lot& l : lots())
            if (l.receiptKodSpec == receiptKodSpec)
                return l;
        return std::nullopt;
    }

    // What the issuing line took from which lots, in the order it took.
    QList<Consumption> consumptionsOf(qint64 kodSpec) {
        QList<Consumption> out;
        engine::Table t(db(), QStringLiteral("partspec"));
        t.setIndexName(QStringLiteral("main"));
        t.open();
        // Only the records whose key in index "main" equals kodSpec are read.
        t.setRange({kodSpec}, {kodSpec});
        for (t.first(); !t.eof(); t.next())
            out << Consumption{t.fieldByName(QStringLiteral("KodP")).asInteger(),
                               t.fieldByName(QStringLiteral("Ilosc")).asCurrency()};
        return out;
    }

    // A field of the record of `table` whose identity (AutoInc) is `rid`.
    QVariant valueOf(const QString& table, qint64 rid, const QString& field) {
        engine::Table t(db(), table);
        t.open();
        // Gives an invalid QVariant when no record has that identity, which the tests use to see
        // that a record was deleted.
        if (!t.gotoBookmark({rid}))
            return {};
        return t.fieldByName(field).value();
    }

    QList<QVariantMap> recordsOf(const QString& table, const QString& index = {},
                                 const QVariantList& key = {}) {
        // An empty index and key read the whole table; a key reads just the matching records of
        // that index.
        return warehousetest::tableRecords(db(), table, index, key);
    }

    using Snapshot = warehousetest::Snapshot;
    // Every table the stock operations write, whole.
    Snapshot snapshot() {
        // opcjef is included, so any change to the WZ counter breaks equality.
        return warehousetest::snapshotOf(
            db(), {"stany", "partie", "partspec", "magazynowe", "magspec", "towspec", "faktury",
                   "fspec", "opcjef"});
    }

    data::SettingsStore settings() { return data::SettingsStore(company_->TableOpcje); }

    void setWzCounter(qint64 next) {
        const sales::SettingKey key = sales::counterKey(sales::kGoodsIssuedCounter);
        // An ASSERT inside a void helper leaves only this helper, not the test; gtest still
        // records the failure.
        ASSERT_TRUE(settings().writeNumberSetting(key.group, key.subgroup, key.name, next));
    }
    qint64 wzCounter() {
        data::SettingsStore store = settings();
        return sales::readCounter(store, sales::kGoodsIssuedCounter);
    }

    std::unique_ptr<warehouse::StockService> stock_;
};

}  // namespace stocktest
