#pragma once
// A company database with its tables open through the parts a test names, and a logged-in user:
// what tests of a register's rules and windows start from.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QVariantMap>

#include <memory>

#include "common/controls/qstring_printer.h"
#include "data/company_database.h"
#include "engine/database.h"
#include "engine/table.h"
#include "shell/company/company_data.h"
#include "shell/users/user_editing.h"
#include "shell/users/user_rights.h"
#include "shell/users/user_session.h"
#include "support/scripted_messages.h"

namespace sessiontest {

template <typename... Parts>
class CompanySessionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const QString path = dir_.filePath(data::kCompanyDatabaseFile);
        {
            engine::Database db(path);
            ASSERT_TRUE(data::createMissingCompanyTables(db).isEmpty());
        }
        company_ = std::make_unique<shell::company::CompanyData>(path);
        (company_->template addPart<Parts>(), ...);
        ASSERT_TRUE(company_->openCompanyTables());
        usersDb_ = std::make_unique<engine::Database>(dir_.filePath(data::kUsersDatabaseFile));
        data::createUsersTable(*usersDb_);
        session_ = std::make_unique<shell::UserSession>(*usersDb_);
    }

    // The one user, holding every right but those refused.
    void addUser(const QStringList& refusedRights = {}) {
        shell::UserDraft draft;
        draft.name = QStringLiteral("Jan Kowalski");
        draft.ident = QStringLiteral("jan");
        draft.password = draft.repeat = QStringLiteral("haslo");
        draft.active = true;
        for (const QString& field : shell::editorRightFields())
            draft.rights.insert(field, !refusedRights.contains(field));
        ASSERT_TRUE(shell::saveUser(*session_, 0, draft, QString()).saved);
        ASSERT_TRUE(session_->checkLogIn(QStringLiteral("jan"), QStringLiteral("haslo")));
    }

    // Appends one record to a company table.
    void add(const QString& table, const QVariantMap& values) {
        engine::Table t(company_->database(), table);
        t.open();
        t.append();
        for (auto it = values.begin(); it != values.end(); ++it)
            t.fieldByName(it.key()).setValue(it.value());
        t.post();
    }

    // Every version of an entry of a versioned catalog, in the order they were written: "Kod",
    // "Last" and the fields asked for.
    QList<QVariantMap> versionsOf(const QString& table, qint64 numer, const QStringList& fields) {
        engine::Table t(company_->database(), table);
        t.open();
        t.setIndexName(QStringLiteral("mainkod"));
        QList<QVariantMap> out;
        for (t.first(); !t.isEmpty(); t.next()) {
            if (t.fieldByName(QStringLiteral("Numer")).asInteger() == numer) {
                QVariantMap v{{"Kod", qlonglong(t.fieldByName(QStringLiteral("Kod")).asInteger())},
                              {"Last", t.fieldByName(QStringLiteral("Last")).asBoolean()}};
                for (const QString& f : fields)
                    v.insert(f, t.fieldByName(f).value());
                out << v;
            }
            if (t.eof() || !t.hasNeighbour(true))
                break;
        }
        return out;
    }

    QTemporaryDir dir_;
    std::unique_ptr<shell::company::CompanyData> company_;
    std::unique_ptr<engine::Database> usersDb_;
    std::unique_ptr<shell::UserSession> session_;
    shell::ScriptedMessages messages_;
};

}  // namespace sessiontest
