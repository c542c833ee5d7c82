#pragma once
// A company for the cash book's and bank register's windows: the cash and bank part with the
// ledger, the counterparty catalog as the chooser with "DOST" (number and version 1) and
// "KLIENT" (2), a user with every right, and what the tests read of the entries.

#include <QDateTime>
#include <QWidget>

#include <memory>

#include "cashbank/ledger_fixture.h"
#include "cashbank/register/entry_rules.h"
#include "catalogs/counterparties/counterparties_window.h"
#include "catalogs/counterparties/counterparty_tables.h"
#include "common/formats.h"
#include "shell/companydata/company_info.h"

namespace registertest {

using ledgertest::money;

class RegisterTest : public ledgertest::LedgerTest<catalogs::counterparties::CounterpartyTables> {
  protected:
    void SetUp() override {
        LedgerTest::SetUp();
        common::setDateSeparator(u'/');
        addUser(refusedRights_);
        add(QStringLiteral("firmy"),
            {{"Numer", 1}, {"Last", true}, {"Symbol", "DOST"}, {"Nazwa", "Hurtownia Dostawca"}});
        add(QStringLiteral("firmy"),
            {{"Numer", 2}, {"Last", true}, {"Symbol", "KLIENT"}, {"Nazwa", "Sklep Klient"}});
        firmy_ = std::make_unique<catalogs::counterparties::TFirmy>(*company_, *session_);
        rules_ = std::make_unique<cashbank::EntryRules>(*company_);
    }
    void TearDown() override {
        rules_.reset();
        firmy_.reset();
        common::setDateSeparator(QChar());
        LedgerTest::TearDown();
    }

    // Every stored field of entry `kod`; empty when there is none.
    QVariantMap entry(qint64 kod) {
        engine::Table t(db(), QStringLiteral("kasabank"));
        t.setIndexName(QStringLiteral("main"));
        t.open();
        QVariantMap fields;
        if (!t.findKey({kod}))
            return fields;
        for (const engine::FieldDef& f : t.definition().fields)
            fields.insert(f.name, t.fieldByName(f.name).value());
        return fields;
    }
    qint64 entryCount() {
        engine::Table t(db(), QStringLiteral("kasabank"));
        t.open();
        return t.count();
    }
    // The newest entry written.
    qint64 newestKod() {
        engine::Table t(db(), QStringLiteral("kasabank"));
        t.setIndexName(QStringLiteral("main"));
        t.open();
        t.last();
        return t.isEmpty() ? 0 : t.fieldByName(QStringLiteral("Kod")).asInteger();
    }
    // The list's cursor on entry `kod`, as the list puts it there before an editor opens.
    engine::Table& listOn(engine::Table& list, qint64 kod) {
        list.refresh();
        EXPECT_TRUE(list.locate({QStringLiteral("Kod")}, {kod}));
        return list;
    }
    void storeAccounts(const QList<shell::companydata::BankAccount>& accounts) {
        shell::companydata::CompanyInfo info;
        data::SettingsStore s = store();
        info.load(s);
        for (int i = 0; i < info.accountRows.size(); ++i)
            info.accountRows[i] = accounts.value(i);
        ASSERT_TRUE(info.save(s));
    }
    static QString focused(QWidget* window) {
        return window->focusWidget() ? window->focusWidget()->objectName() : QString();
    }

    QStringList refusedRights_;  // of the user at work
    std::unique_ptr<catalogs::counterparties::TFirmy> firmy_;
    std::unique_ptr<cashbank::EntryRules> rules_;
};

}  // namespace registertest
