// A company opened as the program opens it, with its windows wired to the main window: the
// registers and dialogs come up from their commands, the sales document kinds follow the kind
// of seller, the warehouse and purchase registers find each other's documents, and a payment
// made from the sales list is found in the cash book.

#include "app/company_windows.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/company_parts.h"
#include "cashbank/register/cashbank_window.h"
#include "common/clock.h"
#include "data/company_database.h"
#include "engine/database.h"
#include "engine/table.h"
#include "platform/machine_settings.h"
#include "shell/company/company_data.h"
#include "shell/dialogs/modal_driver.h"
#include "shell/mainwindow/companies.h"
#include "shell/mainwindow/main_window.h"
#include "shell/mainwindow/program.h"
#include "shell/users/log_in_dialog.h"
#include "shell/users/user_editing.h"
#include "shell/users/user_rights.h"
#include "shell/users/user_session.h"
#include "support/scripted_messages.h"

namespace {

using Command = shell::TMainFoRolvan::Command;

// The first visible top-level widget with that object name; a hidden one of the same name is
// passed over, and nullptr means nothing is shown.
QWidget* shownWindow(const QString& objectName) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == objectName && w->isVisible())
            return w;
    return nullptr;
}

class CompanyWindowsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Fixes today's date, so the dates written by the tests fall in the same month as today;
        // TearDown clears it with a null date.
        common::setToday(QDate(2026, 6, 15));
        {
            // The block closes the users database before the program opens it in start().
            engine::Database db(data::usersDatabasePath(dir_.path()));
            data::createUsersTable(db);
            shell::UserSession session(db);
            shell::UserDraft draft;
            draft.name = QStringLiteral("Jan Kowalski");
            draft.ident = QStringLiteral("jan");
            draft.password = draft.repeat = QStringLiteral("haslo");
            draft.active = true;
            // Every editor right is granted, so run() finds each command enabled for this user.
            for (const QString& field : shell::editorRightFields())
                draft.rights.insert(field, true);
            ASSERT_TRUE(shell::saveUser(session, 0, draft, QString()).saved);
        }
        platform::MachineSettings(dir_.path()).writeValue("Database", "TRUE");
        // The only company, which start() therefore opens without asking which one.
        shell::addCompany(dir_.path(), "Alfa", {}, false);
    }
    void TearDown() override { common::setToday(QDate()); }

    // Starts the program with the company's parts and windows; the only company opens.
    void start() {
        program_ = std::make_unique<shell::Program>(dir_.path());
        // Must be set before start(), since opening the company adds these parts.
        program_->setCompanyParts(addCompanyParts);
        windows_ = std::make_unique<CompanyWindows>(*program_);
        // Registered before start() because the log-in dialog comes up modally while start() runs;
        // it enters the password saved in SetUp.
        shell::testing::onNextModal([](QWidget* w) {
            auto* login = qobject_cast<shell::LogInDialog*>(w);
            ASSERT_NE(login, nullptr);
            login->passwordEdit()->setText(QStringLiteral("haslo"));
            login->okButton()->click();
        });
        ASSERT_TRUE(program_->start());
        ASSERT_TRUE(program_->companyOpen());
    }
    // A missing or disabled action fails the test here rather than triggering nothing.
    void run(Command command) {
        QAction* action = program_->mainWindow().action(command);
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled()) << static_cast<int>(command);
        action->trigger();
    }

    // Declared first so it is destroyed last: members go in reverse order, so windows_ and
    // program_ release the company's files before the temporary directory is removed.
    QTemporaryDir dir_;
    // Collects the message boxes shown; each check that it is empty streams the last one as the
    // failure text.
    shell::ScriptedMessages messages_;
    std::unique_ptr<shell::Program> program_;
    std::unique_ptr<CompanyWindows> windows_;
};

TEST_F(CompanyWindowsTest, TheWarehouseAndPurchaseRegistersOpenAndFindEachOther) {
    start();
    run(Command::ListWarehouse);
    QWidget* warehouse = shownWindow(QStringLiteral("TMagazynowe"));
    ASSERT_NE(warehouse, nullptr);
    run(Command::ListPurchases);
    ASSERT_NE(shownWindow(QStringLiteral("TZakupy")), nullptr);
    run(Command::ListSales);
    ASSERT_NE(shownWindow(QStringLiteral("TFaktury")), nullptr);
    // A VAT payer issuing invoices only: no bills, no receipts.
    shell::TMainFoRolvan& main = program_->mainWindow();
    EXPECT_TRUE(main.action(Command::NewInvoice)->isVisible());
    EXPECT_FALSE(main.action(Command::NewBill)->isVisible());
    EXPECT_FALSE(main.action(Command::NewReceipt)->isVisible());

    // The options windows and the editors of new documents open from the menu.
    const QList<std::pair<Command, QString>> dialogs{
        {Command::InvoiceOptions, QStringLiteral("Opcje faktury i rachunku")},
        {Command::PurchaseOptions, QStringLiteral("Opcje dokumentów zakupu")},
        {Command::NewPZ, QStringLiteral("Nowa dokument PZ - przyjęcie z zewnątrz")},
        {Command::NewRW, QStringLiteral("Nowy dokument RW - rozchód wewnętrzny")},
        {Command::NewPurchase, QStringLiteral("Nowy dokument zakupu")},
        {Command::NewInvoice, QStringLiteral("Nowa faktura VAT")},
        {Command::NewOrder, QStringLiteral("Nowe zamówienie")},
    };
    // Each handler records the title and rejects the dialog, so nothing is saved and the next
    // command starts from the same state.
    for (const auto& [command, title] : dialogs) {
        QString shown;
        shell::testing::onNextModal([&shown](QWidget* w) {
            shown = w->windowTitle();
            static_cast<QDialog*>(w)->reject();
        });
        run(command);
        EXPECT_EQ(shown, title);
    }

    // A PZ and its purchase, linked as the save links them, are found from either register.
    engine::Database& db = program_->companyData()->database();
    engine::Table zakupy(db, QStringLiteral("zakupy"));
    engine::Table magazynowe(db, QStringLiteral("magazynowe"));
    zakupy.open();
    magazynowe.open();
    // The PZ is posted first because the purchase needs its Kod; only then can the PZ's
    // DokumentKod point back at the purchase.
    magazynowe.append();
    magazynowe.fieldByName(QStringLiteral("RodzajDok")).setString(QStringLiteral("PZ"));
    magazynowe.fieldByName(QStringLiteral("Numer")).setString(QStringLiteral("PZ 1/2026"));
    magazynowe.fieldByName(QStringLiteral("DataWyst")).setDate(QDate(2026, 6, 1));
    magazynowe.post();
    const qint64 pz = magazynowe.fieldByName(QStringLiteral("Kod")).asInteger();
    zakupy.append();
    zakupy.fieldByName(QStringLiteral("NumerDokumentu")).setString(QStringLiteral("FV 9"));
    zakupy.fieldByName(QStringLiteral("DataWyst")).setDate(QDate(2026, 6, 1));
    zakupy.fieldByName(QStringLiteral("KodMagazynu")).setInteger(pz);
    zakupy.post();
    const qint64 purchase = zakupy.fieldByName(QStringLiteral("Kod")).asInteger();
    magazynowe.edit();
    magazynowe.fieldByName(QStringLiteral("DokumentKod")).setInteger(purchase);
    magazynowe.post();
    // Lets queued events run before ZnajdzB's enabled state is checked.
    QCoreApplication::processEvents();

    // From the warehouse register, ZnajdzB should bring up the purchase register on the PZ's
    // purchase with no message; MagazynB there must then be enabled to go back.
    auto* znajdz = warehouse->findChild<QAbstractButton*>(QStringLiteral("ZnajdzB"));
    ASSERT_TRUE(znajdz->isEnabled());
    znajdz->click();
    EXPECT_TRUE(messages_.shown.isEmpty()) << messages_.last().toStdString();
    QWidget* purchases = shownWindow(QStringLiteral("TZakupy"));
    ASSERT_NE(purchases, nullptr);
    auto* magazynB = purchases->findChild<QAbstractButton*>(QStringLiteral("MagazynB"));
    ASSERT_TRUE(magazynB->isEnabled()) << "the purchase register stands on the PZ's purchase";
    magazynB->click();
    EXPECT_TRUE(messages_.shown.isEmpty()) << messages_.last().toStdString();
}

}  // namespace

namespace {

TEST_F(CompanyWindowsTest, AnInvoicePaidInCashFromTheSalesListIsFoundInTheCashBook) {
    start();
    engine::Database& db = program_->companyData()->database();
    // A counterparty numbered 1 and an unpaid invoice of 100,00 naming it, written straight to the
    // tables before the sales list opens.
    for (const auto& [table, values] : QList<std::pair<QString, QVariantMap>>{
             {"firmy", {{"Numer", 1}, {"Last", true}, {"Symbol", "ABC"}, {"Nazwa", "ABC"}}},
             {"faktury",
              {{"RodzajDok", "F"},
               {"Numer", "7/2026"},
               {"DataWyst", QDate(2026, 6, 10)},
               {"DataPlat", QDate(2026, 6, 24)},
               {"Nabywca", 1},
               {"NabywcaKod", 1},
               {"Brutto", 100.0},
               {"Zaplacono", 0.0},
               {"Zaplacona", "NIE"}}}}) {
        engine::Table t(db, table);
        t.open();
        t.append();
        for (auto it = values.begin(); it != values.end(); ++it)
            t.fieldByName(it.key()).setValue(it.value());
        t.post();
    }
    QCoreApplication::processEvents();
    run(Command::ListSales);
    QWidget* sales = shownWindow(QStringLiteral("TFaktury"));
    ASSERT_NE(sales, nullptr);
    auto* pay = sales->findChild<QAbstractButton*>(QStringLiteral("ZaplataB"));
    ASSERT_TRUE(pay->isEnabled());

    // The customer hands 120,00: the change is given back and 100,00 goes to the cash book,
    // whose voucher is then offered for printing.
    QString printDialog;
    // The print handler is registered inside, before Zapisz is clicked, because the print dialog
    // comes up modally while the save runs; Anuluj leaves printing.
    shell::testing::onNextModal([&printDialog](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), "Zapłata za dokument sprzedaży");
        auto* kwota = w->findChild<QLineEdit*>(QStringLiteral("Kwota"));
        ASSERT_NE(kwota, nullptr);
        kwota->setFocus();
        // Selecting the whole field makes the typed 120,00 replace the amount shown instead of
        // being added to it.
        kwota->selectAll();
        QTest::keyClicks(kwota, QStringLiteral("120,00"));
        shell::testing::onNextModal([&printDialog](QWidget* print) {
            printDialog = print->windowTitle();
            print->findChild<QPushButton*>(QStringLiteral("Anuluj"))->click();
        });
        w->findChild<QPushButton*>(QStringLiteral("Zapisz"))->click();
    });
    pay->click();
    EXPECT_EQ(printDialog, "Drukowanie dokumentu kasowego");
    EXPECT_TRUE(messages_.shown.isEmpty()) << messages_.last().toStdString();

    // The payments view is opened first; ZnajdzZaplate is enabled only when the invoice lists a
    // payment.
    sales->findChild<QAbstractButton*>(QStringLiteral("PlatnosciB"))->click();
    auto* znajdz = sales->findChild<QAbstractButton*>(QStringLiteral("ZnajdzZaplate"));
    ASSERT_TRUE(znajdz->isEnabled()) << "the invoice shows its payment";
    znajdz->click();
    EXPECT_TRUE(messages_.shown.isEmpty()) << messages_.last().toStdString();
    auto* cash = qobject_cast<cashbank::TKasa*>(shownWindow(QStringLiteral("TKasa")));
    ASSERT_NE(cash, nullptr);
    // The cash book's browse cursor stands on the entry that was found: a KP of 100,00, not the
    // 120,00 handed over, with 100,00 also in PoOperacji.
    engine::Table& entry = cash->list().browse();
    EXPECT_EQ(entry.fieldByName(QStringLiteral("Rodzaj")).asString(), "KP");
    EXPECT_EQ(entry.fieldByName(QStringLiteral("Kwota")).asCurrency(),
              engine::Currency::fromWhole(100));
    EXPECT_EQ(entry.fieldByName(QStringLiteral("PoOperacji")).asCurrency(),
              engine::Currency::fromWhole(100));
    EXPECT_EQ(entry.fieldByName(QStringLiteral("Tytul")).asString(), "Faktura 7/2026");
}

}  // namespace
