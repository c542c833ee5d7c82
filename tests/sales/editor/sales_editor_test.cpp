// The sales document editor on screen: an invoice typed at the keyboard from its buyer to a
// saved document, and the header's payment rules.

#include "sales/editor/sales_editor.h"
#include "sales/list/sales_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include "catalogs/counterparties/counterparties_window.h"
#include "common/controls/beep.h"
#include "common/controls/numeric_input.h"
#include "common/formats.h"
#include "sales/lines/line_editor.h"
#include "sales_fixture.h"
#include "shell/dialogs/modal_driver.h"
#include "shell/registers/counterparty_group.h"
#include "support/catalog_goods.h"

namespace {

using namespace salestest;
using sessiontest::CatalogGoods;
using shell::testing::child;
using shell::testing::onNextModal;

// Drives `TNowaFaktura` through its widgets and keys, the way a user works the sales document
// editor. The tests cover: an invoice typed line by line and saved, with its effect on stock and
// counters; payment-term rules; stored documents opening in edit, view or delete mode; an invoice
// made from a reserving order; header choices reaching the lines; and closing a changed document.
// The fixture adds a user, the buyer KLIENT, barcoded goods and the catalogs the editor needs.
// Beeps are recorded in `tones_`, and message boxes are answered from `messages_.answers`.
class SalesEditorTest : public SalesSessionTest {
  protected:
    void SetUp() override {
        SalesSessionTest::SetUp();
        // Dates are shown with '/', as the expected texts such as "20/03/2024" assume.
        common::setDateSeparator(u'/');
        addUser();
        add("firmy", {{"Numer", 1},
                      {"Last", true},
                      {"Symbol", "KLIENT"},
                      {"Nazwa", "Sklep Klient"},
                      {"AUlica", "Polna 1"}});
        barcoded_ = addGoods(4, "5901234123457");
        firmy_ = std::make_unique<catalogs::counterparties::TFirmy>(*company_, *session_);
        catalog_ = std::make_unique<CatalogGoods>(db());
        // Each beep is recorded as (hertz, milliseconds) instead of being played.
        controls::setToneHandler([this](int hertz, int ms) { tones_ << QPair(hertz, ms); });
    }
    void TearDown() override {
        // The handler captures this fixture, so it is cleared before the fixture goes away.
        controls::setToneHandler({});
        firmy_.reset();
        common::setDateSeparator(QChar());
        SalesSessionTest::TearDown();
    }

    std::unique_ptr<sales::TNowaFaktura> editor(EditorMode mode, const QString& kind,
                                                engine::Table* current = nullptr) {
        auto e = std::make_unique<sales::TNowaFaktura>(*company_, *firmy_, *catalog_, mode, kind,
                                                       current);
        // The issuer's name is saved as Wystawil.
        e->setIssuer("Jan Kowalski", "JKO");
        e->show();
        return e;
    }
    // The list's cursor on document `kod`.
    std::unique_ptr<engine::Table> cursorOn(qint64 kod) {
        // The cursor is a fresh `faktury` table on `main`, positioned on the document, as the
        // editor expects when given the list's current row.
        auto t = std::make_unique<engine::Table>(db(), "faktury");
        t->open();
        t->setIndexName("main");
        EXPECT_TRUE(t->findKey({kod}));
        return t;
    }
    void setStored(qint64 kod, const char* field, const QVariant& value) {
        auto t = cursorOn(kod);
        t->edit();
        t->fieldByName(field).setValue(value);
        t->post();
    }
    static void typeInto(QWidget* field, const QString& text) {
        field->setFocus();
        QTest::keyClicks(field, text);
        // Return commits the typed text, the way the user confirms an entry.
        QTest::keyClick(field, Qt::Key_Return);
    }

    std::unique_ptr<catalogs::counterparties::TFirmy> firmy_;
    std::unique_ptr<CatalogGoods> catalog_;
    QList<QPair<int, int>> tones_;
    qint64 barcoded_ = 0;
};

TEST_F(SalesEditorTest, AThreeLineInvoiceTypedAtTheKeyboardIsSavedWithEverythingItWrites) {
    receive(1, goods1_, "10");
    receive(4, barcoded_, "5");
    auto e = editor(EditorMode::New, "F");
    EXPECT_EQ(e->windowTitle(), "Nowa faktura VAT");
    EXPECT_EQ(child<QLineEdit>(e.get(), "Numer")->text(), "nr 1/2024");
    EXPECT_EQ(child<QLineEdit>(e.get(), "DataWyst")->text(), "20/03/2024");

    QLineEdit* symbol = e->buyerGroup()->symbolBox();
    symbol->setFocus();
    QTest::keyClicks(symbol, "KLIENT");
    // The typed symbol is taken explicitly so that it becomes the buyer before any line is added.
    e->buyerGroup()->takeTypedSymbol();
    ASSERT_TRUE(e->buyerGroup()->hasCounterparty());

    // By symbol, then its quantity; by barcode; an unknown symbol only sounds low.
    auto* dopisz = child<QLineEdit>(e.get(), "Dopisz");
    typeInto(dopisz, "T1");
    typeInto(dopisz, "3");
    typeInto(dopisz, "5901234123457");
    typeInto(dopisz, "NIEMA");
    // Four entries give three tones: two 600 Hz, 150 ms beeps and one 200 Hz, 400 ms beep for the
    // unknown NIEMA.
    EXPECT_EQ(tones_, (QList<QPair<int, int>>{{600, 150}, {600, 150}, {200, 400}}));
    // A service from the catalog through the line editor, by Insert in the grid.
    catalog_->picked = 3;
    onNextModal([](QWidget* w) {
        auto* line = qobject_cast<sales::TNowaPozycja*>(w);
        ASSERT_TRUE(line);
        line->ZapiszClick();
    });
    e->grid()->setFocus();
    QTest::keyClick(e->grid(), Qt::Key_Insert);
    ASSERT_EQ(e->lines().size(), 3);
    EXPECT_EQ(e->cellText(0, 1), "T1");
    EXPECT_EQ(e->cellText(0, 4), "3");
    EXPECT_EQ(e->cellText(1, 1), "T4");
    EXPECT_EQ(e->cellText(2, 1), "T3");
    // Net 50 with all lines at 23% gives gross 61.50.
    EXPECT_EQ(child<QLabel>(e.get(), "SumaNetto")->text(), "50,00");
    EXPECT_EQ(child<QLabel>(e.get(), "SumaBrutto")->text(), "61,50");
    EXPECT_EQ(child<QLabel>(e.get(), "LiczbaPozycji")->text(), "Liczba pozycji: 3");
    EXPECT_EQ(child<QTableWidget>(e.get(), "SumyVat")->item(0, 0)->text(), "23%");

    e->ZapiszClick();
    // On failure the shown messages explain why the save was refused.
    EXPECT_EQ(e->result(), QDialog::Accepted) << messages_.texts().join(" | ").toStdString();
    ASSERT_GT(e->savedKod(), 0);

    const QVariantMap h = salesDocument(e->savedKod());
    EXPECT_EQ(h.value("Numer").toString(), "nr 1/2024");
    EXPECT_EQ(h.value("RodzajDok").toString(), "F");
    EXPECT_EQ(h.value("Nabywca").toLongLong(), 1);
    EXPECT_EQ(h.value("Odbiorca").toLongLong(), 1);
    EXPECT_EQ(h.value("Wystawil").toString(), "Jan Kowalski");
    EXPECT_EQ(h.value("Brutto").value<Currency>(), money("61.5"));
    EXPECT_EQ(h.value("Magazyn").toLongLong(), 1);
    const QList<QVariantMap> lines = recordsOf("fspec", "main", {e->savedKod()});
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].value("Ilosc").value<Currency>(), money("3"));
    // Each goods item on the invoice is expected to be marked Private.
    for (const QVariantMap& l : lines)
        EXPECT_TRUE(recordsOf("towary", "mainkod", {l.value("KodTowaru")})
                        .value(0)
                        .value("Private")
                        .toBool());
    // One `towspec` row is expected per line.
    EXPECT_EQ(recordsOf("towspec", "faktury", {e->savedKod()}).size(), 3);
    // Stock drops from 10 to 7 after 3 are sold, and at the key 4 from 5 to 4.
    EXPECT_EQ(stockOf(1), money("7"));
    EXPECT_EQ(stockOf(4), money("4"));
    // Saving 1/2024 moves the F counter to 2.
    EXPECT_EQ(salesCounter("F"), 2);

    // The sales list opens on it.
    sales::TFaktury list(*company_, *session_, *firmy_, *catalog_);
    list.show();
    ASSERT_FALSE(list.list().browse().isEmpty());
    EXPECT_EQ(list.list().browse().fieldByName("Kod").asInteger(), e->savedKod());
}

TEST_F(SalesEditorTest, PaymentTermsFollowTheFormTheDaysAndTheDates) {
    // With today at 20 January 2013, the 14-day transfer gives 03/02/2013. The combo keeps only
    // "Przelew", and the days move to their own field.
    common::setToday(QDate(2013, 1, 20));
    auto e = editor(EditorMode::New, "F");
    auto* forma = child<QComboBox>(e.get(), "FormaPlat");
    forma->setCurrentText("Przelew 14 dni");
    emit forma->textActivated("Przelew 14 dni");
    EXPECT_EQ(forma->currentText(), "Przelew");
    EXPECT_EQ(child<QLineEdit>(e.get(), "DataPlat")->text(), "03/02/2013");

    auto* days = child<controls::TNumInp>(e.get(), "PlatDni");
    days->setFocus();
    days->selectAll();
    QTest::keyClicks(days, "400");
    // 400 days is refused with `kTooManyDaysMessage`, and the due date stays as it was.
    days->validateAndLeave();
    EXPECT_EQ(messages_.texts(), QStringList{sales::kTooManyDaysMessage});
    EXPECT_EQ(child<QLineEdit>(e.get(), "DataPlat")->text(), "03/02/2013");
}

TEST_F(SalesEditorTest, AStoredDocumentOpensAsItsStateAllows) {
    receive(1, goods1_, "5");
    const qint64 issued = saved(salesDraft("F", {line(1, goods1_, "2")}));
    const qint64 booked = saved(salesDraft("F", {serviceLine(3, goods3_, "1")}));
    // RejVAT 1 makes the second document count as booked, so it opens only for viewing.
    setStored(booked, "RejVAT", 1);
    // The messages shown while the documents were saved are cleared, so only the editors' messages
    // are checked.
    messages_.shown.clear();

    // Stock updated: only the stock box is open, to take the update back.
    auto cursor = cursorOn(issued);
    auto e = editor(EditorMode::Edit, "", cursor.get());
    EXPECT_EQ(messages_.texts(), QStringList{sales::kStockUpdatedEditMessage});
    EXPECT_EQ(e->windowTitle(), "Edycja faktury VAT nr 1/2024");
    EXPECT_TRUE(child<QCheckBox>(e.get(), "Aktualizuj")->isChecked());
    EXPECT_FALSE(child<QLineEdit>(e.get(), "Dopisz")->isEnabled());
    EXPECT_FALSE(child<QLineEdit>(e.get(), "Numer")->isEnabled());
    EXPECT_TRUE(child<QCheckBox>(e.get(), "Aktualizuj")->isEnabled());
    // Unchecking the stock box and saving takes the update back, so stock returns from 3 to 5.
    child<QCheckBox>(e.get(), "Aktualizuj")->setChecked(false);
    e->ZapiszClick();
    EXPECT_EQ(e->result(), QDialog::Accepted) << messages_.texts().join(" | ").toStdString();
    EXPECT_EQ(stockOf(1), money("5"));

    // Booked: looked at only.
    messages_.shown.clear();
    auto bookedCursor = cursorOn(booked);
    auto view = editor(EditorMode::Edit, "", bookedCursor.get());
    EXPECT_EQ(messages_.texts(), QStringList{sales::kBookedViewMessage});
    EXPECT_EQ(view->windowTitle(), "Podgląd faktury VAT nr 2/2024");
    EXPECT_EQ(view->mode(), EditorMode::View);
    EXPECT_FALSE(view->saveButton()->isVisible());
}

TEST_F(SalesEditorTest, EnterInTheGridOfADeletedDocumentDeletesIt) {
    const qint64 kod = saved(salesDraft("F", {serviceLine(3, goods3_, "1")}));
    auto cursor = cursorOn(kod);
    auto e = editor(EditorMode::Delete, "", cursor.get());
    EXPECT_EQ(e->windowTitle(), "Kasowanie faktury VAT nr 1/2024");
    EXPECT_EQ(e->saveButton()->text(), "&Usuń");
    messages_.answers = {shell::Answer::Ok};
    // Return in the grid of a delete-mode editor asks `kDeleteDocumentQuestion`, and Ok removes
    // the document.
    QTest::keyClick(e->grid(), Qt::Key_Return);
    EXPECT_EQ(messages_.texts(), QStringList{sales::kDeleteDocumentQuestion});
    EXPECT_EQ(e->savedKod(), kod);
    EXPECT_TRUE(recordsOf("faktury").isEmpty());
    // Deleting the only invoice takes the F counter back to 1.
    EXPECT_EQ(salesCounter("F"), 1);
}

TEST_F(SalesEditorTest, AnInvoiceFromAReservingOrderIssuesWhatTheOrderSetAside) {
    receive(1, goods1_, "10");
    const qint64 order = saved(salesDraft("Z", {line(1, goods1_, "4")}));
    auto e = editor(EditorMode::New, "F");
    e->makeFrom(order);
    EXPECT_EQ(e->windowTitle(), "Nowa faktura VAT na podstawie zamówienia nr 1/2024");
    EXPECT_EQ(e->lines().size(), 1);
    EXPECT_FALSE(child<QLineEdit>(e.get(), "Dopisz")->isEnabled());
    auto* stock = child<QCheckBox>(e.get(), "Aktualizuj");
    // Issuing from a reserving order forces the stock update: the box is checked and cannot be
    // changed, and no lines can be typed.
    EXPECT_TRUE(stock->isChecked());
    EXPECT_FALSE(stock->isEnabled());
    e->ZapiszClick();
    ASSERT_EQ(e->result(), QDialog::Accepted) << messages_.texts().join(" | ").toStdString();
    // The 4 the order set aside are issued, so stock goes from 10 to 6.
    EXPECT_EQ(stockOf(1), money("6"));
    // The order records the invoice as its realisation, which is what makes the next attempt ask.
    EXPECT_EQ(salesDocument(order).value("KodRealizacji").toLongLong(), e->savedKod());

    // A second invoice from the same order is asked about; "Nie" opens nothing.
    messages_.shown.clear();
    messages_.answers = {shell::Answer::Cancel};
    auto again = editor(EditorMode::New, "F");
    again->makeFrom(order);
    EXPECT_EQ(messages_.texts(),
              QStringList{"Na podstawie zamówienia została już wystawiona faktura nr "
                          "1/2024.\rChcesz wystawić następną?"});
    // Cancel on the question leaves the editor to be rejected when run.
    EXPECT_EQ(again->exec(), QDialog::Rejected);
}

TEST_F(SalesEditorTest, HeaderChoicesReachTheLines) {
    auto e = editor(EditorMode::New, "F");
    auto* dopisz = child<QLineEdit>(e.get(), "Dopisz");
    typeInto(dopisz, "T3");
    // The same goods again need a yes.
    messages_.answers = {shell::Answer::Cancel};
    typeInto(dopisz, "T3");
    EXPECT_EQ(messages_.last(),
              "Na fakturze już jest pozycja o takim samym symbolu.\rDopisać nową pozycję?");
    ASSERT_EQ(e->lines().size(), 1);

    // A document discount is offered to the lines.
    auto* rabat = child<controls::TNumInp>(e.get(), "Rabat");
    rabat->setFocus();
    QTest::keyClicks(rabat, "10");
    messages_.answers = {shell::Answer::Ok};
    ASSERT_TRUE(rabat->validateAndLeave());
    EXPECT_EQ(messages_.last(), "Uwzględnić nowy rabat w pozycjach?");
    // Ok applies the 10% discount to the line, giving 9,00 in column 7.
    EXPECT_EQ(e->cellText(0, 6), "10,00%");
    EXPECT_EQ(e->cellText(0, 7), "9,00");

    // Gross prices show the gross values first; reverse charge forces net and shows no VAT.
    child<QRadioButton>(e.get(), "RadioBrutto")->click();
    // Switching to gross prices shows 11,07, which is 9,00 × 1.23.
    EXPECT_EQ(e->cellText(0, 9), "11,07");
    auto* reverse = child<QCheckBox>(e.get(), "Odwrotne");
    reverse->setChecked(true);
    EXPECT_TRUE(child<QRadioButton>(e.get(), "RadioNetto")->isChecked());
    EXPECT_FALSE(child<QRadioButton>(e.get(), "RadioBrutto")->isEnabled());
    EXPECT_EQ(child<QLabel>(e.get(), "SumaVat")->text(), "----");
    // Under reverse charge no VAT is shown, so the gross sum equals the net 9,00.
    EXPECT_EQ(child<QLabel>(e.get(), "SumaBrutto")->text(), "9,00");
}

TEST_F(SalesEditorTest, ClosingAChangedNewDocumentAsksFirst) {
    auto e = editor(EditorMode::New, "P");
    // A document of kind P starts with cash payment.
    EXPECT_EQ(child<QComboBox>(e.get(), "FormaPlat")->currentText(), "Gotówka");
    EXPECT_EQ(child<QCheckBox>(e.get(), "Aktualizuj")->text(), "Aktualizuj magazyn");
    typeInto(child<QLineEdit>(e.get(), "Dopisz"), "T3");
    ASSERT_EQ(e->lines().size(), 1);
    messages_.answers = {shell::Answer::Cancel};
    e->cancelButton()->click();
    // Cancel on the question keeps the changed document open.
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(messages_.last(), "Zrezygnować z tworzenia nowego dokumentu?");
    // A receipt needs no buyer.
    e->ZapiszClick();
    EXPECT_EQ(e->result(), QDialog::Accepted) << messages_.texts().join(" | ").toStdString();
    // The saved document's Magazyn reads 0, while the invoice in the first test saved 1.
    EXPECT_EQ(salesDocument(e->savedKod()).value("Magazyn").toLongLong(), 0);
}

}  // namespace
