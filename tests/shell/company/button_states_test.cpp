/*
 * Tests the functions that turn a list's current record and payment filter into button states,
 * column titles and labels, all of them plain values with no widgets involved. A fixture builds a
 * company with groups A, B, C and D, opens them ordered by the gnazwa index, and checks how
 * recordPosition reports the first and last records as the cursor moves and ranges change. The
 * other tests feed chosen records straight to the button functions and compare every flag. The
 * last test reads a SalesRecord back from a stored sales row.
 */
#include <gtest/gtest.h>

#include "engine/currency.h"
#include "shell/company/button_states.h"
#include "support/company_fixture.h"

using engine::Currency;
using engine::Database;
using engine::Table;
using namespace shell::company;
using namespace companytest;

namespace {

// The fixture keeps its own connection and a groups table, so later tests can add rows and open
// further tables on the same Database.
class RecordPositionTest : public CompanyTest {
  protected:
    void SetUp() override {
        // The company and its four rows must exist before the connection below opens, so the table
        // sees them on its first read.
        createCompany();
        for (const char* name : {"A", "B", "C", "D"})
            add("grupy", {{"Nazwa", name}});
        // list_ holds a reference to *db_. It is declared after db_, so it is destroyed first and
        // never outlives the Database.
        db_ = std::make_unique<Database>(path());
        list_ = std::make_unique<Table>(*db_, "grupy");
        // The gnazwa index is on Nazwa, so stepping goes A, B, C, D, and setRange takes Nazwa
        // keys.
        list_->setIndexName("gnazwa");
        list_->open();
    }

    // "first/last" as the navigation buttons see it: notFirst, notLast.
    std::pair<bool, bool> position() {
        // Every call also checks hasRecord, so any position() used on an empty list fails the
        // test.
        const RecordPosition p = recordPosition(*list_);
        EXPECT_TRUE(p.hasRecord);
        return {p.notFirst, p.notLast};
    }

    std::unique_ptr<Database> db_;
    std::unique_ptr<Table> list_;
};

}  // namespace

// The flags come from whether neighbour records exist, not from the table's Bof or Eof flags.
// Reading them must also leave the cursor where it was.
TEST_F(RecordPositionTest, NeighboursDecideAndTheListDoesNotMove) {
    Table& list = *list_;
    // Just after open the cursor is on A: it has no prior record but has a next one, giving
    // (false, true).
    EXPECT_EQ(position(), std::make_pair(false, true));
    list.next();
    EXPECT_EQ(position(), std::make_pair(true, true));
    // position() ran twice while on B and the cursor is still on B, so recordPosition puts the
    // cursor back after looking at the neighbours.
    EXPECT_EQ(list.fieldByName("Nazwa").asString(), "B");
    // Back on the first record by stepping: its Bof flag is down, yet it is the first.
    list.prior();
    EXPECT_EQ(position(), std::make_pair(false, true));
    // On the last record before anything tried to pass it.
    list.last();
    // last() followed by prior() and next() reaches D by stepping, so D must be reported as last
    // even though the step forward did not pass it.
    list.prior();
    list.next();
    EXPECT_EQ(position(), std::make_pair(true, false));
    EXPECT_EQ(list.fieldByName("Nazwa").asString(), "D");

    // A range on both: its edges are the first and last records.
    list.setRange({"B"}, {"C"});
    // In the range B..C the cursor lands on B, which is the first record of the range even though
    // A exists in the table.
    EXPECT_EQ(position(), std::make_pair(false, true));
    list.next();
    EXPECT_EQ(position(), std::make_pair(true, false));

    // A single record is both.
    list.setRange({"C"}, {"C"});
    EXPECT_EQ(position(), std::make_pair(false, false));

    // No Nazwa lies in X..Y, so the list is empty. recordPosition is called directly because
    // position() would fail its own check.
    list.setRange({"X"}, {"Y"});
    EXPECT_FALSE(recordPosition(list).hasRecord);
}

TEST(ButtonStates, RecordAndNavigationButtons) {
    // The three values act as hasRecord, notFirst and notLast, as the cases named first and last
    // show. Without a record every button is off.
    const RecordButtons none = recordButtons({false, false, false});
    EXPECT_FALSE(none.edit || none.remove || none.duplicate || none.print || none.takeFromCurrent ||
                 none.first || none.prior || none.next || none.last);

    const RecordButtons middle = recordButtons({true, true, true});
    EXPECT_TRUE(middle.edit && middle.remove && middle.duplicate && middle.print &&
                middle.takeFromCurrent && middle.first && middle.prior && middle.next &&
                middle.last);

    // On the first record the record buttons and the forward buttons stay on; only first and prior
    // go off.
    const RecordButtons first = recordButtons({true, false, true});
    EXPECT_TRUE(first.edit && first.next && first.last);
    EXPECT_FALSE(first.first || first.prior);

    const RecordButtons last = recordButtons({true, true, false});
    EXPECT_TRUE(last.first && last.prior);
    EXPECT_FALSE(last.next || last.last);
}

TEST(ButtonStates, SalesList) {
    // The base case is an unpaid invoice "F" with a gross of 100. Every other case copies it
    // through with and changes only what it names.
    SalesRecord invoice;
    invoice.empty = false;
    invoice.kind = "F";
    invoice.zaplacona = "NIE";
    invoice.brutto = Currency::fromWhole(100);

    // createCorrection, gotoCorrection, gotoCorrected, findWarehouseDoc, duplicate,
    // invoiceFromOrder, payDocument, paySeveral
    struct Flags {
        bool createCorrection, gotoCorrection, gotoCorrected, findWarehouseDoc, duplicate,
            invoiceFromOrder, payDocument, paySeveral;
    };
    struct Case {
        const char* name;
        SalesRecord doc;
        PaymentFilter filter;
        Flags expected;
    };
    // The lambda takes the record by value, so a change made for one case never leaks into the
    // next case or into invoice.
    auto with = [&](auto change) {
        SalesRecord r = invoice;
        change(r);
        return r;
    };
    // paySeveral is on only with oneUnpaid, that is one counterparty and unpaid documents only,
    // and only when a record exists.
    const PaymentFilter all;
    const PaymentFilter oneUnpaid{"ABC", true};
    const Case cases[]{
        {"unpaid invoice", invoice, all, {true, false, false, false, true, false, true, false}},
        {"several unpaid of one counterparty",
         invoice,
         oneUnpaid,
         {true, false, false, false, true, false, true, true}},
        {"one counterparty, all documents",
         invoice,
         PaymentFilter{"ABC", false},
         {true, false, false, false, true, false, true, false}},
        {"paid correction of a correction",
         with([](SalesRecord& r) {
             // A paid correction whose kodKorekty and korektaDo are set enables both jumps. It
             // disables creating a correction, duplicating and paying.
             r.kind = "K";
             r.zaplacona = "TAK";
             r.kodKorekty = 5;
             r.korektaDo = 3;
         }),
         all,
         {false, true, true, false, false, false, false, false}},
        {"order",
         with([](SalesRecord& r) { r.kind = "Z"; }),
         all,
         {false, false, false, false, true, true, false, false}},
        {"pro forma",
         with([](SalesRecord& r) { r.kind = "PF"; }),
         all,
         {false, false, false, false, true, true, false, false}},
        {"receipt not yet invoiced",
         with([](SalesRecord& r) { r.kind = "P"; }),
         all,
         {false, false, false, false, true, true, true, false}},
        {"receipt already invoiced",
         with([](SalesRecord& r) {
             r.kind = "P";
             // Once kodRealizacji is set the receipt counts as already invoiced, so
             // invoiceFromOrder goes off while paying stays on.
             r.kodRealizacji = 8;
         }),
         all,
         {false, false, false, false, true, false, true, false}},
        {"goods left stock",
         with([](SalesRecord& r) {
             // findWarehouseDoc needs both dokMag and magazyn; the next case, with dokMag alone,
             // leaves it off.
             r.dokMag = 4;
             r.magazyn = 1;
         }),
         all,
         {true, false, false, true, true, false, true, false}},
        {"warehouse document without stock",
         with([](SalesRecord& r) { r.dokMag = 4; }),
         all,
         {true, false, false, false, true, false, true, false}},
        {"empty list",
         SalesRecord{},
         oneUnpaid,
         {false, false, false, false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        // The case name goes into every failure message from this pass of the loop.
        SCOPED_TRACE(c.name);
        const SalesButtons b = salesButtons(c.doc, c.filter);
        EXPECT_EQ(b.createCorrection, c.expected.createCorrection);
        EXPECT_EQ(b.gotoCorrection, c.expected.gotoCorrection);
        EXPECT_EQ(b.gotoCorrected, c.expected.gotoCorrected);
        EXPECT_EQ(b.findWarehouseDoc, c.expected.findWarehouseDoc);
        EXPECT_EQ(b.duplicate, c.expected.duplicate);
        EXPECT_EQ(b.invoiceFromOrder, c.expected.invoiceFromOrder);
        EXPECT_EQ(b.payDocument, c.expected.payDocument);
        EXPECT_EQ(b.paySeveral, c.expected.paySeveral);
    }

    EXPECT_EQ(salesButtons(invoice, all).paidLabel, "Wartość wpłat");
    EXPECT_EQ(salesButtons(invoice, all).remainingLabel, "Pozostaje do zapłaty");
    // A negative gross switches both labels from payments in to payments out.
    const SalesButtons refund =
        salesButtons(with([](SalesRecord& r) { r.brutto = -Currency::fromWhole(1); }), all);
    EXPECT_EQ(refund.paidLabel, "Wartość wypłat");
    EXPECT_EQ(refund.remainingLabel, "Pozostaje do wypłaty");
}

TEST(ButtonStates, PurchasesWarehouseAndDetailGrids) {
    PurchaseRecord purchase;
    purchase.empty = false;
    purchase.kod = 12;
    purchase.zaplacony = "NIE";
    purchase.brutto = Currency::fromWhole(50);
    // An unpaid purchase with the filter {"ABC", true} enables both paying buttons.
    PurchaseButtons b = purchaseButtons(purchase, {"ABC", true});
    EXPECT_FALSE(b.findWarehouseDoc);
    EXPECT_TRUE(b.payDocument);
    EXPECT_TRUE(b.paySeveral);
    EXPECT_EQ(b.paidLabel, "Wartość wypłat");
    EXPECT_EQ(b.remainingLabel, "Pozostaje do zapłaty");
    // For kod 12 the payments key is 1000000012, the kod plus 1000000000.
    EXPECT_EQ(b.paymentsKey, 1000000012);

    // Once kodMagazynu is set the warehouse document can be found. A paid purchase disables
    // paying, and a negative gross switches both labels to returns.
    purchase.kodMagazynu = 3;
    purchase.zaplacony = "TAK";
    purchase.brutto = -Currency::fromWhole(50);
    b = purchaseButtons(purchase, {});
    EXPECT_TRUE(b.findWarehouseDoc);
    EXPECT_FALSE(b.payDocument);
    EXPECT_FALSE(b.paySeveral);
    EXPECT_EQ(b.paidLabel, "Wartość zwrotów");
    EXPECT_EQ(b.remainingLabel, "Pozostaje do zwrotu");
    // An empty record never enables paying, even when the filter asks for several.
    EXPECT_FALSE(purchaseButtons(PurchaseRecord{}, {"ABC", true}).payDocument);

    // In these cases print is on for "PZ" with 0 and off for "F" with 7, where findSourceDoc is on
    // instead. A true first argument turns print off.
    EXPECT_TRUE(warehouseButtons(false, "PZ", 0).print);
    EXPECT_FALSE(warehouseButtons(false, "F", 7).print);
    EXPECT_TRUE(warehouseButtons(false, "F", 7).findSourceDoc);
    EXPECT_FALSE(warehouseButtons(true, "PZ", 0).print);

    // "T" gives the gross title in blue, "N" gives the net title, and an empty flag is not blue.
    EXPECT_EQ(priceColumn("T").title, "Cena brutto");
    EXPECT_TRUE(priceColumn("T").blue);
    EXPECT_EQ(priceColumn("N").title, "Cena netto");
    EXPECT_FALSE(priceColumn("").blue);

    EXPECT_EQ(salesPaymentButtons(false, true).dateTitle, "Data wypłaty");
    EXPECT_EQ(salesPaymentButtons(true, false).dateTitle, "Data wpłaty");
    EXPECT_FALSE(salesPaymentButtons(true, false).findPaymentDoc);
    // Of the three combinations checked, only (true, 0) enables the export.
    EXPECT_TRUE(eliksirExportEnabled(true, 0));
    EXPECT_FALSE(eliksirExportEnabled(true, 1));
    EXPECT_FALSE(eliksirExportEnabled(false, 0));
}

TEST_F(RecordPositionTest, SalesRecordIsReadFromTheTableObject) {
    // This row is added after SetUp, and the faktury table opened below still sees it.
    add("faktury", {{"RodzajDok", "P"},
                    {"KodRealizacji", 3},
                    {"Zaplacona", "TAK"},
                    {"Brutto", -12.5},
                    {"DokMag", 2},
                    {"Magazyn", 1}});
    Table faktury(*db_, "faktury");
    faktury.open();
    SalesRecord r = salesRecordOf(faktury);
    EXPECT_FALSE(r.empty);
    EXPECT_EQ(r.kind, "P");
    EXPECT_EQ(r.kodRealizacji, 3);
    EXPECT_EQ(r.zaplacona, "TAK");
    // A stored Brutto of -12.5 comes back as the exact Currency value.
    EXPECT_EQ(r.brutto, Currency::fromDouble(-12.5));
    EXPECT_EQ(r.dokMag, 2);
    EXPECT_EQ(r.magazyn, 1);

    // After its only row is deleted the table is empty, and salesRecordOf then marks the record
    // empty.
    faktury.deleteRecord();
    EXPECT_TRUE(salesRecordOf(faktury).empty);
}
