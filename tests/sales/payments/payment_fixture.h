/*
 * Builds a company with counterparty 1 and helpers that insert sales ("faktury") and purchase
 * ("zakupy") documents and return their Kod. PaymentRules runs on a clock fixed at kNoon. A test
 * turns a document read back through documentOf into a PaymentDraft and passes it to save(). It
 * then reads back the payment lines in "plspec", the cash and bank entries in "kasabank", and each
 * document's paid amount and flag. OtherUser opens a second Database on the same file, so a test
 * can pay or lock a document on another connection. snapshot() captures every table a payment
 * writes.
 */
#pragma once
// A company with the sales, purchase and cash parts open, the cash counter at 1 and today
// 20 March 2024: sales documents and purchases of counterparty 1 to pay, the payment rules with
// a clock at noon, and what a payment writes read back.

#include <QDateTime>

#include <memory>

#include "cashbank/ledger_fixture.h"
#include "purchases/purchase_tables.h"
#include "sales/documents/sales_tables.h"
#include "sales/payments/payment_save.h"
#include "shell/companydata/company_info.h"
#include "warehouse/table_records.h"

namespace paymenttest {

using engine::Currency;
using ledgertest::money;
using payments::PayableDocument;
using payments::PaymentDraft;
using payments::PaymentForm;
using payments::PaymentInput;
using payments::PaymentSaveResult;

// Handed to PaymentRules as its clock in SetUp, so saved times never depend on the real time of
// the run.
inline const QDateTime kNoon(QDate(2024, 3, 20), QTime(12, 0));

// Another user of the company database on a connection of its own, at one document.
class OtherUser {
  public:
    // The constructor positions on the document by the "main" index and only expects it to be
    // found; a missing Kod fails the test without stopping it.
    OtherUser(const QString& path, const QString& table, qint64 kod) : db_(path), t_(db_, table) {
        t_.setIndexName(QStringLiteral("main"));
        t_.open();
        EXPECT_TRUE(t_.findKey({kod}));
    }
    // Records a payment of the document: its paid amount becomes `paid`.
    void pay(const char* paid) {
        // The change is committed in a transaction of this connection alone, so it is stored
        // before the test's next call into the rules.
        db_.startTransaction();
        t_.edit();
        t_.fieldByName(QStringLiteral("Zaplacono")).setCurrency(money(paid));
        t_.post();
        db_.commit();
    }
    // Starts editing the document, which locks it, until release().
    void hold() { t_.edit(); }
    // cancel() drops the edit begun by hold() without writing anything.
    void release() { t_.cancel(); }

  private:
    // db_ is declared before t_, so it is constructed first for t_ to open on and destroyed after
    // it.
    engine::Database db_;
    engine::Table t_;
};

class PaymentTest : public ledgertest::LedgerTest<sales::SalesTables, purchases::PurchaseTables> {
  protected:
    void SetUp() override {
        LedgerTest::SetUp();
        // Counterparty Numer 1 is the one that every sale() and purchase() names as buyer or
        // counterparty.
        add(QStringLiteral("firmy"), {{"Numer", 1},
                                      {"Last", true},
                                      {"Symbol", "ABC"},
                                      {"Nazwa", "ABC Sp. z o.o."},
                                      {"AUlica", "Polna 1"},
                                      {"AKod", "00-001"},
                                      {"APoczta", "Warszawa"}});
        // Created after the base SetUp because it takes *company_; the lambda always returns
        // kNoon.
        rules_ = std::make_unique<payments::PaymentRules>(*company_, [] { return kNoon; });
    }

    // A sales document of counterparty 1 (version 1), issued on 10 March 2024 unless told.
    qint64 sale(const QString& kind, const char* gross, const char* paid = "0",
                const QString& numer = QStringLiteral("1/2024"),
                const QDate& issued = QDate(2024, 3, 10)) {
        // The payment date is 14 days after issue, 24 March by default, and the document starts
        // unpaid with flag "NIE".
        add(QStringLiteral("faktury"), {{"RodzajDok", kind},
                                        {"Numer", numer},
                                        {"DataWyst", issued},
                                        {"DataPlat", issued.addDays(14)},
                                        {"Nabywca", 1},
                                        {"NabywcaKod", 1},
                                        {"Brutto", money(gross).toDouble()},
                                        {"Zaplacono", money(paid).toDouble()},
                                        {"Zaplacona", "NIE"}});
        // The Kod is taken from the last record in the "main" index, which is treated as the one
        // just added.
        return lastKod(QStringLiteral("faktury"));
    }
    qint64 purchase(const QString& kind, const char* gross, const char* paid = "0") {
        // Every purchase gets the same number and dates, issued 12 March and due 26 March.
        add(QStringLiteral("zakupy"), {{"RodzajDokumentu", kind},
                                       {"NumerDokumentu", "FV 7/2024"},
                                       {"DataWyst", QDate(2024, 3, 12)},
                                       {"DataPlat", QDate(2024, 3, 26)},
                                       {"Kontrahent", 1},
                                       {"KontrahentKod", 1},
                                       {"Brutto", money(gross).toDouble()},
                                       {"Zaplacono", money(paid).toDouble()},
                                       {"Zaplacony", "NIE"}});
        return lastKod(QStringLiteral("zakupy"));
    }
    qint64 lastKod(const QString& table) {
        engine::Table t(db(), table);
        t.setIndexName(QStringLiteral("main"));
        t.open();
        t.last();
        return t.fieldByName(QStringLiteral("Kod")).asInteger();
    }

    static QString documentTable(bool purchase) {
        return purchase ? QStringLiteral("zakupy") : QStringLiteral("faktury");
    }
    PayableDocument document(qint64 kod, bool purchase = false) {
        engine::Table t(db(), documentTable(purchase));
        t.setIndexName(QStringLiteral("main"));
        t.open();
        EXPECT_TRUE(t.findKey({kod}));
        return payments::documentOf(t, purchase);
    }
    OtherUser otherUser(qint64 kod, bool purchase = false) {
        return OtherUser(db().filePath(), documentTable(purchase), kod);
    }
    // Invoices "1" of 100,00 and "2" of 200,00.
    QList<PayableDocument> twoInvoices() {
        // Both invoices are issued on 10 March and differ only in number and gross.
        return {document(sale("F", "100", "0", "1")), document(sale("F", "200", "0", "2"))};
    }
    PaymentDraft draftFor(qint64 kod, bool purchase = false, int form = 0) {
        return PaymentDraft::forDocument(document(kod, purchase), purchase, form);
    }

    PaymentSaveResult save(const PaymentDraft& draft, const PaymentInput& input = {},
                           const std::function<QList<PayableDocument>()>& reselect = {}) {
        // Every payment is saved with the title "Zapłata"; an empty reselect is passed through
        // when the caller gives none.
        return rules_->save(draft, input, QStringLiteral("Zapłata"), reselect);
    }

    // The stored state of a document: its paid amount and flag.
    struct Paid {
        Currency zaplacono;
        QString flag;
        bool operator==(const Paid&) const = default;
    };
    Paid paidOf(qint64 kod, bool purchase = false) {
        engine::Table t(db(), documentTable(purchase));
        t.setIndexName(QStringLiteral("main"));
        t.open();
        EXPECT_TRUE(t.findKey({kod}));
        // The flag field is "Zaplacona" for sales and "Zaplacony" for purchases.
        return {t.fieldByName(QStringLiteral("Zaplacono")).asCurrency(),
                t.fieldByName(purchase ? QStringLiteral("Zaplacony") : QStringLiteral("Zaplacona"))
                    .asString()};
    }

    // One payment line or entry as read back.
    struct Line {
        qint64 kodFaktury = 0;
        qint64 rodzajPlat = 0;
        qint64 kodPlat = 0;
        Currency kwota;
        Currency zostaje;
        bool zwrot = false;
        bool operator==(const Line&) const = default;
    };
    QList<Line> lines() {
        engine::Table t(db(), QStringLiteral("plspec"));
        t.setIndexName(QStringLiteral("main"));
        t.open();
        QList<Line> out;
        // isEmpty() is checked before eof() so an empty table yields an empty list.
        for (t.first(); !t.isEmpty() && !t.eof(); t.next())
            out << Line{
                t.fieldByName("KodFaktury").asInteger(), t.fieldByName("RodzajPlat").asInteger(),
                t.fieldByName("KodPlat").asInteger(),    t.fieldByName("Kwota").asCurrency(),
                t.fieldByName("Zostaje").asCurrency(),   t.fieldByName("Zwrot").asBoolean()};
        return out;
    }
    struct Entry {
        qint64 kod = 0;
        qint64 kasa = 0;
        QString rodzaj;
        QString numer;
        Currency kwota;
        QString tytul;
        qint64 kontrahentKod = 0;
        bool operator==(const Entry&) const = default;
    };
    QList<Entry> entries() {
        engine::Table t(db(), QStringLiteral("kasabank"));
        t.setIndexName(QStringLiteral("main"));
        t.open();
        QList<Entry> out;
        for (t.first(); !t.isEmpty() && !t.eof(); t.next())
            out << Entry{
                t.fieldByName("Kod").asInteger(),          t.fieldByName("Kasa").asInteger(),
                t.fieldByName("Rodzaj").asString(),        t.fieldByName("Numer").asString(),
                t.fieldByName("Kwota").asCurrency(),       t.fieldByName("Tytul").asString(),
                t.fieldByName("KontrahentKod").asInteger()};
        return out;
    }
    // Every table a payment writes, the settings with the cash counter included.
    warehousetest::Snapshot snapshot() {
        return warehousetest::snapshotOf(db(),
                                         {"faktury", "zakupy", "kasabank", "plspec", "opcjef"});
    }

    void setAccounts(int count) {
        shell::companydata::CompanyInfo info;
        // Rows 0 to count-1 get "Bank 1", "Bank 2" and so on, with numbers "11 2222 3333 0", "11
        // 2222 3333 1"; the rows are saved in a transaction of their own.
        for (int i = 0; i < count; ++i)
            info.accountRows[i] = {QStringLiteral("Bank %1").arg(i + 1),
                                   QStringLiteral("11 2222 3333 %1").arg(i)};
        data::SettingsStore s = store();
        db().startTransaction();
        ASSERT_TRUE(info.save(s));
        db().commit();
    }

    std::unique_ptr<payments::PaymentRules> rules_;
};

}  // namespace paymenttest
