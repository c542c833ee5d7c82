#pragma once
// A company with goods, stock, the warehouse and the sales tables open and the sales counters
// set: sales drafts of every kind made of goods lines at 23 %, goods received into stock, a
// payment against a document (goods 3 are a service, which keeps no stock), and whole tables read
// back to tell that nothing was written.

#include "catalogs/counterparties/counterparty_tables.h"
#include "sales/documents/sales_tables.h"
#include "sales/editor/sales_save.h"
#include "warehouse/documents/warehouse_fixture.h"

namespace salestest {

using engine::Currency;
using shell::registers::EditorMode;
using warehousetest::money;

class SalesSessionTest
    : public warehousetest::WarehouseSessionTest<sales::SalesTables,
                                                 catalogs::counterparties::CounterpartyTables> {
  protected:
    void SetUp() override {
        WarehouseSessionTest::SetUp();
        for (const char* kind : {"F", "R", "PF", "Z", "P"})
            setSalesCounter(kind, 1);
        rules_ = std::make_unique<sales::SalesDocumentRules>(*company_);
        goods1_ = addGoods(1);
        goods2_ = addGoods(2);
        goods3_ = addGoods(3, {}, true);
    }

    void setSalesCounter(const QString& kind, const QString& text) {
        const sales::SettingKey key = sales::counterKey(sales::salesCounterIndex(kind));
        ASSERT_TRUE(store().writeSetting(key.group, key.subgroup, key.name, text));
    }
    void setSalesCounter(const QString& kind, qint64 next) {
        setSalesCounter(kind, QString::number(next));
    }
    qint64 salesCounter(const QString& kind) {
        data::SettingsStore s = store();
        return sales::readCounter(s, sales::salesCounterIndex(kind));
    }

    static sales::DocumentLine serviceLine(qint64 numer, qint64 kod, const char* quantity,
                                           const char* price = "10") {
        sales::DocumentLine l = line(numer, kod, quantity, price);
        l.service = true;
        return l;
    }

    // A new document of `kind` dated today for buyer 1 (version 1), paid in cash, net.
    sales::SalesDraft salesDraft(const QString& kind, QList<sales::DocumentLine> lines) {
        sales::SalesDraft d;
        sales::SalesHeader& h = d.header;
        h.rodzajDok = kind;
        h.dataWyst = h.dataSprzed = h.dataPlat = common::today();
        h.nabywca = h.odbiorca = 1;
        h.nabywcaKod = h.odbiorcaKod = 1;
        h.formaPlat = QStringLiteral("Gotówka");
        h.wystawil = QStringLiteral("Jan Kowalski");
        h.wystawilSyg = QStringLiteral("JKO");
        d.proposedNumber = h.numer = rules_->proposedNumber(kind);
        d.lines = std::move(lines);
        d.updateStock = sales::movesStock(kind);
        return d;
    }

    sales::SalesSaveResult saveNew(const sales::SalesDraft& d) {
        return rules_->save(d, EditorMode::New, QStringLiteral("Nowy"));
    }
    // Saves `d` as new and expects it saved; returns its Kod.
    qint64 saved(const sales::SalesDraft& d) {
        const sales::SalesSaveResult r = saveNew(d);
        EXPECT_TRUE(r.record.saved) << messages_.texts().join(" | ").toStdString();
        return r.record.kod;
    }
    sales::SalesSaveResult saveEdited(const sales::SalesDraft& d) {
        return rules_->save(d, EditorMode::Edit, QStringLiteral("Edycja"));
    }

    // Receives `quantity` of goods 1 into stock through an approved PZ.
    void receive(qint64 numer, qint64 kod, const char* quantity) {
        warehouse::WarehouseDocumentRules pz(*company_);
        ASSERT_TRUE(pz.save(draft("PZ", {line(numer, kod, quantity)}), EditorMode::New, {},
                            QStringLiteral("PZ"))
                        .record.saved);
    }

    void pay(qint64 kod, const char* amount) {
        add(QStringLiteral("plspec"), {{"KodFaktury", kod},
                                       {"Data", QDate(2024, 3, 20)},
                                       {"RodzajPlat", 1},
                                       {"KodPlat", 1},
                                       {"Kwota", money(amount).toDouble()}});
    }

    QVariantMap salesDocument(qint64 kod) {
        return recordsOf(QStringLiteral("faktury"), QStringLiteral("main"), {kod}).value(0);
    }

    // Every table a sales document's save or delete writes, whole (the counters included).
    Snapshot salesSnapshot() {
        return warehousetest::snapshotOf(
            db(), {"faktury", "fspec", "towary", "towspec", "plspec", "magazynowe", "magspec",
                   "stany", "partie", "partspec", "opcjef"});
    }

    std::unique_ptr<sales::SalesDocumentRules> rules_;
    qint64 goods1_ = 0;
    qint64 goods2_ = 0;
    qint64 goods3_ = 0;
};

}  // namespace salestest
