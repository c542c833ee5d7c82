// The lists a purchase is entered with, the dates that follow from others, and the purchase
// options.

#include "purchases/purchase_record.h"

#include <gtest/gtest.h>

#include "data/settings_store.h"
#include "purchase_fixture.h"
#include "purchases/purchase_options.h"

namespace {

using namespace purchases;
using purchasetest::PurchaseTest;

// From 25 December 2024, fourteen days lands on 8 January 2025 and seven days on 1 January 2025,
// across the year end.
TEST(PurchaseRecord, TransfersWithATermSetTheDueDate) {
    const QDate christmas(2024, 12, 25);
    EXPECT_EQ(dueDateOfForm(kTransfer14Days, christmas), QDate(2025, 1, 8));
    EXPECT_EQ(dueDateOfForm(kTransfer7Days, christmas), QDate(2025, 1, 1));
    // The two form constants index the form list at these captions.
    EXPECT_EQ(paymentForms()[kTransfer7Days], "Przelew 7 dni");
    EXPECT_EQ(paymentForms()[kTransfer14Days], "Przelew 14 dni");
    // Forms without a term, and an invalid issue date, give no due date at all.
    for (int other : {0, 1, 4, 8})
        EXPECT_FALSE(dueDateOfForm(other, christmas)) << other;
    EXPECT_FALSE(dueDateOfForm(kTransfer7Days, QDate()));
}

// The month comes from the receipt date; an invalid date gives 0.
TEST(PurchaseRecord, VatIsDeductedInTheMonthOfReceipt) {
    EXPECT_EQ(deductionMonth(QDate(2024, 3, 31)), 3);
    EXPECT_EQ(deductionMonth(QDate(2024, 12, 1)), 12);
    EXPECT_EQ(deductionMonth(QDate()), 0);
}

// "K" has its own caption. An unknown letter and the empty string both fall to the kind whose
// letter is "I".
TEST(PurchaseRecord, UnknownKindsReadAsOther) {
    EXPECT_EQ(documentKinds()[documentKindIndex("K")].caption, "Faktura koryg.");
    EXPECT_EQ(documentKinds()[documentKindIndex("X")].letter, "I");
    EXPECT_EQ(documentKinds()[documentKindIndex("")].letter, "I");
}

class PurchaseOptionsTest : public PurchaseTest {};

// A table with no options loads as the defaults.
TEST_F(PurchaseOptionsTest, DefaultsAndUnreadablePositions) {
    EXPECT_EQ(PurchaseOptions::load(company_->TableOpcje), PurchaseOptions{});
    data::SettingsStore store(company_->TableOpcje);
    // Text that is not a bare digit in range loads as form 0: empty, a letter, "8", a negative
    // number or a leading space. "7" is accepted and proposes "Kompensata".
    for (const char* bad : {"", "x", "8", "-1", " 2"}) {
        ASSERT_TRUE(store.writeSetting("Zakupy", "Płatności", "Forma", QString::fromUtf8(bad)));
        EXPECT_EQ(PurchaseOptions::load(store).forma, 0) << bad;
    }
    ASSERT_TRUE(store.writeSetting("Zakupy", "Płatności", "Forma", "7"));
    EXPECT_EQ(PurchaseOptions::load(store).proposedForm(), "Kompensata");
}

// The options make a round trip through the settings table. PaymentWay::Transfer is written as "3"
// and a true flag as "Tak".
TEST_F(PurchaseOptionsTest, SavedOptionsReadBack) {
    PurchaseOptions o;
    o.forma = 3;
    o.sposob = PaymentWay::Transfer;
    o.wystawKW = true;
    o.zawszeKW = true;
    o.drukujDokumentZaplaty = false;
    data::SettingsStore store(company_->TableOpcje);
    ASSERT_TRUE(o.save(store));
    EXPECT_EQ(PurchaseOptions::load(store), o);
    EXPECT_EQ(store.readSetting("Zakupy", "Płatności", "Sposób"), "3");
    EXPECT_EQ(store.readSetting("Zakupy", "Napisy", "Wystaw KW"), "Tak");
}

// With wystawKW on and zawszeKW off, the window is offered only for cash, whatever its case. With
// zawszeKW it is offered for any form. It is never offered when mayPay or wystawKW is false.
TEST(PurchaseOptionsOffer, ThePaymentWindowFollowsAsTheOptionsSay) {
    const struct {
        bool wystawKW, zawszeKW, mayPay;
        const char* form;
        bool offered;
    } cases[] = {
        {true, false, true, "Przelew", false}, {true, false, true, "gotówka", true},
        {true, false, true, "Gotówka", true},  {true, true, true, "Przelew", true},
        {true, true, false, "Gotówka", false}, {false, true, true, "Gotówka", false},
    };
    for (const auto& c : cases) {
        PurchaseOptions o;
        o.wystawKW = c.wystawKW;
        o.zawszeKW = c.zawszeKW;
        EXPECT_EQ(o.offersPayment(c.mayPay, QString::fromUtf8(c.form)), c.offered) << c.form;
    }
}

}  // namespace
