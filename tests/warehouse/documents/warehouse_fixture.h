/*
 * SetUp first opens the company through the goods, warehouse and purchase parts plus any a test
 * adds, then fixes today at 20 March 2024 and sets the PZ, WZ, PW and RW counters to 1. The
 * counters live in the company's option table, reached through a SettingsStore made anew on each
 * call. Goods, lines and drafts are built to fit each other: a line's symbol, name and unit follow
 * addGoods' pattern for the same number, and every draft names counterparty 1. TearDown clears the
 * fixed date again.
 */
#pragma once
// A company with goods, the warehouse and purchases open, its warehouse counters set, and the
// documents its tests start from: goods at 23 %, lines priced as the line editor prices them,
// drafts of every kind; and whole tables read back to tell that nothing was written.

#include <QVariantMap>

#include "catalogs/goods/goods_tables.h"
#include "common/clock.h"
#include "data/settings_store.h"
#include "engine/currency.h"
#include "engine/table.h"
#include "purchases/purchase_tables.h"
#include "sales/lines/line_pricing.h"
#include "sales/numbering/numbering.h"
#include "support/session_fixture.h"
#include "warehouse/documents/warehouse_save.h"
#include "warehouse/table_records.h"
#include "warehouse/warehouse_tables.h"

namespace warehousetest {

using engine::Currency;

// Only for text that parses as a decimal, since the optional result is dereferenced directly.
inline Currency money(const char* text) {
    return *Currency::fromDecimalText(text);
}

template <typename... MoreParts>
class WarehouseSessionTest
    : public sessiontest::CompanySessionTest<catalogs::goods::GoodsTables,
                                             warehouse::WarehouseTables, purchases::PurchaseTables,
                                             MoreParts...> {
  protected:
    void SetUp() override {
        sessiontest::CompanySessionTest<catalogs::goods::GoodsTables, warehouse::WarehouseTables,
                                        purchases::PurchaseTables, MoreParts...>::SetUp();
        common::setToday(QDate(2024, 3, 20));
        // Each warehouse kind's counter starts at 1, so the first document of any kind takes
        // number 1.
        for (const char* kind : {"PZ", "WZ", "PW", "RW"})
            setCounter(kind, 1);
    }
    // Clears the fixed date by setting a null QDate.
    void TearDown() override { common::setToday(QDate()); }

    engine::Database& db() { return this->company_->database(); }
    data::SettingsStore store() { return data::SettingsStore(this->company_->TableOpcje); }

    void setCounter(const QString& kind, qint64 next) {
        // Each kind has its own counter index, which sales numbering turns into the setting's
        // group, subgroup and name.
        const sales::SettingKey key = sales::counterKey(sales::warehouseCounterIndex(kind));
        ASSERT_TRUE(store().writeNumberSetting(key.group, key.subgroup, key.name, next));
    }
    qint64 counter(const QString& kind) {
        data::SettingsStore s = store();
        return sales::readCounter(s, sales::warehouseCounterIndex(kind));
    }

    // The current version of goods `numer` ("T<numer>", "Towar <numer>", 23 %); returns its Kod.
    qint64 addGoods(qint64 numer, const QString& barcode = {}, bool service = false) {
        // Written directly as the current version (Last) and not private, with CenaSprzedA 10, B
        // 11, C 12 and CenaZakupu 8; TowarUs 1 marks a service.
        this->add(QStringLiteral("towary"), {{"Numer", numer},
                                             {"Last", true},
                                             {"Private", false},
                                             {"Symbol", QStringLiteral("T%1").arg(numer)},
                                             {"Nazwa", QStringLiteral("Towar %1").arg(numer)},
                                             {"KodKres", barcode},
                                             {"Jm", QStringLiteral("szt")},
                                             {"CenaZakupu", 8.0},
                                             {"CenaSprzedA", 10.0},
                                             {"CenaSprzedB", 11.0},
                                             {"CenaSprzedC", 12.0},
                                             {"StawkaVAT", 1},
                                             {"TowarUs", service ? 1 : 0}});
        // The record just added is taken as the last in mainkod order.
        return lastKod(QStringLiteral("towary"), QStringLiteral("mainkod"));
    }

    // A line of goods version `kod` (number `numer`) at a net price, priced net.
    static sales::DocumentLine line(qint64 numer, qint64 kod, const char* quantity,
                                    const char* price = "10") {
        sales::DocumentLine l;
        l.goodsNumber = numer;
        l.goodsKod = kod;
        l.symbol = QStringLiteral("T%1").arg(numer);
        l.name = QStringLiteral("Towar %1").arg(numer);
        l.unit = QStringLiteral("szt");
        l.rateText = QStringLiteral("23%");
        l.rateCode = 2300;
        l.quantity = money(quantity);
        const sales::LinePricing pricing(sales::PriceMode::Net, 2);
        // The price is set before recalculate, which derives the line's other amounts from it and
        // the quantity.
        pricing.setPriceBeforeDiscount(l, money(price));
        pricing.recalculate(l);
        return l;
    }

    // A new document of `kind` dated 20 March 2024 from counterparty 1 (version 1).
    warehouse::WarehouseDraft draft(const QString& kind, QList<sales::DocumentLine> lines) {
        warehouse::WarehouseDraft d;
        d.header.rodzajDok = kind;
        d.header.dataWyst = common::today();
        d.header.kontrahent = 1;
        d.header.kontrahentKod = 1;
        d.header.wystawil = QStringLiteral("Jan Kowalski");
        // The saved number equals the proposal, read from the kind's counter when draft is called.
        d.proposedNumber = d.header.numer =
            warehouse::WarehouseDocumentRules(*this->company_).proposedNumber(kind);
        d.lines = std::move(lines);
        d.approve = true;
        return d;
    }

    qint64 lastKod(const QString& table, const QString& index = QStringLiteral("main")) {
        engine::Table t(db(), table);
        t.open();
        t.setIndexName(index);
        t.last();
        // An empty table gives 0 instead of reading a field of no record.
        return t.isEmpty() ? 0 : t.fieldByName(QStringLiteral("Kod")).asInteger();
    }

    QList<QVariantMap> recordsOf(const QString& table, const QString& index = {},
                                 const QVariantList& key = {}) {
        return tableRecords(db(), table, index, key);
    }

    using Snapshot = warehousetest::Snapshot;
    // Every table a warehouse document's save writes, whole.
    Snapshot snapshot() {
        // Compared whole with ==, it shows that a refused save changed none of these tables.
        return snapshotOf(db(), {"magazynowe", "magspec", "towspec", "towary", "stany", "partie",
                                 "partspec", "zakupy", "opcjef"});
    }

    Currency stockOf(qint64 numer) {
        const QList<QVariantMap> r =
            recordsOf(QStringLiteral("stany"), QStringLiteral("main"), {1, numer});
        // Stock is the stany record keyed {1, numer}; with no record a default Currency comes
        // back.
        return r.isEmpty() ? Currency() : r.first().value("Stan").template value<Currency>();
    }
};

}  // namespace warehousetest
