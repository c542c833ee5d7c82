// The invoice options window on screen: the page layout edited with the mouse and the keys and
// checked before it is saved, a save that fails part way, the logo taken or refused, and the
// rules of its own fields.

#include "sales/options/invoice_options_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "common/controls/numeric_input.h"
#include "data/settings_store.h"
#include "print/columns/column_layouts.h"
#include "print/columns/columns_form.h"
#include "print/columns/columns_window.h"
#include "print/columns/presets.h"
#include "sales/options/invoice_logo.h"
#include "sales/options/invoice_options_form.h"
#include "sales/options/option_memo_edit.h"
#include "sales/options/page_sheet.h"
#include "shell/company/write_helpers.h"
#include "support/session_fixture.h"

namespace {

using namespace sales;
using shell::Answer;

// Adds two things to the company session fixture: lookup of the dialog's controls by object name,
// and fresh reads of stored settings and of the logo.
class DialogTest : public sessiontest::CompanySessionTest<> {
  protected:
    template <typename T>
    static T* control(QWidget& dialog, const char* name) {
        // A missing control is reported with its name, so a renamed control is easy to find.
        T* found = dialog.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QString stored(const QString& group, const QString& subgroup, const QString& name) {
        // A new store is made for each read, so the value is whatever the options table holds now.
        data::SettingsStore s(company_->TableOpcje);
        return s.readSetting(group, subgroup, name);
    }
    QByteArray logo() {
        data::SettingsStore s(company_->TableOpcje);
        return readLogo(s);
    }
    // Drags a panel of the sheet by a number of pixels.
    static void drag(PageSheet* sheet, Panel p, QPoint by) {
        QLabel* panel = sheet->panel(p);
        // The press lands a little inside the panel. A 30 by 10 pixel drag moves the panel 15 by 5
        // mm, two pixels to the millimetre.
        const QPoint from(4, 4);
        QTest::mousePress(panel, Qt::LeftButton, {}, from);
        QTest::mouseMove(panel, from + by);
        QTest::mouseRelease(panel, Qt::LeftButton, {}, from + by);
    }
};

TEST_F(DialogTest, TheLayoutIsEditedCheckedAndSavedWithTheRest) {
    addUser();
    TOpcjeFak dialog(*company_, *session_);
    InvoiceOptions told;
    QObject::connect(&dialog, &TOpcjeFak::optionsChanged,
                     [&](const InvoiceOptions& o) { told = o; });
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.windowTitle(), "Opcje faktury i rachunku");
    EXPECT_EQ(dialog.okButton()->text(), "Ok");
    auto* sheet = control<PageSheet>(dialog, "PKartka");
    auto* elements = control<QComboBox>(dialog, "ComboElement");
    auto* present = control<QCheckBox>(dialog, "CheckObecny");
    // A new company starts with the layout without a logo, and the logo panel is hidden.
    EXPECT_EQ(sheet->page(), PageLayout::withoutLogo());
    EXPECT_FALSE(sheet->panel(Panel::Logo)->isVisible());

    // This button swaps in the layout with a logo and selects the first element, with its present
    // box ticked.
    QTest::mouseClick(control<QToolButton>(dialog, "SpeedButton2"), Qt::LeftButton);
    EXPECT_EQ(sheet->page(), PageLayout::withLogo());
    EXPECT_TRUE(sheet->panel(Panel::Logo)->isVisible());
    EXPECT_EQ(elements->currentIndex(), 0);
    EXPECT_TRUE(present->isChecked());
    PageLayout expected = PageLayout::withLogo();

    // The bank account dragged 15 mm right and 5 mm down, onto the payment element.
    drag(sheet, Panel::Bank, {30, 10});
    expected[Panel::Bank] = {29, 68, true};
    // The element list and the X and Y labels follow the panel just dragged.
    EXPECT_EQ(elements->currentText(), "Bank i numer konta sprzedawcy");
    EXPECT_EQ(control<QLabel>(dialog, "LabelX")->text(), "29");
    EXPECT_EQ(control<QLabel>(dialog, "LabelY")->text(), "68");
    EXPECT_FALSE(present->isHidden()) << "an optional element";
    // Dragged far up and left, the document number stops at the margins.
    drag(sheet, Panel::Numer, {-400, -400});
    // At two pixels to the millimetre, -400 pixels is 200 mm up and left, which stops at the 10 mm
    // margins.
    expected[Panel::Numer] = {10, 10, true};
    EXPECT_TRUE(present->isHidden()) << "the number is always printed";

    // The buyer's data chosen from the list, moved by a key and by the arrow beside the sheet.
    elements->setCurrentIndex(listIndex(Panel::DaneN));
    sheet->setFocus();
    // The Right key and the X arrow each add 1 mm to the buyer's left edge, and Up then Down
    // cancel out, hence left += 2.
    QTest::keyClick(sheet, Qt::Key_Right);
    QTest::mouseClick(control<QToolButton>(dialog, "UpDownX1"), Qt::LeftButton);
    QTest::keyClick(sheet, Qt::Key_Up);
    QTest::keyClick(sheet, Qt::Key_Down);
    expected[Panel::DaneN].left += 2;
    EXPECT_EQ(control<QLabel>(dialog, "LabelX")->text(), "123");

    // Information field 2 left off the printout, the program's note switched off.
    elements->setCurrentIndex(listIndex(Panel::Dodat2));
    present->click();
    expected[Panel::Dodat2].printed = false;
    EXPECT_FALSE(sheet->panel(Panel::Dodat2)->isVisible());
    // Unticking CheckReklama is what stores Reklama as Nie and gives printProgramInfo false below.
    QTest::mouseClick(control<QCheckBox>(dialog, "CheckReklama"), Qt::LeftButton);
    EXPECT_EQ(sheet->page(), expected);

    // "Tak, poprawić": nothing is saved and the overlapping pair shows red.
    messages_.answers = {Answer::Ok};
    // Answering Ok to the overlap question keeps the dialog open with nothing saved. It marks in
    // red only the overlapping pair: the dragged bank account and the payment element.
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    ASSERT_EQ(messages_.shown.size(), 1);
    EXPECT_EQ(messages_.shown[0].text,
              "Niektóre elementy na fakturze nachodzą na siebie.\rCzy chcesz to poprawić?");
    EXPECT_EQ(messages_.shown[0].title, "Opcje faktury.");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(stored("Faktura", "Współrzędne", "Panele").isEmpty());
    EXPECT_TRUE(sheet->panel(Panel::Bank)->styleSheet().contains("red"));
    EXPECT_TRUE(sheet->panel(Panel::Platnosc)->styleSheet().contains("red"));
    EXPECT_FALSE(sheet->panel(Panel::DaneW)->styleSheet().contains("red"));

    // "Nie": saved as it is.
    messages_.answers = {Answer::No};
    // Answering No saves the layout with its overlap. Ok writes every field, so untouched ones
    // such as the bill's title and the WystawiłF text are stored with their defaults.
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(stored("Faktura", "Współrzędne", "Panele"), expected.coordinatesText());
    EXPECT_EQ(stored("Faktura", "Widoczne", "Panele"), expected.visibilityText());
    EXPECT_EQ(stored("Faktura", "Napisy", "Reklama"), "Nie");
    EXPECT_EQ(stored("Rachunek", "Napisy", "Tytuł"), "Rachunek");
    EXPECT_EQ(stored("Faktura", "Napisy", "WystawiłF"), "Wystawił: #\r\r\r\r" + QString(47, u'.'));
    data::SettingsStore store(company_->TableOpcje);
    // The optionsChanged signal carries the same options that InvoiceOptions::load reads back from
    // the store.
    EXPECT_TRUE(told == InvoiceOptions::load(store));
    EXPECT_EQ(told.layout, expected);
    EXPECT_FALSE(told.printProgramInfo);
}

TEST_F(DialogTest, ALayoutThePrintoutCannotUseIsRefused) {
    addUser();
    TOpcjeFak dialog(*company_, *session_);
    dialog.show();
    PageLayout l = PageLayout::withLogo();
    // Set directly on the sheet, information field 2 at 201 mm lies above the in-words amount at
    // 222 mm. This is refused outright rather than asked about, and only that field is marked.
    l[Panel::Dodat2] = {10, 201, true};
    l[Panel::Slownie] = {31, 222, true};
    dialog.form()->sheet->setPage(l);
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    EXPECT_EQ(messages_.texts(),
              QStringList{"Pole dodatkowe nie może być położone wyżej niż pole kwoty."});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.form()->sheet->panel(Panel::Dodat2)->styleSheet().contains("red"));
    EXPECT_TRUE(stored("Faktura", "Współrzędne", "Panele").isEmpty());
}

TEST_F(DialogTest, AFailedWriteLeavesEverythingAsItWasAndTheDialogOpen) {
    addUser();
    // The old value makes a rolled-back write visible: after the failure, Pole 1 must still read
    // Stare.
    ASSERT_TRUE(company_->writer().saveInTransaction([&] {
        data::SettingsStore s(company_->TableOpcje);
        ASSERT_TRUE(s.writeSetting("Faktura", "Napisy", "Pole 1", "Stare"));
    }));
    // Another cursor holds the record of a setting written after the layout.
    engine::Table holder(company_->database(), QStringLiteral("opcjef"));
    holder.open();
    holder.setIndexName(QStringLiteral("main"));
    ASSERT_TRUE(holder.findKey({"Faktura", "Napisy", "Pole 1"}));
    holder.edit();

    TOpcjeFak dialog(*company_, *session_);
    dialog.show();
    control<OptionMemoEdit>(dialog, "MemoPole1")->setPlainText("Nowe");
    control<QLineEdit>(dialog, "EditMiasto")->setText("Gdańsk");
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);

    // One message only. Miasto and the layout, written in the same save, stay unstored, and the
    // transaction is closed.
    EXPECT_EQ(messages_.texts(), QStringList{shell::company::kUnexpectedDbErrorMessage});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    holder.cancel();
    EXPECT_EQ(stored("Faktura", "Napisy", "Pole 1"), "Stare");
    EXPECT_TRUE(stored("Faktura", "Napisy", "Miasto").isEmpty());
    EXPECT_TRUE(stored("Faktura", "Współrzędne", "Panele").isEmpty());
    EXPECT_FALSE(company_->database().inTransaction());

    // Once the record is free the same save goes through.
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    // The dialog kept the typed values, so the same click saves them now.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(stored("Faktura", "Napisy", "Pole 1"), "Nowe");
    EXPECT_EQ(stored("Faktura", "Napisy", "Miasto"), "Gdańsk");
}

TEST_F(DialogTest, TheLogoIsAPictureOfAtMost300KB) {
    addUser();
    TOpcjeFak dialog(*company_, *session_);
    dialog.show();
    QString chosen;
    // The chooser returns chosen instead of opening a file window; an empty string is treated as a
    // cancelled window.
    dialog.setLogoFileChooser([&](QWidget*) { return chosen; });

    QByteArray picture;
    {
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QBuffer buffer(&picture);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(image.save(&buffer, "BMP"));
    }
    struct Case {
        const char* name;
        QByteArray contents;
        QString message;  // empty: stored
    };
    // A small BMP is padded with zero bytes up to kMaxLogoBytes. The test expects the padded file
    // still to load as a picture, so the size alone decides between the first and last cases.
    const QByteArray atLimit = picture + QByteArray(kMaxLogoBytes - picture.size(), '\0');
    // The stored case comes last, so its logo is the one the later checks expect.
    const Case cases[]{
        {"one byte over the limit", atLimit + '\0', "Plik jest za długi (ma więcej niż 300 KB)."},
        {"no picture", QByteArray("to nie jest obraz"), "Wybrany plik nie jest obrazem."},
        {"a picture of exactly 300 KB", atLimit, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages_.shown.clear();
        QTemporaryFile file;
        ASSERT_TRUE(file.open());
        file.write(c.contents);
        file.close();
        chosen = file.fileName();
        QTest::mouseClick(control<QPushButton>(dialog, "BWczytaj"), Qt::LeftButton);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(messages_.shown.isEmpty());
            // The bytes are kept exactly as read, padding included, and the picture is shown.
            EXPECT_EQ(logo(), c.contents) << "stored whole and unchanged";
            EXPECT_FALSE(control<QLabel>(dialog, "DBImage")->pixmap().isNull());
        } else {
            ASSERT_EQ(messages_.shown.size(), 1);
            EXPECT_EQ(messages_.shown[0].text, c.message);
            EXPECT_EQ(messages_.shown[0].title, "Nowe logo");
            EXPECT_TRUE(logo().isEmpty());
        }
    }
    // Cancelling the file window changes nothing; a file that cannot be read is an error.
    chosen.clear();
    QTest::mouseClick(control<QPushButton>(dialog, "BWczytaj"), Qt::LeftButton);
    EXPECT_EQ(logo(), atLimit);
    messages_.shown.clear();
    // A file that does not exist gives the general database error and leaves the logo as it was.
    chosen = dir_.filePath("brak.bmp");
    QTest::mouseClick(control<QPushButton>(dialog, "BWczytaj"), Qt::LeftButton);
    EXPECT_EQ(messages_.texts(), QStringList{shell::company::kUnexpectedDbErrorMessage});
    EXPECT_EQ(logo(), atLimit);

    data::SettingsStore store(company_->TableOpcje);
    const qint64 settings = store.settingsCount();
    // BUsun empties the logo and the picture but keeps the logo's setting row, so the number of
    // settings does not change.
    QTest::mouseClick(control<QPushButton>(dialog, "BUsun"), Qt::LeftButton);
    EXPECT_TRUE(logo().isEmpty());
    EXPECT_EQ(store.settingsCount(), settings) << "the logo's setting stays";
    EXPECT_TRUE(control<QLabel>(dialog, "DBImage")->pixmap().isNull());
}

TEST_F(DialogTest, WithoutTheRightNothingCanBeSaved) {
    // This user is refused Zmiana_opcji, which disables Ok and the logo and columns buttons from
    // the start.
    addUser({"Zmiana_opcji"});
    TOpcjeFak dialog(*company_, *session_);
    EXPECT_FALSE(dialog.okButton()->isEnabled());
    EXPECT_FALSE(control<QPushButton>(dialog, "BWczytaj")->isEnabled());
    EXPECT_FALSE(control<QPushButton>(dialog, "BUsun")->isEnabled());
    EXPECT_FALSE(control<QPushButton>(dialog, "BKolumny")->isEnabled());
}

TEST_F(DialogTest, FieldsKeepTheirOwnLimitsAndCancelBringsBackTheStoredValues) {
    addUser();
    TOpcjeFak dialog(*company_, *session_);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto* tabs = control<QTabWidget>(dialog, "Zakladki");

    // Enter in the fifth line of an information field moves on instead of adding a sixth.
    tabs->setCurrentIndex(InvoiceOptionsForm::Information);
    auto* memo = control<OptionMemoEdit>(dialog, "MemoPole1");
    memo->setFocus();
    // Five lines are each ended by Enter. The fifth Enter moves focus on and adds no sixth line,
    // so the text ends without a newline.
    for (const char* line : {"1", "2", "3", "4", "5"}) {
        QTest::keyClicks(memo, line);
        QTest::keyClick(memo, Qt::Key_Return);
    }
    EXPECT_EQ(memo->toPlainText(), "1\n2\n3\n4\n5");
    EXPECT_NE(QApplication::focusWidget(), memo);

    // The low-price percentage is brought within 100 to 200 when left.
    tabs->setCurrentIndex(InvoiceOptionsForm::Issuing);
    auto* percent = control<controls::TNumInp>(dialog, "NiskaCena");
    percent->setFocus();
    percent->selectAll();
    // 250 is above the range and is brought down to 200 when focus moves to CheckBeep.
    QTest::keyClicks(percent, "250");
    control<QCheckBox>(dialog, "CheckBeep")->setFocus();
    EXPECT_EQ(percent->value(), 200);

    // The wizard shows the tabs; the user cannot switch them.
    dialog.setWizardMode(true);
    // In wizard mode only showTab changes the tab; a switch by the user is undone and answered
    // with a message.
    dialog.showTab(InvoiceOptionsForm::Payments);
    tabs->setCurrentIndex(InvoiceOptionsForm::Signatures);
    EXPECT_EQ(tabs->currentIndex(), InvoiceOptionsForm::Payments);
    EXPECT_EQ(messages_.texts(),
              QStringList{"Poszczególne opcje dostępne są w kolejnych fazach działania kreatora."});
    dialog.setWizardMode(false);

    // "&Anuluj" takes back what was typed and shows the layout again.
    QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
    // Cancel hides the dialog and refills the fields from the store: the memo is empty again, the
    // percentage is back to 100 and the Layout tab is selected.
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(memo->toPlainText(), "");
    EXPECT_EQ(percent->value(), 100);
    EXPECT_EQ(tabs->currentIndex(), InvoiceOptionsForm::Layout);
}

TEST_F(DialogTest, ColumnsOfTheItemTableOpenWithTheStoredLayouts) {
    using namespace print::columns;
    addUser();
    ColumnLayouts mine;
    mine[LayoutKind::Net] = presetsFor(LayoutKind::Net)[1].columns;  // with the goods symbol
    {
        data::SettingsStore s(company_->TableOpcje);
        // The Net kind is stored with the second preset, so the columns window must show it
        // instead of a default.
        ASSERT_TRUE(mine.save(s));
    }
    TOpcjeFak dialog(*company_, *session_);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* columns = control<QPushButton>(dialog, "BKolumny");
    auto* elements = control<QComboBox>(dialog, "ComboElement");
    // BKolumny is enabled only while the item table element is chosen in the list.
    EXPECT_FALSE(columns->isEnabled());
    elements->setCurrentIndex(listIndex(Panel::Wykaz));
    ASSERT_TRUE(columns->isEnabled());

    bool shown = false;
    // The click runs the columns window modally and does not return until that window closes. The
    // checks therefore run from a timer inside that loop and reject the window to end it.
    QTimer::singleShot(50, [&] {
        auto* window = qobject_cast<TKolumny*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        shown = true;
        EXPECT_EQ(window->form().tabs->currentIndex(), 0);
        EXPECT_TRUE(sameStoredValues(window->layouts()[LayoutKind::Net], mine[LayoutKind::Net]));
        EXPECT_EQ(window->form().columns->item(1)->checkState(), Qt::Checked);
        window->reject();
    });
    QTest::mouseClick(columns, Qt::LeftButton);
    // shown proves that the timer found the modal window before the click returned.
    EXPECT_TRUE(shown);
    elements->setCurrentIndex(listIndex(Panel::Logo));
    EXPECT_FALSE(columns->isEnabled());
}

}  // namespace
