#pragma once
// A company with the cash and bank part open and the cash counter at 1, for the tests of the
// ledger and of what writes through it; and the registers' balances recomputed from scratch,
// to hold the stored ones against.

#include <QDateTime>

#include <map>
#include <memory>

#include "cashbank/cashbank_tables.h"
#include "cashbank/ledger.h"
#include "common/clock.h"
#include "data/settings_store.h"
#include "engine/datetime.h"
#include "sales/numbering/numbering.h"
#include "support/session_fixture.h"

namespace ledgertest {

using engine::Currency;

inline Currency money(const char* text) {
    return *engine::Currency::fromDecimalText(text);
}

inline QDateTime at(int day, int hour = 12, int month = 3) {
    return QDateTime(QDate(2024, month, day), QTime(hour, 0));
}

// Every entry of `kasa` in the register's order whose stored balance differs from the balance
// recomputed from the register's first entry; empty when all agree.
inline QList<qint64> wrongBalances(engine::Database& db, int kasa) {
    engine::Table t(db, QStringLiteral("kasabank"));
    t.setIndexName(QStringLiteral("kdata"));
    t.open();
    t.setRange({kasa}, {kasa});
    QList<qint64> wrong;
    Currency balance;
    for (t.first(); !t.eof(); t.next()) {
        balance =
            cashbank::balanceAfter(t.fieldByName(QStringLiteral("Rodzaj")).asString(), balance,
                                   t.fieldByName(QStringLiteral("Kwota")).asCurrency());
        if (t.fieldByName(QStringLiteral("PoOperacji")).asCurrency() != balance)
            wrong << t.fieldByName(QStringLiteral("Kod")).asInteger();
    }
    return wrong;
}

template <typename... MoreParts>
class LedgerTest : public sessiontest::CompanySessionTest<MoreParts..., cashbank::CashBankTables> {
  protected:
    void SetUp() override {
        sessiontest::CompanySessionTest<MoreParts..., cashbank::CashBankTables>::SetUp();
        common::setToday(QDate(2024, 3, 20));
        setCashCounter(1);
        ledger_ = std::make_unique<cashbank::Ledger>(*this->company_);
    }
    void TearDown() override { common::setToday(QDate()); }

    engine::Database& db() { return this->company_->database(); }
    data::SettingsStore store() { return data::SettingsStore(this->company_->TableOpcje); }
    void setCashCounter(qint64 next) {
        const sales::SettingKey key = sales::counterKey(sales::kCashCounter);
        ASSERT_TRUE(store().writeNumberSetting(key.group, key.subgroup, key.name, next));
    }
    qint64 cashCounter() {
        data::SettingsStore s = store();
        return sales::readCounter(s, sales::kCashCounter);
    }

    // Appends an entry in a transaction of its own.
    cashbank::WrittenEntry book(int kasa, const QString& kind, const QDateTime& when,
                                const char* amount, const QString& number = {}) {
        cashbank::NewEntry e;
        e.kasa = kasa;
        e.kind = kind;
        e.at = when;
        e.amount = money(amount);
        e.counterpartyNumber = e.counterpartyVersion = 1;
        e.title = QStringLiteral("Wpłata");
        e.number = number;
        db().startTransaction();
        const cashbank::WrittenEntry written = ledger_->append(e);
        db().commit();
        return written;
    }
    void remove(qint64 kod) {
        db().startTransaction();
        ASSERT_TRUE(ledger_->remove(kod));
        db().commit();
    }

    // The stored balance of entry `kod`.
    Currency balanceOf(qint64 kod) {
        engine::Table t(db(), QStringLiteral("kasabank"));
        t.setIndexName(QStringLiteral("main"));
        t.open();
        EXPECT_TRUE(t.findKey({kod}));
        return t.fieldByName(QStringLiteral("PoOperacji")).asCurrency();
    }

    std::unique_ptr<cashbank::Ledger> ledger_;
};

}  // namespace ledgertest
