// The amounts of a purchase as its editor works them out: VAT per slot by its rate, totals,
// the proposed gross and the note that keeps a changed gross from being saved unseen.

#include "purchases/purchase_amounts.h"

#include <gtest/gtest.h>

#include "purchase_fixture.h"

namespace {

using namespace purchases;
using purchasetest::money;
using purchasetest::PurchaseTest;

// Each case multiplies the net by the rate in the label and rounds to grosze half away from zero.
// For example, 10.05 × 8 % = 0.804 gives 0.80, 0.10 × 5 % = 0.005 rounds up to 0.01, 0.09 × 5 % =
// 0.0045 gives 0, and -0.02 × 23 % = -0.0046 gives 0. Labels without a percentage ("ZW", "NP",
// "----", and also lower-case "zw") give no VAT, and the comma rate "7,5%" reads as 7.5 %.
TEST(SlotVat, IsTheNetTimesTheLabelsRateRoundedHalfAwayFromZero) {
    const struct {
        const char* label;
        const char* net;
        const char* vat;
    } cases[] = {
        {"23%", "100", "23"},     {"8%", "10.05", "0.80"},  // 0,804
        {"5%", "0.10", "0.01"},   {"5%", "0.09", "0"},      // 0,005 and 0,0045
        {"23%", "-50", "-11.50"}, {"23%", "-0.02", "0"},    // -0,0046
        {"0%", "100", "0"},       {"ZW", "100", "0"},      {"NP", "100", "0"},
        {"----", "100", "0"},     {"zw", "100", "0"},      {"7,5%", "100", "7.50"},
    };
    // The label and the net go into the failure message, so a failing case can be told apart from
    // the others.
    for (const auto& c : cases)
        EXPECT_EQ(slotVat(QString::fromUtf8(c.label), money(c.net)), money(c.vat))
            << c.label << " " << c.net;
}

class AmountsTest : public PurchaseTest {};

// The fixture's rates are 23 %, 8 %, 5 %, 0 %, ZW and NP, yet the sixth slot reads "----", so NP
// takes no slot.
TEST_F(AmountsTest, ANewPurchaseTakesItsSlotsFromTheRatesHighestFirst) {
    const PurchaseAmounts a = PurchaseAmounts::forNewPurchase(rates());
    EXPECT_EQ(a.values().stawki, (std::array<QString, 6>{"23%", "8%", "5%", "0%", "ZW", "----"}));
    // The three flags are compared as a whole. The slots with a rate above zero share one state,
    // the 0 % and ZW slots another, and the unused "----" slot has every flag false.
    const SlotState typed{true, true, false};
    const SlotState netOnly{true, false, true};
    const SlotState nothing{false, false, false};
    EXPECT_EQ(a.slot(0), typed);
    EXPECT_EQ(a.slot(2), typed);
    EXPECT_EQ(a.slot(3), netOnly);
    EXPECT_EQ(a.slot(4), netOnly);
    EXPECT_EQ(a.slot(5), nothing);
    // A purchase with nothing entered yet has no gross waiting to be confirmed.
    EXPECT_FALSE(a.grossToConfirm());
}

// Key 2 is the 8 % rate. It is marked inactive and the prices are reloaded, yet slot 1 still holds
// "8%", so the later rates do not move up a slot.
TEST_F(AmountsTest, InactiveRatesKeepTheirSlots) {
    engine::Table stawki(company_->database(), QStringLiteral("stawki"));
    stawki.setIndexName(QStringLiteral("main"));
    stawki.open();
    ASSERT_TRUE(stawki.findKey({2}));  // 8 %
    stawki.edit();
    stawki.fieldByName(QStringLiteral("Aktywna")).setString(QStringLiteral("NIE"));
    stawki.post();
    company_->part<catalogs::goods::GoodsTables>().reloadPrices();
    EXPECT_EQ(PurchaseAmounts::forNewPurchase(rates()).values().stawki[1], "8%");
}

// Worked through: 100 at 23 % gives 23, and 10.05 at 8 % gives 0.80. The net is then 110.05, the
// VAT 23.80 and the proposed gross 133.85, and that gross must now be confirmed.
TEST_F(AmountsTest, LeavingAmountsComputesTheVatTotalsAndGross) {
    PurchaseAmounts a = PurchaseAmounts::forNewPurchase(rates());
    a.netLeft(0, money("100"));
    EXPECT_EQ(a.values().vat[0], money("23"));
    a.netLeft(1, money("10.05"));
    EXPECT_EQ(a.values().vat[1], money("0.80"));
    EXPECT_EQ(a.totalNet(), money("110.05"));
    EXPECT_EQ(a.totalVat(), money("23.80"));
    EXPECT_EQ(a.values().brutto, money("133.85"));
    EXPECT_TRUE(a.grossToConfirm());

    // The exempt and 0 % slots and the amount not subject to VAT add net only.
    a.netLeft(3, money("5"));
    // Net 110.05 + 5 + 7 + 2.50 = 124.55. The VAT stays 23.80 and the gross becomes 124.55 + 23.80
    // = 148.35.
    a.netLeft(4, money("7"));
    a.notSubjectLeft(money("2.50"));
    EXPECT_EQ(a.totalNet(), money("124.55"));
    EXPECT_EQ(a.totalVat(), money("23.80"));
    EXPECT_EQ(a.values().brutto, money("148.35"));
}

TEST_F(AmountsTest, HandTypedVatStaysUntilItsNetIsLeftAgain) {
    PurchaseAmounts a = PurchaseAmounts::forNewPurchase(rates());
    a.netLeft(0, money("100"));
    a.vatLeft(0, money("22.99"));
    a.netLeft(1, money("10"));
    EXPECT_EQ(a.values().vat[0], money("22.99"));
    EXPECT_EQ(a.values().brutto, money("133.79"));
    a.netLeft(0, money("100"));
    EXPECT_EQ(a.values().vat[0], money("23"));
}

// Typing 123.01 confirms the gross and keeps it apart from net + VAT; the net stays 100.
TEST_F(AmountsTest, TheGrossMustBeSeenAfterEveryChangeAndMayBeTypedByHand) {
    PurchaseAmounts a = PurchaseAmounts::forNewPurchase(rates());
    a.netLeft(0, money("100"));
    ASSERT_TRUE(a.grossToConfirm());
    a.grossLeft(money("123.01"));
    EXPECT_FALSE(a.grossToConfirm());
    EXPECT_EQ(a.values().brutto, money("123.01"));
    EXPECT_EQ(a.totalNet(), money("100"));
    // Any amount left again proposes net + VAT and asks for the gross once more.
    a.vatLeft(0, money("23"));
    // Leaving the VAT replaces the typed 123.01 with 100 + 23 = 123.
    EXPECT_TRUE(a.grossToConfirm());
    EXPECT_EQ(a.values().brutto, money("123"));
}

// The stored labels are kept as saved, in their own order, even where they differ from the current
// rates. The totals are net 100 + 10 + 5 + 1 = 116 and VAT 22 + 0.70 + 0.03 = 22.73. The stored
// 140 is kept as the gross rather than 139.73, with nothing to confirm. Unlike the unused slot of
// a new purchase, the stored "----" slot has its third flag set.
TEST_F(AmountsTest, AStoredPurchaseShowsItsOwnLabelsAndGross) {
    AmountValues stored;
    stored.stawki = {"22%", "7%", "ZW", "0%", "----", "3%"};
    stored.netto = {money("100"), money("10"), money("5"), {}, {}, money("1")};
    stored.vat = {money("22"), money("0.70"), {}, {}, {}, money("0.03")};
    stored.brutto = money("140");  // typed by hand
    const PurchaseAmounts a = PurchaseAmounts::forStored(stored);
    EXPECT_EQ(a.values().stawki, stored.stawki);
    EXPECT_EQ(a.values().brutto, money("140"));
    EXPECT_EQ(a.totalNet(), money("116"));
    EXPECT_EQ(a.totalVat(), money("22.73"));
    EXPECT_FALSE(a.grossToConfirm());
    EXPECT_EQ(a.slot(0), (SlotState{true, true, false}));
    EXPECT_EQ(a.slot(2), (SlotState{true, false, true}));
    EXPECT_EQ(a.slot(3), (SlotState{true, false, true}));
    EXPECT_EQ(a.slot(4), (SlotState{false, false, true}));
}

// Lines take slots in the order given, except "NP", whose net goes to nettoNP. The slots left over
// read "----".
TEST(SummaryAmounts, RatesInOrderWithNotSubjectApartAndTheRestUnused) {
    const PurchaseAmounts a = PurchaseAmounts::forSummary({
        {"23%", money("100"), money("23")},
        {"NP", money("40"), {}},
        {"ZW", money("10"), {}},
        {"8%", money("10.004"), money("0.8")},
    });
    EXPECT_EQ(a.values().stawki,
              (std::array<QString, 6>{"23%", "ZW", "8%", "----", "----", "----"}));
    // 10.004 is held as 10 in grosze, so the gross is 100 + 23 + 40 + 10 + 10 + 0.80 = 183.80.
    EXPECT_EQ(a.values().netto[2], money("10"));  // as shown, in grosze
    EXPECT_EQ(a.values().nettoNP, money("40"));
    EXPECT_EQ(a.values().brutto, money("183.80"));
    EXPECT_EQ(a.slot(1), (SlotState{true, false, true}));
    EXPECT_EQ(a.slot(3), (SlotState{false, false, true}));
    EXPECT_FALSE(a.grossToConfirm());
}

}  // namespace
