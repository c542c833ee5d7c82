// Two users at one counterparty, each in a program of their own on the same database: whoever
// saves second over a record that changed since they loaded it is refused, and the company
// keeps one current version of every counterparty.

#include <sys/wait.h>
#include <unistd.h>

#include "catalogs/counterparties/counterparty_fixture.h"
#include "catalogs/counterparties/counterparty_rules.h"
#include "engine/table.h"

namespace {

using namespace catalogs::counterparties;
using counterpartytest::CounterpartyTest;
using shell::registers::EditedRecord;
using shell::registers::EditorMode;

const QDate kToday(2026, 12, 11);

// One user: the company opened anew, the rules and the record as their editor loaded it.
struct User {
    explicit User(const QString& path) : company(path) {
        company.addPart<CounterpartyTables>();
        EXPECT_TRUE(company.openCompanyTables());
        rules = std::make_unique<CounterpartyRules>(company);
    }
    void load(qint64 kod) {
        engine::Table& list = company.part<CounterpartyTables>().TableFirmy;
        list.setIndexName(QStringLiteral("mainkod"));
        ASSERT_TRUE(list.findKey({kod}));
        this->kod = kod;
        loaded = readCounterparty(list);
        edited = EditedRecord::of(list);
    }
    bool save(const std::function<void(CounterpartyData&)>& change) {
        CounterpartyData d = loaded;
        change(d);
        return rules
            ->save(d, EditorMode::Edit, kod, loaded, {},
                   QStringLiteral("Zmiana danych kontrahenta"), kToday, edited)
            .saved;
    }

    shell::company::CompanyData company;
    std::unique_ptr<CounterpartyRules> rules;
    qint64 kod = 0;
    CounterpartyData loaded;
    EditedRecord edited;
};

class TwoUsersTest : public CounterpartyTest {
  protected:
    void SetUp() override {
        CounterpartyTest::SetUp();
        CounterpartyData d;
        d.symbol = QStringLiteral("ABC");
        d.nazwa = QStringLiteral("Abc sp. z o.o.");
        d.miasto = QStringLiteral("Kraków");
        d.firma = false;
        d.tel1 = QStringLiteral("111");
        ASSERT_TRUE(
            CounterpartyRules(*company_)
                .save(d, EditorMode::New, 0, {}, {}, QStringLiteral("Nowy kontrahent"), kToday)
                .saved);
    }
    QString path() const { return dir_.filePath(data::kCompanyDatabaseFile); }
    // The other user, in a process of its own: loads the record and saves a change of it.
    bool otherUserSaves(qint64 kod, const std::function<void(CounterpartyData&)>& change) {
        const pid_t pid = fork();
        if (pid == 0) {
            User other(path());
            other.load(kod);
            _exit(other.save(change) ? 0 : 1);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    int currentVersions() {
        int n = 0;
        for (const QVariantMap& v : versions(1))
            n += v.value("Last").toBool() ? 1 : 0;
        return n;
    }
};

TEST_F(TwoUsersTest, TheSecondSaveOverAChangedRecordIsRefused) {
    const struct {
        const char* first;
        std::function<void(CounterpartyData&)> firstChange;
        QString keptTel1;
    } cases[] = {
        // A new version: the record B loaded is retired.
        {"name", [](CounterpartyData& d) { d.nazwa = QStringLiteral("Abc S.A."); }, "111"},
        // In place: B's write would silently undo A's e-mail.
        {"e-mail", [](CounterpartyData& d) { d.email = QStringLiteral("biuro@abc.pl"); }, "111"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        const qint64 kod = versions(1).last().value("Kod").toLongLong();
        User b(path());
        b.load(kod);
        ASSERT_TRUE(otherUserSaves(kod, c.firstChange));
        messages_.shown.clear();
        EXPECT_FALSE(b.save([](CounterpartyData& d) { d.tel1 = QStringLiteral("222"); }));
        EXPECT_EQ(messages_.texts(),
                  QStringList{"Wybrana pozycja została zmieniona lub skasowana przez innego "
                              "użytkownika."});
        EXPECT_EQ(currentVersions(), 1);
        EXPECT_EQ(versions(1).last().value("Tel1").toString(), c.keptTel1);
    }
}

TEST_F(TwoUsersTest, ARecordDeletedMeanwhileIsNeitherSavedNorDeletedAgain) {
    const qint64 kod = versions(1).last().value("Kod").toLongLong();
    User a(path()), b(path());
    a.load(kod);
    b.load(kod);
    ASSERT_EQ(a.rules->remove(kod, a.edited), DeleteOutcome::Deleted);
    messages_.shown.clear();
    EXPECT_FALSE(b.save([](CounterpartyData& d) { d.tel1 = QStringLiteral("222"); }));
    EXPECT_EQ(b.rules->remove(kod, b.edited), DeleteOutcome::Refused);
    EXPECT_EQ(messages_.shown.size(), 2);
    EXPECT_TRUE(versions(1).isEmpty());
}

}  // namespace
