// The save of a warehouse document: every refusal leaves the database as it was (the counter
// included), a stock update applied once and only by approval, an approved document's lines
// kept as its lots know them, the purchase of a PZ, renamed lines, and an error half-way.

#include "warehouse/documents/warehouse_save.h"

#include <gtest/gtest.h>

#include "purchases/pz_purchase.h"
#include "shell/company/write_helpers.h"
#include "warehouse/documents/warehouse_lines.h"
#include "warehouse/documents/warehouse_removal.h"
#include "warehouse_fixture.h"

namespace {

using namespace warehouse;
using shell::registers::EditorMode;
using warehousetest::money;

// Confirms the summary as it is, the gross being net + VAT (or `gross` when given).
PurchaseVerifier confirming(const char* gross = nullptr) {
    // The verifier gets the VAT summary the save has built and answers with the amounts to store.
    // An engaged optional confirms them. `gross` replaces only the brutto, which lets a test
    // confirm a gross that differs from the computed one.
    return [gross](const QList<purchases::VatSummaryEntry>& summary) {
        purchases::AmountValues v = purchases::PurchaseAmounts::forSummary(summary).values();
        if (gross)
            v.brutto = money(gross);
        return std::optional<purchases::AmountValues>(v);
    };
}

const PurchaseVerifier kGoBack = [](const QList<purchases::VatSummaryEntry>&) {
    // An empty optional means the verification was left without confirming. The refusal test
    // expects that save to stop with an empty message.
    return std::optional<purchases::AmountValues>();
};

// Each test starts from a session with two goods and a fresh rules object. The tests build
// documents only through `saveNew` and `saveEdited`, which go through `rules_->save`, so every
// database effect they check comes from that one call.
class WarehouseSaveTest : public warehousetest::WarehouseSessionTest<> {
  protected:
    void SetUp() override {
        WarehouseSessionTest::SetUp();
        // The rules object takes the company, so it can only be built after the base `SetUp` has
        // opened it.
        rules_ = std::make_unique<WarehouseDocumentRules>(*company_);
        goods1_ = addGoods(1);
        goods2_ = addGoods(2);
    }

    WarehouseSaveResult saveNew(const WarehouseDraft& d, const PurchaseVerifier& v = {}) {
        // The two helpers differ only in the editor mode and caption. New takes a number from the
        // counter; an edit takes none, which the draft test checks through `counter("PZ")`.
        return rules_->save(d, EditorMode::New, v, QStringLiteral("Nowy"));
    }
    WarehouseSaveResult saveEdited(const WarehouseDraft& d, const PurchaseVerifier& v = {}) {
        return rules_->save(d, EditorMode::Edit, v, QStringLiteral("Edycja"));
    }
    // A PZ of `quantity` of goods 1, saved; returns its Kod.
    qint64 receipt(const char* quantity, bool approve = true, bool withPurchase = false) {
        // EXPECT rather than ASSERT, because gtest's fatal assertions cannot be used in a function
        // that returns a value. On a failed save the result's `kod` is returned as it stands.
        WarehouseDraft d = draft("PZ", {line(1, goods1_, quantity)});
        d.approve = approve;
        d.basedOnPurchase = withPurchase;
        d.purchase.numerDokumentu = QStringLiteral("FV 1/2024");
        d.purchase.rodzajDokumentu = QStringLiteral("F");
        d.purchase.formaPlat = QStringLiteral("Gotówka");
        // `confirming()` accepts the computed summary unchanged, so a purchase written here has a
        // gross equal to net plus VAT.
        const WarehouseSaveResult r = saveNew(d, confirming());
        EXPECT_TRUE(r.record.saved);
        return r.record.kod;
    }
    WarehouseDraft loaded(qint64 kod) { return *rules_->load(kod); }
    // The first purchase, paid `amount`.
    void payPurchase(const char* amount) {
        // Edits the first row of the purchase table in place. The tests that call this have
        // created exactly one purchase, so that row is the receipt's.
        engine::Table t(db(), "zakupy");
        t.open();
        t.first();
        t.edit();
        t.fieldByName("Zaplacono").setCurrency(money(amount));
        t.post();
    }
    QList<qint64> kodSpecsOf(qint64 kod) {
        QList<qint64> out;
        // Reads one document's lines through the main index keyed on its Kod. Comparing two of
        // these lists shows whether the lines were kept or rewritten.
        for (const QVariantMap& l : recordsOf("magspec", "main", {kod}))
            out << l.value("KodSpec").toLongLong();
        return out;
    }

    std::unique_ptr<WarehouseDocumentRules> rules_;
    qint64 goods1_ = 0;
    qint64 goods2_ = 0;
};

TEST_F(WarehouseSaveTest, ANewPzTakesItsNumberWritesItsLinesAndReceivesTheGoods) {
    // The header's gross is 110 × 1.23 = 135.3. The counter holds the next number to give, so
    // after taking 1 it reads 2. No purchase was asked for, so no zakupy row exists.
    const WarehouseSaveResult r =
        saveNew(draft("PZ", {line(1, goods1_, "10"), line(2, goods2_, "2", "5")}));
    ASSERT_TRUE(r.record.saved);
    EXPECT_TRUE(messages_.shown.isEmpty());
    const QVariantMap h = recordsOf("magazynowe").value(0);
    EXPECT_EQ(h.value("Numer").toString(), "nr 1/2024");
    EXPECT_EQ(h.value("NumerKolejny").toLongLong(), 1);
    EXPECT_EQ(counter("PZ"), 2);
    EXPECT_TRUE(h.value("Magazyn").toBool());
    EXPECT_EQ(h.value("Netto").value<Currency>(), money("110"));
    EXPECT_EQ(h.value("Brutto").value<Currency>(), money("135.3"));
    EXPECT_EQ(h.value("OdbiorcaDostawca").toLongLong(), 1);
    EXPECT_EQ(h.value("Wystawil").toString(), "Jan Kowalski");
    EXPECT_EQ(h.value("Zaplacony").toString(), "NIE");
    EXPECT_EQ(recordsOf("magspec").size(), 2);
    const QList<QVariantMap> index = recordsOf("towspec");
    ASSERT_EQ(index.size(), 2);
    // The goods index points back to the document through a reference built from the kind and the
    // header's Kod.
    EXPECT_EQ(index[0].value("KodFaktury").toLongLong(), goodsIndexReference("PZ", r.record.kod));
    EXPECT_EQ(stockOf(1), money("10"));
    EXPECT_EQ(stockOf(2), money("2"));
    EXPECT_EQ(recordsOf("partie").size(), 2);
    EXPECT_EQ(recordsOf("zakupy").size(), 0);
}

TEST_F(WarehouseSaveTest, TheNumberShownIsTheNumberTakenUnlessTheUserTypedOne) {
    // Another user took numbers while this document was open.
    WarehouseDraft proposed = draft("PW", {line(1, goods1_, "1")});
    // Setting the counter to 5 after the draft exists stands for numbers taken meanwhile. The
    // proposed number becomes 5. A typed number is kept as typed, yet still takes sequence 6,
    // which leaves the counter at 7.
    setCounter("PW", 5);
    ASSERT_TRUE(saveNew(proposed).record.saved);
    WarehouseDraft typed = draft("PW", {line(1, goods1_, "1")});
    typed.header.numer = "PW własny";
    ASSERT_TRUE(saveNew(typed).record.saved);
    const QList<QVariantMap> saved = recordsOf("magazynowe");
    ASSERT_EQ(saved.size(), 2);
    EXPECT_EQ(saved[0].value("Numer").toString(), "nr 5/2024");
    EXPECT_EQ(saved[0].value("NumerKolejny").toLongLong(), 5);
    EXPECT_EQ(saved[1].value("Numer").toString(), "PW własny");
    EXPECT_EQ(saved[1].value("NumerKolejny").toLongLong(), 6);
    EXPECT_EQ(counter("PW"), 7);
}

TEST_F(WarehouseSaveTest, EveryRefusalLeavesTheDatabaseAsItWas) {
    // This is the state the last two cases need. There is a receipt of 5 with a purchase and a WZ
    // of 1 taken from it, leaving 4 of goods 1 and none of goods 2. The purchase is paid 10, so
    // `confirming("100")` asks a paid purchase to change its gross.
    const qint64 pz = receipt("5", true, true);
    // Something of the receipt was issued, so it can no longer be withdrawn.
    ASSERT_TRUE(saveNew(draft("WZ", {line(1, goods1_, "1")})).record.saved);
    payPurchase("10");
    struct Case {
        const char* name;
        std::function<WarehouseSaveResult()> save;
        QString message;
        QList<int> shortLines;
    };
    const QList<Case> cases{
        {"a WZ without a counterparty",
         [&] {
             WarehouseDraft d = draft("WZ", {line(1, goods1_, "1")});
             d.header.kontrahent = d.header.kontrahentKod = 0;
             return saveNew(d);
         },
         kNoCounterpartyMessage,
         {}},
        {"no line", [&] { return saveNew(draft("RW", {})); }, kNoLinesMessage, {}},
        {"a purchase without its number",
         [&] {
             WarehouseDraft d = draft("PZ", {line(1, goods1_, "1")});
             d.basedOnPurchase = true;
             return saveNew(d, confirming());
         },
         kNoPurchaseNumberMessage,
         {}},
        {"a zero quantity",
         [&] {
             return saveNew(draft("PW", {line(1, goods1_, "1"), line(2, goods2_, "0")}));
         },
         zeroQuantityMessage(2),
         {}},
        {"a negative quantity",
         [&] { return saveNew(draft("RW", {line(1, goods1_, "-1")})); },
         negativeQuantityMessage(1),
         {}},
        {"a year after this one",
         [&] {
             WarehouseDraft d = draft("PW", {line(1, goods1_, "1")});
             d.header.dataWyst = QDate(2025, 1, 1);
             return saveNew(d);
         },
         kLaterYearMessage,
         {}},
        {"the verification left by \"Wróć\"",
         [&] {
             // Leaving by "Wróć" refuses the save with no message, so the expected message is an
             // empty string.
             WarehouseDraft d = draft("PZ", {line(1, goods1_, "1")});
             d.basedOnPurchase = true;
             d.purchase.numerDokumentu = "FV 2";
             return saveNew(d, kGoBack);
         },
         {},
         {}},
        {"a shortage, second and third line",
         [&] {
             return saveNew(draft(
                 "WZ", {line(1, goods1_, "4"), line(2, goods2_, "1"), line(1, goods1_, "1")}));
         },
         kShortageMessage,
         {2, 3}},
        {"the withdrawal of a receipt partly issued",
         [&] {
             // A withdrawal is the loaded approved receipt saved with `approve` cleared. The WZ
             // has already taken from its lot, so this one is refused.
             WarehouseDraft d = loaded(pz);
             d.approve = false;
             return saveEdited(d, confirming());
         },
         kWithdrawalRefusedMessage,
         {}},
        {"a paid purchase whose gross changes",
         [&] { return saveEdited(loaded(pz), confirming("100")); },
         purchases::kPzPaidGrossChangeMessage,
         {}},
    };
    // Messages are cleared and a snapshot is taken per case, so the equality covers only that
    // case's save, including the counter.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages_.shown.clear();
        const Snapshot before = snapshot();
        const WarehouseSaveResult r = c.save();
        EXPECT_FALSE(r.record.saved);
        EXPECT_EQ(r.shortLines, c.shortLines);
        EXPECT_EQ(messages_.last(), c.message);
        EXPECT_EQ(snapshot(), before);
    }
}

TEST_F(WarehouseSaveTest, ADraftChangesNoStockAndItsApprovalChangesItOnce) {
    // An unapproved receipt writes no lot and moves no stock. Its quantity can be changed to 4
    // before approval.
    const qint64 kod = receipt("3", false);
    EXPECT_EQ(stockOf(1), Currency());
    EXPECT_TRUE(recordsOf("partie").isEmpty());

    WarehouseDraft d = loaded(kod);
    d.lines[0].quantity = money("4");
    ASSERT_TRUE(saveEdited(d).record.saved) << "a draft's lines are changed freely";
    d = loaded(kod);
    d.approve = true;
    // Approval adds the 4 once. The save after it, as approved, must leave stock, lots and lines
    // as they were. Only one document was created new, so the counter went from 1 to 2 once.
    ASSERT_TRUE(saveEdited(d).record.saved);
    EXPECT_EQ(stockOf(1), money("4"));
    ASSERT_TRUE(saveEdited(loaded(kod)).record.saved);
    EXPECT_EQ(stockOf(1), money("4")) << "saved again as approved";
    EXPECT_EQ(recordsOf("partie").size(), 1);
    EXPECT_EQ(recordsOf("magspec").size(), 1);
    EXPECT_EQ(counter("PZ"), 2) << "an edit takes no number";
}

TEST_F(WarehouseSaveTest, AnApprovedDocumentKeepsItsLinesUntilItIsWithdrawn) {
    const qint64 kod = receipt("3");
    // The line identities and the goods index are captured first, to show that a header-only edit
    // of an approved document rewrites neither.
    const QList<qint64> lines = kodSpecsOf(kod);
    const QList<QVariantMap> index = recordsOf("towspec");
    WarehouseDraft d = loaded(kod);
    d.header.numer = "PZ zmieniony";
    ASSERT_TRUE(saveEdited(d).record.saved);
    EXPECT_EQ(kodSpecsOf(kod), lines);
    EXPECT_EQ(recordsOf("towspec"), index);
    EXPECT_EQ(recordsOf("magazynowe").value(0).value("Numer").toString(), "PZ zmieniony");

    d = loaded(kod);
    // Clearing `approve` withdraws the receipt. Its lot was never issued from, so it is deleted
    // and stock returns to empty. The line itself stays, with Mag set to 0.
    d.approve = false;
    ASSERT_TRUE(saveEdited(d).record.saved);
    EXPECT_TRUE(recordsOf("partie").isEmpty()) << "the untouched lot went with the withdrawal";
    EXPECT_EQ(stockOf(1), Currency());
    EXPECT_EQ(recordsOf("magspec").size(), 1);
    EXPECT_EQ(recordsOf("magspec").value(0).value("Mag").toLongLong(), 0);
}

TEST_F(WarehouseSaveTest, APzWritesItsPurchaseAndKeepsItWhenEdited) {
    // The purchase takes its amounts from the confirmed summary: 100 net and 23 VAT make the 123
    // gross. The header's DokumentKod holds the purchase's Kod, which is the link the load uses.
    const qint64 kod = receipt("10", true, true);
    const QList<QVariantMap> bought = recordsOf("zakupy");
    ASSERT_EQ(bought.size(), 1);
    const QVariantMap p = bought[0];
    EXPECT_EQ(p.value("KodMagazynu").toLongLong(), kod);
    EXPECT_EQ(p.value("NumerDokumentu").toString(), "FV 1/2024");
    EXPECT_EQ(p.value("Netto1").value<Currency>(), money("100"));
    EXPECT_EQ(p.value("Vat1").value<Currency>(), money("23"));
    EXPECT_EQ(p.value("Brutto").value<Currency>(), money("123"));
    EXPECT_EQ(p.value("Kontrahent").toLongLong(), 1);
    EXPECT_EQ(recordsOf("magazynowe").value(0).value("DokumentKod").toLongLong(),
              p.value("Kod").toLongLong());

    // Paid, with the gross unchanged: the edit goes through into the same purchase.
    payPurchase("123");
    // The purchase was paid exactly its gross of 123, and the confirmed amounts are unchanged. So
    // the edit goes through, unlike the refusal case, and updates the one row while keeping its
    // payment.
    WarehouseDraft d = loaded(kod);
    ASSERT_TRUE(d.basedOnPurchase);
    EXPECT_EQ(d.purchase.numerDokumentu, "FV 1/2024");
    d.purchase.numerDokumentu = "FV 1/2024/K";
    ASSERT_TRUE(saveEdited(d, confirming()).record.saved);
    const QList<QVariantMap> after = recordsOf("zakupy");
    ASSERT_EQ(after.size(), 1);
    EXPECT_EQ(after[0].value("NumerDokumentu").toString(), "FV 1/2024/K");
    EXPECT_EQ(after[0].value("Zaplacono").value<Currency>(), money("123"));
}

TEST_F(WarehouseSaveTest, AStoredPzWithoutPurchaseGetsNoneWhenEdited) {
    const qint64 kod = receipt("2", false);
    WarehouseDraft d = loaded(kod);
    EXPECT_FALSE(d.basedOnPurchase);
    // Whatever the draft says, the stored document decides.
    d.basedOnPurchase = true;
    d.purchase.numerDokumentu = "FV 9";
    // The stored document has no purchase, so the draft's `basedOnPurchase = true` is ignored. The
    // verifier must never be called, no zakupy row appears, and DokumentKod stays 0.
    bool asked = false;
    const PurchaseVerifier verify = [&](const QList<purchases::VatSummaryEntry>& s) {
        asked = true;
        return confirming()(s);
    };
    ASSERT_TRUE(saveEdited(d, verify).record.saved);
    EXPECT_FALSE(asked) << "there are no purchase amounts to compare";
    EXPECT_TRUE(recordsOf("zakupy").isEmpty());
    EXPECT_EQ(recordsOf("magazynowe").value(0).value("DokumentKod").toLongLong(), 0);
}

TEST_F(WarehouseSaveTest, ARenamedLineGetsAGoodsVersionOfItsOwn) {
    WarehouseDraft d = draft("PW", {line(1, goods1_, "1"), line(2, goods2_, "1")});
    d.approve = false;
    // Only the first line is renamed. The CR LF inside the name checks that it is stored and read
    // back unchanged.
    d.lines[0].name = "Towar 1 w kolorze\r\nczerwonym";
    d.lines[0].nameChanged = true;
    const WarehouseSaveResult r = saveNew(d);
    ASSERT_TRUE(r.record.saved);
    // The versions of goods number 1 come back in the order written. The catalog row stays Last
    // under its own name. The line's row is Private, not Last, and keeps the symbol T1.
    const QList<QVariantMap> versions = versionsOf("towary", 1, {"Private", "Nazwa", "Symbol"});
    ASSERT_EQ(versions.size(), 2);
    EXPECT_TRUE(versions[0].value("Last").toBool());
    EXPECT_EQ(versions[0].value("Nazwa").toString(), "Towar 1") << "the catalog keeps its name";
    const QVariantMap own = versions[1];
    EXPECT_FALSE(own.value("Last").toBool());
    EXPECT_TRUE(own.value("Private").toBool());
    EXPECT_EQ(own.value("Symbol").toString(), "T1");
    const QList<QVariantMap> lines = recordsOf("magspec", "main", {r.record.kod});
    EXPECT_EQ(lines[0].value("KodTowaru").toLongLong(), own.value("Kod").toLongLong());
    EXPECT_EQ(lines[1].value("KodTowaru").toLongLong(), goods2_);

    // Read back it shows the name it was given; renamed again, the same version changes.
    WarehouseDraft back = loaded(r.record.kod);
    EXPECT_EQ(back.lines[0].name, "Towar 1 w kolorze\r\nczerwonym");
    EXPECT_TRUE(back.lines[0].nameChanged);
    back.lines[0].name = "Towar 1 niebieski";
    // Renaming again on edit updates the version the line already points to, so there are still
    // two.
    ASSERT_TRUE(saveEdited(back).record.saved);
    const QList<QVariantMap> again = versionsOf("towary", 1, {"Nazwa"});
    ASSERT_EQ(again.size(), 2);
    EXPECT_EQ(again[1].value("Nazwa").toString(), "Towar 1 niebieski");

    // A copy of the document gets a version of its own, which leaves the first one's alone.
    WarehouseDraft copy = loaded(r.record.kod);
    copy.lines[0].name = "Towar 1 zielony";
    // Saving the loaded draft in New mode makes a separate document. Its line gets a third
    // version, and the second version keeps the blue name.
    ASSERT_TRUE(saveNew(copy).record.saved);
    const QList<QVariantMap> copied = versionsOf("towary", 1, {"Nazwa"});
    ASSERT_EQ(copied.size(), 3);
    EXPECT_EQ(copied[1].value("Nazwa").toString(), "Towar 1 niebieski");
    EXPECT_EQ(copied[2].value("Nazwa").toString(), "Towar 1 zielony");
}

TEST_F(WarehouseSaveTest, AnErrorHalfWayRollsEverythingBack) {
    receipt("5");
    const Snapshot before = snapshot();
    // Another user holds the lot the issue must take from, after the number, the header and
    // the lines have been written.
    engine::Table otherUser(db(), "partie");
    // A second table keeps the only lot in edit mode. The save then fails after it has written the
    // number, the header and the lines. `cancel` releases the lot before the retry.
    otherUser.open();
    otherUser.first();
    otherUser.edit();
    const WarehouseSaveResult r = saveNew(draft("WZ", {line(1, goods1_, "2")}));
    otherUser.cancel();
    // Everything the failed save wrote must be undone. No WZ number stays taken, so the counter
    // still reads 1. The retry then issues 2 of the 5, leaving 3.
    EXPECT_FALSE(r.record.saved);
    EXPECT_FALSE(messages_.shown.isEmpty());
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(counter("WZ"), 1);
    // Nothing stays half done for the next save.
    messages_.shown.clear();
    EXPECT_TRUE(saveNew(draft("WZ", {line(1, goods1_, "2")})).record.saved);
    EXPECT_EQ(stockOf(1), money("3"));
}

}  // namespace
