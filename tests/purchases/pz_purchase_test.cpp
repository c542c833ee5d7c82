// The purchase a warehouse receipt writes for its supplier's document.

#include "purchases/pz_purchase.h"

#include <gtest/gtest.h>

#include "purchase_fixture.h"
#include "purchases/purchase_amounts.h"

namespace {

using namespace purchases;
using purchasetest::money;
using purchasetest::PurchaseTest;
using purchasetest::samplePurchase;

// Checks how `writePzPurchase` fills a `zakupy` row from a warehouse receipt's supplier document.
// A new purchase starts unpaid and carries the warehouse code. An existing purchase keeps the
// payment and correction fields and any date the receipt leaves invalid. `receiptPurchase` builds
// the shared input, and the fixture's `write` opens the table on `main`, positions or creates the
// row, and posts it. A table-driven test pins down when `pzGrossChangeRefused` refuses a new gross
// amount.
PzPurchase receiptPurchase() {
    PzPurchase pz;
    pz.numerDokumentu = QStringLiteral("FA/3/2024");
    pz.dataWyst = QDate(2024, 4, 2);
    pz.dataWplywu = QDate(2024, 4, 3);
    pz.rodzajDokumentu = QStringLiteral("R");
    pz.formaPlat = QStringLiteral("Przelew 7 dni");
    pz.kontrahent = 4;
    pz.kontrahentKod = 9;
    pz.amounts =
        PurchaseAmounts::forSummary({{"23%", money("200"), money("46")}, {"NP", money("10"), {}}})
            .values();
    return pz;
}

class PzPurchaseTest : public PurchaseTest {
  protected:
    // Writes the receipt's purchase the way the receipt's save does, into purchase `kod` or,
    // with 0, a new one posted empty first to learn its Kod.
    qint64 write(const PzPurchase& pz, qint64 kod) {
        engine::Table t(company_->database(), QStringLiteral("zakupy"));
        t.setIndexName(QStringLiteral("main"));
        t.open();
        // Kod 0 is never a stored purchase, so it selects the create path, and `isNew` is passed
        // on so the writer can set the fields a fresh purchase starts with.
        const bool isNew = kod == 0;
        if (isNew) {
            t.append();
            t.post();
        } else {
            EXPECT_TRUE(t.findKey({kod}));
        }
        t.edit();
        // 31 is the warehouse code that the first test reads back as `kodMagazynu`.
        writePzPurchase(t, pz, 31, isNew);
        t.post();
        // The Kod is read after the final post, so for a new row it is the key given on the empty
        // first post.
        return t.fieldByName(QStringLiteral("Kod")).asInteger();
    }
};

TEST_F(PzPurchaseTest, ANewPurchaseIsUnpaidAndLinkedToItsReceipt) {
    const qint64 kod = write(receiptPurchase(), 0);
    const PurchaseData d = stored(kod);
    EXPECT_EQ(d.numerDokumentu, "FA/3/2024");
    EXPECT_EQ(d.dataWyst, QDate(2024, 4, 2));
    EXPECT_FALSE(d.dataPlat.isValid());  // not filled in the receipt
    EXPECT_EQ(d.rodzajDokumentu, "R");
    EXPECT_EQ(d.kontrahentKod, 9);
    EXPECT_EQ(d.kodMagazynu, 31);
    EXPECT_EQ(d.zaplacony, "NIE");
    EXPECT_EQ(d.zaplacono, money("0"));
    EXPECT_EQ(d.korekta, 0);
    EXPECT_EQ(d.amounts.stawki[0], "23%");
    // NP goes to `nettoNP` rather than into a rate slot, so only one slot is filled and the second
    // shows "----".
    EXPECT_EQ(d.amounts.stawki[1], "----");
    EXPECT_EQ(d.amounts.nettoNP, money("10"));
    // Gross is 200 + 46 + 10 = 256, with the 10 coming from the NP net.
    EXPECT_EQ(d.amounts.brutto, money("256"));
    engine::Table t(company_->database(), QStringLiteral("zakupy"));
    t.setIndexName(QStringLiteral("main"));
    t.open();
    ASSERT_TRUE(t.findKey({kod}));
    // The stored Netto adds the NP net to the rated net: 200 + 10 = 210.
    EXPECT_EQ(t.fieldByName(QStringLiteral("Netto")).asCurrency(), money("210"));
    EXPECT_EQ(t.fieldByName(QStringLiteral("MiesiacOdl")).asInteger(), 4);
    EXPECT_EQ(t.fieldByName(QStringLiteral("SymbolRejestru")).asString(), "K");
}

TEST_F(PzPurchaseTest, AnExistingPurchaseKeepsWhatTheReceiptDoesNotHold) {
    PurchaseData before = samplePurchase();
    before.korekta = 4;
    before.zaplacono = money("100");
    before.zaplacony = QStringLiteral("TAK");
    const qint64 kod = store(before);
    PzPurchase pz = receiptPurchase();
    // An invalid issue date makes the writer keep the stored one, as the first check after the
    // write shows.
    pz.dataWyst = QDate();
    write(pz, kod);
    const PurchaseData after = stored(kod);
    EXPECT_EQ(after.dataWyst, before.dataWyst);
    // The receipt's valid receipt date still overwrites the stored one.
    EXPECT_EQ(after.dataWplywu, QDate(2024, 4, 3));
    EXPECT_EQ(after.korekta, 4);
    EXPECT_EQ(after.zaplacono, money("100"));
    EXPECT_EQ(after.zaplacony, "TAK");
    EXPECT_EQ(after.numerDokumentu, "FA/3/2024");
}

TEST(PzGrossChange, IsRefusedOnlyAfterPaymentsAndForAnotherGross) {
    const struct {
        const char* paid;
        const char* stored;
        const char* confirmed;
        bool refused;
    } cases[] = {
        {"0", "100", "120", false},
        {"10", "100", "100.004", false},
        {"10", "100", "100.01", true},
        {"100", "100", "90", true},
    };
    // The cases are: nothing paid, so any change is allowed; 10 paid with a difference of 0.004,
    // under a cent, allowed; a 0.01 difference refused; fully paid with the gross lowered to 90,
    // refused. The streamed values name the failing case.
    for (const auto& c : cases)
        EXPECT_EQ(pzGrossChangeRefused(money(c.paid), money(c.stored), money(c.confirmed)),
                  c.refused)
            << c.paid << " " << c.stored << " " << c.confirmed;
}

}  // namespace
