/*
 * Exercises Table on a fresh database per test, each test making its tables with createTable and
 * then writing through append, setting fields and post. The tests check how stored values keep
 * their field type, keep their order and survive reopening. They also check how the cursor moves
 * and reports its flags, and how ranges, filters and related filters narrow the view and its
 * counts and sums. Master-detail links, calculated and lookup fields, edit and cancel are covered
 * too. The last test writes running totals over a stretch of records.
 */
#include <QDate>

#include "engine/datetime.h"
#include "engine/error.h"
#include "engine_fixture.h"

using engine::Error;
using engine::Table;
using namespace enginetest;

using TableTest = EngineTest;

TEST_F(TableTest, StoredValuesKeepTheirFieldTypesSemantics) {
    db().createTable(peopleDef());
    Table t(db(), "people");
    t.open();
    t.append();
    // The string field has width 10, so this value is both cut and given a character it cannot
    // store.
    t.fieldByName("Name").setString(u"Żółć中Kowalski"_qs);  // outside the code page
    t.fieldByName("Amount").setFloat(1.0 / 3);
    t.fieldByName("Born").setDate(QDate(2024, 2, 29));
    t.post();

    // Traced: the character outside the code page becomes '?', and the result is cut to 10
    // characters, "Żółć?Kowal".
    EXPECT_EQ(t.fieldByName("Name").asString(), u"Żółć?Kowal"_qs);
    // Currency keeps four decimals, so 1/3 is stored as 3333 units and reads back as 0.3333
    // through asFloat.
    EXPECT_EQ(t.fieldByName("Amount").asCurrency().units(), 3333);
    EXPECT_DOUBLE_EQ(t.fieldByName("Amount").asFloat(), 0.3333);
    EXPECT_EQ(t.fieldByName("Born").asDate(), QDate(2024, 2, 29));
    EXPECT_DOUBLE_EQ(t.fieldByName("Born").asDateTime(), 45351.0);
    // Never written: no value, read as empty.
    EXPECT_TRUE(t.fieldByName("Active").isNull());
    // A null Boolean reads as false, not as an error.
    EXPECT_FALSE(t.fieldByName("Active").asBoolean());
    EXPECT_EQ(t.fieldByName("Notes").asString(), QString());

    t.edit();
    t.fieldByName("Amount").setFloat(2.0 / 3);
    t.post();
    // 2/3 rounds to 6667 units rather than being cut to 6666.
    EXPECT_EQ(t.fieldByName("Amount").asCurrency().units(), 6667);
}

TEST_F(TableTest, IntegerFieldsWrapToTheirWidth) {
    db().createTable({"nums",
                      {{"B", FieldType::Byte, 0, {}},
                       {"I8", FieldType::Int8, 0, {}},
                       {"W16", FieldType::Word16, 0, {}},
                       {"S", FieldType::Single, 0, {}}},
                      {}});
    Table t(db(), "nums");
    t.open();
    t.append();
    // Each value is outside its field's range: Byte keeps 300 mod 256 = 44, Int8 turns 200 into
    // 200 - 256 = -56, and Word16 turns -1 into 65535.
    t.fieldByName("B").setInteger(300);
    t.fieldByName("I8").setInteger(200);
    t.fieldByName("W16").setInteger(-1);
    t.fieldByName("S").setFloat(0.1);
    t.post();
    EXPECT_EQ(t.fieldByName("B").asInteger(), 44);
    EXPECT_EQ(t.fieldByName("I8").asInteger(), -56);
    EXPECT_EQ(t.fieldByName("W16").asInteger(), 65535);
    // Single keeps float precision, so 0.1 reads back as the float nearest 0.1, not the double.
    EXPECT_DOUBLE_EQ(t.fieldByName("S").asFloat(), static_cast<double>(0.1f));
}

TEST_F(TableTest, AutoIncIsNeverReusedAfterDeletes) {
    db().createTable(peopleDef());
    {
        Table t(db(), "people");
        t.setIndexName("main");
        t.open();
        for (const char* n : {"a", "b", "c"})
            addPerson(t, n);
        t.last();
        // Kod values 1, 2 and 3 were given in order of adding, and "main" orders by Kod, so last
        // is Kod 3.
        EXPECT_EQ(t.fieldByName("Kod").asInteger(), 3);
        t.deleteRecord();  // the newest
        t.first();
        // Deletes "a", Kod 1, so only Kod 2 is left.
        t.deleteRecord();
        addPerson(t, "d");
        // Kod 3 and Kod 1 are both free now, yet the new record gets 4, one past the highest ever
        // given.
        EXPECT_EQ(t.fieldByName("Kod").asInteger(), 4);
        EXPECT_THROW(t.fieldByName("Kod").setInteger(9), Error);  // not even in Browse
    }
    // Also after the database is opened anew.
    db_.reset();
    // A new Database on the same file, so the counter must come from the file and not from memory.
    db_ = std::make_unique<engine::Database>(path());
    Table t(db(), "people");
    t.open();
    t.last();
    t.deleteRecord();
    addPerson(t, "e");
    // Deleting Kod 4 and adding again gives 5, so the highest given survives the reopening.
    EXPECT_EQ(t.fieldByName("Kod").asInteger(), 5);
}

TEST_F(TableTest, PolishOrderIgnoresCaseAndKeepsInsertionOrderOfEqualKeys) {
    db().createTable(peopleDef());
    Table t(db(), "people");
    t.setIndexName("BYNAME");  // index names are compared without case
    t.open();
    for (const char* n : {"dom", "ćma", "Czapka", "cebula", "łan", "lis", "Ćma", "zebra", "źrebię",
                          "żaba", "Ala", "ąb"})
        addPerson(t, QString::fromUtf8(n));
    // Letters with Polish marks sort after their plain letters (c, ć; l, ł; z, ź, ż), and case is
    // ignored. The equal keys "ćma" and "Ćma" keep the order they were added in.
    EXPECT_EQ(names(t), QStringList({"Ala", u"ąb"_qs, "cebula", "Czapka", u"ćma"_qs, u"Ćma"_qs,
                                     "dom", "lis", u"łan"_qs, "zebra", u"źrebię"_qs, u"żaba"_qs}));
    // Keys differing only in case are equal.
    ASSERT_TRUE(t.findKey({u"ĆMA"_qs}));
    // Of the equal keys, the search lands on the first in index order, the one added first.
    EXPECT_EQ(t.fieldByName("Name").asString(), u"ćma"_qs);
}

TEST_F(TableTest, NavigationFlagsFollowDataSetRules) {
    db().createTable(peopleDef());
    Table t(db(), "people");
    t.setIndexName("byname");
    t.open();
    // On an empty view both flags are set at once.
    EXPECT_TRUE(t.bof() && t.eof() && t.isEmpty());
    t.next();
    EXPECT_TRUE(t.eof());

    for (const char* n : {"a", "b", "c"})
        addPerson(t, n);
    t.first();
    EXPECT_TRUE(t.bof());
    EXPECT_FALSE(t.eof());
    // Moving before the first record keeps the cursor on it and keeps bof set.
    t.prior();
    EXPECT_TRUE(t.bof());
    EXPECT_EQ(t.fieldByName("Name").asString(), "a");
    t.last();
    EXPECT_TRUE(t.eof());
    t.next();
    EXPECT_EQ(t.fieldByName("Name").asString(), "c");
    // moveBy gives back how far it really moved: from "c", the third, asking -5 moves only 2 and
    // gives -2.
    EXPECT_EQ(t.moveBy(-5), -2);
    EXPECT_EQ(t.fieldByName("Name").asString(), "a");
    EXPECT_EQ(t.moveBy(1), 1);
    EXPECT_EQ(t.fieldByName("Name").asString(), "b");
    EXPECT_EQ(t.recordCount(), 3);
    // Neighbours are told without moving, also where the flags cannot tell (back on the first).
    t.prior();
    // Reached by prior from "b", so bof stays false even though this is the first record.
    EXPECT_FALSE(t.bof());
    // The call with false reports no record beside the first one and the call with true reports
    // one, and neither moves the cursor.
    EXPECT_FALSE(t.hasNeighbour(false));
    EXPECT_TRUE(t.hasNeighbour(true));
    EXPECT_EQ(t.fieldByName("Name").asString(), "a");
}

TEST_F(TableTest, LongScansAndJumpsSeeEveryRecordOnce) {
    db().createTable(peopleDef());
    Table t(db(), "people");
    t.setIndexName("bycity");
    t.open();
    db().startTransaction();
    // 2000 records with 97 distinct names and 7 cities, so "bycity" holds many equal (City, Name)
    // keys.
    for (int i = 0; i < 2000; ++i)
        addPerson(t, QString::number(i % 97).rightJustified(3, QLatin1Char('0')),
                  QStringLiteral("C%1").arg(i % 7));
    db().commit();

    int n = 0;
    QString prevKey;
    for (t.first(); !t.eof(); t.next()) {
        const QString key =
            t.fieldByName("City").asString() + "|" + t.fieldByName("Name").asString();
        // Keys along the walk may repeat but never go down.
        EXPECT_LE(prevKey, key);
        prevKey = key;
        ++n;
    }
    EXPECT_EQ(n, 2000);
    int back = 0;
    for (t.last(); !t.bof(); t.prior())
        ++back;
    EXPECT_EQ(back, 2000);
    t.first();
    EXPECT_EQ(t.moveBy(1500), 1500);
    const auto mark = t.bookmark();
    t.first();
    EXPECT_EQ(t.moveBy(750), 750);
    EXPECT_EQ(t.moveBy(750), 750);
    // Two jumps of 750 land on the same record as one jump of 1500.
    EXPECT_EQ(t.bookmark().rid, mark.rid);
}

TEST_F(TableTest, RangesOnPartialKeysWithCountAndSum) {
    db().createTable(peopleDef());
    Table t(db(), "people");
    t.setIndexName("bycity");
    t.open();
    addPerson(t, "x", "Kraków", 10.10);
    addPerson(t, "y", "Łódź", 0.3333);
    addPerson(t, "a", "Łódź", 0.3334);
    addPerson(t, "z", "Warszawa", 5);

    // Bounds in other letter case still cover both "Łódź" records, since keys compare without
    // case.
    t.setRange({u"łódź"_qs}, {u"ŁÓDŹ"_qs});
    // Within one city the order is by Name, so "a" comes before "y".
    EXPECT_EQ(names(t), QStringList({"a", "y"}));
    EXPECT_EQ(t.count(), 2);
    // 0.3333 + 0.3334 = 0.6667, or 6667 units.
    EXPECT_EQ(t.sumCurrency("Amount").units(), 6667);

    // Several sums in one read; a sum signed by a field turns the negative records' sign.
    addPerson(t, "b", "Łódź", -2);
    // The first sum adds Amount as it is. The second is signed by Amount itself, so negative
    // records add their value with the sign turned.
    const Table::Totals totals = t.countAndSums({{"Amount", {}}, {"Amount", "Amount"}});
    EXPECT_EQ(totals.count, 3);
    // Worked: plain, 0.6667 - 2 = -1.3333; signed, 0.6667 + 2 = 2.6667.
    EXPECT_EQ(totals.sums, (std::vector<engine::Currency>{engine::Currency::fromUnits(-13333),
                                                          engine::Currency::fromUnits(26667)}));
    // A String field cannot be summed as currency.
    EXPECT_EQ(codeOf([&] { t.countAndSums({{"Name", {}}}); }), engine::Error::Code::BadValue);
    t.findKey({u"Łódź"_qs, "b"});
    t.deleteRecord();

    // The upper bound names a City and a Name, so it stops at ("Łódź", "b"): "a" is inside it and
    // "y" is outside.
    t.setRange({u"Kraków"_qs}, {u"Łódź"_qs, "b"});
    EXPECT_EQ(names(t), QStringList({"x", "a"}));

    // Without the range "Warszawa" would come next.
    t.findNearest({"M"});
    EXPECT_EQ(t.fieldByName("Name").asString(), "a");  // past the end of the range: last record

    t.cancelRange();
    EXPECT_EQ(t.count(), 4);
    // 10.10 + 0.3333 + 0.3334 + 5 = 15.7667; "b" was deleted before this.
    EXPECT_DOUBLE_EQ(t.sum("Amount"), 15.7667);
    t.findNearest({"M"});
    // Without the range the nearest key at or after "M" is the first "Warszawa" record.
    EXPECT_EQ(t.fieldByName("City").asString(), "Warszawa");
    EXPECT_FALSE(t.findKey({"Poznań"}));
    EXPECT_EQ(t.fieldByName("City").asString(), "Warszawa");  // a failed search does not move
}

TEST_F(TableTest, FiltersAsRegistersBuildThem) {
    db().createTable(peopleDef());
    Table t(db(), "people");
    t.setIndexName("byname");
    t.open();
    addPerson(t, "Kowalski", "Kraków", 12);
    addPerson(t, "Nowak", "Gdańsk", 3);
    addPerson(t, "O'Brien", "Kraków", 7);
    addPerson(t, "kowal", "Łódź", 0);
    // From here on, patterns and values compare without case.
    t.setFilterCaseInsensitive(true);

    struct Case {
        const char* filter;
        QStringList expected;
    };
    const Case cases[] = {
        {"(Name='*kowal*')", {"kowal", "Kowalski"}},
        {"(Name='kow*')", {"kowal", "Kowalski"}},
        {"(Name='*o''b*')", {"O'Brien"}},
        {"(City='*KRAK*') and not (Name='*ski')", {"O'Brien"}},
        {"(City='Łódź') or (Amount > 10)", {"kowal", "Kowalski"}},
        {"not ((Name='*o*') or (City='*a*'))", {}},
        {"(Amount >= 3) and (Amount <= 7)", {"Nowak", "O'Brien"}},
        {"Amount = 12", {"Kowalski"}},
        {"(Name <> '*a*')", {"O'Brien"}},
        {"(Active = False)", {"kowal", "Kowalski", "Nowak", "O'Brien"}},
    };
    for (const Case& c : cases) {
        t.setFilter(c.filter);
        t.setFiltered(true);
        EXPECT_EQ(names(t), c.expected) << c.filter;
        // recordCount counts only what the filter lets through.
        EXPECT_EQ(t.recordCount(), c.expected.size()) << c.filter;
    }
    t.setFiltered(false);
    EXPECT_EQ(t.recordCount(), 4);

    t.setFilterCaseInsensitive(false);
    t.setFilter("(Name='kow*')");
    t.setFiltered(true);
    // Now case counts, so "Kowalski" no longer matches "kow*".
    EXPECT_EQ(names(t), QStringList({"kowal"}));

    for (const char* bad :
         {"(Name='x'", "Name = ", "Nosuch = 1", "Amount = 'abc'", "(Name='x') xor"})
        EXPECT_THROW(t.setFilter(bad), Error) << bad;
}

TEST_F(TableTest, FilterNestedBeyondReasonIsRefusedNotOverflowingTheStack) {
    db().createTable(peopleDef());
    Table t(db(), "people");
    t.open();
    addPerson(t, "Kowalski", "Kraków", 12);
    const auto nested = [](int depth) {
        return QString(depth, u'(') + QStringLiteral("not Amount = 1") + QString(depth, u')');
    };

    t.setFilter(nested(50));
    t.setFiltered(true);
    // Amount is 12, not 1, so the negated test lets the one record through.
    EXPECT_EQ(t.recordCount(), 1);

    for (const QString& hostile :
         {nested(100000), QStringLiteral("not ").repeated(100000) + QStringLiteral("Amount = 1")}) {
        try {
            t.setFilter(hostile);
            ADD_FAILURE() << "a filter nested 100000 deep was taken";
        } catch (const Error& e) {
            EXPECT_EQ(e.code(), Error::Code::BadFilter);
        }
    }
    // The refusal quotes the filter as typed, also where it holds what looks like a placeholder.
    try {
        t.setFilter(QStringLiteral("Name = '%1 %3' and"));
        ADD_FAILURE() << "an unfinished filter was taken";
    } catch (const Error& e) {
        // The message must hold the filter text unchanged in quotes, with "%1" and "%3" left as
        // typed.
        EXPECT_NE(QString::fromStdString(e.what()).indexOf(QStringLiteral("'Name = '%1 %3' and'")),
                  -1)
            << e.what();
    }
}

TEST_F(TableTest, MasterDetailFollowsTheMaster) {
    // Kod in "docs" is AutoInc, so the two documents get Kod 1 and 2.
    db().createTable({"docs", {{"Kod", FieldType::AutoInc, 0, {}}}, {{"main", {"Kod"}, {}}}});
    db().createTable({"lines",
                      {{"Kod", FieldType::Int32, 0, {}}, {"Lp", FieldType::Int16, 0, {}}},
                      {{"main", {"Kod", "Lp"}, {}}}});
    Table docs(db(), "docs"), lines(db(), "lines");
    docs.setIndexName("main");
    lines.setIndexName("main");
    docs.open();
    lines.open();
    for (int d = 1; d <= 2; ++d) {
        docs.append();
        docs.post();
    }
    for (auto [kod, lp] : {std::pair{1, 2}, {2, 1}, {1, 1}}) {
        lines.append();
        lines.fieldByName("Kod").setInteger(kod);
        lines.fieldByName("Lp").setInteger(lp);
        lines.post();
    }
    // From here "lines" shows only the records whose Kod equals the current "docs" record's Kod.
    lines.setMasterSource(&docs, {"Kod"});
    int scrolls = 0;
    docs.setAfterScroll([&](Table&) { ++scrolls; });
    docs.first();
    // Document 1 has the lines Lp 2 and Lp 1, and "main" orders them by (Kod, Lp), so the first
    // shows Lp 1.
    EXPECT_EQ(lines.recordCount(), 2);
    EXPECT_EQ(lines.fieldByName("Lp").asInteger(), 1);
    docs.next();
    EXPECT_EQ(lines.recordCount(), 1);
    EXPECT_EQ(lines.fieldByName("Kod").asInteger(), 2);
    // One scroll is counted for first and one for next.
    EXPECT_EQ(scrolls, 2);

    // With controls disabled the detail stays put until they are enabled again, then catches up.
    docs.disableControls();
    docs.first();
    EXPECT_EQ(lines.fieldByName("Kod").asInteger(), 2);
    docs.enableControls();
    // Enabling again brings the detail up to date and fires the one scroll it held back.
    EXPECT_EQ(lines.fieldByName("Kod").asInteger(), 1);
    EXPECT_EQ(scrolls, 3);
}

TEST_F(TableTest, CalculatedAndLookupFieldsAreRecomputedOnEveryRecord) {
    db().createTable(peopleDef());
    db().createTable({"cities",
                      {{"City", FieldType::String, 20, {}}, {"Region", FieldType::String, 20, {}}},
                      {{"main", {"City"}, {}}}});
    Table cities(db(), "cities");
    cities.open();
    cities.append();
    cities.fieldByName("City").setString("Kraków");
    cities.fieldByName("Region").setString("Małopolska");
    cities.post();

    Table t(db(), "people");
    t.setIndexName("byname");
    t.addCalculatedField("Twice", FieldType::Currency);
    // Region is looked up in "cities" by matching this record's City with the City of "cities".
    t.addLookupField("Region", FieldType::String, 20, {"City"}, cities, {"City"}, "Region");
    t.setOnCalcFields([](Table& r) {
        // A computation that fails half-way must not leave the previous record's values.
        if (r.fieldByName("Name").asString() == "bad")
            throw std::runtime_error("no");
        r.fieldByName("Twice").setFloat(r.fieldByName("Amount").asFloat() * 2);
    });
    t.open();
    // A lower-case "kraków" still finds the "Kraków" row, as the check below shows.
    addPerson(t, "a", "kraków", 2.5);
    addPerson(t, "bad", "Kraków", 4);
    addPerson(t, "c", "Gdynia", 1);

    t.first();
    // 2.5 × 2 = 5, which is 50000 units at four decimals.
    EXPECT_EQ(t.fieldByName("Twice").asCurrency().units(), 50000);
    EXPECT_EQ(t.fieldByName("Region").asString(), u"Małopolska"_qs);
    t.next();
    // The handler threw for "bad", so Twice is empty (0). It does not keep the 5 of the record
    // before.
    EXPECT_EQ(t.fieldByName("Twice").asCurrency().units(), 0);
    t.next();
    EXPECT_EQ(t.fieldByName("Twice").asCurrency().units(), 20000);
    // No city row matches "Gdynia", so the lookup is empty.
    EXPECT_EQ(t.fieldByName("Region").asString(), QString());
    // A calculated field cannot be set from outside while the table is browsing.
    EXPECT_THROW(t.fieldByName("Twice").setFloat(1), Error);
}

TEST_F(TableTest, EditCancelDeleteAndBookmarks) {
    db().createTable(peopleDef());
    Table t(db(), "people");
    t.setIndexName("byname");
    t.open();
    for (const char* n : {"a", "b", "c"})
        addPerson(t, n);
    // While browsing, without edit or append, fields refuse to be set.
    EXPECT_THROW(t.fieldByName("Name").setString("x"), Error);  // browsing

    t.findKey({"b"});
    const auto b = t.bookmark();
    t.edit();
    t.fieldByName("Name").setString("zz");
    t.cancel();
    EXPECT_EQ(t.fieldByName("Name").asString(), "b");

    t.append();
    t.fieldByName("Name").setString("q");
    t.cancel();
    // The cancelled append adds nothing, and the cursor goes back to where it was.
    EXPECT_EQ(t.recordCount(), 3);
    EXPECT_EQ(t.fieldByName("Name").asString(), "b");

    t.first();
    ASSERT_TRUE(t.gotoBookmark(b));
    t.deleteRecord();
    EXPECT_EQ(t.fieldByName("Name").asString(), "c");  // the next one takes its place
    t.deleteRecord();
    EXPECT_EQ(t.fieldByName("Name").asString(), "a");  // none after it: the one before
    // The bookmark of a deleted record no longer finds anything.
    EXPECT_FALSE(t.gotoBookmark(b));
    t.deleteRecord();
    EXPECT_TRUE(t.isEmpty());
    // There is no record left to edit.
    EXPECT_THROW(t.edit(), Error);
}

TEST_F(TableTest, DeclaredFieldsMustMatchTheStoredTable) {
    db().createTable(peopleDef());
    Table ok(db(), "people");
    ok.setDeclaredFields(
        {{"Name", FieldType::String, 10, {}}, {"Amount", FieldType::Currency, 0, {}}});
    // A declared subset passes when each field's name, type and width match the stored table.
    EXPECT_NO_THROW(ok.open());

    // The three mismatches are a wrong width, a wrong type and a field the table lacks.
    for (const engine::FieldDef& f : {engine::FieldDef{"Name", FieldType::String, 12, {}},
                                      engine::FieldDef{"Amount", FieldType::Int32, 0, {}},
                                      engine::FieldDef{"Missing", FieldType::Int32, 0, {}}}) {
        Table t(db(), "people");
        t.setDeclaredFields({f});
        try {
            t.open();
            ADD_FAILURE() << f.name.toStdString();
        } catch (const Error& e) {
            EXPECT_EQ(e.code(), Error::Code::StructureMismatch);
        }
    }
    Table noIndex(db(), "people");
    noIndex.setIndexName("fnab");
    EXPECT_THROW(noIndex.open(), Error);
    Table noTable(db(), "nothere");
    EXPECT_THROW(noTable.open(), Error);
    // Creating a table that exists already is refused.
    EXPECT_THROW(db().createTable(peopleDef()), Error);
}

TEST_F(TableTest, ARelatedFilterReadsAValueOfAnotherTable) {
    // Stock per warehouse and goods number; the goods list keeps what has (or has no) stock in
    // warehouse 1, and services whatever their stock.
    db().createTable({"stock",
                      {{"Warehouse", FieldType::Int16, 0, {}},
                       {"Goods", FieldType::Int32, 0, {}},
                       {"Amount", FieldType::Currency, 0, {}}},
                      {{"main", {"Warehouse", "Goods"}, {}}}});
    db().createTable(peopleDef());
    Table people(db(), "people"), stock(db(), "stock");
    people.setIndexName("byname");
    people.open();
    stock.open();
    for (const char* name : {"A", "B", "C", "D"})
        addPerson(people, name);  // Kod 1..4 stands for the goods number
    const auto put = [&](int warehouse, int goods, double amount) {
        stock.append();
        stock.fieldByName("Warehouse").setInteger(warehouse);
        stock.fieldByName("Goods").setInteger(goods);
        stock.fieldByName("Amount").setFloat(amount);
        stock.post();
    };
    put(1, 1, 5);  // A: in stock
    put(1, 2, 0);  // B: a record, but none
    put(2, 3, 9);  // C: only in warehouse 2
    // D: no record at all
    engine::RelatedFilter f{
        "stock", {{"Warehouse", {}, 1}, {"Goods", "Kod", {}}}, "Amount", 0, "<>", 0, {}};
    people.setRelatedFilter(f);
    people.setFiltered(true);
    // With `<>`, only "A", whose stock is 5, passes.
    EXPECT_EQ(names(people), QStringList{"A"});
    f.op = "=";
    people.setRelatedFilter(f);
    // With `=`, "B" (stock 0), "C" (no row in warehouse 1) and "D" (no row at all) pass, so a
    // missing row counts as 0.
    EXPECT_EQ(names(people), (QStringList{"B", "C", "D"}));
    // Some records pass anyway; and an expression narrows it further.
    f.unless = "Name = 'A'";
    people.setRelatedFilter(f);
    EXPECT_EQ(names(people), (QStringList{"A", "B", "C", "D"}));
    people.setFilter("Name <> 'C'");
    // The expression filter and the related filter both apply, and the expression removes "C".
    EXPECT_EQ(names(people), (QStringList{"A", "B", "D"}));
    EXPECT_EQ(people.recordCount(), 3);
    f.op = "LIKE";
    // "LIKE" is not a comparison the related filter takes.
    EXPECT_THROW(people.setRelatedFilter(f), Error);
}

TEST_F(TableTest, RunningTotalsAndShiftsOverAStretch) {
    engine::Database& d = db();
    d.createTable({"moves",
                   {{"Kod", FieldType::AutoInc, 0, {}},
                    {"Kind", FieldType::String, 2, {}},
                    {"Amount", FieldType::Currency, 0, {}},
                    {"After", FieldType::Currency, 0, {}}},
                   {{"main", {"Kod"}, {}}}});
    Table t(d, "moves");
    t.setIndexName("main");
    t.open();
    const std::pair<const char*, int> moves[]{{"KP", 100}, {"KW", 30}, {"XX", 999},
                                              {"KP", 5},   {"SP", 50}, {"KP", 1}};
    for (const auto& [kind, amount] : moves) {
        t.append();
        t.fieldByName("Kind").setString(kind);
        t.fieldByName("Amount").setCurrency(engine::Currency::fromWhole(amount));
        t.post();
    }
    auto after = [&] {
        QList<qint64> out;
        for (t.first(); !t.eof(); t.next())
            out << t.fieldByName("After").asCurrency().units() / engine::Currency::kScale;
        return out;
    };
    // Amount adds for kind "KP" and subtracts for "KW". Any other kind adds nothing.
    const Table::SignedAmount signedAmount{"Amount", "Kind", {"KP"}, {"KW"}};
    t.findKey({5});
    const Table::KeyMark end = t.keyMark();
    t.findKey({2});
    // From the second record, starting at 7, stopping before the fifth; other kinds add nothing.
    EXPECT_EQ(t.writeRunningTotal("After", engine::Currency::fromWhole(7), signedAmount, end), 3);
    EXPECT_EQ(after(), (QList<qint64>{0, -23, -23, -18, 0, 0}));
    // The cursor stays on its record, which shows the value written.
    t.findKey({2});
    EXPECT_EQ(t.fieldByName("After").asCurrency(), engine::Currency::fromWhole(-23));
    // Records already holding their total are not written again.
    EXPECT_EQ(t.writeRunningTotal("After", engine::Currency::fromWhole(7), signedAmount, end), 0);
    t.first();
    // From the first record with an empty start: 100, -30, +0, +5, +0 (SP), +1, written on all 6
    // records.
    EXPECT_EQ(t.writeRunningTotal("After", {}, signedAmount, {}), 6);
    EXPECT_EQ(after(), (QList<qint64>{100, 70, 70, 75, 75, 76}));
    // Shifting the stretch after the current record up to the fifth.
    t.findKey({2});
    // Only Kod 3 and Kod 4 lie after the current record and before the end mark, so 70 becomes 65
    // and 75 becomes 70.
    EXPECT_EQ(t.addToStretch("After", engine::Currency::fromWhole(-5), end), 2);
    EXPECT_EQ(after(), (QList<qint64>{100, 70, 65, 70, 75, 76}));
    // Totals go only into a Currency field, so a String field is refused.
    EXPECT_EQ(codeOf([&] { t.writeRunningTotal("Kind", {}, signedAmount, {}); }),
              Error::Code::BadValue);
    EXPECT_EQ(codeOf([&] { t.addToStretch("Kind", {}, {}); }), Error::Code::BadValue);
}
