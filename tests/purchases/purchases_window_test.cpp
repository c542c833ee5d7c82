// The purchase register and its editor on screen: a purchase entered by keyboard, found,
// changed and deleted; the look at a receipt's purchase; the editor's dates and groups; the
// register's filter reset to show one purchase; the verification dialog and the options.

#include "purchases/purchases_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "catalogs/counterparties/counterparties_window.h"
#include "catalogs/counterparties/counterparty_tables.h"
#include "common/clock.h"
#include "common/controls/grid_plus.h"
#include "common/controls/numeric_input.h"
#include "common/formats.h"
#include "purchase_fixture.h"
#include "purchases/amounts_form.h"
#include "purchases/purchase_editor.h"
#include "purchases/purchase_options_dialog.h"
#include "purchases/verification_dialog.h"
#include "shell/dialogs/modal_driver.h"
#include "shell/registers/counterparty_filter.h"
#include "shell/registers/counterparty_group.h"
#include "shell/registers/date_field.h"
#include "shell/registers/date_range_bar.h"
#include "shell/registers/totals_panel.h"

namespace {

using namespace purchases;
using purchasetest::money;
using purchasetest::samplePurchase;
using shell::testing::child;
using shell::testing::onNextModal;
using shell::testing::typeInto;

// Adds the counterparties part, which the editor's supplier lookup needs.
class WindowTest
    : public purchasetest::PurchaseSessionTest<catalogs::counterparties::CounterpartyTables> {
  protected:
    // The '/' separator and a fixed "today" of 15 June 2024 make the editor's date texts
    // predictable. Counterparty 1 "DOST" is the supplier typed in the tests.
    void SetUp() override {
        PurchaseSessionTest::SetUp();
        common::setDateSeparator(u'/');
        common::setToday(QDate(2024, 6, 15));
        // Counterparty 1 "DOST", version 1.
        add("firmy", {{"Numer", 1},
                      {"Last", true},
                      {"Symbol", "DOST"},
                      {"Nazwa", "Hurtownia Dostawca"},
                      {"AUlica", "Polna 1"}});
        firmy_ = std::make_unique<catalogs::counterparties::TFirmy>(*company_, *session_);
    }
    // Clears the global date settings so later tests start from the defaults.
    void TearDown() override {
        firmy_.reset();
        common::setToday(QDate());
        common::setDateSeparator(QChar());
    }
    // Collects column 0 of every list row, which holds the document number in these tests.
    static QStringList shown(TZakupy& w) {
        QStringList out;
        auto& model = w.list().model();
        for (int r = 0; r < model.rowCount(); ++r)
            out << model.data(model.index(r, 0), Qt::DisplayRole).toString();
        return out;
    }
    static void keys(QWidget* window, const QString& text) {
        QTest::keyClicks(shell::testing::keyTarget(window), text);
    }
    static void enter(QWidget* window) { typeInto(window, Qt::Key_Return); }
    static QString focused(QWidget* window) {
        return window->focusWidget() ? window->focusWidget()->objectName() : QString();
    }

    std::unique_ptr<catalogs::counterparties::TFirmy> firmy_;
};

// With an empty register the pay button is disabled. Insert opens the new-purchase editor, and
// each Enter moves focus on. The supplier symbol fills in its name, the issue date defaults to
// today, and the form defaults to "Gotówka". Leaving a net computes its VAT: 100 → 23,00 and 10,05
// → 0,80, for a gross of 133,85.
TEST_F(WindowTest, APurchaseEnteredByKeyboardFoundChangedAndDeleted) {
    addUser();
    TZakupy window(*company_, *session_, *firmy_);
    window.show();
    EXPECT_EQ(window.windowTitle(), "Zakupy");
    EXPECT_FALSE(child<QToolButton>(&window, "ZaplataB")->isEnabled());

    window.grid()->setFocus();
    onNextModal([&](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), "Nowy dokument zakupu");
        EXPECT_EQ(focused(w), "Symbol");
        keys(w, "DOST");
        enter(w);
        EXPECT_EQ(focused(w), "NumerDokumentu");
        EXPECT_EQ(child<QLabel>(w, "Nazwa1")->text(), "Hurtownia Dostawca");
        keys(w, "FV 7/2024");
        enter(w);
        EXPECT_EQ(focused(w), "RodzajF");
        enter(w);
        EXPECT_EQ(focused(w), "DataWyst");
        EXPECT_EQ(child<QLineEdit>(w, "DataWyst")->text(), "15/06/2024");
        enter(w);
        // The two Enters before this one pass the fields between the issue date and the payment
        // form.
        enter(w);
        enter(w);
        EXPECT_EQ(focused(w), "FormaPlat");
        EXPECT_EQ(child<QComboBox>(w, "FormaPlat")->currentText(), "Gotówka");
        enter(w);
        EXPECT_EQ(focused(w), "Netto1");
        keys(w, "100");
        enter(w);
        EXPECT_EQ(child<controls::TNumInp>(w, "Vat1")->text(), "23,00");
        enter(w);
        keys(w, "10,05");
        enter(w);
        EXPECT_EQ(child<controls::TNumInp>(w, "Vat2")->text(), "0,80");
        EXPECT_EQ(child<controls::TNumInp>(w, "Brutto")->text(), "133,85");
        // Enter goes on through the gross, which confirms it, to "&Zapisz", which saves.
        QStringList passed;
        // At most 30 presses bound the walk. It must pass through the gross, which confirms it,
        // and skip Netto6, the unused "----" slot.
        for (int i = 0; i < 30 && focused(w) != "Zapisz"; ++i) {
            enter(w);
            passed << focused(w);
        }
        EXPECT_TRUE(passed.contains("Brutto")) << passed.join(' ').toStdString();
        EXPECT_FALSE(passed.contains("Netto6")) << passed.join(' ').toStdString();
        enter(w);
    });
    // The editor is modal, so the handler registered above runs inside this key press.
    QTest::keyClick(window.grid(), Qt::Key_Insert);
    EXPECT_TRUE(messages_.shown.isEmpty()) << messages_.last().toStdString();
    ASSERT_EQ(shown(window), QStringList{"FV 7/2024"});
    engine::Table& current = window.list().browse();
    EXPECT_EQ(current.fieldByName("Brutto").asCurrency(), money("133.85"));
    EXPECT_EQ(current.fieldByName("DaneKontrahenta").asString(), "DOST");

    // Found through the supplier's symbol; an unknown one keeps the view.
    shell::registers::CounterpartyFilter* supplier = window.counterpartyFilter();
    supplier->box()->setText("DOST");
    QTest::keyClick(supplier->box(), Qt::Key_Return);
    EXPECT_EQ(shown(window), QStringList{"FV 7/2024"});
    supplier->box()->setText("NIEMA");
    QTest::keyClick(supplier->box(), Qt::Key_Return);
    EXPECT_EQ(messages_.last(), shell::registers::kNoSuchCounterpartyMessage);
    EXPECT_EQ(supplier->counterparty(), 1);
    // The totals are computed only on request: one document with a gross of 133,85.
    QTest::mouseClick(window.totals()->computeButton(), Qt::LeftButton);
    EXPECT_EQ(window.totals()->valueAt(0), "1");
    EXPECT_EQ(window.totals()->valueAt(3), "133,85");

    // Changed: the editor starts on "&Zapisz".
    onNextModal([&](QWidget* w) {
        // An edited purchase opens with focus on "Zapisz".
        EXPECT_EQ(w->windowTitle(), "Edycja dokumentu zakupu");
        EXPECT_EQ(focused(w), "Zapisz");
        child<QLineEdit>(w, "NumerDokumentu")->setText("FV 7/2024/K");
        QTest::mouseClick(child<QPushButton>(w, "Zapisz"), Qt::LeftButton);
    });
    window.grid()->setFocus();
    QTest::keyClick(window.grid(), Qt::Key_Return);
    EXPECT_EQ(shown(window), QStringList{"FV 7/2024/K"});
    // After the edit the totals show "-" until they are computed again.
    EXPECT_EQ(window.totals()->valueAt(0), "-");

    // Deleted after the question.
    onNextModal([&](QWidget* w) {
        // Delete first asks kDeleteQuestion and then shows the purchase with its fields disabled;
        // "Zapisz" confirms the delete.
        EXPECT_EQ(w->windowTitle(), "Kasowanie dokumentu");
        EXPECT_FALSE(child<QLineEdit>(w, "NumerDokumentu")->isEnabled());
        QTest::mouseClick(child<QPushButton>(w, "Zapisz"), Qt::LeftButton);
    });
    window.grid()->setFocus();
    QTest::keyClick(window.grid(), Qt::Key_Delete);
    EXPECT_EQ(messages_.last(), kDeleteQuestion);
    EXPECT_TRUE(shown(window).isEmpty());
    EXPECT_EQ(purchaseCount(), 0);
}

// This user is given only "Zapas_1" and "Zapas_3". Both the new and the delete click show the
// no-rights message, and the stored purchase stays.
TEST_F(WindowTest, MissingRightsOpenNothing) {
    addUser({"Zapas_1", "Zapas_3"});
    store(samplePurchase());
    TZakupy window(*company_, *session_, *firmy_);
    window.show();
    window.NowaBClick();
    window.DeleteBClick();
    EXPECT_EQ(messages_.texts(),
              QStringList(2, QStringLiteral("Nie masz uprawnień do wykonania tej czynności.")));
    EXPECT_EQ(purchaseCount(), 1);
}

// A purchase linked to a warehouse document opens only in a disabled preview, after a message. Its
// warehouse button asks the finder for kodMagazynu 3. The finder accepts only 4, so the not-found
// message follows.
TEST_F(WindowTest, AReceiptsPurchaseIsOnlyLookedAt) {
    addUser();
    PurchaseData d = samplePurchase();
    d.kodMagazynu = 3;
    store(d);
    TZakupy window(*company_, *session_, *firmy_);
    window.show();
    bool looked = false;
    onNextModal([&](QWidget* w) {
        looked = true;
        EXPECT_EQ(w->windowTitle(), "Podgląd dokumentu");
        EXPECT_FALSE(child<QPushButton>(w, "Zapisz")->isVisible());
        EXPECT_FALSE(child<QLineEdit>(w, "NumerDokumentu")->isEnabled());
        EXPECT_FALSE(child<controls::TNumInp>(w, "Brutto")->isEnabled());
        EXPECT_FALSE(child<QPushButton>(w, "Kartoteka")->isEnabled());
        QTest::mouseClick(child<QPushButton>(w, "Anuluj"), Qt::LeftButton);
    });
    window.EditBClick();
    EXPECT_TRUE(looked);
    EXPECT_EQ(messages_.texts(), QStringList{kViewOnlyMessage});

    // Its warehouse document is found through the warehouse register.
    EXPECT_TRUE(child<QToolButton>(&window, "MagazynB")->isEnabled());
    QList<qint64> asked;
    window.setWarehouseDocumentFinder([&](qint64 kod) {
        asked << kod;
        return kod == 4;
    });
    window.MagazynClick();
    EXPECT_EQ(asked, QList<qint64>{3});
    EXPECT_EQ(messages_.last(), "Nie znaleziono dokumentu.");
}

// The stored korekta 3 checks both correction controls.
TEST_F(WindowTest, TheEditorsDatesFormsAndReverseCharge) {
    addUser();
    PurchaseData d = samplePurchase();
    d.korekta = 3;
    d.dataWyst = QDate(2024, 12, 25);
    const qint64 kod = store(d);
    engine::Table current(company_->database(), "zakupy");
    current.setIndexName("main");
    current.open();
    ASSERT_TRUE(current.findKey({kod}));
    TNowyZakup editor(*rules_, *firmy_, rates(), PurchaseOptions{}, EditorMode::Edit, &current);
    editor.show();
    EXPECT_TRUE(child<QCheckBox>(&editor, "KorektaTak")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(&editor, "Korekta3")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(&editor, "OdliczenieWplyw")->isChecked());
    EXPECT_EQ(child<QLabel>(&editor, "Stawka6")->text(), "----");

    auto* forma = child<QComboBox>(&editor, "FormaPlat");
    // Fourteen days from the issue date of 25 December 2024 set DataPlat to 8 January 2025.
    // Choosing form 0 afterwards leaves that date as it was.
    forma->setCurrentIndex(kTransfer14Days);
    emit forma->activated(kTransfer14Days);
    EXPECT_EQ(child<QLineEdit>(&editor, "DataPlat")->text(), "08/01/2025");
    forma->setCurrentIndex(0);
    emit forma->activated(0);
    EXPECT_EQ(child<QLineEdit>(&editor, "DataPlat")->text(), "08/01/2025");
    // Copying to DataWplywu takes the issue date. While DataWplywu is unreadable ("x"), copying to
    // DataPlat leaves DataPlat unchanged.
    editor.KopiujWplywClick();
    EXPECT_EQ(child<QLineEdit>(&editor, "DataWplywu")->text(), "25/12/2024");
    child<QLineEdit>(&editor, "DataWplywu")->setText("x");
    editor.KopiujPlatClick();
    EXPECT_EQ(child<QLineEdit>(&editor, "DataPlat")->text(), "08/01/2025");
    child<QLineEdit>(&editor, "DataWplywu")->setText("31/12/2024");

    // The save keeps the dates and korekta set above. The form is index 0, shown as "Gotówka".
    editor.ZapiszClick();
    const PurchaseData after = stored(kod);
    EXPECT_EQ(after.korekta, 3);
    EXPECT_EQ(after.dataPlat, QDate(2025, 1, 8));
    EXPECT_EQ(after.formaPlat, "Gotówka");
}

// The first save is refused (savedKod 0) and moves focus to the gross, which has not been
// confirmed. Typing 125 there saves that gross while slot 0's VAT stays 23.
TEST_F(WindowTest, AGrossTypedByHandIsSavedAsTyped) {
    addUser();
    TNowyZakup editor(*rules_, *firmy_, rates(), PurchaseOptions{}, EditorMode::New, nullptr);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    editor.counterpartyGroup()->symbolBox()->setText("DOST");
    child<QLineEdit>(&editor, "NumerDokumentu")->setText("R 1");
    PurchaseAmountsForm* amounts = editor.amountsForm();
    amounts->netField(0)->setFocus();
    QTest::keyClicks(amounts->netField(0), "100");
    QTest::mouseClick(editor.saveButton(), Qt::LeftButton);
    EXPECT_EQ(editor.savedKod(), 0);
    EXPECT_EQ(QApplication::focusWidget(), amounts->grossField());
    amounts->grossField()->selectAll();
    QTest::keyClicks(amounts->grossField(), "125");
    QTest::mouseClick(editor.saveButton(), Qt::LeftButton);
    ASSERT_NE(editor.savedKod(), 0);
    const PurchaseData saved = stored(editor.savedKod());
    EXPECT_EQ(saved.amounts.brutto, money("125"));
    EXPECT_EQ(saved.amounts.vat[0], money("23"));
    EXPECT_EQ(saved.kontrahentKod, 1);
}

// A Kod that does not exist is refused. For an existing purchase, showPurchase sets the date kind
// to Issue, clears the unpaid switch, sets "from" to "Początku" and "to" to the purchase's issue
// date of 1 September 2024, and selects all counterparties. It then makes that purchase current,
// with both purchases visible.
TEST_F(WindowTest, ShowingAPurchaseResetsTheFilter) {
    addUser();
    PurchaseData later = samplePurchase();
    later.dataWyst = QDate(2024, 9, 1);
    later.numerDokumentu = "FV PO";
    const qint64 kod = store(later);
    PurchaseData unpaid = samplePurchase();
    unpaid.numerDokumentu = "FV NIE";
    store(unpaid);
    TZakupy window(*company_, *session_, *firmy_);
    window.dateKindBox()->setCurrentIndex(static_cast<int>(DateKind::Payment));
    window.unpaidBox()->setChecked(true);
    window.dateRange()->fromField()->setText("01/06/2024");
    EXPECT_FALSE(window.showPurchase(kod + 100));
    ASSERT_TRUE(window.showPurchase(kod));
    EXPECT_EQ(window.dateKindBox()->currentIndex(), static_cast<int>(DateKind::Issue));
    EXPECT_FALSE(window.unpaidBox()->isChecked());
    EXPECT_EQ(window.dateRange()->fromField()->text(), "Początku");
    EXPECT_EQ(window.dateRange()->to(), QDate(2024, 9, 1));
    EXPECT_TRUE(window.counterpartyFilter()->all());
    EXPECT_EQ(window.list().browse().fieldByName("NumerDokumentu").asString(), "FV PO");
    EXPECT_EQ(shown(window), (QStringList{"FV NIE", "FV PO"}));
}

// A negative gross switches the captions to refunds. The remainder is 50 − 20 = 30,00. The payment
// line names its KW entry.
TEST_F(WindowTest, ThePaymentsOfTheCurrentPurchase) {
    addUser();
    PurchaseData refund = samplePurchase();
    refund.amounts.brutto = money("-50");
    refund.zaplacono = money("20");
    const qint64 kod = store(refund);
    add("kasabank", {{"Kasa", 1}, {"Rodzaj", "KW"}, {"Numer", "3/2024"}});
    addPayment(kod, 1, "20");
    TZakupy window(*company_, *session_, *firmy_);
    window.show();
    EXPECT_EQ(child<QLabel>(&window, "ZaplaconoTytul")->text(), "Wartość zwrotów");
    EXPECT_EQ(child<QLabel>(&window, "PozostajeTytul")->text(), "Pozostaje do zwrotu");
    EXPECT_EQ(child<QLabel>(&window, "Zaplacono")->text(), "20,00");
    EXPECT_EQ(child<QLabel>(&window, "Pozostaje")->text(), "30,00");
    auto& payments = window.payments().model();
    ASSERT_EQ(payments.rowCount(), 1);
    EXPECT_EQ(payments.data(payments.index(0, 2), Qt::DisplayRole).toString(), "KW 3/2024");
    // The list shows the refund as a negative payment.
    auto& list = window.list().model();
    // Column 9 of the list holds the refund paid as -20,00.
    EXPECT_EQ(list.data(list.index(0, 9), Qt::DisplayRole).toString(), "-20,00");
    // NaglowkiB hides the payments panel, and SzczegolyB shows it again.
    QTest::mouseClick(child<QToolButton>(&window, "NaglowkiB"), Qt::LeftButton);
    EXPECT_FALSE(window.paymentsPanel()->isVisible());
    QTest::mouseClick(child<QToolButton>(&window, "SzczegolyB"), Qt::LeftButton);
    EXPECT_TRUE(window.paymentsPanel()->isVisible());
}

// The loaded gross is 100 + 23 + 5 = 128,00. NP goes to the not-subject field, so slot 1 reads
// "----". After the net changes to 200, the first OK only moves focus to the gross, now 200 + 46 +
// 5 = 251. The second OK accepts it.
TEST(VerificationTest, OkAfterAChangeFirstShowsTheGross) {
    TWeryfikacja dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.load({{"23%", money("100"), money("23")}, {"NP", money("5"), {}}});
    PurchaseAmountsForm* form = dialog.form();
    EXPECT_EQ(form->grossField()->text(), "128,00");
    EXPECT_EQ(form->rateLabel(1)->text(), "----");
    EXPECT_EQ(form->notSubjectField()->text(), "5,00");
    form->netField(0)->setFocus();
    form->netField(0)->selectAll();
    QTest::keyClicks(form->netField(0), "200");
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), form->grossField());
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.confirmed().brutto, money("251"));
    EXPECT_EQ(dialog.confirmed().vat[0], money("46"));
}

// Saving stores the chosen options and emits optionsChanged with the same values that loading from
// the table returns.
TEST_F(WindowTest, TheOptionsDialogSavesAndTellsTheRegister) {
    addUser();
    TOpcjeZakupu dialog(*company_, *session_);
    EXPECT_EQ(dialog.windowTitle(), "Opcje dokumentów zakupu");
    PurchaseOptions told;
    QObject::connect(&dialog, &TOpcjeZakupu::optionsChanged,
                     [&](const PurchaseOptions& o) { told = o; });
    child<QComboBox>(&dialog, "Forma")->setCurrentIndex(2);
    child<QCheckBox>(&dialog, "WystawKW")->setChecked(true);
    child<QRadioButton>(&dialog, "ZawszeKW")->setChecked(true);
    ASSERT_TRUE(dialog.save());
    EXPECT_EQ(told.forma, 2);
    EXPECT_TRUE(told.wystawKW);
    EXPECT_TRUE(told.zawszeKW);
    EXPECT_EQ(PurchaseOptions::load(company_->TableOpcje), told);
}

}  // namespace
