// The rules of the goods groups, margins and VAT rates: what their saves refuse and write, how
// many entries the tables take, and when a group may go.

#include <gtest/gtest.h>

#include "catalogs/goods/dictionary_fixture.h"
#include "catalogs/goods/goods_groups.h"
#include "catalogs/goods/price_catalog.h"
#include "catalogs/goods/rates_and_margins.h"

namespace {

using namespace catalogs::goods;
using dictionarytest::DictionaryTest;
using engine::Currency;

struct Refusal {
    const char* what;
    QString name;
    QString value;
    qint64 kod;
    QString message;
    QString field;
};

class DictionaryRulesTest : public DictionaryTest {
  protected:
    // Runs saves that must be refused: each shows its one message, titled with the caption, and
    // writes nothing.
    template <typename Save>
    void expectRefused(const QList<Refusal>& refusals, const QString& table, Save save) {
        const QStringList before = stored(table, QStringLiteral("Wartosc"));
        for (const Refusal& r : refusals) {
            SCOPED_TRACE(r.what);
            messages_.shown.clear();
            const EntrySaved saved = save(r);
            EXPECT_FALSE(saved.saved);
            EXPECT_EQ(saved.field, r.field);
            EXPECT_EQ(messages_.texts(), QStringList{r.message});
            EXPECT_EQ(messages_.shown.value(0).title, QStringLiteral("t"));
        }
        EXPECT_EQ(stored(table, QStringLiteral("Wartosc")), before);
    }
};

TEST_F(DictionaryRulesTest, RatesAreCheckedAndStoredWithTheirPercentSign) {
    const qint64 eight = prices().rates.kodOfName("8");
    const auto saveRateCase = [&](const Refusal& r) {
        return saveRate(*company_, {{r.name, r.value, true}, {}}, r.kod, "t");
    };
    expectRefused(
        {{"blank name", "  ", "7", 0, "Brak nazwy stawki.", "Nazwa"},
         {"another rate's name in small letters", "zw", "7", 0, kDuplicateRateMessage, "Nazwa"},
         {"a change onto another rate's name", "23", "8", eight, kDuplicateRateMessage, "Nazwa"}},
        "stawki", saveRateCase);

    // A rate keeps its own name; prices take the new values at once.
    EXPECT_TRUE(saveRate(*company_, {{"8", "8,5", true}, {}}, eight, "t").saved);
    const EntrySaved seven = saveRate(*company_, {{"7", "7", true}, "10.1"}, 0, "t");
    EXPECT_TRUE(seven.saved);
    EXPECT_EQ(stored("stawki", "Wartosc"),
              (QStringList{"23%", "8,5%", "5%", "0%", "0%", "0%", "7%"}));
    EXPECT_EQ(prices().rates.listNames(true), (QStringList{"23", "8", "7", "5", "0", "ZW", "NP"}));
    EXPECT_EQ(prices().rates.percentOfName("8"), Currency::fromUnits(85000));
    EXPECT_EQ(prices().rates.pkwiuOf(prices().rates.kodOfName("7")), "10.1");

    // Seven rates fill the table: an eighth is refused before its editor opens and in its save.
    messages_.shown.clear();
    EXPECT_FALSE(mayAddRate(*company_));
    EXPECT_EQ(messages_.texts(), QStringList{VatRates::kFullMessage});
    expectRefused({{"an eighth rate", "9", "9", 0, VatRates::kFullMessage, ""}}, "stawki",
                  saveRateCase);
}

// "ZW" and "NP" keep their names and no per cent; deactivated, a rate leaves the lists of new
// goods but stays in the list of an item that uses it.
TEST_F(DictionaryRulesTest, ExemptKeepsItsNameAndLeavesNewItemsWhenDeactivated) {
    const qint64 zw = prices().rates.kodOfName("ZW");
    ASSERT_TRUE(saveRate(*company_, {{"X", "5", false}, "85.1"}, zw, "t").saved);
    EXPECT_EQ(stored("stawki", "Stawka").value(4), "ZW");
    EXPECT_EQ(stored("stawki", "Wartosc").value(4), "0%");
    EXPECT_EQ(stored("stawki", "SWWKU").value(4), "85.1");
    EXPECT_EQ(stored("stawki", "Aktywna").value(4), "NIE");
    EXPECT_EQ(prices().rates.listNames(false), (QStringList{"23", "8", "5", "0"}));
    EXPECT_EQ(prices().rates.listNames(false, zw), (QStringList{"23", "8", "5", "0", "ZW"}));
    EXPECT_EQ(prices().rates.percentOf(zw), Currency());
}

TEST_F(DictionaryRulesTest, MarginsNeedAValueAndANameNoEntryOfTheTableHas) {
    // Written by another user: the margins in memory do not know it yet.
    add("marze", {{"Nazwa", "HURT"}, {"Wartosc", "10%"}, {"Aktywna", "TAK"}});
    ASSERT_EQ(prices().margins.kodOfName("HURT"), 0);
    const auto saveMarginCase = [&](const Refusal& r) {
        return saveMargin(*company_, {r.name, r.value, true}, r.kod, "t");
    };
    expectRefused(
        {{"blank name", " ", "10", 0, "Brak nazwy marży.", "Nazwa"},
         {"0 %", "DETAL", "0", 0, "Brak wartości marży.", "Wartosc"},
         {"no value", "DETAL", "", 0, "Brak wartości marży.", "Wartosc"},
         {"a name only the table holds", "HURT", "15", 0, kDuplicateMarginMessage, "Nazwa"}},
        "marze", saveMarginCase);

    // Names of margins count letter case.
    ASSERT_TRUE(saveMargin(*company_, {"hurt", "12,5", true}, 0, "t").saved);
    EXPECT_EQ(prices().margins.percentOf(prices().margins.kodOfName("HURT")),
              Currency::fromWhole(10));
    EXPECT_EQ(prices().margins.percentOf(prices().margins.kodOfName("hurt")),
              Currency::fromUnits(125000));

    for (int i = 3; i <= 9; ++i)
        ASSERT_TRUE(saveMargin(*company_, {QStringLiteral("M%1").arg(i), "5", true}, 0, "t").saved);
    messages_.shown.clear();
    EXPECT_FALSE(mayAddMargin(*company_));
    EXPECT_EQ(messages_.texts(), QStringList{Margins::kFullMessage});
    expectRefused({{"a tenth margin", "M10", "5", 0, Margins::kFullMessage, ""}}, "marze",
                  saveMarginCase);
}

TEST_F(DictionaryRulesTest, GroupsAreNamedOnceAndFoundByName) {
    for (const char* name : {"Narzędzia", "Cukier", "Ćwiczenia", "Akcesoria"})
        ASSERT_TRUE(saveGroup(*company_, {name, "opis"}, 0, "t").saved);
    engine::Database& db = company_->database();
    EXPECT_EQ(groupNames(db), (QStringList{"Akcesoria", "Cukier", "Ćwiczenia", "Narzędzia"}));
    const qint64 tools = groupKodOfName(db, "narzędzia");
    EXPECT_EQ(tools, 1);
    EXPECT_EQ(groupNameOf(db, tools), "Narzędzia");
    EXPECT_EQ(groupKodOfName(db, "Narzedzia"), 0);
    EXPECT_EQ(groupNameOf(db, 99), "");

    for (const auto& [name, message] : {std::pair{" ", QStringLiteral("Brak nazwy grupy.")},
                                        std::pair{"NARZĘDZIA", kDuplicateGroupMessage}}) {
        messages_.shown.clear();
        const EntrySaved saved = saveGroup(*company_, {name, {}}, 0, "t");
        EXPECT_FALSE(saved.saved) << name;
        EXPECT_EQ(saved.field, "Nazwa");
        EXPECT_EQ(messages_.texts(), QStringList{message});
    }
    // A group keeps its own name when its description changes.
    EXPECT_TRUE(saveGroup(*company_, {"Narzędzia", "ręczne"}, tools, "t").saved);
    EXPECT_EQ(groupNames(db).size(), 4);
}

// Superseded versions are what old documents show, so their group stays.
TEST_F(DictionaryRulesTest, AGroupOfASupersededVersionOnlyCannotBeDeleted) {
    for (const char* name : {"Stara", "Nowa", "Pusta"})
        ASSERT_TRUE(saveGroup(*company_, {name, {}}, 0, "t").saved);
    add("towary", {{"Numer", 1}, {"Symbol", "X"}, {"Last", false}, {"Grupa", 1}});
    add("towary", {{"Numer", 1}, {"Symbol", "X"}, {"Last", true}, {"Grupa", 2}});

    EXPECT_EQ(removeGroup(*company_, 1), GroupRemoval::Refused);
    EXPECT_EQ(messages_.texts(), QStringList{kGroupInUseMessage});
    EXPECT_EQ(messages_.shown.value(0).title, "");
    EXPECT_EQ(removeGroup(*company_, 3), GroupRemoval::Deleted);
    EXPECT_EQ(groupNames(company_->database()), (QStringList{"Nowa", "Stara"}));
}

}  // namespace
