// Deleting warehouse documents: drafts only, the purchase of a PZ unless paid, the lines and the
// goods' document index with them, and the number back to its counter when it was the last.

#include "warehouse/documents/warehouse_removal.h"

#include <gtest/gtest.h>

#include "data/settings_store.h"
#include "engine/table.h"
#include "sales/numbering/numbering.h"
#include "support/session_fixture.h"
#include "warehouse/documents/warehouse_document.h"
#include "warehouse/warehouse_tables.h"

namespace {

using namespace warehouse;
using shell::registers::DeleteOutcome;
using shell::registers::EditorMode;

// Opens only the warehouse part; documents, lines, index entries and purchases are written
// straight to the tables, so each test sets every field itself.
class WarehouseRemovalTest : public sessiontest::CompanySessionTest<WarehouseTables> {
  protected:
    // A PZ numbered `numer` of the PZ counter, with one line and its index entry; with a
    // purchase of which `paid` has been paid unless `paid` is negative.
    qint64 receipt(qint64 numer, bool approved, double paid = -1) {
        qint64 purchase = 0;
        // A negative `paid` means no purchase, and DokumentKod stays 0.
        if (paid >= 0) {
            add("zakupy", {{"NumerDokumentu", "FV 1"}, {"Zaplacono", paid}});
            purchase = last("zakupy");
        }
        add("magazynowe", {{"RodzajDok", "PZ"},
                           {"NumerKolejny", numer},
                           {"Numer", QString("PZ %1").arg(numer)},
                           {"DataWyst", QDate(2026, 3, 1)},
                           {"DokumentKod", purchase},
                           {"Magazyn", approved}});
        const qint64 kod = last("magazynowe");
        add("magspec", {{"Kod", kod}, {"Lp", 1}, {"Towar", 7}, {"Ilosc", 2.0}});
        // The index entry points at the document through goodsIndexReference for a PZ, so deleting
        // the document can take the entry with it, as the first test counts.
        add("towspec", {{"NumerTowaru", 7}, {"KodFaktury", goodsIndexReference("PZ", kod)}});
        return kod;
    }
    qint64 last(const QString& table) {
        engine::Table t(company_->database(), table);
        t.open();
        t.setIndexName(QStringLiteral("main"));
        // Kod of the last record in main order, which is the record just added.
        t.last();
        return t.fieldByName(QStringLiteral("Kod")).asInteger();
    }
    qint64 count(const QString& table) {
        engine::Table t(company_->database(), table);
        t.open();
        return t.recordCount();
    }
    data::SettingsStore store() { return data::SettingsStore(company_->TableOpcje); }
    void setCounter(qint64 next) {
        const auto key = sales::counterKey(sales::kGoodsReceivedCounter);
        ASSERT_TRUE(store().writeNumberSetting(key.group, key.subgroup, key.name, next));
    }
    qint64 counter() {
        data::SettingsStore s = store();
        return sales::readCounter(s, sales::kGoodsReceivedCounter);
    }
    DeleteOutcome remove(qint64 kod) {
        return removeWarehouseDocument(*company_, kod, QStringLiteral("Kasowanie dokumentu"));
    }
};

TEST_F(WarehouseRemovalTest, ADraftGoesWithItsLinesIndexAndUnpaidPurchase) {
    const qint64 older = receipt(1, false);
    const qint64 newest = receipt(2, false, 0);
    // Numbers 1 and 2 are issued, so the counter's next number is 3.
    setCounter(3);
    EXPECT_EQ(remove(newest), DeleteOutcome::Deleted);
    EXPECT_TRUE(messages_.shown.isEmpty());
    EXPECT_EQ(count("magazynowe"), 1);
    EXPECT_EQ(count("magspec"), 1);
    EXPECT_EQ(count("towspec"), 1);
    // The newest had an unpaid purchase, which goes with it; the older had none.
    EXPECT_EQ(count("zakupy"), 0);
    // Number 2 was the last issued (next was 3), so the counter drops back to 2.
    EXPECT_EQ(counter(), 2) << "the newest number is issued again";

    setCounter(5);
    EXPECT_EQ(remove(older), DeleteOutcome::Deleted);
    EXPECT_EQ(counter(), 5) << "an older number is not given back";
    // The older document's line goes too, leaving no lines.
    EXPECT_EQ(count("magspec"), 0);
}

TEST_F(WarehouseRemovalTest, ApprovedOrPaidDocumentsStayWhole) {
    // One approved document without a purchase, and one draft whose purchase has 10 paid.
    const struct {
        bool approved;
        double paid;
        QString message;
    } cases[] = {
        {true, -1, kApprovedNotDeletedMessage},
        {false, 10, kPaidPurchaseNotDeletedMessage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        // Each case adds its own receipt numbered 1 beside the earlier case's, so counts are taken
        // before removal and compared after.
        const qint64 kod = receipt(1, c.approved, c.paid);
        setCounter(2);
        const qint64 documents = count("magazynowe"), purchases = count("zakupy");
        messages_.shown.clear();
        EXPECT_EQ(remove(kod), DeleteOutcome::Refused);
        EXPECT_EQ(messages_.texts(), QStringList{c.message});
        EXPECT_EQ(count("magazynowe"), documents);
        EXPECT_EQ(count("zakupy"), purchases);
        // Each receipt has exactly one line, so the line count stays equal to the document count.
        EXPECT_EQ(count("magspec"), documents);
        EXPECT_EQ(counter(), 2);
        // A refusal leaves no transaction open.
        EXPECT_FALSE(company_->database().inTransaction());
    }
}

// openingFor needs no database: it decides access and message from the header and mode alone.
TEST(WarehouseOpening, TheRegisterSaysHowTheEditorOpens) {
    WarehouseHeader draft;
    draft.rodzajDok = "PZ";
    WarehouseHeader approved = draft;
    approved.approved = true;
    WarehouseHeader ofInvoice;
    ofInvoice.rodzajDok = "F";
    ofInvoice.dokumentKod = 12;
    // A document with DokumentKod set opens read-only for both Edit and Delete, each with its own
    // message.
    ofInvoice.approved = true;
    // Approved documents may only have their approval changed in Edit and are refused in Delete; a
    // draft gets full access either way, and so does a duplicate of an approved one.
    const struct {
        WarehouseHeader h;
        EditorMode mode;
        EditorAccess access;
        QString message;
    } cases[] = {
        {draft, EditorMode::Edit, EditorAccess::Full, {}},
        {draft, EditorMode::Delete, EditorAccess::Full, {}},
        {approved, EditorMode::Edit, EditorAccess::ApprovalOnly, kApprovedEditMessage},
        {approved, EditorMode::Delete, EditorAccess::Refused, kApprovedDeleteMessage},
        {ofInvoice, EditorMode::Edit, EditorAccess::ReadOnly, kSalesDocumentEditMessage},
        {ofInvoice, EditorMode::Delete, EditorAccess::ReadOnly, kSalesDocumentDeleteMessage},
        {approved, EditorMode::Duplicate, EditorAccess::Full, {}},
    };
    for (const auto& c : cases) {
        const Opening o = openingFor(c.h, c.mode);
        // On failure the mode's number and the document kind tell which case failed.
        EXPECT_EQ(o.access, c.access) << int(c.mode) << c.h.rodzajDok.toStdString();
        EXPECT_EQ(o.message, c.message);
    }
}

}  // namespace
