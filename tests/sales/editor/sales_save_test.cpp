// The save and the delete of sales documents: every refusal found once the transaction began
// leaves the database and the counter as they were, goods leave stock once whatever the
// invoice was made from, a paid document keeps the amount it was paid for, and a deleted
// document gives its number back only when it was the newest.

#include "sales/editor/sales_save.h"

#include <gtest/gtest.h>

#include "sales/editor/sales_lines.h"
#include "sales/lines/line_pricing.h"
#include "sales_fixture.h"

namespace {

using namespace salestest;
using sales::SalesDraft;
using shell::registers::DeleteOutcome;

// Each kind of refusal is one way to build a save that fails only after the transaction began;
// prepare turns the kind into a draft and the mode it is saved in.
enum class Refusal { ZeroPrice, CounterNotNumber, Shortage, PaidGrossChange };

// The name becomes the suffix of the test's name through the lambda of the instantiation.
struct RefusalCase {
    const char* name;
    Refusal refusal;
    QString message;  // empty: the unexpected-error message of the write helper
    // The 1-based position of the line the result must report as short, with 0 where the refusal
    // is not a shortage.
    int shortLine = 0;
};

class SaveRefusalTest : public SalesSessionTest, public ::testing::WithParamInterface<RefusalCase> {
  protected:
    // The document whose save is refused, and the mode it is saved in.
    std::pair<SalesDraft, EditorMode> prepare(Refusal refusal) {
        // Every case starts with 5 of goods 1 in stock, so the 1 asked for in most drafts fits and
        // the 6 of the shortage draft is one short.
        receive(1, goods1_, "5");
        switch (refusal) {
            case Refusal::ZeroPrice: {
                // 0,01 less 60 % is 0,00 at two price decimals.
                sales::DocumentLine cheap = line(2, goods2_, "1", "0.01");
                // At two price decimals the discount leaves this line at a zero price, and it
                // stands second in the draft, so the expected message is zeroPriceMessage(2).
                sales::LinePricing(sales::PriceMode::Net, 2).withDiscount(cheap, money("60"));
                return {salesDraft("F", {line(1, goods1_, "1"), cheap}), EditorMode::New};
            }
            // The counter text "1a" cannot be read as a number; the case gives no message, so only
            // the count of messages is checked.
            case Refusal::CounterNotNumber:
                setSalesCounter("F", QStringLiteral("1a"));
                return {salesDraft("F", {line(1, goods1_, "1")}), EditorMode::New};
            // The service line comes first and passes because goods 3 keep no stock, so the
            // shortage falls on the second line (6 asked for, 5 received) and shortLine must be 2.
            case Refusal::Shortage:
                return {salesDraft("F", {serviceLine(3, goods3_, "1"), line(1, goods1_, "6")}),
                        EditorMode::New};
            // A one-line service invoice at 10 net is 12.30 gross at 23 %, and that amount is
            // paid; quantity 2 recalculated doubles the gross to 24.60, which an edit of a paid
            // document must refuse.
            case Refusal::PaidGrossChange: {
                const qint64 kod = saved(salesDraft("F", {serviceLine(3, goods3_, "1")}));
                pay(kod, "12.30");
                SalesDraft edited = *rules_->load(kod);
                edited.lines[0].quantity = money("2");
                sales::LinePricing(edited.mode, 2).recalculate(edited.lines[0]);
                return {edited, EditorMode::Edit};
            }
        }
        // Reached only for a value outside the enumerators, and gives a value-initialised draft
        // and mode.
        return {};
    }
};

TEST_P(SaveRefusalTest, LeavesTheDatabaseAndTheCounterAsTheyWere) {
    const RefusalCase& c = GetParam();
    auto [draft, mode] = prepare(c.refusal);
    // Taken after prepare, so the receipt and, in the paid case, the first save and its payment
    // are part of "before"; only the refused save is measured.
    const Snapshot before = salesSnapshot();
    // Earlier messages are dropped so that the single expected message is the refused save's own.
    messages_.shown.clear();

    const sales::SalesSaveResult r = rules_->save(draft, mode, QStringLiteral("Faktura"));

    EXPECT_FALSE(r.record.saved);
    EXPECT_EQ(r.record.kod, 0);
    EXPECT_EQ(r.shortLine, c.shortLine);
    ASSERT_EQ(messages_.shown.size(), 1);
    if (!c.message.isEmpty()) {
        EXPECT_EQ(messages_.shown[0].text, c.message);
    }
    // The snapshot includes opcjef, so the counter must be unchanged as well as the documents and
    // the stock.
    EXPECT_TRUE(salesSnapshot() == before);

    // Nothing was left half done: the next save goes through.
    setSalesCounter("F", 7);
    messages_.shown.clear();
    // Setting the counter to 7 also replaces the "1a" text of the counter case, and the new
    // document must take exactly 7, so the save reads the counter afresh.
    const qint64 next = saved(salesDraft("F", {serviceLine(3, goods3_, "1")}));
    EXPECT_EQ(salesDocument(next).value("NumerKolejny").toLongLong(), 7);
}

// The expected texts come from the sales constants, so a changed wording changes the test too.
INSTANTIATE_TEST_SUITE_P(
    Sales, SaveRefusalTest,
    ::testing::Values(RefusalCase{"ZeroPriceOfTheSecondLine", Refusal::ZeroPrice,
                                  sales::zeroPriceMessage(2)},
                      RefusalCase{"CounterThatHoldsNoNumber", Refusal::CounterNotNumber, {}},
                      RefusalCase{"GoodsShortOnTheSecondLine", Refusal::Shortage,
                                  sales::kSalesShortageMessage, 2},
                      RefusalCase{"PaidDocumentWhoseGrossChanges", Refusal::PaidGrossChange,
                                  sales::kPaidGrossChangeOne}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

class SalesSaveTest : public SalesSessionTest {
  protected:
    // Reads NaZamowieniach of the stany record under the key {1, numer}; with no such record it
    // returns a zero Currency, so goods never stocked count as nothing held.
    Currency reserved(qint64 numer) {
        const QList<QVariantMap> r = recordsOf("stany", "main", {1, numer});
        return r.isEmpty() ? Currency() : r.first().value("NaZamowieniach").value<Currency>();
    }
};

// Worked numbers: goods 1 at 4 x 10 = 40 net plus the service at 1 x 5 = 5 gives 45 net, and 45 x
// 1,23 gives 55.35 gross; the stock of 10 less 4 leaves 6.
TEST_F(SalesSaveTest, ANewInvoiceWritesItsLinesSnapshotsHistoryAndStock) {
    receive(1, goods1_, "10");
    SalesDraft d = salesDraft("F", {line(1, goods1_, "4"), serviceLine(3, goods3_, "1", "5")});
    d.lines[1].name = QStringLiteral("Towar 3 z opisem");
    const qint64 kod = saved(d);

    const QVariantMap h = salesDocument(kod);
    EXPECT_EQ(h.value("Numer").toString(), d.proposedNumber);
    EXPECT_EQ(h.value("NumerKolejny").toLongLong(), 1);
    // The first number of kind F used counter value 1 and moved it on to 2.
    EXPECT_EQ(salesCounter("F"), 2);
    EXPECT_EQ(h.value("Netto").value<Currency>(), money("45"));
    EXPECT_EQ(h.value("Brutto").value<Currency>(), money("55.35"));
    EXPECT_EQ(h.value("Zaplacona").toString(), "NIE");
    EXPECT_EQ(h.value("Magazyn").toLongLong(), 1);
    EXPECT_EQ(h.value("PlatnikKod").toLongLong(), 1);

    const QList<QVariantMap> lines = recordsOf("fspec", "main", {kod});
    ASSERT_EQ(lines.size(), 2);
    for (const QVariantMap& l : lines) {
        // Every line has a private snapshot of its own, never the catalog's version.
        const QVariantMap snapshot =
            recordsOf("towary", "mainkod", {l.value("KodTowaru")}).value(0);
        EXPECT_TRUE(snapshot.value("Private").toBool());
        EXPECT_FALSE(snapshot.value("Last").toBool());
        // Numer of the snapshot equals Towar of its line, so the line points at a copy of the
        // goods, not the catalog record.
        EXPECT_EQ(snapshot.value("Numer"), l.value("Towar"));
    }
    // The name typed on the line reaches the snapshot, so a later change in the catalog does not
    // change the document.
    EXPECT_EQ(recordsOf("towary", "mainkod", {lines[1].value("KodTowaru")})
                  .value(0)
                  .value("Nazwa")
                  .toString(),
              "Towar 3 z opisem");
    const QList<QVariantMap> history = recordsOf("towspec", "faktury", {kod});
    ASSERT_EQ(history.size(), 2);
    // NumerKlienta holds the buyer, 1 in every fixture draft.
    EXPECT_EQ(history[0].value("NumerKlienta").toLongLong(), 1);
    EXPECT_EQ(stockOf(1), money("6"));

    // Reopened, it shows what was saved, from its snapshots.
    const SalesDraft back = *rules_->load(kod);
    ASSERT_EQ(back.lines.size(), 2);
    EXPECT_EQ(back.lines[1].name, "Towar 3 z opisem");
    EXPECT_EQ(back.lines[0].value, d.lines[0].value);
    EXPECT_EQ(back.lines[1].priceAfterDiscount, d.lines[1].priceAfterDiscount);
    // The reloaded draft reports its stock as updated because the save issued goods 1.
    EXPECT_TRUE(back.updateStock);
}

// The kind of the source document and whether saving it alone marks it Magazyn 1.
struct SourceCase {
    const char* kind;
    bool movesStock;
};

class FromSourceTest : public SalesSaveTest, public ::testing::WithParamInterface<SourceCase> {};

// Z and P hold goods when saved and PF does not; either way the invoice made from the source must
// leave 10 - 3 = 7 in stock, so goods are never taken out twice.
TEST_P(FromSourceTest, TheGoodsLeaveStockOnce) {
    const SourceCase& c = GetParam();
    receive(1, goods1_, "10");
    SalesDraft source = salesDraft(c.kind, {line(1, goods1_, "3")});
    const qint64 sourceKod = saved(source);
    EXPECT_EQ(salesDocument(sourceKod).value("Magazyn").toLongLong(), c.movesStock ? 1 : 0);

    SalesDraft invoice = *rules_->load(sourceKod);
    // Kod 0 makes the save write a new document, and sourceKod links it to the source.
    invoice.header.kod = 0;
    invoice.header.rodzajDok = "F";
    invoice.proposedNumber = invoice.header.numer = rules_->proposedNumber("F");
    invoice.sourceKod = sourceKod;
    invoice.updateStock = true;
    const qint64 kod = saved(invoice);

    EXPECT_EQ(stockOf(1), money("7"));
    EXPECT_EQ(reserved(1), Currency());
    const QVariantMap from = salesDocument(sourceKod);
    // The two documents point at each other, and the source gives up its stock mark, so its hold
    // is gone and the invoice alone is marked.
    EXPECT_EQ(from.value("KodRealizacji").toLongLong(), kod);
    EXPECT_EQ(from.value("Magazyn").toLongLong(), 0);
    EXPECT_FALSE(from.value("WZ").toBool());
    EXPECT_EQ(salesDocument(kod).value("KodZamowienia").toLongLong(), sourceKod);
    EXPECT_EQ(salesDocument(kod).value("Magazyn").toLongLong(), 1);
    // One issue record each for the documents that hold goods out of stock.
    EXPECT_EQ(recordsOf("magazynowe", "mrdata", {"F"}).size(), 1);
}

// Tests are named by the source kind.
INSTANTIATE_TEST_SUITE_P(Sales, FromSourceTest,
                         ::testing::Values(SourceCase{"Z", true}, SourceCase{"P", true},
                                           SourceCase{"PF", false}),
                         [](const ::testing::TestParamInfo<SourceCase>& info) {
                             return std::string(info.param.kind);
                         });

// Two service lines, quantities 1 and 2 at 10 net, are 30 net and 36.90 gross, paid in full;
// swapping the quantities keeps the gross at 36.90, so the edit must be saved.
TEST_F(SalesSaveTest, APaidDocumentTakesAnEditThatKeepsItsGross) {
    const qint64 kod =
        saved(salesDraft("F", {serviceLine(3, goods3_, "1"), serviceLine(3, goods3_, "2")}));
    pay(kod, "36.90");
    SalesDraft swapped = *rules_->load(kod);
    const sales::LinePricing pricing(swapped.mode, 2);
    pricing.withQuantity(swapped.lines[0], money("2"));
    pricing.withQuantity(swapped.lines[1], money("1"));
    const sales::SalesSaveResult r = saveEdited(swapped);
    EXPECT_TRUE(r.record.saved) << messages_.texts().join(" | ").toStdString();
    const QList<QVariantMap> lines = recordsOf("fspec", "main", {kod});
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].value("Ilosc").value<Currency>(), money("2"))
        << messages_.texts().join(" | ").toStdString();
    EXPECT_EQ(salesDocument(kod).value("Brutto").value<Currency>(), money("36.9"));
}

// The payment is written straight into faktury with no plspec record; doubling the quantity raises
// the gross from 12.30 to 24.60, the save goes through, and the document returns to unpaid with
// Zaplacono zero.
TEST_F(SalesSaveTest, AGrossChangeUnpaysADocumentPaidOutsideTheBooks) {
    const qint64 kod = saved(salesDraft("F", {serviceLine(3, goods3_, "1")}));
    {
        // The block ends the Table's lifetime before the rules reload the document.
        engine::Table t(db(), "faktury");
        t.open();
        t.setIndexName("main");
        ASSERT_TRUE(t.findKey({kod}));
        t.edit();
        t.fieldByName("Zaplacono").setCurrency(money("12.3"));
        t.fieldByName("Zaplacona").setString("TAK");
        t.post();
    }
    SalesDraft edited = *rules_->load(kod);
    sales::LinePricing(edited.mode, 2).withQuantity(edited.lines[0], money("2"));
    ASSERT_TRUE(saveEdited(edited).record.saved);
    EXPECT_EQ(salesDocument(kod).value("Zaplacono").value<Currency>(), Currency());
    EXPECT_EQ(salesDocument(kod).value("Zaplacona").toString(), "NIE");
}

// 5 received less 2 issued leaves 3; saving the document unchanged must keep 3, so a second save
// does not issue again.
TEST_F(SalesSaveTest, AnEditThatUnchecksTheStockBoxGivesTheGoodsBackOnce) {
    receive(1, goods1_, "5");
    const qint64 kod = saved(salesDraft("F", {line(1, goods1_, "2")}));
    ASSERT_EQ(stockOf(1), money("3"));
    SalesDraft kept = *rules_->load(kod);
    ASSERT_TRUE(saveEdited(kept).record.saved);
    EXPECT_EQ(stockOf(1), money("3"));
    EXPECT_EQ(recordsOf("fspec", "main", {kod}).value(0).value("Mag").toLongLong(), 1);

    SalesDraft withdrawn = *rules_->load(kod);
    // Unchecking gives the 2 back (stock 5), sets Magazyn to -1 and DokMag to 0, and leaves no
    // issue record of kind F.
    withdrawn.updateStock = false;
    ASSERT_TRUE(saveEdited(withdrawn).record.saved);
    EXPECT_EQ(stockOf(1), money("5"));
    EXPECT_EQ(salesDocument(kod).value("Magazyn").toLongLong(), -1);
    EXPECT_EQ(salesDocument(kod).value("DokMag").toLongLong(), 0);
    EXPECT_TRUE(recordsOf("magazynowe", "mrdata", {"F"}).isEmpty());

    // An issue left behind without a link (the document says its stock was never updated): a
    // save with the box unchecked finds it by the document and takes it back.
    SalesDraft again = *rules_->load(kod);
    // Checking the box again issues the 2 once more, back to 3.
    again.updateStock = true;
    ASSERT_TRUE(saveEdited(again).record.saved);
    ASSERT_EQ(stockOf(1), money("3"));
    {
        engine::Table faktury(company_->database(), QStringLiteral("faktury"));
        faktury.setIndexName(QStringLiteral("main"));
        faktury.open();
        ASSERT_TRUE(faktury.findKey({kod}));
        faktury.edit();
        faktury.fieldByName(QStringLiteral("Magazyn")).setInteger(-1);
        faktury.fieldByName(QStringLiteral("DokMag")).setInteger(0);
        faktury.post();
    }
    SalesDraft unlinked = *rules_->load(kod);
    // The draft takes updateStock from Magazyn -1, so it loads unchecked.
    ASSERT_FALSE(unlinked.updateStock);
    // Saving unchecked finds the issue by the document and returns the goods, so the stock is 5
    // again.
    ASSERT_TRUE(saveEdited(unlinked).record.saved);
    EXPECT_EQ(stockOf(1), money("5"));
    EXPECT_TRUE(recordsOf("magazynowe", "mrdata", {"F"}).isEmpty());
    // With its stock no longer updated, the document may be deleted.
    EXPECT_EQ(rules_->remove(kod, "Kasowanie"), DeleteOutcome::Deleted);
}

// Two saves move the counter from 1 to 3; deleting the older keeps 3, deleting the newest gives
// its number back, 2.
TEST_F(SalesSaveTest, DeletingGivesTheNumberBackOnlyForTheNewest) {
    const qint64 first = saved(salesDraft("F", {serviceLine(3, goods3_, "1")}));
    const qint64 second = saved(salesDraft("F", {serviceLine(3, goods3_, "1")}));
    ASSERT_EQ(salesCounter("F"), 3);

    EXPECT_EQ(rules_->remove(first, "Kasowanie"), DeleteOutcome::Deleted)
        << messages_.texts().join(" | ").toStdString();
    EXPECT_EQ(salesCounter("F"), 3);
    EXPECT_TRUE(recordsOf("fspec", "main", {first}).isEmpty());
    EXPECT_TRUE(recordsOf("towspec", "faktury", {first}).isEmpty());

    EXPECT_EQ(rules_->remove(second, "Kasowanie"), DeleteOutcome::Deleted);
    EXPECT_EQ(salesCounter("F"), 2);
    // Called without a key, recordsOf reads the whole table, which must be empty once both are
    // deleted.
    EXPECT_TRUE(recordsOf("faktury").isEmpty());
}

// One document is refused as paid through plspec, the other as having moved stock; the messages
// come in the order of the calls and no table changes.
TEST_F(SalesSaveTest, DeletingIsRefusedForAPaidOrStockUpdatedDocument) {
    const qint64 paid = saved(salesDraft("F", {serviceLine(3, goods3_, "1")}));
    pay(paid, "12.30");
    receive(1, goods1_, "1");
    const qint64 issued = saved(salesDraft("F", {line(1, goods1_, "1")}));
    const Snapshot before = salesSnapshot();
    messages_.shown.clear();

    EXPECT_EQ(rules_->remove(paid, "Kasowanie"), DeleteOutcome::Refused);
    EXPECT_EQ(rules_->remove(issued, "Kasowanie"), DeleteOutcome::Refused);
    EXPECT_EQ(messages_.texts(),
              QStringList({sales::kPaidDeleteOne, sales::kStockUpdatedDeleteMessage}));
    EXPECT_TRUE(salesSnapshot() == before);
}

// Each field is set on top of the earlier ones, so each message shows which stored state wins: the
// stock mark, then a reservation of kind Z, then a correction, and booking in the VAT register
// makes the document read-only.
TEST(SalesOpening, TheStoredStateDecidesWhatAnEditMayChange) {
    sales::SalesHeader h;
    EXPECT_EQ(sales::salesOpeningFor(h).access, sales::SalesAccess::Full);
    h.magazyn = 1;
    EXPECT_EQ(sales::salesOpeningFor(h).message, sales::kStockUpdatedEditMessage);
    h.rodzajDok = "Z";
    EXPECT_EQ(sales::salesOpeningFor(h).message, sales::kReservedEditMessage);
    h.kodKorekty = 5;
    EXPECT_EQ(sales::salesOpeningFor(h).message, sales::kCorrectedViewMessage);
    h.rejVat = 1;
    EXPECT_EQ(sales::salesOpeningFor(h).access, sales::SalesAccess::ReadOnly);
    EXPECT_EQ(sales::salesOpeningFor(h).message, sales::kBookedViewMessage);
    // Amounts 0.004 apart count as the same; 0.005 apart do not.
    EXPECT_TRUE(sales::sameToTheGrosz(money("10.004"), money("10")));
    EXPECT_FALSE(sales::sameToTheGrosz(money("10.005"), money("10")));
}

}  // namespace
