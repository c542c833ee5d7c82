/*
 * Drives the counterparty window TFirmy with Qt Test key presses and clicks on its grid, tool
 * buttons and dialogs. Each modal the window opens is handled by a callback registered with
 * onNextModal before the key or click that opens it, and the test continues once that dialog
 * closes. Results are read back from column 1 of the list model, from the shared TableFirmy
 * cursor, and from the messages and answers the fixture records. The tests cover adding, editing
 * and deleting through the editor, the chooser other registers call, rights, tabs, sorting, the
 * filter toggle, saving while a field is still being typed, and refreshing after another writer.
 */
#include "catalogs/counterparties/counterparties_window.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

#include "catalogs/counterparties/counterparty_fixture.h"
#include "common/controls/grid_plus.h"
#include "shell/dialogs/modal_driver.h"
#include "shell/registers/register_list.h"

namespace {

using namespace catalogs::counterparties;
using counterpartytest::CounterpartyTest;
using shell::testing::onNextModal;

class WindowTest : public CounterpartyTest {
  protected:
    // Finds a child by objectName. When none exists it records a non-fatal failure naming the
    // widget and returns null.
    template <class T>
    static T* child(QWidget* w, const char* name) {
        T* c = w->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // Fills a line edit or plain-text edit by name, replacing what it held.
    static void type(QWidget* w, const char* name, const QString& text) {
        if (auto* e = w->findChild<QLineEdit*>(QString::fromLatin1(name))) {
            // The field is cleared first, so key clicks replace its text rather than adding to it.
            e->clear();
            // Qt Test types ASCII only.
            if (!text.contains(QRegularExpression("[^\\x20-\\x7e]")))
                QTest::keyClicks(e, text);
            else
                e->setText(text);
        } else if (auto* m = w->findChild<QPlainTextEdit*>(QString::fromLatin1(name))) {
            // Plain-text fields are always set directly, with no key handling.
            m->setPlainText(text);
        } else {
            // Neither kind of field has that name.
            ADD_FAILURE() << "no field " << name;
        }
    }
    // Reads column 1 of every model row in display order; the tests compare it with symbols, so it
    // follows tabs, sorting and filters.
    QStringList symbolsShown(TFirmy& w) {
        QStringList out;
        auto& model = w.list().model();
        for (int r = 0; r < model.rowCount(); ++r)
            out << model.data(model.index(r, 1), Qt::DisplayRole).toString();
        return out;
    }
};

TEST_F(WindowTest, NewEditAndDeleteThroughTheEditor) {
    addUser();
    TFirmy window(*company_, *session_);
    window.show();
    // With an empty catalog, editing and exporting are disabled.
    EXPECT_FALSE(child<QToolButton>(&window, "EditB")->isEnabled());
    EXPECT_FALSE(child<QToolButton>(&window, "ExcelB")->isEnabled());

    // Insert in the grid opens a new entry; "Następna" saves it and starts the next one.
    onNextModal([&](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), "Nowy kontrahent");
        type(w, "Nazwa", "Kowalski i Syn");
        type(w, "Ulica", "Polna 1");
        type(w, "Kod", "00-950");
        type(w, "Miasto", "Warszawa");
        // Typed with a space; it comes back in PESEL form through findByNip below.
        type(w, "NIP", "440514 01359");
        type(w, "Symbol", "KOWAL");
        // "Nastep" saves and keeps the dialog open with a cleared form for the next entry.
        QTest::mouseClick(child<QPushButton>(w, "Nastep"), Qt::LeftButton);
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(child<QLineEdit>(w, "Symbol")->text().isEmpty());
        type(w, "Nazwa", "Alfa");
        type(w, "Miasto", "Kraków");
        type(w, "Symbol", "ALFA");
        // Unticking "CheckFirma" lets "ALFA" be saved without a NIP, which a business would need.
        child<QCheckBox>(w, "CheckFirma")->setChecked(false);
        QTest::mouseClick(child<QPushButton>(w, "Zapisz"), Qt::LeftButton);
    });
    window.grid()->setFocus();
    // The key press opens the editor, and the callback above runs inside it.
    QTest::keyClick(window.grid(), Qt::Key_Insert);
    EXPECT_TRUE(messages_.shown.isEmpty()) << messages_.last().toStdString();
    // Both saves reached the list, ordered by symbol.
    EXPECT_EQ(symbolsShown(window), (QStringList{"ALFA", "KOWAL"}));
    // "KOWAL" was saved first and so holds number 1.
    EXPECT_EQ(window.rules().findByNip("PESEL:44051401359"), 1);

    // Searching moves the list; Enter edits the record found.
    QTest::keyClicks(window.searchBox(), "KO");
    // The typed prefix moves the catalog's shared cursor, which the window and the tables share.
    EXPECT_EQ(company_->part<CounterpartyTables>().TableFirmy.fieldByName("Symbol").asString(),
              "KOWAL");
    // Editing becomes possible once the list has records.
    EXPECT_TRUE(child<QToolButton>(&window, "EditB")->isEnabled());
    onNextModal([&](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), "Zmiana danych kontrahenta");
        // "Nastep" has no use in Edit mode and is disabled.
        EXPECT_FALSE(child<QPushButton>(w, "Nastep")->isEnabled());
        EXPECT_EQ(child<QLineEdit>(w, "Ulica")->text(), "Polna 1");
        type(w, "Ulica", "Polna 10");
        QTest::mouseClick(child<QPushButton>(w, "Zapisz"), Qt::LeftButton);
    });
    QTest::keyClick(window.grid(), Qt::Key_Return);
    // Changing the street is a document-data change, so counterparty 1 now has two versions.
    EXPECT_EQ(versions(1).size(), 2);
    // The cursor now stands on the new version, which holds the new street.
    EXPECT_EQ(company_->part<CounterpartyTables>().TableFirmy.fieldByName("AUlica").asString(),
              "Polna 10");

    // An invoice buyer cannot be deleted: "Usuń" is then disabled.
    add("faktury", {{"Nabywca", 1}, {"NabywcaKod", 2}});
    // The delete dialog locks the fields and labels "Zapisz" as "&Usuń". Because an invoice names
    // number 1 as buyer, a click shows the refusal and disables the button, and "Anuluj" closes
    // the dialog.
    onNextModal([&](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), "Kasowanie danych kontrahenta");
        auto* usun = child<QPushButton>(w, "Zapisz");
        EXPECT_EQ(usun->text(), "&Usuń");
        EXPECT_FALSE(child<QLineEdit>(w, "Symbol")->isEnabled());
        QTest::mouseClick(usun, Qt::LeftButton);
        EXPECT_FALSE(usun->isEnabled());
        QTest::mouseClick(child<QPushButton>(w, "Anuluj"), Qt::LeftButton);
    });
    QTest::keyClick(window.grid(), Qt::Key_Delete);
    // The refusal is the only message shown.
    EXPECT_EQ(messages_.texts(), QStringList{kDeleteRefusedMessage});

    // The other one goes.
    window.list().first();
    // first() in symbol order lands on "ALFA", which no document names.
    EXPECT_EQ(company_->part<CounterpartyTables>().TableFirmy.fieldByName("Symbol").asString(),
              "ALFA");
    // Confirms the delete in the dialog opened by "DeleteB".
    onNextModal(
        [&](QWidget* w) { QTest::mouseClick(child<QPushButton>(w, "Zapisz"), Qt::LeftButton); });
    child<QToolButton>(&window, "DeleteB")->click();
    // "ALFA" is removed outright, leaving only "KOWAL".
    EXPECT_EQ(symbolsShown(window), QStringList{"KOWAL"});
}

TEST_F(WindowTest, TheChooserReturnsThePickedRecord) {
    addUser();
    // Saved in this order, so "BETA", "ALFA" and "123" get numbers 1, 2 and 3.
    for (const char* s : {"BETA", "ALFA", "123"}) {
        CounterpartyData d;
        d.symbol = s;
        // A name split by CRLF becomes separate name lines.
        d.nazwa = QStringLiteral("Firma %1\r\nOddział").arg(s);
        d.miasto = "Gdańsk";
        d.firma = false;
        d.osoba = "Nowak";
        d.odbiera = true;
        ASSERT_TRUE(CounterpartyRules(*company_)
                        .save(d, EditorMode::New, 0, {}, {}, "Nowy kontrahent", QDate(2026, 1, 1))
                        .saved);
    }
    TFirmy window(*company_, *session_);
    // Picker: opened on the typed symbol; the user moves one down and uses it.
    onNextModal([&](QWidget* w) {
        // While picking, the close button is relabelled "&Użyj". It goes back to "&Zamknij"
        // afterwards, as checked below.
        EXPECT_EQ(child<QPushButton>(w, "Zamknij")->text(), "&Użyj");
        EXPECT_EQ(company_->part<CounterpartyTables>().TableFirmy.fieldByName("Symbol").asString(),
                  "ALFA");
        // In symbol order ("123", "ALFA", "BETA") the next record after "ALFA" is "BETA", which
        // Return then picks.
        window.list().next();
        QTest::keyClick(window.grid(), Qt::Key_Return);
    });
    // The first flag set makes the chooser open the window; the silent cases below leave it unset.
    ChosenCounterparty picked = window.chooseCounterparty({true, false, 0, false, "ALFA"});
    EXPECT_TRUE(picked.ok);
    EXPECT_EQ(picked.symbol, "BETA");
    EXPECT_EQ(picked.numer, 1);
    // Two typed lines come back padded with an empty third line.
    EXPECT_EQ(picked.nameLines(), (QStringList{"Firma BETA", "Oddział", ""}));
    // "Nowak" was stored as the person together with the odbiera flag.
    EXPECT_EQ(picked.receivedBy(), "Nowak");
    EXPECT_EQ(child<QPushButton>(&window, "Zamknij")->text(), "&Zamknij");

    // Escape changes nothing.
    onNextModal([&](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    // Leaving the picker with Escape returns ok false.
    EXPECT_FALSE(window.chooseCounterparty({true, false, 0, false, "ALFA"}).ok);

    struct Case {
        ChooseRequest request;
        bool ok;
        qint64 numer;
        QString symbol;
    };
    // Without a window: "alfa" finds "ALFA" regardless of case, and "3" matches no symbol and is
    // taken as number 3. The second flag with 1 finds number 1 from an empty text. A miss returns
    // numer 0, or -1 when the fourth flag is set, and the typed "-1" gives an empty symbol.
    const QList<Case> silent = {
        {{false, false, 0, false, "alfa"}, true, 2, "ALFA"},
        {{false, false, 0, false, "3"}, true, 3, "123"},  // no symbol "3": number 3
        {{false, false, 0, false, "123"}, true, 3, "123"},
        {{false, true, 1, false, ""}, true, 1, "BETA"},
        {{false, false, 0, false, "ZZZ"}, false, 0, "ZZZ"},
        {{false, false, 0, true, "ZZZ"}, false, -1, "ZZZ"},
        {{false, false, 0, true, "-1"}, false, -1, ""},
    };
    for (const Case& c : silent) {
        SCOPED_TRACE(c.request.symbolText.toStdString());
        const ChosenCounterparty r = window.chooseCounterparty(c.request);
        EXPECT_EQ(r.ok, c.ok);
        EXPECT_EQ(r.numer, c.numer);
        EXPECT_EQ(r.symbol, c.symbol);
    }
}

TEST_F(WindowTest, ARefusedRightOpensNoEditor) {
    // addUser takes the list of refused rights; without "Nowe_firma" no New editor opens.
    addUser({"Nowe_firma"});
    TFirmy window(*company_, *session_);
    EXPECT_FALSE(window.openEditor(EditorMode::New));
    // The rights message is shown and no editor dialog is expected.
    EXPECT_EQ(messages_.texts(), QStringList{"Nie masz uprawnień do wykonania tej czynności."});
}

TEST_F(WindowTest, TabsAndSortingChooseWhatTheListShows) {
    addUser();
    CounterpartyRules rules(*company_);
    struct Entry {
        const char* symbol;
        bool customer;
        bool supplier;
    };
    // "C" is a customer, "A" a supplier, and "B" both; they are saved in the order C, A, B, which
    // gives their numbers.
    for (const Entry& e :
         {Entry{"C", true, false}, Entry{"A", false, true}, Entry{"B", true, true}}) {
        CounterpartyData d;
        d.symbol = e.symbol;
        d.nazwa = "X";
        d.miasto = "Y";
        d.firma = false;
        d.odbiorca = e.customer;
        d.dostawca = e.supplier;
        ASSERT_TRUE(rules.save(d, EditorMode::New, 0, {}, {}, "t", QDate(2026, 1, 1)).saved);
    }
    TFirmy window(*company_, *session_);
    // The All tab shows every record in symbol order.
    EXPECT_EQ(symbolsShown(window), (QStringList{"A", "B", "C"}));
    window.setTab(CatalogTab::Customers);
    EXPECT_EQ(symbolsShown(window), (QStringList{"B", "C"}));
    window.setTab(CatalogTab::Suppliers);
    EXPECT_EQ(symbolsShown(window), (QStringList{"A", "B"}));
    window.setTab(CatalogTab::All);
    window.setSortByNumber(true);
    // Sorted by number, the rows follow the save order C, A, B.
    EXPECT_EQ(symbolsShown(window), (QStringList{"C", "A", "B"}));
    // The letter typed in the grid finds the symbol also while sorted by number.
    window.grid()->setFocus();
    // A lower-case letter still finds "B", which sits at row 2 of the number order.
    QTest::keyClicks(window.grid(), "b");
    EXPECT_EQ(company_->part<CounterpartyTables>().TableFirmy.fieldByName("Symbol").asString(),
              "B");
    EXPECT_EQ(window.grid()->currentIndex().row(), 2);

    // The filter narrows the view while the toggle is down; applied empty, it pops back up.
    auto* filtr = child<QToolButton>(&window, "FiltrB");
    // Applying a symbol pattern leaves the toggle down and narrows the list to "B".
    onNextModal([&](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), "Filtr");
        type(w, "Symbol", "b");
        QTest::mouseClick(window.filterDialog().applyButton(), Qt::LeftButton);
    });
    filtr->click();
    EXPECT_TRUE(filtr->isChecked());
    EXPECT_EQ(symbolsShown(window), QStringList{"B"});
    // A second click on the down toggle drops the filter without opening the dialog.
    filtr->click();
    EXPECT_EQ(symbolsShown(window), (QStringList{"C", "A", "B"}));
    onNextModal([&](QWidget* w) {
        // A pattern of only '*' gives no condition, so applying it leaves the toggle up and all
        // three rows shown.
        type(w, "Symbol", "*");
        QTest::mouseClick(window.filterDialog().applyButton(), Qt::LeftButton);
    });
    filtr->click();
    EXPECT_FALSE(filtr->isChecked());
    EXPECT_EQ(symbolsShown(window).size(), 3);
}

}  // namespace

namespace {

// The save runs while the discount's text has only been typed, with no focus change that would
// commit it; the saved record must still hold 7.
TEST_F(WindowTest, TheSaveAcceleratorTakesTheNumberStillBeingTyped) {
    addUser();
    TFirmy window(*company_, *session_);
    window.show();
    onNextModal([&](QWidget* w) {
        type(w, "Nazwa", "Kowalski");
        type(w, "Miasto", "Kraków");
        type(w, "Symbol", "KOWAL");
        child<QCheckBox>(w, "CheckFirma")->setChecked(false);
        auto* rabat = child<QLineEdit>(w, "Rabat");
        rabat->setFocus();
        QTest::keyClicks(rabat, "7");
        // The save runs with the focus still in the discount, as an accelerator may run it
        // (a window that is not the active one gets no focus change from the button).
        ASSERT_EQ(w->focusWidget(), rabat);
        // Calls the slot by name, as a shortcut would, so no button click moves the focus first.
        QMetaObject::invokeMethod(w, "ZapiszClick");
    });
    // Opens the new-counterparty editor directly; the callback above runs inside this call.
    window.NowaBClick();
    EXPECT_TRUE(messages_.shown.isEmpty()) << messages_.last().toStdString();
    const auto& firmy = company_->part<CounterpartyTables>().TableFirmy;
    // fieldByName is called through const_cast because the shared table is held here by const
    // reference.
    EXPECT_EQ(const_cast<engine::Table&>(firmy).fieldByName("Rabat").asCurrency(),
              engine::Currency::fromWhole(7));
    // The details show it as every amount is shown.
    EXPECT_EQ(child<QLabel>(&window, "DetailRabat")->text(), "7,00");
}

// The options dialog is built once and reused; each reload and each save must check the user
// logged in at that moment.
TEST_F(WindowTest, TheOptionsAskForTheRightOfTheUserAtWorkEachTime) {
    addUser();
    TFirmy window(*company_, *session_);
    TOpcjeFirmy* options = window.optionsDialog();
    options->reload();
    // The first user holds every right, so OK is enabled.
    EXPECT_TRUE(options->okButton()->isEnabled());

    // Another user without the right logs in; the dialog made for the first one is reused.
    shell::UserDraft draft;
    draft.name = "Ola Lis";
    draft.ident = "ola";
    draft.password = draft.repeat = "tajne";
    // The new user gets every editor right except "Zmiana_opcji".
    for (const QString& field : shell::editorRightFields())
        draft.rights.insert(field, field != "Zmiana_opcji");
    ASSERT_TRUE(shell::saveUser(*session_, 0, draft, QString()).saved);
    // Logging in switches the session's user under the existing dialog.
    ASSERT_TRUE(session_->checkLogIn("ola", "tajne"));
    options->reload();
    EXPECT_FALSE(options->okButton()->isEnabled());
    // Even a caller that gets round the button is refused, and nothing is written.
    const int before = company_->TableOpcje.count();
    // save() checks the right itself and fails with the rights message.
    EXPECT_FALSE(options->save());
    EXPECT_EQ(messages_.last(), "Nie masz uprawnień do wykonania tej czynności.");
    // The option rows are counted to show that nothing was added.
    EXPECT_EQ(company_->TableOpcje.count(), before);
}

// A save through CounterpartyRules, outside the window, must appear in the already open list.
TEST_F(WindowTest, TheListShowsWhatAnotherWindowSaved) {
    addUser();
    TFirmy window(*company_, *session_);
    window.show();
    EXPECT_TRUE(symbolsShown(window).isEmpty());
    CounterpartyData d;
    d.symbol = "NOWA";
    d.nazwa = "Nowa";
    d.miasto = "Łódź";
    d.firma = false;
    ASSERT_TRUE(CounterpartyRules(*company_)
                    .save(d, EditorMode::New, 0, {}, {}, "Nowy kontrahent", QDate(2026, 1, 1))
                    .saved);
    // Lets queued events run so that the window can react before its model is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(symbolsShown(window), QStringList{"NOWA"});
}

}  // namespace
