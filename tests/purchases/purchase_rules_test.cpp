// The purchase editor's save and the delete of a purchase: what is written, the refusals in
// their order (each writing nothing), and the payments that keep a gross from changing.

#include "purchases/purchase_rules.h"

#include <gtest/gtest.h>

#include "purchase_fixture.h"
#include "shell/company/button_states.h"

namespace {

using namespace purchases;
using purchasetest::money;
using purchasetest::PurchaseTest;
using purchasetest::samplePurchase;

// These are the titles passed to save and remove; every message the tests check must carry the
// matching title.
const QString kNew = QStringLiteral("Nowy dokument zakupu");
const QString kEdit = QStringLiteral("Edycja dokumentu zakupu");
const QString kDelete = QStringLiteral("Kasowanie dokumentu");

// Saves of a new purchase pass kod 0; edits pass the stored Kod.
class PurchaseRulesTest : public PurchaseTest {
  protected:
    SavedRecord saveNew(const PurchaseData& d) { return rules_->save(d, EditorMode::New, 0, kNew); }
    SavedRecord saveChanged(qint64 kod, const PurchaseData& d) {
        return rules_->save(d, EditorMode::Edit, kod, kEdit);
    }
};

// The stored Netto adds the slot nets and nettoNP: 100 + 10.05 + 5 = 115.05. The typed gross of
// 200 is written as it is, rather than 115.05 + 23.80. MiesiacOdl is 3, taken from the receipt
// date of 31 March and not the February issue date. A new purchase starts with Zaplacono 0 and
// Zaplacony "NIE". The returned mark points at the record written.
TEST_F(PurchaseRulesTest, ANewPurchaseIsWrittenWholeAndUnpaid) {
    PurchaseData d = samplePurchase();
    d.dataWyst = QDate(2024, 2, 28);
    d.dataWplywu = QDate(2024, 3, 31);
    d.korekta = 2;
    d.amounts.netto[1] = money("10.05");
    d.amounts.vat[1] = money("0.80");
    d.amounts.nettoNP = money("5");
    d.amounts.brutto = money("200");  // typed by hand
    const SavedRecord saved = saveNew(d);
    ASSERT_TRUE(saved.saved);
    EXPECT_TRUE(messages_.shown.isEmpty());

    engine::Table t(company_->database(), QStringLiteral("zakupy"));
    t.setIndexName(QStringLiteral("main"));
    t.open();
    ASSERT_TRUE(t.findKey({saved.kod}));
    const auto field = [&](const char* name) { return t.fieldByName(QLatin1String(name)); };
    EXPECT_EQ(field("DataWyst").asDate(), QDate(2024, 2, 28));
    EXPECT_EQ(field("MiesiacOdl").asInteger(), 3);
    EXPECT_EQ(field("NumerDokumentu").asString(), "FV 12/2024");
    EXPECT_EQ(field("RodzajDokumentu").asString(), "F");
    EXPECT_EQ(field("Korekta").asInteger(), 2);
    EXPECT_EQ(field("Netto").asCurrency(), money("115.05"));
    EXPECT_EQ(field("Brutto").asCurrency(), money("200"));
    EXPECT_EQ(field("NettoNP").asCurrency(), money("5"));
    EXPECT_EQ(field("Vat2").asCurrency(), money("0.80"));
    EXPECT_EQ(field("Stawka6").asString(), "----");
    EXPECT_EQ(field("Zaplacono").asCurrency(), money("0"));
    EXPECT_EQ(field("Zaplacony").asString(), "NIE");
    EXPECT_EQ(field("KodMagazynu").asInteger(), 0);
    EXPECT_TRUE(field("PrzyslugujeOdl").asBoolean());
    EXPECT_TRUE(field("WylacznieOpod").asBoolean());
    EXPECT_FALSE(field("SrodekTrwaly").asBoolean());
    EXPECT_FALSE(field("WpisDoRejestru").asBoolean());
    EXPECT_FALSE(field("WpisDoKsiegi").asBoolean());
    EXPECT_EQ(field("PoleKsiegi").asInteger(), 0);
    EXPECT_EQ(field("KsiegaNr").asInteger(), 0);
    EXPECT_EQ(field("SymbolRejestru").asString(), "K");
    EXPECT_EQ(t.bookmark().rid, saved.mark.rid);
}

// Each case spoils one thing and expects exactly one message, the field named in the refusal, and
// no record written. "blank number" also empties the gross, yet only the number message appears,
// so the number is checked before the gross.
TEST_F(PurchaseRulesTest, RefusalsComeInOrderAndWriteNothing) {
    const struct {
        const char* name;
        void (*spoil)(PurchaseData&);
        QString message;
        QString field;
    } cases[] = {
        {"no supplier", [](PurchaseData& d) { d.kontrahentKod = 0; }, kNoSupplierMessage,
         kSymbolField},
        {"blank number",
         [](PurchaseData& d) {
             // A number made only of spaces counts as blank.
             d.numerDokumentu = QStringLiteral("   ");
             d.amounts.brutto = {};
         },
         kNoNumberMessage, kNumberField},
        {"zero gross", [](PurchaseData& d) { d.amounts.brutto = money("0.004"); },
         kZeroGrossMessage, kGrossField},
    };
    // The zero-gross case uses 0.004, which rounds to 0.00 in grosze and so counts as zero.
    for (const auto& c : cases) {
        messages_.shown.clear();
        PurchaseData d = samplePurchase();
        c.spoil(d);
        const SavedRecord saved = saveNew(d);
        EXPECT_FALSE(saved.saved) << c.name;
        EXPECT_EQ(saved.field, c.field) << c.name;
        ASSERT_EQ(messages_.shown.size(), 1) << c.name;
        EXPECT_EQ(messages_.shown[0].text, c.message) << c.name;
        EXPECT_EQ(messages_.shown[0].title, kNew) << c.name;
        EXPECT_EQ(purchaseCount(), 0) << c.name;
    }
}

// A correction with kind "K" and net -40.65 + VAT -9.35 = -50 saves, and its negative gross reads
// back unchanged.
TEST_F(PurchaseRulesTest, ANegativeGrossIsACorrectionAndSaves) {
    PurchaseData d = samplePurchase();
    d.rodzajDokumentu = QStringLiteral("K");
    d.amounts.netto[0] = money("-40.65");
    d.amounts.vat[0] = money("-9.35");
    d.amounts.brutto = money("-50");
    const SavedRecord saved = saveNew(d);
    ASSERT_TRUE(saved.saved);
    EXPECT_EQ(stored(saved.kod).amounts.brutto, money("-50"));
}

// The edited data carries no warehouse link and nothing paid, yet the record keeps kodMagazynu 7
// and Zaplacono 50 from the stored purchase. Zaplacony stays "NIE".
TEST_F(PurchaseRulesTest, AChangeKeepsTheWarehouseLinkAndWhatWasPaid) {
    PurchaseData before = samplePurchase();
    before.kodMagazynu = 7;
    before.zaplacono = money("50");
    const qint64 kod = store(before);
    addPayment(kod, 1, "50");
    PurchaseData changed = samplePurchase();
    changed.numerDokumentu = QStringLiteral("FV 12/2024/A");
    changed.formaPlat = QStringLiteral("Gotówka");
    ASSERT_TRUE(saveChanged(kod, changed).saved);
    const PurchaseData after = stored(kod);
    EXPECT_EQ(after.numerDokumentu, "FV 12/2024/A");
    EXPECT_EQ(after.formaPlat, "Gotówka");
    EXPECT_EQ(after.kodMagazynu, 7);
    EXPECT_EQ(after.zaplacono, money("50"));
    EXPECT_EQ(after.zaplacony, "NIE");
}

// With one or two payment lines, a gross of 123.01 against the stored 123 is refused on the gross
// field. The message is chosen by the number of lines, and nothing is written, so the number stays
// "FV 12/2024".
TEST_F(PurchaseRulesTest, PaymentLinesKeepTheGrossFromChanging) {
    for (int lines : {1, 2}) {
        messages_.shown.clear();
        const qint64 kod = store(samplePurchase());
        for (int i = 0; i < lines; ++i)
            addPayment(kod, i + 1, "10");
        PurchaseData changed = samplePurchase();
        changed.numerDokumentu = QStringLiteral("FV 99");
        changed.amounts.brutto = money("123.01");
        const SavedRecord saved = saveChanged(kod, changed);
        EXPECT_FALSE(saved.saved);
        EXPECT_EQ(saved.field, kGrossField);
        EXPECT_EQ(messages_.last(), lines == 1 ? kPaidGrossOneMessage : kPaidGrossManyMessage);
        EXPECT_EQ(stored(kod).numerDokumentu, "FV 12/2024");
        // A gross that rounds to the stored one changes nothing that was paid for.
        changed.amounts.brutto = money("123.004");
        // 123.004 rounds to the stored 123.00, so the same change now saves.
        EXPECT_TRUE(saveChanged(kod, changed).saved);
        EXPECT_EQ(stored(kod).numerDokumentu, "FV 99");
    }
}

TEST_F(PurchaseRulesTest, AChangedGrossIsNoLongerPaidOutsideTheRecords) {
    // Paid "Poza ewidencją": marked paid without a payment line.
    PurchaseData paid = samplePurchase();
    // Marked paid with no payment line behind it.
    paid.zaplacono = money("123");
    paid.zaplacony = QStringLiteral("TAK");
    const qint64 kod = store(paid);
    PurchaseData same = samplePurchase();
    ASSERT_TRUE(saveChanged(kod, same).saved);
    EXPECT_EQ(stored(kod).zaplacony, "TAK");

    PurchaseData changed = samplePurchase();
    changed.amounts.brutto = money("150");
    ASSERT_TRUE(saveChanged(kod, changed).saved);
    const PurchaseData after = stored(kod);
    EXPECT_EQ(after.zaplacono, money("0"));
    EXPECT_EQ(after.zaplacony, "NIE");
    // So it can be paid again.
    engine::Table t(company_->database(), QStringLiteral("zakupy"));
    // After the change, the purchase's register buttons allow paying it again.
    t.setIndexName(QStringLiteral("main"));
    t.open();
    ASSERT_TRUE(t.findKey({kod}));
    EXPECT_TRUE(
        shell::company::purchaseButtons(shell::company::purchaseRecordOf(t), {}).payDocument);
}

// The snapshot is taken before a second handle posts Zaplacono 123. Saving against that stale
// snapshot is refused with the record-changed message, and the number stays as stored.
TEST_F(PurchaseRulesTest, AnotherUsersChangeSinceLoadingRefusesTheSave) {
    const qint64 kod = store(samplePurchase());
    engine::Table current(company_->database(), QStringLiteral("zakupy"));
    current.setIndexName(QStringLiteral("main"));
    current.open();
    ASSERT_TRUE(current.findKey({kod}));
    const EditedRecord loaded = EditedRecord::of(current);
    // A payment booked meanwhile.
    engine::Table other(company_->database(), QStringLiteral("zakupy"));
    // A separate table handle on the same record stands in for the other user's change.
    other.setIndexName(QStringLiteral("main"));
    other.open();
    ASSERT_TRUE(other.findKey({kod}));
    other.edit();
    other.fieldByName(QStringLiteral("Zaplacono")).setCurrency(money("123"));
    other.post();
    PurchaseData d = samplePurchase();
    d.numerDokumentu = QStringLiteral("FV 1");
    EXPECT_FALSE(rules_->save(d, EditorMode::Edit, kod, kEdit, loaded).saved);
    EXPECT_EQ(messages_.last(), shell::company::kRecordChangedMessage);
    EXPECT_EQ(stored(kod).numerDokumentu, "FV 12/2024");
}

// The single warehouse document added here gives kodMagazynu 1 an existing receipt to point to,
// while 99 points to none. A link to a receipt that no longer exists does not block the delete. A
// refusal leaves the purchase in place with one titled message; a delete shows no message and find
// returns nothing.
TEST_F(PurchaseRulesTest, DeletingRefusesPurchasesOfReceiptsAndPaidPurchases) {
    add("magazynowe", {{"RodzajDok", "PZ"}, {"Numer", "1/2024"}});
    const struct {
        const char* name;
        qint64 kodMagazynu;
        int paymentLines;
        QString refusal;  // empty: deleted
    } cases[] = {
        {"of an existing receipt", 1, 0, kDeleteLinkedToPzMessage},
        {"of a receipt that has gone", 99, 0, {}},
        {"one payment", 0, 1, kDeletePaidOneMessage},
        {"two payments", 0, 2, kDeletePaidManyMessage},
        {"plain", 0, 0, {}},
    };
    for (const auto& c : cases) {
        messages_.shown.clear();
        PurchaseData d = samplePurchase();
        d.kodMagazynu = c.kodMagazynu;
        const qint64 kod = store(d);
        for (int i = 0; i < c.paymentLines; ++i)
            addPayment(kod, i + 1, "10");
        const DeleteOutcome outcome = rules_->remove(kod, kDelete);
        if (c.refusal.isEmpty()) {
            EXPECT_EQ(outcome, DeleteOutcome::Deleted) << c.name;
            EXPECT_FALSE(rules_->find(kod)) << c.name;
            EXPECT_TRUE(messages_.shown.isEmpty()) << c.name;
        } else {
            EXPECT_EQ(outcome, DeleteOutcome::Refused) << c.name;
            EXPECT_TRUE(rules_->find(kod)) << c.name;
            ASSERT_EQ(messages_.shown.size(), 1) << c.name;
            EXPECT_EQ(messages_.shown[0].text, c.refusal) << c.name;
            EXPECT_EQ(messages_.shown[0].title, kDelete) << c.name;
        }
    }
}

}  // namespace
