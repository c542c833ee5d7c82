// The data module itself: parts open in the order they were added, their waiting cursors after
// them all, any failure closes every object, every stored definition is checked, and parts are
// found by their type.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/error.h"
#include "shell/company/company_data.h"
#include "support/company_fixture.h"
#include "support/file_damage.h"
#include "support/probe_part.h"

using engine::Table;
using shell::company::CompanyData;
using shell::company::TableOpening;
using namespace companytest;

namespace {

class CompanyDataTest : public CompanyTest {};

QString stateOf(const char* name, const Table& t) {
    return QString::fromLatin1(name) + (t.isActive() ? " open" : " closed");
}

}  // namespace

TEST_F(CompanyDataTest, PartsOpenInTheOrderAddedAndWaitingCursorsAfterThemAll) {
    // The first part reads a table that the second part owns and still has to upgrade.
    createCompany({withoutFields(layoutOf("firmy"), {"KrotkaNazwa"})});
    add("firmy", {{"Symbol", "ABC"}});
    CompanyData company(path());
    auto& first = company.addPart<Probe<1>>();
    auto& second = company.addPart<Probe<2>>();
    Table& own = first.add("towary");
    Table& waiting = first.add("firmy", OpenAs::AfterParts);
    Table& upgraded = second.add("firmy", OpenAs::Upgrading);
    QStringList seen;
    first.onOpen = [&](TableOpening& opening) {
        seen << stateOf("settings", company.TableOpcje) << stateOf("second", upgraded);
        opening.log("first");
    };
    second.onOpen = [&](TableOpening&) {
        seen << stateOf("first", own) << stateOf("waiting", waiting);
    };

    ASSERT_TRUE(company.openCompanyTables());
    EXPECT_EQ(seen,
              QStringList({"settings open", "second closed", "first open", "waiting closed"}));
    EXPECT_EQ(company.upgradeLog(), QStringList({"first", "firmy 1", "firmy 2"}));
    EXPECT_TRUE(waiting.isActive());
    EXPECT_EQ(waiting.fieldByName("Symbol").asString(), "ABC");
    EXPECT_EQ(company.tableObjects(),
              (QList<Table*>{&company.TableOpcje, &own, &waiting, &upgraded}));

    company.closeCompanyTables();
    expectAllClosed(company);
    // Closed objects leave the tables free for exclusive work.
    EXPECT_NO_THROW(company.database().restructure("firmy", layoutOf("firmy"), {"Kod"}));
    // The log tells of the last opening only.
    ASSERT_TRUE(company.openCompanyTables());
    EXPECT_EQ(company.upgradeLog(), QStringList({"first"}));
}

TEST_F(CompanyDataTest, AFailedOpeningClosesEveryObject) {
    struct Case {
        const char* name;
        QString missingTable;  // else an old table that another program holds open
    };
    const Case cases[]{{"an old table in use elsewhere cannot be upgraded", {}},
                       {"a table is missing", "platnicy"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newFolder();
        if (c.missingTable.isEmpty())
            createCompany({withoutFields(layoutOf("firmy"), {"KrotkaNazwa"})});
        else
            createCompanyWithout(c.missingTable);
        auto other = std::make_unique<engine::Database>(path());
        Table held(*other, "firmy");
        held.open();

        CompanyData company(path());
        auto& first = company.addPart<Probe<1>>();
        auto& second = company.addPart<Probe<2>>();
        first.add("towary");
        first.add("grupy", OpenAs::AfterParts);
        second.add("marze");
        second.add(c.missingTable.isEmpty() ? "firmy" : c.missingTable, OpenAs::Upgrading);
        second.add("stawki", OpenAs::AfterParts);
        EXPECT_FALSE(company.openCompanyTables());
        expectAllClosed(company);

        // Once the other program lets go the old table is upgraded; a missing one stays missing.
        held.close();
        other.reset();
        EXPECT_EQ(company.openCompanyTables(), c.missingTable.isEmpty());
    }
}

TEST_F(CompanyDataTest, EveryStoredDefinitionIsCheckedWhetherAPartOpensItsTableOrNot) {
    // The stored index of groups names a field the table does not have; no part opens groups.
    createCompany();
    ASSERT_GE(testsupport::replaceBytesInFile(path(), R"("f":["Nazwa"],"n":"gnazwa")",
                                              R"("f":["Nazwx"],"n":"gnazwa")"),
              1);
    CompanyData damaged(path());
    damaged.addPart<Probe<1>>().add("firmy");
    EXPECT_FALSE(damaged.openCompanyTables());
    expectAllClosed(damaged);

    // A missing table is left to the part that opens it: the stocktaking makes its sheet when
    // it is first used.
    newFolder();
    createCompanyWithout("remanent");
    CompanyData withoutSheet(path());
    withoutSheet.addPart<Probe<1>>().add("firmy");
    EXPECT_TRUE(withoutSheet.openCompanyTables());
}

TEST_F(CompanyDataTest, PartsAreFoundByTheirType) {
    createCompany();
    CompanyData company(path());
    EXPECT_EQ(company.findPart<Probe<1>>(), nullptr);
    EXPECT_THROW(company.part<Probe<1>>(), std::logic_error);

    auto& first = company.addPart<Probe<1>>();
    auto& second = company.addPart<Probe<2>>();
    EXPECT_EQ(company.findPart<Probe<1>>(), &first);
    EXPECT_EQ(&company.part<Probe<2>>(), &second);
    EXPECT_EQ(company.findPart<Probe<3>>(), nullptr);
    // A second part of one type could never be found.
    EXPECT_THROW(company.addPart<Probe<1>>(), std::logic_error);
}
