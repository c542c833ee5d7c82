// The line editor's rules on a company's goods: a new line priced from the current goods
// version at each level and mode (margins, bills priced gross), the acceptance checks in their
// order, the low-price question, the name-changed flag and other goods for the same line.

#include "sales/lines/line_entry.h"

#include <gtest/gtest.h>

#include <functional>

#include "lines_fixture.h"

namespace {

using namespace sales;
using linestest::money;
using shell::Answer;

// Goods of the tests (rates by Kod: 1 "23%", 2 "8%", 5 "ZW").
enum : qint64 { kHammer = 1, kSaw = 2, kService = 3, kFree = 4, kDear = 5, kNoRate = 6 };

// The fixture goods cover each pricing path. kSaw has zero list prices and takes level 2 from a
// margin. kService is exempt with no purchase price, kFree has no price, kDear tests the value
// limit, and kNoRate's rate code 99 has no rate.
class LineEntryTest : public linestest::LinesTest {
  protected:
    void SetUp() override {
        LinesTest::SetUp();
        addMargin(QStringLiteral("M20"), QStringLiteral("20%"));
        addGoods(kHammer, "MLOTEK");  // kHammer: purchase 10, prices 10, 11, 12 at 23 %
        addGoods(kSaw, "PILA", [](Goods& g) {
            g.nazwa = "Piła";
            g.prices = {0, 0, 0};
            g.rate = 2;
            g.margins = {0, 1, 0};
        });
        addGoods(kService, "USLUGA", [](Goods& g) {
            g.nazwa = "Naprawa";
            g.purchase = 0;
            g.prices = {100, 100, 100};
            g.rate = 5;
            g.service = true;
        });
        addGoods(kFree, "GRATIS", [](Goods& g) { g.prices = {0, 0, 0}; });
        addGoods(kDear, "DROGI", [](Goods& g) { g.prices = {1001, 1001, 1001}; });
        addGoods(kNoRate, "BEZSTAWKI", [](Goods& g) { g.rate = 99; });
        addStock(kHammer, 8, 4);
        // The extra record, added with a trailing 2, is not counted by freeStock, which still
        // gives 4 for kHammer.
        addStock(kHammer, 100, 0, 2);
        addStock(kService, 0, 0);
    }

    // Builds a fresh LineEntry per call from options_ as they stand, so options set beforehand
    // take effect.
    std::unique_ptr<LineEntry> entry() { return std::make_unique<LineEntry>(*company_, options_); }

    IssuingOptions options_;
};

// Terms of a plain document with the given mode and price level, everything else left at its
// default.
LineTerms terms(PriceMode mode = PriceMode::Net, int level = 1) {
    LineTerms t;
    t.mode = mode;
    t.priceLevel = level;
    return t;
}

// A bill with its mode left at the default; LineEntry decides how a bill is priced.
LineTerms bill() {
    LineTerms t;
    t.bill = true;
    return t;
}

TEST_F(LineEntryTest, ANewLineIsPricedFromTheGoods) {
    // billPrices is copied into options_.billPriceMode before each row, and only the bill rows
    // differ by it.
    struct Case {
        const char* name;
        qint64 goods;
        LineTerms terms;
        PriceMode billPrices;
        const char* price;       // before discount, in the document's mode
        const char* otherPrice;  // the same in the other mode
        const char* purchase;
        const char* rateText;
        int rateCode;
        const char* value;
    };
    // Level 1 is 10 net and 12.30 gross at 23 %, level 3 is 12 and 14.76, and gross mode shows the
    // 12.30 first. kSaw's level 2 is purchase 10 plus a 20 % margin, giving 12, and 12.96 at 8 %.
    // Bills carry no rate (---, code -1) and hold one figure in both modes. ZW is also code -1.
    const Case cases[]{
        {"level 1, net", kHammer, terms(), PriceMode::Gross, "10", "12.30", "10", "23%", 2300,
         "10"},
        {"level 3", kHammer, terms(PriceMode::Net, 3), PriceMode::Gross, "12", "14.76", "10", "23%",
         2300, "12"},
        {"gross", kHammer, terms(PriceMode::Gross), PriceMode::Gross, "12.30", "10", "12.30", "23%",
         2300, "12.30"},
        {"a level with a margin", kSaw, terms(PriceMode::Net, 2), PriceMode::Gross, "12", "12.96",
         "10", "8%", 800, "12"},
        {"a bill priced gross by the goods' own rate", kHammer, bill(), PriceMode::Gross, "12.30",
         "12.30", "12.30", "---", -1, "12.30"},
        {"a bill priced net", kHammer, bill(), PriceMode::Net, "10", "10", "10", "---", -1, "10"},
        {"exempt", kService, terms(), PriceMode::Gross, "100", "100", "0", "ZW", -1, "100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        options_.billPriceMode = c.billPrices;
        auto e = entry();
        ASSERT_TRUE(e->prepareNewLine(c.goods, money("1"), Currency(), c.terms));
        // The mode is read back from the entry rather than the row, since a bill may change it.
        const PriceMode mode = e->terms().mode;
        const DocumentLine& l = e->line();
        EXPECT_EQ(l.goodsNumber, c.goods);
        EXPECT_EQ(l.priceBeforeDiscount.in(mode), money(c.price));
        EXPECT_EQ(l.priceBeforeDiscount.in(otherMode(mode)), money(c.otherPrice));
        EXPECT_EQ(e->purchasePrice(), money(c.purchase));
        EXPECT_EQ(l.rateText, c.rateText);
        EXPECT_EQ(l.rateCode, c.rateCode);
        EXPECT_EQ(l.value.in(mode), money(c.value));
        EXPECT_TRUE(e->isNew());
        EXPECT_TRUE(messages_.shown.isEmpty()) << messages_.last().toStdString();
    }
}

TEST_F(LineEntryTest, ABillIsPricedNetWhateverTheDocumentSays) {
    LineTerms t = bill();
    t.mode = PriceMode::Gross;
    auto e = entry();
    // Quantity 2 at 10 % off: the gross 12.30 less 10 % is 11.07, held as net with no VAT, so 2 ×
    // 11.07 = 22.14.
    ASSERT_TRUE(e->prepareNewLine(kHammer, money("2"), money("10"), t));
    EXPECT_EQ(e->terms().mode, PriceMode::Net);
    EXPECT_EQ(e->line().priceAfterDiscount.net, money("11.07"));
    EXPECT_EQ(e->line().value.net, money("22.14"));
    EXPECT_EQ(e->line().vat, Currency());
}

TEST_F(LineEntryTest, TheCurrentVersionOfTheGoodsIsTaken) {
    // Two versions of goods 7, of which only the later one is current.
    addGoods(7, "S", [](Goods& g) {
        g.nazwa = "Stara";
        g.prices = {1, 1, 1};
        g.current = false;
    });
    addGoods(7, "S", [](Goods& g) {
        g.nazwa = "Nowa";
        g.prices = {2, 2, 2};
    });
    auto e = entry();
    ASSERT_TRUE(e->prepareNewLine(7, money("1"), Currency(), terms()));
    EXPECT_EQ(e->line().name, "Nowa");
    EXPECT_EQ(e->line().priceBeforeDiscount.net, money("2"));
    // goodsKod points at the current version's Kod, which is the last one added.
    EXPECT_EQ(e->line().goodsKod, versionsOf("towary", 7, {}).last()["Kod"].toLongLong());

    // A failed prepare for unknown goods leaves the previous line and its Net terms untouched.
    const DocumentLine before = e->line();
    EXPECT_FALSE(e->prepareNewLine(99, money("1"), Currency(), terms(PriceMode::Gross)));
    EXPECT_EQ(e->line(), before);
    EXPECT_EQ(e->terms().mode, PriceMode::Net);
}

TEST_F(LineEntryTest, GoodsWithoutAClassificationShowTheirRates) {
    // Rate 2 is given the classification 10.71, and reloadPrices makes the goods see the change.
    engine::Table stawki(company_->database(), QStringLiteral("stawki"));
    stawki.open();
    stawki.setIndexName(QStringLiteral("main"));
    ASSERT_TRUE(stawki.findKey({2}));
    stawki.edit();
    stawki.fieldByName(QStringLiteral("SWWKU")).setString(QStringLiteral("10.71"));
    stawki.post();
    goods().reloadPrices();
    addGoods(8, "CHLEB", [](Goods& g) {
        g.rate = 2;
        g.pkwiu = "10.72.1";
    });

    // kSaw has rate 2 and no classification of its own, so it shows its rate's. Goods 8 keeps its
    // own.
    auto e = entry();
    ASSERT_TRUE(e->prepareNewLine(kSaw, money("1"), Currency(), terms()));
    EXPECT_EQ(e->line().pkwiu, "10.71");
    ASSERT_TRUE(e->prepareNewLine(8, money("1"), Currency(), terms()));
    EXPECT_EQ(e->line().pkwiu, "10.72.1");
}

TEST_F(LineEntryTest, APriceFromAMarginIsToldWhileMarginsAreSwitchedOff) {
    // With margins switched off in the settings, a price still taken from a margin is told to the
    // user but kept.
    setSetting("Towary", "Wprowadzanie", "Marże", "Nie");
    auto e = entry();
    // kSaw's level 1 takes no margin, so nothing is told.
    ASSERT_TRUE(e->prepareNewLine(kSaw, money("1"), Currency(), terms(PriceMode::Net, 1)));
    EXPECT_TRUE(messages_.shown.isEmpty());
    ASSERT_TRUE(e->prepareNewLine(kSaw, money("1"), Currency(), terms(PriceMode::Net, 2)));
    EXPECT_EQ(messages_.texts(), QStringList{kMarginDespiteOptionsMessage});
    EXPECT_EQ(e->line().priceBeforeDiscount.net, money("12"));

    setSetting("Towary", "Wprowadzanie", "Marże", "Tak");
    messages_.shown.clear();
    ASSERT_TRUE(e->prepareNewLine(kSaw, money("1"), Currency(), terms(PriceMode::Net, 2)));
    EXPECT_TRUE(messages_.shown.isEmpty());
}

// Builds a name of n lines "linia 1" to "linia n" joined by newlines, for the name-length check.
QString lines(int n) {
    QStringList l;
    for (int i = 1; i <= n; ++i)
        l << QStringLiteral("linia %1").arg(i);
    return l.join(u'\n');
}

TEST_F(LineEntryTest, AcceptanceChecksInTheirOrder) {
    const QString noQuantity = QStringLiteral("Brak ilości towaru / usługi.");
    const QString noPrice = QStringLiteral("Brak ceny towaru.");
    const QString shortage = QStringLiteral("Wpisano więcej towaru, niż jest w magazynie.");
    const QString longName = QStringLiteral("Za długa nazwa - więcej niż 20 linii.");
    // Each row prepares a line, may alter its terms and type into the entry, then expects either
    // acceptance or exactly one message and the field to go back to.
    struct Case {
        const char* name;
        qint64 goods;
        const char* quantity;
        std::function<void(LineTerms&)> document;
        std::function<void(LineEntry&)> typed;
        QString message;  // empty: accepted
        QString field;
    };
    const auto none = [](LineTerms&) {};
    const auto nothing = [](LineEntry&) {};
    const auto stock = [](LineTerms& t) { t.showStock = true; };
    const auto correction = [](LineTerms& t) { t.correction = true; };
    const auto longNameTyped = [](LineEntry& e) { e.nameTyped(lines(21)); };
    // The order shows in rows that fail two checks: the quantity comes before the price, and the
    // stock before the name. A correction skips the quantity check. 4.0001 is just over the free 4
    // while 4 passes, 5 passes when the document leaves stock alone, and 21 name lines fail while
    // 20 pass.
    const Case cases[]{
        {"no quantity", kHammer, "0", none, nothing, noQuantity, LineEntry::kQuantityField},
        {"the quantity before the price", kFree, "0", none, nothing, noQuantity,
         LineEntry::kQuantityField},
        {"a correction takes no quantity, but a price", kFree, "0", correction, nothing, noPrice,
         LineEntry::kPriceField},
        {"no price", kFree, "1", none, nothing, noPrice, LineEntry::kPriceField},
        {"more than the free stock", kHammer, "4.0001", stock, nothing, shortage,
         LineEntry::kQuantityField},
        {"all the free stock", kHammer, "4", stock, nothing, {}, {}},
        {"stock unchecked when the document leaves it alone", kHammer, "5", none, nothing, {}, {}},
        {"services have no stock", kService, "5", stock, nothing, {}, {}},
        {"the stock before the name", kHammer, "5", stock, longNameTyped, shortage,
         LineEntry::kQuantityField},
        {"more than 20 name lines", kHammer, "1", none, longNameTyped, longName,
         LineEntry::kNameField},
        {"20 name lines", kHammer, "1", none, [](LineEntry& e) { e.nameTyped(lines(20)); }, {}, {}},
        {"quantity times price beyond the limit", kDear, "9999999", none, nothing, kTooLargeMessage,
         LineEntry::kQuantityField},
        {"goods whose rate is gone", kNoRate, "1", none, nothing,
         QStringLiteral("Brak stawki VAT."), LineEntry::kQuantityField},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LineTerms t = terms();
        c.document(t);
        auto e = entry();
        // prepareNewLine takes even the too-large kDear quantity; only accept refuses it.
        ASSERT_TRUE(e->prepareNewLine(c.goods, money(c.quantity), Currency(), t));
        c.typed(*e);
        // Cleared after preparing, so only messages from accept are counted.
        messages_.shown.clear();
        const LineEntry::Acceptance result = e->accept();
        EXPECT_EQ(result.accepted, c.message.isEmpty());
        EXPECT_EQ(result.field, c.field);
        EXPECT_EQ(messages_.texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        if (!c.message.isEmpty()) {
            // Refusals carry the new-line caption as their title.
            EXPECT_EQ(messages_.shown.value(0).title, "Nowa pozycja w dokumencie");
        }
    }
}

TEST_F(LineEntryTest, LinesThatCannotBeValuedShowNoValues) {
    auto e = entry();
    // Rate 99 has no rate, so values are not computed and stay zero. A new quantity is still
    // taken.
    ASSERT_TRUE(e->prepareNewLine(kNoRate, money("2"), Currency(), terms()));
    EXPECT_FALSE(e->valuesComputable());
    EXPECT_EQ(e->line().value, NetGross());
    EXPECT_TRUE(e->quantityLeft(money("3")));
    EXPECT_EQ(e->line().value, NetGross());
}

TEST_F(LineEntryTest, ATooLargeQuantityIsNotTaken) {
    auto e = entry();
    ASSERT_TRUE(e->prepareNewLine(kDear, money("2"), Currency(), terms()));
    // 9999999 × 1001 is over the limit, so the quantity is refused and the line stays at 2 × 1001
    // = 2002.
    EXPECT_FALSE(e->quantityLeft(money("9999999")));
    EXPECT_EQ(e->line().quantity, money("2"));
    EXPECT_EQ(e->line().value.net, money("2002"));
}

TEST_F(LineEntryTest, TheLowPriceQuestion) {
    const QString ask = QStringLiteral("\rCzy chcesz wpisać inną cenę?");
    struct Case {
        const char* name;
        LineTerms terms;
        int percent;
        const char* discount;
        Answer answer;
        QString question;  // empty: not asked
        bool accepted;
    };
    // kHammer's purchase price is 10 net, or 12.30 gross. 10 less 5 % is 9.50, under 100 %. A
    // gross 12.30 is under 120 % of 12.30, and a bill's 12.30 is under 110 %. 10 with no discount
    // equals the purchase price, which is not less than it, so nothing is asked. Ok asks for
    // another price and refuses the line.
    const Case cases[]{
        {"a discount below the purchase price, another price wanted", terms(), 100, "5", Answer::Ok,
         "Cena sprzedaży z rabatem jest mniejsza niż 100% ceny zakupu, która wynosi 10,00zł "
         "netto." +
             ask,
         false},
        {"the price kept", terms(), 100, "5", Answer::No,
         "Cena sprzedaży z rabatem jest mniejsza niż 100% ceny zakupu, która wynosi 10,00zł "
         "netto." +
             ask,
         true},
        {"gross prices", terms(PriceMode::Gross), 120, "0", Answer::Ok,
         "Cena sprzedaży jest mniejsza niż 120% ceny zakupu, która wynosi 12,30zł brutto." + ask,
         false},
        {"a bill", bill(), 110, "0", Answer::Ok,
         "Cena sprzedaży jest mniejsza niż 110% ceny zakupu, która wynosi 12,30zł." + ask, false},
        {"the purchase price itself is not too low", terms(), 100, "0", Answer::Ok, {}, true},
    };
    options_.warnLowPrice = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The warning stays on for every row; only the percentage changes.
        options_.lowPricePercent = c.percent;
        auto e = entry();
        ASSERT_TRUE(e->prepareNewLine(kHammer, money("1"), money(c.discount), c.terms));
        messages_.shown.clear();
        messages_.answers = {c.answer};
        const LineEntry::Acceptance result = e->accept();
        EXPECT_EQ(result.accepted, c.accepted);
        if (!c.accepted) {
            EXPECT_EQ(result.field, LineEntry::kPriceField);
        }
        if (c.question.isEmpty()) {
            EXPECT_TRUE(messages_.shown.isEmpty());
        } else {
            ASSERT_EQ(messages_.shown.size(), 1);
            EXPECT_TRUE(messages_.shown[0].question);
            EXPECT_EQ(messages_.shown[0].text, c.question);
        }
    }
}

TEST_F(LineEntryTest, TheLowPriceQuestionConcernsNewLinesOnly) {
    auto e = entry();
    // Prepared while the warning is still off, so nothing is asked here.
    ASSERT_TRUE(e->prepareNewLine(kHammer, money("1"), money("50"), terms()));
    options_.warnLowPrice = true;
    auto edited = entry();
    // prepareLine takes an existing line, and accepting it asks nothing even at 50 % off.
    edited->prepareLine(e->line(), terms());
    EXPECT_TRUE(edited->accept().accepted);
    EXPECT_TRUE(messages_.shown.isEmpty());

    options_.warnLowPrice = false;
    auto unwarned = entry();
    // A new line at 50 % off is not asked about either while the warning is off.
    ASSERT_TRUE(unwarned->prepareNewLine(kHammer, money("1"), money("50"), terms()));
    EXPECT_TRUE(unwarned->accept().accepted);
    EXPECT_TRUE(messages_.shown.isEmpty());
}

TEST_F(LineEntryTest, ThePurchasePriceIsShownAtThePriceDecimals) {
    // With three price decimals, the purchase price 1.125 is shown as 1,125, and the price of 1
    // falls below it.
    company_->setPriceDecimals(3);
    addGoods(9, "DROBNE", [](Goods& g) {
        g.purchase = 1.125;
        g.prices = {1, 1, 1};
    });
    options_.warnLowPrice = true;
    auto e = entry();
    ASSERT_TRUE(e->prepareNewLine(9, money("1"), Currency(), terms()));
    EXPECT_FALSE(e->accept().accepted);
    EXPECT_EQ(messages_.last(),
              "Cena sprzedaży jest mniejsza niż 100% ceny zakupu, która wynosi 1,125zł netto.\r"
              "Czy chcesz wpisać inną cenę?");
}

TEST_F(LineEntryTest, TheNameChangedFlag) {
    auto e = entry();
    ASSERT_TRUE(e->prepareNewLine(kHammer, money("1"), Currency(), terms()));
    // Newlines become CR LF, and the trailing spaces and the final line break are dropped.
    e->nameTyped(QStringLiteral("Młotek\nduży  \n"));
    ASSERT_TRUE(e->accept().accepted);
    const DocumentLine renamed = e->line();
    EXPECT_EQ(renamed.name, "Młotek\r\nduży");
    EXPECT_TRUE(renamed.nameChanged);

    struct Case {
        const char* name;
        DocumentLine line;
        std::function<void(LineEntry&)> typed;
        bool changed;
    };
    // The same line with the catalog's name and no flag.
    DocumentLine plain = renamed;
    plain.name = QStringLiteral("Młotek");
    plain.nameChanged = false;
    // A line nobody types into keeps its flag as it came. Typing another name sets the flag, and
    // typing back the catalog's name clears it, even with a trailing line break.
    const Case cases[]{
        {"a name changed before stays changed", renamed, [](LineEntry&) {}, true},
        {"the catalog's name", plain, [](LineEntry&) {}, false},
        {"renamed in this editor", plain, [](LineEntry& e) { e.nameTyped("Młot"); }, true},
        {"typed back to the catalog's name", plain, [](LineEntry& e) { e.nameTyped("Młotek\n"); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto edited = entry();
        edited->prepareLine(c.line, terms());
        c.typed(*edited);
        ASSERT_TRUE(edited->accept().accepted);
        EXPECT_EQ(edited->line().nameChanged, c.changed);
    }

    // With name changes disallowed, a typed name is ignored and the catalog's name kept unflagged.
    options_.nameChangeAllowed = false;
    auto locked = entry();
    locked->prepareLine(plain, terms());
    locked->nameTyped(QStringLiteral("Inna nazwa"));
    ASSERT_TRUE(locked->accept().accepted);
    EXPECT_EQ(locked->line().name, "Młotek");
    EXPECT_FALSE(locked->line().nameChanged);
}

TEST_F(LineEntryTest, OtherGoodsKeepQuantityAndDiscount) {
    auto e = entry();
    // kHammer at level 2 with 10 % off, then quantity 3 and a typed name before the goods are
    // switched.
    ASSERT_TRUE(e->prepareNewLine(kHammer, money("1"), money("10"), terms(PriceMode::Net, 2)));
    ASSERT_TRUE(e->quantityLeft(money("3")));
    e->nameTyped(QStringLiteral("Inna nazwa"));
    // Switching to kSaw keeps the quantity and discount, but takes kSaw's name and its level 2
    // price.
    ASSERT_TRUE(e->changeGoods(kSaw));
    const DocumentLine& l = e->line();
    EXPECT_EQ(l.goodsNumber, kSaw);
    EXPECT_EQ(l.name, "Piła");
    EXPECT_EQ(l.quantity, money("3"));
    EXPECT_EQ(l.discount, money("10"));
    EXPECT_EQ(l.priceAfterDiscount.net, money("10.80")) << "12.00 from the margin, less 10 %";
    // 3 × 10.80 = 32.40.
    EXPECT_EQ(l.value.net, money("32.40"));
    ASSERT_TRUE(e->accept().accepted);
    // The typed name gave way to kSaw's own, so nothing is flagged.
    EXPECT_FALSE(e->line().nameChanged);

    auto edited = entry();
    // An existing line stays an edit, with the edit caption, after its goods change.
    edited->prepareLine(l, terms());
    ASSERT_TRUE(edited->changeGoods(kHammer));
    EXPECT_FALSE(edited->isNew());
    EXPECT_EQ(edited->caption(), "Edycja pozycji dokumentu");
}

TEST_F(LineEntryTest, TheFreeStockOfTheFirstWarehouse) {
    addGoods(10, "MALO");
    addStock(10, 3, 5);
    auto e = entry();
    ASSERT_TRUE(e->prepareNewLine(kHammer, money("1"), Currency(), terms()));
    // kHammer's other stock record adds nothing here.
    EXPECT_EQ(e->freeStock(), money("4"));
    ASSERT_TRUE(e->prepareNewLine(10, money("1"), Currency(), terms()));
    // Goods 10's stock record yields zero free stock.
    EXPECT_EQ(e->freeStock(), Currency());
    ASSERT_TRUE(e->prepareNewLine(kSaw, money("1"), Currency(), terms()));
    EXPECT_EQ(e->freeStock(), Currency()) << "no stock record";
}

TEST_F(LineEntryTest, TypedPricesAndValuesFollowTheOptions) {
    struct Case {
        const char* name;
        bool prices;
        bool values;
        const char* price;
        const char* quantity;
    };
    // priceLeft(20) changes the price only when price entry is allowed. valueLeft(50) in the
    // document's mode gives quantity 50 / 10 = 5 only when value entry is allowed. Both calls
    // return true in every row.
    const Case cases[]{
        {"neither", false, false, "10", "1"},
        {"prices", true, false, "20", "1"},
        {"values", false, true, "10", "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        options_.priceEntryAllowed = c.prices;
        options_.valueEntryAllowed = c.values;
        auto e = entry();
        ASSERT_TRUE(e->prepareNewLine(kHammer, money("1"), Currency(), terms()));
        EXPECT_TRUE(e->priceLeft(money("20")));
        EXPECT_TRUE(e->valueLeft(ValueSide::DocumentMode, money("50")));
        EXPECT_EQ(e->line().priceBeforeDiscount.net, money(c.price));
        EXPECT_EQ(e->line().quantity, money(c.quantity));
    }
}

}  // namespace
