// The warehouse document editor on screen: a PZ entered from its supplier to its approval, with
// lines from quick entry and from the goods catalog; a WZ refused for a shortage with its short
// lines marked; and how a stored document opens in each state.

#include "warehouse/documents/warehouse_editor.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include "catalogs/counterparties/counterparties_window.h"
#include "catalogs/counterparties/counterparty_tables.h"
#include "common/controls/beep.h"
#include "common/controls/numeric_input.h"
#include "common/formats.h"
#include "purchases/verification_dialog.h"
#include "sales/lines/line_editor.h"
#include "shell/choosers/goods_chooser.h"
#include "shell/dialogs/modal_driver.h"
#include "shell/registers/counterparty_group.h"
#include "support/catalog_goods.h"
#include "warehouse_fixture.h"

namespace {

using namespace warehouse;
using shell::registers::EditorMode;
using shell::testing::child;
using shell::testing::onNextModal;
using warehousetest::money;

using sessiontest::CatalogGoods;

// Adds the counterparty tables to the warehouse fixture's parts, so the editor's counterparty
// group can look up the supplier added in SetUp.
class WarehouseEditorTest
    : public warehousetest::WarehouseSessionTest<catalogs::counterparties::CounterpartyTables> {
  protected:
    void SetUp() override {
        WarehouseSessionTest::SetUp();
        // Dates show with '/' between their parts, which is why the date boxes read 20/03/2024
        // from the fixture's today; TearDown sets the separator back to an empty QChar.
        common::setDateSeparator(u'/');
        addUser();
        add("firmy", {{"Numer", 1},
                      {"Last", true},
                      {"Symbol", "DOST"},
                      {"Nazwa", "Hurtownia Dostawca"},
                      {"AUlica", "Polna 1"}});
        // Goods 1 has a barcode so quick entry can find it by barcode; goods 2 has none.
        goods1_ = addGoods(1, "5901234123457");
        goods2_ = addGoods(2);
        firmy_ = std::make_unique<catalogs::counterparties::TFirmy>(*company_, *session_);
        goods_ = std::make_unique<CatalogGoods>(db());
        // Beeps are recorded as (hertz, ms) pairs in tones_ instead of sounding, so tests can
        // compare the tones quick entry gives.
        controls::setToneHandler([this](int hertz, int ms) { tones_ << QPair(hertz, ms); });
    }
    void TearDown() override {
        controls::setToneHandler({});
        // Releases the TFirmy object while the company and session it was built on still exist,
        // before the base TearDown clears the fixed date.
        firmy_.reset();
        common::setDateSeparator(QChar());
        WarehouseSessionTest::TearDown();
    }

    // Each editor is issued by Jan Kowalski, the name addUser gives, and is shown so visibility,
    // focus and key clicks behave as on screen; `current` is the register's cursor, left null for
    // a new document.
    std::unique_ptr<TNowyMagazynowy> editor(EditorMode mode, const QString& kind,
                                            engine::Table* current = nullptr) {
        auto e =
            std::make_unique<TNowyMagazynowy>(*company_, *firmy_, *goods_, mode, kind, current);
        e->setIssuer("Jan Kowalski");
        e->show();
        return e;
    }
    static void chooseSupplier(TNowyMagazynowy& e) {
        // Types DOST, the symbol of counterparty 1, and makes the group take the typed symbol at
        // once.
        QLineEdit* symbol = e.counterpartyGroup()->symbolBox();
        symbol->setFocus();
        QTest::keyClicks(symbol, "DOST");
        e.counterpartyGroup()->takeTypedSymbol();
    }
    // Types into the Dopisz box and presses Return; a symbol or barcode adds a line, and a bare
    // number then sets the quantity of the line just added, as the tests below show.
    static void quickEntry(TNowyMagazynowy& e, const QString& text) {
        auto* dopisz = child<QLineEdit>(&e, "Dopisz");
        dopisz->setFocus();
        QTest::keyClicks(dopisz, text);
        QTest::keyClick(dopisz, Qt::Key_Return);
    }
    // The register's cursor on document `kod`.
    std::unique_ptr<engine::Table> cursorOn(qint64 kod) {
        auto t = std::make_unique<engine::Table>(db(), "magazynowe");
        t->open();
        t->setIndexName("main");
        // A missing key is recorded as a failure, yet the cursor is still returned so the test
        // goes on.
        EXPECT_TRUE(t->findKey({kod}));
        return t;
    }

    std::unique_ptr<catalogs::counterparties::TFirmy> firmy_;
    std::unique_ptr<CatalogGoods> goods_;
    QList<QPair<int, int>> tones_;
    qint64 goods1_ = 0;
    qint64 goods2_ = 0;
};

TEST_F(WarehouseEditorTest, APzFromItsSupplierToItsApproval) {
    auto e = editor(EditorMode::New, "PZ");
    EXPECT_EQ(e->windowTitle(), "Nowa dokument PZ - przyjęcie z zewnątrz");
    // The PZ counter starts at 1 and today is 20 March 2024, so the proposed number is nr 1/2024.
    EXPECT_EQ(child<QLineEdit>(e.get(), "Numer")->text(), "nr 1/2024");
    EXPECT_EQ(child<QLineEdit>(e.get(), "DataWyst")->text(), "20/03/2024");
    EXPECT_TRUE(child<QCheckBox>(e.get(), "NaPodstawie")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(e.get(), "Zatwierdz")->isChecked());
    chooseSupplier(*e);
    child<QLineEdit>(e.get(), "NumerZakupu")->setText("FV 5/2024");

    // By barcode, then its quantity; an unknown symbol only sounds low.
    quickEntry(*e, "5901234123457");
    quickEntry(*e, "5");
    quickEntry(*e, "NIEMA");
    // The three entries give exactly these two tones, the low, long one last from the unknown
    // symbol; NIEMA adds no line.
    EXPECT_EQ(tones_, (QList<QPair<int, int>>{{600, 150}, {200, 400}}));
    // From the catalog through the line editor.
    goods_->picked = 2;
    // With goods_->picked set to 2 the catalog yields goods 2, and the line editor that opens is
    // saved as it stands, giving quantity 1, as stockOf(2) later shows.
    onNextModal([](QWidget* w) {
        auto* line = qobject_cast<sales::TNowaPozycja*>(w);
        ASSERT_TRUE(line);
        line->ZapiszClick();
    });
    e->TowaryClick();
    ASSERT_EQ(e->lines().size(), 2);
    EXPECT_EQ(e->cellText(0, 1), "T1");
    EXPECT_EQ(e->cellText(0, 4), "5");
    EXPECT_EQ(e->cellText(1, 1), "T2");
    // Net sum 5 × 10 + 1 × 10 = 60,00; gross adds 23 %: 60 × 1.23 = 73,80.
    EXPECT_EQ(child<QLabel>(e.get(), "SumaNetto")->text(), "60,00");
    EXPECT_EQ(child<QLabel>(e.get(), "SumaBrutto")->text(), "73,80");
    EXPECT_EQ(child<QLabel>(e.get(), "LiczbaPozycji")->text(), "Liczba pozycji: 2");

    // The purchase amounts are confirmed as the receipt sums them.
    onNextModal([](QWidget* w) {
        auto* check = qobject_cast<purchases::TWeryfikacja*>(w);
        ASSERT_TRUE(check);
        check->OkClick();
        // A second OK is clicked only if the first left the dialog open.
        if (check->isVisible())
            check->OkClick();
    });
    e->ZapiszClick();
    EXPECT_EQ(e->result(), QDialog::Accepted) << messages_.texts().join(" | ").toStdString();
    ASSERT_GT(e->savedKod(), 0);

    // The only warehouse document, so the first record is the one just saved; Magazyn is set
    // because it was saved approved.
    const QVariantMap h = recordsOf("magazynowe").value(0);
    EXPECT_EQ(h.value("Numer").toString(), "nr 1/2024");
    EXPECT_TRUE(h.value("Magazyn").toBool());
    EXPECT_EQ(h.value("Kontrahent").toLongLong(), 1);
    // The approved receipt raised stock by each line's quantity: 5 of goods 1 and 1 of goods 2.
    EXPECT_EQ(stockOf(1), money("5"));
    EXPECT_EQ(stockOf(2), money("1"));
    // One lot per line in mainkod order; the first holds goods 1's 5 pieces at a purchase price of
    // 10, the price its line was entered at.
    const QList<QVariantMap> lots = recordsOf("partie", "mainkod");
    ASSERT_EQ(lots.size(), 2);
    EXPECT_EQ(lots[0].value("Jest").value<Currency>(), money("5"));
    EXPECT_EQ(lots[0].value("CenaZakupu").value<Currency>(), money("10"));
    const QList<QVariantMap> bought = recordsOf("zakupy");
    ASSERT_EQ(bought.size(), 1);
    EXPECT_EQ(bought[0].value("NumerDokumentu").toString(), "FV 5/2024");
    EXPECT_EQ(bought[0].value("Brutto").value<Currency>(), money("73.8"));
    EXPECT_EQ(bought[0].value("KodMagazynu").toLongLong(), e->savedKod());
    EXPECT_EQ(counter("PZ"), 2);
}

TEST_F(WarehouseEditorTest, AWzShortOfStockMarksItsShortLinesAndWritesNothing) {
    // An approved PZ of 2 pieces of goods 1 puts 2 in stock; goods 2 stays at none.
    WarehouseDraft pz = draft("PZ", {line(1, goods1_, "2")});
    ASSERT_TRUE(
        WarehouseDocumentRules(*company_).save(pz, EditorMode::New, {}, "Nowy").record.saved);
    const Snapshot before = snapshot();

    auto e = editor(EditorMode::New, "WZ");
    chooseSupplier(*e);
    quickEntry(*e, "T2");
    quickEntry(*e, "T1");
    // Goods 2 comes at quantity 1 with no stock and goods 1 at 3 against 2 in stock, so both lines
    // are short.
    quickEntry(*e, "3");
    ASSERT_EQ(e->lines().size(), 2);
    e->ZapiszClick();
    EXPECT_NE(e->result(), QDialog::Accepted);
    EXPECT_EQ(messages_.last(), kShortageMessage);
    EXPECT_EQ(e->cellText(0, 1), "*T2");
    EXPECT_EQ(e->cellText(1, 1), "*T1");
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(counter("WZ"), 1);

    // Saved as a draft instead it goes through, and the marks go with the next save.
    child<QCheckBox>(e.get(), "Zatwierdz")->setChecked(false);
    // Unapproved, the WZ moves no stock, so the shortage does not stop it and goods 1 keeps its 2.
    e->ZapiszClick();
    EXPECT_EQ(e->result(), QDialog::Accepted);
    EXPECT_EQ(e->cellText(0, 1), "T2");
    EXPECT_EQ(stockOf(1), money("2"));
}

TEST_F(WarehouseEditorTest, AStoredDocumentOpensAsItsStateAllows) {
    WarehouseDocumentRules rules(*company_);
    WarehouseDraft d = draft("PZ", {line(1, goods1_, "2")});
    d.approve = false;
    // Both PZs take numbers from the PZ counter, the draft nr 1/2024 and the approved one nr
    // 2/2024; only the approved one adds 2 to goods 1's stock.
    const qint64 draftPz = rules.save(d, EditorMode::New, {}, "Nowy").record.kod;
    const qint64 approvedPz =
        rules.save(draft("PZ", {line(1, goods1_, "2")}), EditorMode::New, {}, "Nowy").record.kod;
    // A WZ linked through DokumentKod to a sales document, written straight to the table as
    // approved.
    add("magazynowe", {{"RodzajDok", "WZ"},
                       {"Numer", "WZ 7"},
                       {"DataWyst", QDate(2024, 3, 1)},
                       {"DokumentKod", 5},
                       {"Magazyn", true}});
    const qint64 salesWz = lastKod("magazynowe");

    {
        SCOPED_TRACE("a draft PZ without a purchase");
        auto cursor = cursorOn(draftPz);
        auto e = editor(EditorMode::Edit, "", cursor.get());
        EXPECT_EQ(e->access(), EditorAccess::Full);
        EXPECT_EQ(e->windowTitle(), "Edycja przyjęcia z zewnątrz (PZ) nr 1/2024");
        auto* box = child<QCheckBox>(e.get(), "NaPodstawie");
        EXPECT_FALSE(box->isChecked());
        EXPECT_FALSE(box->isEnabled()) << "a stored PZ keeps whether it has a purchase";
        EXPECT_TRUE(child<QPushButton>(e.get(), "Towary")->isEnabled());
        // Escape does not leave the changes of an existing document.
        QTest::keyClick(e.get(), Qt::Key_Escape);
        EXPECT_TRUE(e->isVisible());
    }
    {
        SCOPED_TRACE("an approved PZ");
        messages_.shown.clear();
        auto cursor = cursorOn(approvedPz);
        auto e = editor(EditorMode::Edit, "", cursor.get());
        // Opening an approved document shows its message first; after that only the approval box
        // and the save button stay usable.
        EXPECT_EQ(messages_.last(), kApprovedEditMessage);
        EXPECT_EQ(e->windowTitle(), "Edycja Przyjęcie z zewnątrz (PZ) nr 2/2024");
        EXPECT_FALSE(child<QLineEdit>(e.get(), "Numer")->isEnabled());
        EXPECT_FALSE(child<QPushButton>(e.get(), "Towary")->isEnabled());
        EXPECT_FALSE(child<QLineEdit>(e.get(), "Dopisz")->isEnabled());
        EXPECT_TRUE(child<QCheckBox>(e.get(), "Zatwierdz")->isEnabled());
        EXPECT_TRUE(e->saveButton()->isEnabled());
        // Taking the approval back.
        child<QCheckBox>(e.get(), "Zatwierdz")->setChecked(false);
        e->ZapiszClick();
        EXPECT_EQ(e->result(), QDialog::Accepted);
        // Taking back the approval removes the approved PZ's 2 pieces; the draft PZ never counted,
        // so goods 1 is back at 0.
        EXPECT_EQ(stockOf(1), money("0"));
    }
    {
        SCOPED_TRACE("a WZ of a sales document");
        messages_.shown.clear();
        auto cursor = cursorOn(salesWz);
        auto e = editor(EditorMode::Delete, "", cursor.get());
        EXPECT_EQ(messages_.last(), kSalesDocumentDeleteMessage);
        EXPECT_EQ(e->windowTitle(), "Podgląd Wydanie na zewnątrz (WZ) WZ 7");
        // A WZ of a sales document opens only for viewing, so there is no save button to press.
        EXPECT_FALSE(e->saveButton()->isVisible());
    }
    {
        SCOPED_TRACE("deleting an approved document");
        messages_.shown.clear();
        rules.save(*rules.load(draftPz), EditorMode::Edit, {}, "x");
        // The draft PZ is saved again with approval, so it now stands approved and may not be
        // deleted.
        WarehouseDraft approve = *rules.load(draftPz);
        approve.approve = true;
        ASSERT_TRUE(rules.save(approve, EditorMode::Edit, {}, "x").record.saved);
        auto cursor = cursorOn(draftPz);
        auto e = editor(EditorMode::Delete, "", cursor.get());
        EXPECT_EQ(messages_.last(), kApprovedDeleteMessage);
        EXPECT_TRUE(e->refused());
        EXPECT_EQ(e->exec(), QDialog::Rejected);
    }
}

TEST_F(WarehouseEditorTest, AServiceIsRefusedOnReceiptsAndAskedAboutOnIssues) {
    addGoods(3, {}, true);
    auto pw = editor(EditorMode::New, "PW");
    quickEntry(*pw, "T3");
    EXPECT_TRUE(pw->lines().isEmpty());
    EXPECT_EQ(messages_.last(), "Usługi nie można wstawić do dokumentów PZ i PW.");

    auto rw = editor(EditorMode::New, "RW");
    // The first question is answered No, so the service is not added; the second, Ok, adds it.
    messages_.answers = {shell::Answer::No, shell::Answer::Ok};
    quickEntry(*rw, "T3");
    EXPECT_TRUE(rw->lines().isEmpty());
    quickEntry(*rw, "T3");
    ASSERT_EQ(rw->lines().size(), 1);
    EXPECT_EQ(messages_.last(), "Wybrana pozycja jest usługą. Czy chcesz ją wstawić do dokumentu?");

    // Deleting a line asks first; leaving the new document with changes asks too.
    messages_.answers = {shell::Answer::No, shell::Answer::Ok};
    rw->grid()->setFocus();
    QTest::keyClick(rw->grid(), Qt::Key_Delete);
    // The first question about deleting is answered No, so the line stays; the queued Ok lets the
    // second Delete remove it.
    EXPECT_EQ(rw->lines().size(), 1);
    EXPECT_EQ(messages_.last(), "Usunąć pozycję 1 z faktury?");
    QTest::keyClick(rw->grid(), Qt::Key_Delete);
    EXPECT_TRUE(rw->lines().isEmpty());
    messages_.answers = {shell::Answer::No};
    rw->cancelButton()->click();
    EXPECT_TRUE(rw->isVisible());
    EXPECT_EQ(messages_.last(), "Zrezygnować z tworzenia nowego dokumentu?");
}

TEST_F(WarehouseEditorTest, AWzSwitchesItsPricesAndTakesANewDiscountIntoItsLines) {
    auto e = editor(EditorMode::New, "WZ");
    quickEntry(*e, "T1");
    quickEntry(*e, "3");
    // Column 7 is the price and column 9 the value: goods 1 sells at 10, so 3 pieces are 30,00
    // net.
    EXPECT_EQ(e->cellText(0, 7), "10,00");
    EXPECT_EQ(e->cellText(0, 9), "30,00");
    auto* gross = child<QRadioButton>(e.get(), "RadioBrutto");
    gross->click();
    EXPECT_EQ(e->grid()->horizontalHeaderItem(7)->text(), "Cena brutto");
    EXPECT_EQ(e->cellText(0, 7), "12,30");
    EXPECT_EQ(e->cellText(0, 9), "36,90");
    child<QRadioButton>(e.get(), "RadioNetto")->click();
    EXPECT_EQ(e->cellText(0, 7), "10,00");
    EXPECT_EQ(e->cellText(0, 9), "30,00");

    // A discount typed for the document is offered to the lines.
    auto* rabat = child<controls::TNumInp>(e.get(), "Rabat");
    rabat->setFocus();
    QTest::keyClicks(rabat, "10");
    // Ok answers the offer to apply the new discount; validateAndLeave must accept the typed 10
    // for the offer to be made.
    messages_.answers = {shell::Answer::Ok};
    ASSERT_TRUE(rabat->validateAndLeave());
    EXPECT_EQ(messages_.last(), "Uwzględnić nowy rabat w pozycjach?");
    // The 10 % discount shows in column 6 and takes the price to 10 × 0.9 = 9,00.
    EXPECT_EQ(e->cellText(0, 6), "10,00");
    EXPECT_EQ(e->cellText(0, 7), "9,00");
}

TEST_F(WarehouseEditorTest, ADuplicateIsANewDocumentOfToday) {
    WarehouseDraft d = draft("RW", {line(1, goods1_, "2")});
    d.header.dataWyst = QDate(2024, 3, 1);
    d.header.opis = "Na potrzeby biura";
    d.approve = false;
    const qint64 kod =
        WarehouseDocumentRules(*company_).save(d, EditorMode::New, {}, "Nowy").record.kod;
    auto cursor = cursorOn(kod);
    auto e = editor(EditorMode::Duplicate, "", cursor.get());
    EXPECT_EQ(e->windowTitle(), "Nowy dokument RW - rozchód wewnętrzny");
    // The duplicate is a new document: it takes the next RW number and today's date rather than
    // the source's 1 March, keeps the description, and is set for approval though its source is a
    // draft.
    EXPECT_EQ(child<QLineEdit>(e.get(), "Numer")->text(), "nr 2/2024");
    EXPECT_EQ(child<QLineEdit>(e.get(), "DataWyst")->text(), "20/03/2024");
    EXPECT_EQ(child<QLineEdit>(e.get(), "Opis")->text(), "Na potrzeby biura");
    EXPECT_TRUE(child<QCheckBox>(e.get(), "Zatwierdz")->isChecked());
    child<QCheckBox>(e.get(), "Zatwierdz")->setChecked(false);
    e->ZapiszClick();
    EXPECT_EQ(e->result(), QDialog::Accepted);
    EXPECT_NE(e->savedKod(), kod);
    EXPECT_EQ(recordsOf("magazynowe").size(), 2);
    EXPECT_EQ(recordsOf("magspec", "main", {kod}).size(), 1) << "the original keeps its line";
    EXPECT_EQ(recordsOf("magspec", "main", {e->savedKod()}).size(), 1);
}

}  // namespace
