// The sales print dialog on a company database: the document is marked printed only when the
// printer took it, a printer error reaches the user and leaves it unmarked, and a PDF file is
// written without marking it.

#include "print/documents/sales_print_dialog.h"

#include <QBuffer>
#include <QImage>

#include "print/documents/document_source.h"
#include "print/documents/warehouse_print_dialog.h"
#include "sales/options/invoice_logo.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include "common/clock.h"
#include "common/formats.h"
#include "data/settings_store.h"
#include "engine/table.h"
#include "print/engine/fake_printer.h"
#include "print/engine/recorded_items.h"
#include "shell/registers/date_field.h"
#include "sales/documents/sales_tables.h"
#include "shell/companydata/company_info.h"
#include "support/scripted_messages.h"
#include "support/session_fixture.h"

namespace print::documents {
namespace {

// Each test starts from a company database holding the seller's data, one product, invoice 7/2026
// marked "NIE" and one line of 2 × 10,00 at 23%, which matches the invoice's 20,00 net and 24,60
// gross.
class SalesPrintDialogTest : public sessiontest::CompanySessionTest<sales::SalesTables> {
  protected:
    void SetUp() override {
        CompanySessionTest::SetUp();
        // The date separator is set for every test and put back in TearDown, so it does not carry
        // over into other tests.
        common::setDateSeparator(u'/');
        shell::companydata::CompanyInfo info;
        info.nameLines = {QStringLiteral("Firma Testowa"), QString(), QString()};
        info.street = QStringLiteral("ul. Polna 1");
        info.postcodeTown = QStringLiteral("00-001 Miasto");
        data::SettingsStore store(company_->TableOpcje);
        // The company data is saved inside a transaction that is committed before the records are
        // added.
        company_->database().startTransaction(false);
        ASSERT_TRUE(info.save(store));
        company_->database().commit();
        add("towary",
            {{"Numer", 1}, {"Last", true}, {"Symbol", "T1"}, {"Nazwa", "Młotek"}, {"Jm", "szt"}});
        add("faktury", {{"RodzajDok", "F"},
                        {"Numer", "7/2026"},
                        {"DataWyst", QDate(2026, 3, 2)},
                        {"DataSprzed", QDate(2026, 3, 2)},
                        {"PoziomCen", 0},
                        {"Netto", 20.0},
                        {"Brutto", 24.6},
                        {"Drukowana", "NIE"}});
        // kod_ is taken as the key of the first invoice; the line's Kod links to it, and
        // printedFlag finds the invoice by it.
        kod_ = 1;
        add("fspec", {{"Kod", kod_},
                      {"Lp", 1},
                      {"Towar", 1},
                      {"KodTowaru", 1},
                      {"Ilosc", 2.0},
                      {"CenaJed", 10.0},
                      {"CenaPrzedRab", 10.0},
                      {"VAT", 2300}});
    }
    void TearDown() override { common::setDateSeparator(QChar()); }

    // Opens the table on its main index, finds the record with key kod_ and reads its flag. The
    // defaults read the invoice, and the warehouse test passes its own table and field.
    QString printedFlag(const QString& table = QStringLiteral("faktury"),
                        const QString& field = QStringLiteral("Drukowana")) {
        engine::Table t(company_->database(), table);
        t.setIndexName(QStringLiteral("main"));
        t.open();
        EXPECT_TRUE(t.findKey({kod_}));
        return t.fieldByName(field).asString();
    }

    qint64 kod_ = 0;
};

TEST_F(SalesPrintDialogTest, MarksTheDocumentOnlyWhenThePrinterTookIt) {
    using Fail = print::testing::FakePrinter::FailAt;
    // result is the dialog's result code, flag the stored printed mark, errors the messages passed
    // to reportError, and sheets the sheets the fake printer kept: two for the original and its
    // one copy.
    const struct {
        const char* button;
        Fail failAt;
        int result;
        QString flag;
        int errors;
        int sheets;  // -1: not counted
    } cases[] = {
        {"PrintBtn", Fail::Nothing, 1, "TAK", 0, 2},
        {"PrintBtn", Fail::Begin, 2, "NIE", 1, 0},
        {"PrintBtn", Fail::End, 2, "NIE", 1, -1},
        {"PdfBtn", Fail::Nothing, 1, "NIE", 0, 0},
    };
    // Every case first sets the flag back to "NIE", because an earlier case may have left "TAK".
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.button << static_cast<int>(c.failAt));
        {
            engine::Table t(company_->database(), QStringLiteral("faktury"));
            t.setIndexName(QStringLiteral("main"));
            t.open();
            ASSERT_TRUE(t.findKey({kod_}));
            company_->database().startTransaction(false);
            t.edit();
            t.fieldByName(QStringLiteral("Drukowana")).setString(QStringLiteral("NIE"));
            t.post();
            company_->database().commit();
        }
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("faktura.pdf"));
        print::testing::FakePrinter printer;
        // failAt picks the printer step that fails; with Begin no sheet is kept at all.
        printer.failAt = c.failAt;
        QStringList errors;
        PrintContext context;
        context.company = company_.get();
        context.printer = &printer;
        context.reportError = [&errors](const QString& e) { errors << e; };
        // The PDF button writes to the path this returns, inside the case's temporary directory.
        context.pdfPath = [&pdf] { return pdf; };
        TDrukS dialog(context);
        ASSERT_TRUE(dialog.initialise(kod_));
        EXPECT_EQ(dialog.LabelNumer->text(), QStringLiteral("Faktura 7/2026"));
        // One copy after the original.
        EXPECT_EQ(dialog.Kopie->value(), 1);
        // The button is found by its object name, so PrintBtn and PdfBtn must stay the names of
        // those widgets.
        dialog.findChild<QPushButton*>(QString::fromLatin1(c.button))->click();
        EXPECT_EQ(dialog.result(), c.result);
        EXPECT_EQ(printedFlag(), c.flag);
        EXPECT_EQ(errors.size(), c.errors);
        if (c.sheets >= 0) {
            EXPECT_EQ(static_cast<int>(printer.sheets.size()), c.sheets);
        }
        // Only the PDF button leaves a file; printing to the fake printer writes none.
        EXPECT_EQ(QFile::exists(pdf), QString::fromLatin1(c.button) == u"PdfBtn");
    }
}

// Saving a default CompanyInfo leaves no seller data, so printing asks kNoSellerQuestion; the
// scripted Cancel stops the build, the dialog returns 2 and the invoice stays unmarked.
TEST_F(SalesPrintDialogTest, MissingCompanyDataStopsTheBuildWhenTheUserCancels) {
    data::SettingsStore store(company_->TableOpcje);
    company_->database().startTransaction(false);
    ASSERT_TRUE(shell::companydata::CompanyInfo().save(store));
    company_->database().commit();
    // messages records what is shown and supplies the answers from its list, here a single Cancel.
    shell::ScriptedMessages messages;
    messages.answers = {shell::Answer::Cancel};
    print::testing::FakePrinter printer;
    PrintContext context;
    context.company = company_.get();
    context.printer = &printer;
    TDrukS dialog(context);
    ASSERT_TRUE(dialog.initialise(kod_));
    dialog.PrintBtn->click();
    EXPECT_EQ(dialog.result(), 2);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, kNoSellerQuestion);
    EXPECT_EQ(printedFlag(), QStringLiteral("NIE"));
}

// The date field is checked without a printer or initialise: 31.02.2024 is no date, so leaving the
// field is refused with exactly one message.
TEST_F(SalesPrintDialogTest, TheDuplicateDateRefusesATextThatIsNoDateInItsOwnWords) {
    shell::ScriptedMessages messages;
    PrintContext context;
    context.company = company_.get();
    TDrukS dialog(context);
    dialog.DataOd->setText(QStringLiteral("31.02.2024"));
    EXPECT_FALSE(dialog.DataOd->validateAndLeave());
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Wpisz lub wybierz poprawną datę."));
}

TEST_F(SalesPrintDialogTest, ALogoThatIsNoPictureLeavesThePrintoutWithoutIt) {
    // An 8 × 4 red PNG encoded in memory is the only stored logo among the cases that decodes as a
    // picture.
    QImage picture(8, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(picture.save(&buffer, "PNG"));
    const struct {
        QByteArray stored;
        bool drawn;
    } cases[] = {{png, true}, {QByteArray("not a picture"), false}, {QByteArray(), false}};
    for (const auto& c : cases) {
        data::SettingsStore store(company_->TableOpcje);
        company_->database().startTransaction(false);
        ASSERT_TRUE(sales::writeLogo(store, c.stored));
        company_->database().commit();
        PrintSetup setup = readPrintSetup(*company_, QStringLiteral("F"));
        // The setup holds a non-null logo only when the stored bytes decode as a picture; garbage
        // and empty bytes both give none.
        EXPECT_EQ(!setup.logo.isNull(), c.drawn);
        // The layout is forced to the one with a logo, so whether a picture item is drawn depends
        // only on the logo that was read.
        setup.options.layout = sales::PageLayout::withLogo();
        const std::optional<SalesPrintDocument> doc = readSalesDocument(*company_, kod_);
        ASSERT_TRUE(doc);
        print::testing::FakePrinter printer;
        TRyPrinter engine(printer, false);
        ASSERT_TRUE(buildSalesPrintout(engine, setup, *doc));
        EXPECT_EQ(print::testing::itemsOf<PictureItem>(engine, 1).size(), c.drawn ? 1u : 0u);
    }
}

// The warehouse dialog marks its document in magazynowe.Drukowany; the line's Kod again relies on
// the first record's key being kod_.
TEST_F(SalesPrintDialogTest, AWarehouseDocumentIsMarkedInItsOwnTableOnlyWhenPrinted) {
    add("magazynowe", {{"RodzajDok", "PZ"},
                       {"Numer", "PZ 3/2026"},
                       {"DataWyst", QDate(2026, 3, 5)},
                       {"Opis", "Dostawa"},
                       {"Netto", 20.0},
                       {"Brutto", 24.6},
                       {"Drukowany", "NIE"}});
    add("magspec", {{"Kod", kod_},
                    {"Lp", 1},
                    {"Towar", 1},
                    {"KodTowaru", 1},
                    {"Ilosc", 2.0},
                    {"CenaJed", 10.0},
                    {"VAT", 2300}});
    using Fail = print::testing::FakePrinter::FailAt;
    // The failing run comes first because the flag is never reset between runs; only this order
    // shows both that a failure leaves "NIE" and that success sets "TAK".
    for (const Fail failAt : {Fail::NewSheet, Fail::Nothing}) {
        print::testing::FakePrinter printer;
        printer.failAt = failAt;
        QStringList errors;
        PrintContext context;
        context.company = company_.get();
        context.printer = &printer;
        context.reportError = [&errors](const QString& e) { errors << e; };
        TDrukM dialog(context);
        ASSERT_TRUE(dialog.initialise(kod_));
        EXPECT_EQ(dialog.LabelNumer->text(), QStringLiteral("Dokument przyjęcia PZ PZ 3/2026"));
        dialog.PrintBtn->click();
        // A failure at a new sheet gives result 2 and one reported error; success gives 1 and
        // none.
        const bool ok = failAt == Fail::Nothing;
        EXPECT_EQ(dialog.result(), ok ? 1 : 2);
        EXPECT_EQ(errors.size(), ok ? 0 : 1);
        EXPECT_EQ(printedFlag(QStringLiteral("magazynowe"), QStringLiteral("Drukowany")),
                  ok ? QStringLiteral("TAK") : QStringLiteral("NIE"));
    }
}

}  // namespace
}  // namespace print::documents
