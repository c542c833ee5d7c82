// The goods rules: the editor's checks in their order, numbers, versions, the list name, the
// goods that cannot become a service, and deleting.

#include "catalogs/goods/goods_rules.h"

#include <functional>

#include "catalogs/goods/goods_fixture.h"
#include "engine/datetime.h"
#include "shell/company/write_helpers.h"

namespace {

using namespace catalogs::goods;
using goodstest::GoodsTest;
using goodstest::money;

// A fixed date, so the Kiedy of a new version can be compared exactly.
const QDate kToday(2026, 12, 11);
// The caption passed to save() becomes the title of any refusal message.
const QString kNewCaption = QStringLiteral("Nowy towar / usługa");
const QString kEditCaption = QStringLiteral("Zmiana danych towaru / usługi");

class GoodsRulesTest : public GoodsTest {
  protected:
    // A New save passes Kod 0 and no loaded data.
    GoodsRules::Saved saveNew(const GoodsData& d) {
        return rules_->save(d, EditorMode::New, 0, {}, kNewCaption, kToday);
    }
    // An Edit save needs the Kod of the loaded version and the data as loaded. The rules compare
    // that data with the changed data to choose between updating the version and writing a new
    // one.
    GoodsRules::Saved saveEdit(qint64 kod, const GoodsData& loaded, const GoodsData& changed) {
        return rules_->save(changed, EditorMode::Edit, kod, loaded, kEditCaption, kToday);
    }
    // Counts every record, superseded versions included, so any write changes the count.
    qint64 goodsCount() {
        engine::Table t(company_->database(), QStringLiteral("towary"));
        t.open();
        return t.recordCount();
    }
};

TEST_F(GoodsRulesTest, ChecksRefuseInTheirOrderAndWriteNothing) {
    // This item's symbol and barcode are the taken values that the duplicate checks run into.
    GoodsData taken = sample("ZAJETY");
    taken.kodKres = "5901234123457";
    ASSERT_TRUE(saveNew(taken).saved);
    // The symbol an item had before its symbol was changed stays with its superseded version.
    GoodsData renamed = sample("STARY");
    const auto first = saveNew(renamed);
    GoodsData changed = renamed;
    changed.jm = "kg";
    // Changing the unit gives STARY a second version.
    const auto second = saveEdit(first.kod, renamed, changed);
    ASSERT_TRUE(second.saved);
    GoodsData symbolChanged = changed;
    symbolChanged.symbol = "NOWY";
    // A symbol change updates the current version in place, so STARY is left only on the
    // superseded version.
    ASSERT_TRUE(saveEdit(second.kod, changed, symbolChanged).saved);
    // A refused save must leave this count unchanged.
    const qint64 stored = goodsCount();

    struct Case {
        const char* name;
        std::function<void(GoodsData&)> change;
        QString message;  // empty: saved
        QString field;
    };
    // Twenty-one lines, one more than the limit allows.
    const QString twentyOne = QStringList(21, QStringLiteral("linia")).join("\r\n");
    // The cases follow the rules' check order. Most refusal cases break two fields, and only the
    // earlier check may report, giving both the message and the field to focus.
    const QList<Case> cases = {
        {"blank name", [](GoodsData& d) { d.nazwa = " \r\n "; }, "Brak nazwy towaru lub usługi.",
         "Nazwa"},
        {"blank name before every other check",
         [](GoodsData& d) {
             d.nazwa.clear();
             d.stawkaVat = 0;
             d.symbol.clear();
         },
         "Brak nazwy towaru lub usługi.", "Nazwa"},
        {"21 lines", [&](GoodsData& d) { d.nazwa = twentyOne; },
         "Za długa nazwa - więcej niż 20 linii.", "Nazwa"},
        {"no rate before no symbol",
         [](GoodsData& d) {
             d.stawkaVat = 0;
             d.symbol = " ";
         },
         "Brak stawki VAT.", "Vat"},
        {"no symbol before no group",
         [](GoodsData& d) {
             d.symbol.clear();
             d.grupa = 0;
         },
         "Brak symbolu towaru lub usługi.", "Symbol"},
        {"no group", [](GoodsData& d) { d.grupa = 0; }, "Brak nazwy grupy towarowej.",
         "ComboGrupa"},
        {"symbol taken, in another letter case",
         [](GoodsData& d) {
             // The symbol check ignores letter case and runs before the barcode check, which this
             // item would also fail.
             d.symbol = "zajety";
             d.kodKres = "5901234123457";
         },
         "W bazie jest już pozycja o podanym symbolu.\rWpisz coś innego.", "Symbol"},
        {"barcode taken", [](GoodsData& d) { d.kodKres = "5901234123457"; },
         "W bazie jest już pozycja o identycznym kodzie kreskowym.\rWpisz coś innego.",
         "KodKreskowy"},
        {"20 lines and the old symbol of a superseded version",
         [&](GoodsData& d) {
             // Twenty lines with a trailing line break are accepted, because the break does not
             // start a 21st line. STARY is free because the only version still holding it is
             // superseded.
             d.nazwa = QStringList(20, QStringLiteral("linia")).join("\r\n") + "\r\n";
             d.symbol = "STARY";
         },
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages_.shown.clear();
        // Every case starts from WOLNY. The accepting case stays last because it stores WOLNY,
        // which would make any later case fail on the symbol instead.
        GoodsData d = sample("WOLNY");
        c.change(d);
        const auto saved = saveNew(d);
        // saved.field names the control to focus, and it is empty on success.
        EXPECT_EQ(saved.saved, c.message.isEmpty());
        EXPECT_EQ(saved.field, c.field);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(messages_.shown.isEmpty()) << messages_.last().toStdString();
            continue;
        }
        ASSERT_EQ(messages_.shown.size(), 1);
        EXPECT_EQ(messages_.shown[0].text, c.message);
        EXPECT_EQ(messages_.shown[0].title, kNewCaption);
        EXPECT_EQ(goodsCount(), stored);
    }
}

TEST_F(GoodsRulesTest, NumbersCountOnEvenAfterTheHighestIsDeleted) {
    // With no goods stored, numbering starts at 1.
    EXPECT_EQ(rules_->nextNumber(), 1);
    for (const char* s : {"A", "B", "C"})
        ASSERT_TRUE(saveNew(sample(s)).saved);
    // C gets a second version: its first stays for the documents written with it.
    GoodsData c = sample("C");
    GoodsData inKg = c;
    inKg.jm = "kg";
    // C has goods number 3. The unit change gives it a new version that keeps number 3.
    const auto second = saveEdit(3, c, inKg);
    ASSERT_TRUE(second.saved);
    EXPECT_EQ(second.numer, 3);
    // Removing the current version leaves only the superseded one, which a symbol search does not
    // find.
    EXPECT_EQ(rules_->remove(second.kod), DeleteOutcome::Deleted);
    EXPECT_EQ(rules_->findBySymbol("C"), 0);
    EXPECT_EQ(versions(3).size(), 1);
    // Number 3 is not reused, even though no current version holds it now.
    EXPECT_EQ(rules_->nextNumber(), 4);
    const auto d = saveNew(sample("D"));
    ASSERT_TRUE(d.saved);
    EXPECT_EQ(d.numer, 4);
}

TEST_F(GoodsRulesTest, DocumentDataChangesMakeANewVersionOtherChangesDoNot) {
    // The margin is added so that marze[1] = 1 below names a margin that exists.
    addMargin("M20", "20%");
    struct Case {
        const char* name;
        std::function<void(GoodsData&)> change;
        bool newVersion;
    };
    const QList<Case> cases = {
        {"prices",
         [](GoodsData& d) {
             d.cenaZakupu = money("11");
             d.cenySprzedazy[0] = money("15");
         },
         false},
        {"symbol, group, rate, margin, barcode and notes",
         [](GoodsData& d) {
             d.symbol += "X";
             d.stawkaVat = 2;
             d.marze[1] = 1;
             d.kodKres = "123";
             d.uwagi = "uwaga";
         },
         false},
        {"trailing blanks of the name", [](GoodsData& d) { d.nazwa += " \r\n"; }, false},
        {"name", [](GoodsData& d) { d.nazwa += " nowy"; }, true},
        {"unit", [](GoodsData& d) { d.jm = "kg"; }, true},
        // The joined texts stay equal: only a field-by-field comparison sees it.
        {"text moved from the receipt name into the PKWiU",
         [](GoodsData& d) {
             d.nazwaParag = "MŁOT";
             d.swwku = "EK-1";
         },
         true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own symbol (T1, T2 …), so the items do not collide with each other.
        GoodsData loaded = sample(QStringLiteral("T%1").arg(++n));
        // The receipt name and the PKWiU are set so that the last case can move a letter between
        // them while their joined text stays the same.
        loaded.nazwaParag = "MŁOTE";
        loaded.swwku = "K-1";
        const auto first = saveNew(loaded);
        ASSERT_TRUE(first.saved);
        // An invoice line written with the first version reads its data through its Kod.
        add("fspec", {{"Towar", first.numer}, {"KodTowaru", first.kod}});
        GoodsData changed = loaded;
        c.change(changed);
        const auto second = saveEdit(first.kod, loaded, changed);
        ASSERT_TRUE(second.saved) << messages_.last().toStdString();
        EXPECT_EQ(second.numer, first.numer);
        const QList<QVariantMap> all = versions(first.numer);
        ASSERT_EQ(all.size(), c.newVersion ? 2 : 1);
        EXPECT_TRUE(all.last()["Last"].toBool());
        // The last version read is flagged Last and is the Kod that save returns. When no new
        // version is made, that Kod is the one that was loaded, because the record was updated in
        // place.
        EXPECT_EQ(all.last()["Kod"].toLongLong(), second.kod);
        EXPECT_EQ(rules_->findBySymbol(changed.symbol), first.numer);
        if (!c.newVersion) {
            EXPECT_EQ(second.kod, first.kod);
            continue;
        }
        // The superseded version keeps the name and unit it had when loaded.
        EXPECT_FALSE(all.first()["Last"].toBool());
        EXPECT_EQ(all.first()["Nazwa"].toString(), loaded.nazwa);
        EXPECT_EQ(all.first()["Jm"].toString(), loaded.jm);
        EXPECT_EQ(all.first()["Symbol"].toString(), changed.symbol);
        // The new version records the date of the save.
        EXPECT_EQ(engine::dateOf(all.last()["Kiedy"].toDouble()), kToday);
    }
}

TEST_F(GoodsRulesTest, ASaveStoresTheListNameAndRoundedPricesAndClearsTheLabelName) {
    // The record is written directly with Private set and a label name, to see what a save clears.
    add("towary", {{"Numer", 1},
                   {"Last", true},
                   {"Private", true},
                   {"Symbol", "A"},
                   {"Nazwa", "Stary"},
                   {"NazwaEtykiet", "ETYKIETA"},
                   {"StawkaVAT", 1},
                   {"Grupa", 1}});
    // Three price decimals, to which the sale prices below are rounded.
    company_->setPriceDecimals(3);
    engine::Table current(company_->database(), QStringLiteral("towary"));
    current.open();
    current.first();
    const GoodsData loaded = readGoods(current);
    GoodsData changed = sample("A");
    // The first line is 47 characters, so NazwaShort keeps its first 37 characters (ending in a
    // space) and adds dots. The trailing line break is trimmed from Nazwa.
    changed.nazwa = "Wiertarka udarowa z zestawem wierteł do betonu\r\nw walizce\r\n";
    changed.cenaZakupu = money("1.2345");
    changed.cenySprzedazy = {money("1.2345"), money("2.0004"), money("-1.2345")};
    const auto saved = saveEdit(1, loaded, changed);
    ASSERT_TRUE(saved.saved);
    const QVariantMap v = versions(1).last();
    EXPECT_FALSE(v["Private"].toBool());
    EXPECT_EQ(v["NazwaEtykiet"].toString(), "");
    EXPECT_EQ(v["Nazwa"].toString(), "Wiertarka udarowa z zestawem wierteł do betonu\r\nw walizce");
    EXPECT_EQ(v["NazwaShort"].toString(), "Wiertarka udarowa z zestawem wierteł ...");
    current.cancelRange();
    // The saved version is read back through the bookmark that save returned.
    ASSERT_TRUE(current.gotoBookmark(saved.mark));
    const GoodsData back = readGoods(current);
    EXPECT_EQ(back.cenaZakupu, money("1.2345"));  // as entered
    // Sale prices round half away from zero to three decimals: 1.2345 → 1.235, 2.0004 → 2, −1.2345
    // → −1.235. The purchase price is not rounded.
    EXPECT_EQ(back.cenySprzedazy[0], money("1.235"));
    EXPECT_EQ(back.cenySprzedazy[1], money("2"));
    EXPECT_EQ(back.cenySprzedazy[2], money("-1.235"));
}

TEST(NazwaShort, FirstLineUpTo37CharactersAndDotsForMore) {
    const QString s37(37, u'x');
    // Exactly 37 characters are kept. More characters, or a second line, give dots, and a trailing
    // line break alone does not count as a second line.
    const struct {
        QString name;
        QString expected;
    } cases[] = {
        {s37, s37},
        {s37 + "y", s37 + "..."},
        {s37 + "\r\n", s37},
        {"Młotek\r\nstalowy", "Młotek..."},
        {s37 + "yz\r\ndruga", s37 + "..."},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nazwaShort(c.name), c.expected) << c.name.toStdString();
}

TEST_F(GoodsRulesTest, GoodsWithStockInTheFirstWarehouseCannotBecomeAService) {
    for (const char* s : {"W1", "W2"})
        ASSERT_TRUE(saveNew(sample(s)).saved);
    // W1 has a stock record of zero in warehouse 1. W2 has a stock of 5, but only in warehouse 2.
    add("stany", {{"Magazyn", 1}, {"Numer", 1}, {"Stan", 0.0}});
    add("stany", {{"Magazyn", 2}, {"Numer", 2}, {"Stan", 5.0}});
    for (qint64 numer : {1, 2}) {
        SCOPED_TRACE(numer);
        GoodsData loaded = sample(numer == 1 ? "W1" : "W2");
        GoodsData service = loaded;
        service.usluga = true;
        // Only W1 is refused: any stock record in warehouse 1 blocks the change, even a zero one,
        // while stock in warehouse 2 does not.
        const auto saved = saveEdit(numer, loaded, service);
        EXPECT_EQ(saved.saved, numer == 2);
        if (numer == 1) {
            // The refusal points at the Usluga checkbox, and the stored item stays goods.
            EXPECT_EQ(saved.field, "Usluga");
            EXPECT_EQ(messages_.last(),
                      "Edytowana pozycja była używana w dokumentach magazynowych jako towar,\r"
                      "nie można jej teraz zmienić w usługę.");
            EXPECT_EQ(currentVersion(numer).usluga, false);
        }
    }
}

TEST_F(GoodsRulesTest, GoodsNamedByADocumentLineCannotBeDeleted) {
    // The empty table name runs the case with no document line at all.
    for (const char* table : {"fspec", "magspec", ""}) {
        SCOPED_TRACE(table);
        messages_.shown.clear();
        const auto saved = saveNew(sample(QStringLiteral("D-") + table));
        ASSERT_TRUE(saved.saved);
        // The line names both the goods number and the version Kod.
        if (*table)
            add(table, {{"Towar", saved.numer}, {"KodTowaru", saved.kod}});
        // remove() takes the Kod of a version.
        const DeleteOutcome outcome = rules_->remove(saved.kod);
        if (*table) {
            EXPECT_EQ(outcome, DeleteOutcome::Refused);
            EXPECT_EQ(messages_.texts(), QStringList{kDeleteRefusedMessage});
            EXPECT_EQ(versions(saved.numer).size(), 1);
        } else {
            EXPECT_EQ(outcome, DeleteOutcome::Deleted);
            // With nothing naming the item, every version of its number is gone.
            EXPECT_TRUE(versions(saved.numer).isEmpty());
        }
    }
}

TEST_F(GoodsRulesTest, AnotherUsersChangeSinceLoadingRefusesTheSave) {
    ASSERT_TRUE(saveNew(sample("A")).saved);
    engine::Table current(company_->database(), QStringLiteral("towary"));
    current.open();
    current.first();
    const GoodsData loaded = readGoods(current);
    // Captures the record as it was loaded. The save later checks it against the stored record.
    const auto edited = shell::registers::EditedRecord::of(current);
    // Meanwhile the price changes elsewhere.
    {
        engine::Table other(company_->database(), QStringLiteral("towary"));
        other.open();
        other.first();
        other.edit();
        other.fieldByName("CenaZakupu").setCurrency(money("99"));
        // Posting through a second cursor changes the stored record after the edited state was
        // captured.
        other.post();
    }
    GoodsData changed = loaded;
    changed.uwagi = "moja zmiana";
    EXPECT_FALSE(
        rules_->save(changed, EditorMode::Edit, 1, loaded, kEditCaption, kToday, edited).saved);
    EXPECT_EQ(messages_.last(), shell::company::kRecordChangedMessage);
    current.first();
    // The other user's price stays, and the refused notes were not written.
    EXPECT_EQ(readGoods(current).cenaZakupu, money("99"));
    EXPECT_EQ(readGoods(current).uwagi, "");
}

}  // namespace
