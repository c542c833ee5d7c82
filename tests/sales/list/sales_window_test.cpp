// The sales list on screen: the tabs of each kind of seller, the tabs and filters over a few
// documents of every kind, the lines and payments of the current document, "Policz" with the
// pro-forma choice, the chain of corrections, a document shown with the filters reset, and the
// buttons the document and the rights allow.
// The editor is not opened here.

#include "sales/list/sales_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include "common/clock.h"
#include "common/formats.h"
#include "data/settings_store.h"
#include "engine/table.h"
#include "sales/documents/sales_tables.h"
#include "shell/choosers/goods_chooser.h"
#include "shell/dialogs/modal_driver.h"
#include "shell/registers/counterparty_filter.h"
#include "shell/registers/date_field.h"
#include "shell/registers/date_range_bar.h"
#include "shell/registers/fake_chooser.h"
#include "shell/registers/totals_panel.h"
#include "support/session_fixture.h"

namespace {

using namespace sales;
using shell::companydata::SellerKind;

// Every lookup finds nothing, so the window never receives goods from this chooser.
class NoGoods : public shell::choosers::GoodsChooser {
  public:
    shell::choosers::ChosenGoods chooseGoods(qint64) override { return {}; }
    qint64 findGoodsBySymbol(const QString&) override { return 0; }
    qint64 findGoodsByBarcode(const QString&) override { return 0; }
};

class SalesWindowTest : public sessiontest::CompanySessionTest<SalesTables> {
  protected:
    // A fixed today of 31 March 2026 and "/" as the date separator make the default date range and
    // typed dates such as "20/03/2026" predictable. Each counterparty of the fake chooser gets a
    // "firmy" row, and that row's Kod is kept in the entry so documents can fill "NabywcaKod".
    void SetUp() override {
        CompanySessionTest::SetUp();
        common::setDateSeparator(u'/');
        common::setToday(QDate(2026, 3, 31));
        for (registerstest::FakeChooser::Entry& e : counterparties_.entries) {
            add("firmy", {{"Numer", e.numer}, {"Last", true}, {"Symbol", e.symbol}});
            e.kod = lastKod("firmy");
        }
    }
    // Both are set back to empty values so that later tests do not see this date or separator.
    void TearDown() override {
        common::setToday(QDate());
        common::setDateSeparator(QChar());
    }

    // The company info is saved in a transaction, and the tests call this before window(), so the
    // new window starts with this seller's tabs.
    void setSeller(SellerKind kind, bool receipts) {
        shell::companydata::CompanyInfo info;
        info.kind = kind;
        info.receipts = receipts;
        data::SettingsStore store(company_->TableOpcje);
        company_->database().startTransaction(false);
        ASSERT_TRUE(info.save(store));
        company_->database().commit();
    }

    struct Doc {
        QString kind;
        QString numer;
        QDate issued;
        qint64 buyer = 1;  // ABC = 1, XYZ = 2
        double gross = 123;
        double paid = 0;
        qint64 korektaDo = 0;
        qint64 kodKorekty = 0;
    };
    // Kinds other than F, R, K and P get "---" as payment state, and the others get TAK only when
    // paid equals gross. Payment falls due 14 days after issue, which the payment-date filter
    // check relies on. The returned Kod is what showDocument and corrections pointing back at a
    // document use.
    qint64 document(const Doc& d) {
        const bool paidKind = QStringList{"F", "R", "K", "P"}.contains(d.kind);
        add("faktury", {{"RodzajDok", d.kind},
                        {"Numer", d.numer},
                        {"DataWyst", d.issued},
                        {"DataSprzed", d.issued},
                        {"DataPlat", d.issued.addDays(14)},
                        {"Nabywca", d.buyer},
                        {"NabywcaKod", counterparties_.entries[d.buyer - 1].kod},
                        {"Netto", d.gross / 1.23},
                        {"Brutto", d.gross},
                        {"Zaplacono", d.paid},
                        {"Zaplacona", !paidKind           ? "---"
                                      : d.paid == d.gross ? "TAK"
                                                          : "NIE"},
                        {"KorektaDo", d.korektaDo},
                        {"KodKorekty", d.kodKorekty},
                        {"Drukowana", "NIE"}});
        return lastKod("faktury");
    }
    // Takes the last row in the identity index as the row just added.
    qint64 lastKod(const QString& table) {
        engine::Table t(company_->database(), table);
        // Catalogs order their identities by "mainkod", documents by "main".
        const bool catalog = table == u"firmy" || table == u"towary";
        t.setIndexName(catalog ? QStringLiteral("mainkod") : QStringLiteral("main"));
        t.open();
        t.last();
        return t.fieldByName(QStringLiteral("Kod")).asInteger();
    }
    // Adds five documents from January to March 2026. F 1/2026 is fully paid, PF and Z have no
    // payment state, and P and F 2/2026 are unpaid. The buyers run ABC, XYZ, ABC, XYZ, XYZ, and
    // invoice_ keeps the first invoice's Kod.
    void sampleDocuments() {
        invoice_ = document({"F", "1/2026", QDate(2026, 1, 10), 1, 123, 123});
        document({"PF", "1/2026", QDate(2026, 2, 1), 2, 246});
        document({"Z", "1/2026", QDate(2026, 2, 15), 1, 369});
        document({"P", "1/2026", QDate(2026, 3, 1), 2, 12.3});
        document({"F", "2/2026", QDate(2026, 3, 10), 2, 1230});
    }
    std::unique_ptr<TFaktury> window() {
        auto w = std::make_unique<TFaktury>(*company_, *session_, counterparties_, goods_);
        w->show();
        return w;
    }
    // Column 0 holds the kind and number, for example "F 1/2026".
    static QStringList shown(TFaktury& w, int column = 0) {
        QStringList out;
        auto& model = w.list().model();
        for (int r = 0; r < model.rowCount(); ++r)
            out << model.data(model.index(r, column), Qt::DisplayRole).toString();
        return out;
    }
    // Reads the number of the row the browse cursor stands on, not a row taken from the model.
    static QString current(TFaktury& w) {
        return w.list().browse().fieldByName(QStringLiteral("DispNumer")).asString();
    }
    static QStringList tabTitles(TFaktury& w) {
        auto* bar = shell::testing::child<QTabBar>(&w, "Tab");
        QStringList out;
        for (int i = 0; i < bar->count(); ++i)
            out << bar->tabText(i);
        return out;
    }
    // Pressing Return on the box runs the lookup by symbol; an unknown symbol keeps the previous
    // filter.
    static void chooseBuyer(TFaktury& w, const QString& symbol) {
        QLineEdit* box = w.buyerFilter()->box();
        box->setText(symbol);
        QTest::keyClick(box, Qt::Key_Return);
    }

    registerstest::FakeChooser counterparties_;
    NoGoods goods_;
    qint64 invoice_ = 0;
};

// Six documents are present: the five samples and the bill. Switching to bills-only rebuilds the
// tabs and the list at once, leaving the bill as the only row and the current one.
TEST_F(SalesWindowTest, TabsFollowTheCompanyAndChangeAtOnce) {
    addUser();
    setSeller(SellerKind::VatInvoicesAndBills, true);
    sampleDocuments();
    document({"R", "1/2026", QDate(2026, 3, 20)});
    auto w = window();
    EXPECT_EQ(w->windowTitle(), "Dokumenty sprzedaży");
    EXPECT_EQ(tabTitles(*w),
              (QStringList{"Wszystkie", "Faktury", "Paragony", "Korekty", "Faktury proforma",
                           "Zamówienia od klientów", "Rachunki"}));
    EXPECT_EQ(shown(*w).size(), 6);

    w->setSellerKind(SellerKind::BillsOnly, false);
    EXPECT_EQ(tabTitles(*w), QStringList{"Rachunki"});
    EXPECT_EQ(shown(*w), QStringList{"R 1/2026"});
    EXPECT_EQ(current(*w), "R 1/2026");
}

TEST_F(SalesWindowTest, TabsDatesBuyerAndUnpaidNarrowTheList) {
    addUser();
    sampleDocuments();
    auto w = window();
    // With today at 31 March, the default range covers all five documents, ordered by issue date.
    EXPECT_EQ(shown(*w),
              (QStringList{"F 1/2026", "PF 1/2026", "Z 1/2026", "P 1/2026", "F 2/2026"}));
    EXPECT_EQ(shown(*w, 2), (QStringList{"ABC", "XYZ", "ABC", "XYZ", "XYZ"}));
    // Column 6 shows the payment state as stored: TAK, NIE or "---".
    EXPECT_EQ(shown(*w, 6), (QStringList{"TAK", "---", "---", "NIE", "NIE"}));
    EXPECT_EQ(current(*w), "F 2/2026") << "it opens on the newest document";

    const struct {
        SalesTab tab;
        QStringList documents;
        bool mayAdd;
    } tabs[] = {
        {SalesTab::Invoices, {"F 1/2026", "F 2/2026"}, true},
        {SalesTab::Corrections, {}, false},
        {SalesTab::ProForma, {"PF 1/2026"}, true},
        {SalesTab::Orders, {"Z 1/2026"}, true},
        {SalesTab::All, {"F 1/2026", "PF 1/2026", "Z 1/2026", "P 1/2026", "F 2/2026"}, true},
    };
    // Corrections has no rows here and is the only tab where NowaB is disabled.
    for (const auto& t : tabs) {
        ASSERT_TRUE(w->setTab(t.tab));
        EXPECT_EQ(shown(*w), t.documents) << tabTitle(t.tab).toStdString();
        EXPECT_EQ(w->button("NowaB")->isEnabled(), t.mayAdd) << tabTitle(t.tab).toStdString();
    }
    // setTab refuses a tab the company lacks and returns false.
    EXPECT_FALSE(w->setTab(SalesTab::Receipts)) << "a company without receipts has no such tab";

    // Due 14 days after issue: the last invoice is due after the 20th of March.
    auto* to = shell::testing::child<shell::registers::DateField>(w->dateRange(), "Do");
    // All five were issued by 10 March, so filtering by issue date keeps them all. By payment
    // date, F 2/2026, due on 24 March, drops out.
    to->setText("20/03/2026");
    QTest::keyClick(to, Qt::Key_Return);
    EXPECT_EQ(shown(*w).size(), 5);
    w->dateKindBox()->setCurrentIndex(static_cast<int>(DateKind::Payment));
    EXPECT_EQ(shown(*w).size(), 4);
    w->dateRange()->reset();

    w->dateKindBox()->setCurrentIndex(static_cast<int>(DateKind::Issue));
    // Only P and F 2/2026 are unpaid, because F 1/2026 is paid and pro formas and orders never
    // count. ABC has no unpaid document, and without the flag ABC's documents are F 1/2026 and Z
    // 1/2026.
    w->unpaidBox()->setChecked(true);
    EXPECT_EQ(shown(*w), (QStringList{"P 1/2026", "F 2/2026"})) << "never pro formas or orders";
    chooseBuyer(*w, "ABC");
    EXPECT_TRUE(shown(*w).isEmpty());
    w->unpaidBox()->setChecked(false);
    EXPECT_EQ(shown(*w), (QStringList{"F 1/2026", "Z 1/2026"}));
    // An unknown symbol gives a message and keeps ABC as the filter.
    chooseBuyer(*w, "NIKT");
    EXPECT_EQ(messages_.texts(), QStringList{"Brak kontrahenta o takim symbolu."});
    EXPECT_EQ(shown(*w), (QStringList{"F 1/2026", "Z 1/2026"})) << "the filter stays";
}

// Before payments are shown, Policz counts all six documents, pro formas and orders included.
// Showing payments resets the totals to "-" and brings up the pro-forma box unchecked, which
// leaves PF and Z out, so four documents are counted. Checking the box resets the totals again and
// brings back six. The unpaid filter hides the box.
TEST_F(SalesWindowTest, PoliczLeavesProFormasOutUnlessAsked) {
    addUser();
    sampleDocuments();
    // A correction of invoice Kod 1 for -200 gross with 50 paid, which counts as -50.
    document({"K", "1/2026", QDate(2026, 3, 12), 1, -200, 50, 1});
    auto w = window();
    shell::registers::TotalsPanel* totals = w->totals();
    EXPECT_FALSE(w->proFormaBox()->isVisibleTo(w.get()));
    totals->computeButton()->click();
    EXPECT_EQ(totals->valueAt(0), "6");

    w->button("PlatnosciB")->click();
    EXPECT_TRUE(w->proFormaBox()->isVisibleTo(w.get()));
    EXPECT_EQ(totals->valueAt(0), "-") << "the totals are unknown again";
    totals->computeButton()->click();
    // F 123 + P 12.30 + F 1230 - K 200; paid 123 - 50.
    EXPECT_EQ(totals->valueAt(0), "4");
    EXPECT_EQ(totals->valueAt(3), "1 165,30");
    EXPECT_EQ(totals->captionAt(4), "Zapłacono");
    EXPECT_EQ(totals->valueAt(4), "73,00");
    // The remaining 1 092,30 is the gross 1 165,30 less the paid 73,00.
    EXPECT_EQ(totals->valueAt(5), "1 092,30");
    w->proFormaBox()->setChecked(true);
    EXPECT_EQ(totals->valueAt(0), "-");
    totals->computeButton()->click();
    EXPECT_EQ(totals->valueAt(0), "6");

    w->unpaidBox()->setChecked(true);
    EXPECT_FALSE(w->proFormaBox()->isVisibleTo(w.get()));
}

// The correction's only line is a gross-price line (Brutto "T"): -2 × 50 = -100,00 gross and -100
// / 1.23 = -81,30 net. The invoice's line must not appear while the correction is current.
TEST_F(SalesWindowTest, TheLinesAndPaymentsOfTheCurrentDocument) {
    addUser();
    sampleDocuments();
    const qint64 correction = document({"K", "1/2026", QDate(2026, 3, 12), 1, -100, 40, 1});
    add("towary", {{"Numer", 5}, {"Last", true}, {"Symbol", "MLOTEK"}, {"NazwaShort", "Młotek"}});
    add("fspec", {{"Kod", correction},
                  {"Lp", 1},
                  {"KodTowaru", lastKod("towary")},
                  {"Ilosc", -2.0},
                  {"CenaJed", 50.0},
                  {"VAT", 2300},
                  {"Brutto", "T"}});
    add("fspec", {{"Kod", invoice_}, {"Lp", 1}, {"Ilosc", 1.0}, {"CenaJed", 100.0}});
    add("kasabank", {{"Rodzaj", "KW"}, {"Numer", "7/2026"}});
    add("plspec", {{"KodFaktury", correction},
                   {"KodPlat", lastKod("kasabank")},
                   {"Data", QDate(2026, 3, 13)},
                   {"Kwota", 40.0},
                   {"Zwrot", true}});
    bool found = false;
    auto w = window();
    // The finder always answers `found`, which is false here, so ZnajdzZaplate reports that no
    // document was found.
    w->setPaymentDocumentFinder([&](qint64) { return found; });
    ASSERT_TRUE(w->showDocument(correction));
    // The list's paid column shows the correction's 40 with the sign of its gross.
    EXPECT_EQ(shown(*w, 8).at(shown(*w).indexOf("K 1/2026")), "-40,00");

    auto& lines = w->lines().model();
    ASSERT_EQ(lines.rowCount(), 1) << "only the current document's lines";
    EXPECT_EQ(lines.data(lines.index(0, 0), Qt::DisplayRole), "MLOTEK");
    EXPECT_EQ(lines.data(lines.index(0, 6), Qt::DisplayRole), "-81,30");
    EXPECT_EQ(lines.data(lines.index(0, 7), Qt::DisplayRole), "-100,00");

    w->button("PlatnosciB")->click();
    EXPECT_TRUE(w->paymentsPanel()->isVisibleTo(w.get()));
    EXPECT_FALSE(w->linesPanel()->isVisibleTo(w.get()));
    auto& payments = w->payments().model();
    ASSERT_EQ(payments.rowCount(), 1);
    EXPECT_EQ(payments.data(payments.index(0, 2), Qt::DisplayRole), "KW 7/2026");
    // The correction and the invoice get different captions here, and 60,00 is the correction's
    // 100 less the 40 paid.
    EXPECT_EQ(shell::testing::child<QLabel>(w.get(), "ZaplaconoTytul")->text(), "Wartość wypłat");
    EXPECT_EQ(shell::testing::child<QLabel>(w.get(), "Pozostaje")->text(), "60,00");
    w->button("ZnajdzZaplate")->click();
    EXPECT_EQ(messages_.texts(), QStringList{"Nie znaleziono dokumentu."});

    // The invoice has no payments, so the search button is disabled and the caption changes.
    ASSERT_TRUE(w->showDocument(invoice_));
    EXPECT_EQ(payments.rowCount(), 0);
    EXPECT_FALSE(w->button("ZnajdzZaplate")->isEnabled());
    EXPECT_EQ(shell::testing::child<QLabel>(w.get(), "ZaplaconoTytul")->text(), "Wartość wpłat");
}

// The correction is dated 4 May, after today, so it lies outside the default range. The invoice
// gets its KodKorekty so the chain can be followed both ways.
TEST_F(SalesWindowTest, TheChainOfCorrectionsIsFollowed) {
    addUser();
    sampleDocuments();
    const qint64 correction =
        document({"K", "1/2026", QDate(2026, 5, 4), 1, -23, 0, invoice_});  // after today
    {
        engine::Table t(company_->database(), "faktury");
        t.setIndexName("main");
        t.open();
        ASSERT_TRUE(t.findKey({invoice_}));
        t.edit();
        t.fieldByName("KodKorekty").setInteger(correction);
        t.post();
    }
    // This correction points at Kod 9999, which no document has.
    const qint64 dangling = document({"K", "2/2026", QDate(2026, 3, 2), 1, -1, 0, 9999});
    auto w = window();
    ASSERT_TRUE(w->showDocument(invoice_));
    EXPECT_TRUE(w->button("IdzDoKorektyB")->isEnabled());
    EXPECT_FALSE(w->button("IdzDoKorygowanejB")->isEnabled());
    // Going to the correction switches to the Corrections tab and stretches the range to its date;
    // going back lands on the All tab.
    w->button("IdzDoKorektyB")->click();
    EXPECT_EQ(w->tab(), SalesTab::Corrections);
    EXPECT_EQ(w->dateRange()->to(), QDate(2026, 5, 4));
    EXPECT_EQ(current(*w), "K 1/2026");
    w->button("IdzDoKorygowanejB")->click();
    EXPECT_EQ(w->tab(), SalesTab::All);
    EXPECT_EQ(current(*w), "F 1/2026");

    ASSERT_TRUE(w->showDocument(dangling));
    w->button("IdzDoKorygowanejB")->click();
    EXPECT_EQ(messages_.texts(), QStringList{"Nie znaleziono dokumentu."});
    EXPECT_EQ(current(*w), "K 2/2026") << "the list stays as it was";
}

// The filters are set so that no row is shown. showDocument has to undo all of them: the tab, the
// buyer, the unpaid flag, the date kind, and the range, which must reach 2 May.
TEST_F(SalesWindowTest, ADocumentIsShownWithTheFiltersReset) {
    addUser();
    sampleDocuments();
    const qint64 later = document({"Z", "2/2026", QDate(2026, 5, 2), 2});
    auto w = window();
    w->setTab(SalesTab::ProForma);
    chooseBuyer(*w, "ABC");
    w->unpaidBox()->setChecked(true);
    w->dateKindBox()->setCurrentIndex(static_cast<int>(DateKind::Sale));
    EXPECT_TRUE(shown(*w).isEmpty());

    ASSERT_TRUE(w->showDocument(later));
    EXPECT_EQ(w->tab(), SalesTab::All);
    EXPECT_TRUE(w->buyerFilter()->all());
    EXPECT_FALSE(w->unpaidBox()->isChecked());
    EXPECT_EQ(w->dateKindBox()->currentIndex(), static_cast<int>(DateKind::Issue));
    EXPECT_EQ(w->dateRange()->to(), QDate(2026, 5, 2)) << "the range reaches the later date";
    EXPECT_EQ(current(*w), "Z 2/2026");
    // Six rows are shown: the five samples and the later order.
    EXPECT_EQ(shown(*w).size(), 6);
    ASSERT_TRUE(w->showDocument(invoice_));
    EXPECT_EQ(current(*w), "F 1/2026");
    // An unknown Kod returns false, gives no message and keeps the current row.
    EXPECT_FALSE(w->showDocument(9999));
    EXPECT_EQ(current(*w), "F 1/2026");
    EXPECT_TRUE(messages_.texts().isEmpty());
}

// In a bills-only company the bill opens on the Bills tab. Asking for an invoice still returns
// true, but it only shows kNotABillMessage and leaves the bill current.
TEST_F(SalesWindowTest, ACompanyOfBillsOnlyShowsBillsAndReceiptsOnTheirTabs) {
    addUser();
    setSeller(SellerKind::BillsOnly, true);
    sampleDocuments();
    const qint64 bill = document({"R", "1/2026", QDate(2026, 3, 20)});
    auto w = window();
    ASSERT_TRUE(w->showDocument(bill));
    EXPECT_EQ(w->tab(), SalesTab::Bills);
    EXPECT_EQ(current(*w), "R 1/2026");
    EXPECT_TRUE(w->showDocument(invoice_));
    EXPECT_EQ(messages_.texts(), QStringList{kNotABillMessage});
    EXPECT_EQ(current(*w), "R 1/2026");
}

TEST_F(SalesWindowTest, ButtonsFollowTheCurrentDocument) {
    addUser();
    sampleDocuments();
    // A correction of invoice Kod 1; no printer or other window is set in this test.
    document({"K", "1/2026", QDate(2026, 3, 12), 1, -23, 0, 1});
    auto w = window();
    // Printing, payments, corrections and the register wait for their windows.
    for (const char* name :
         {"DrukujB", "ZaplataB", "ZaplataKilkaB", "KorektaB", "RejestrB", "ExcelB"})
        EXPECT_FALSE(w->button(name)->isEnabled()) << name;
    // PowielB is refused only for the correction. FakturaZB is offered for PF, Z and P but not for
    // invoices or corrections. EditB is enabled for every document.
    const struct {
        const char* document;
        bool duplicate;
        bool invoiceFrom;
    } cases[] = {
        {"F 1/2026", true, false}, {"PF 1/2026", true, true},  {"Z 1/2026", true, true},
        {"P 1/2026", true, true},  {"K 1/2026", false, false},
    };
    for (const auto& c : cases) {
        // Walks from the first row until the number matches, so the document must be in the list
        // or the loop never ends.
        w->list().first();
        while (current(*w) != c.document)
            w->list().next();
        EXPECT_EQ(w->button("PowielB")->isEnabled(), c.duplicate) << c.document;
        EXPECT_EQ(w->button("FakturaZB")->isEnabled(), c.invoiceFrom) << c.document;
        EXPECT_TRUE(w->button("EditB")->isEnabled()) << c.document;
    }
}

// With the user added under these three names, each of the five buttons and newDocument("PF") is
// refused. That gives six identical messages, and the modal hook never runs.
TEST_F(SalesWindowTest, EveryEditorActionNeedsItsRight) {
    addUser({"Nowe_sprzedaz", "Zmiana_sprzedaz", "Kasowanie_sprzedaz"});
    sampleDocuments();
    auto w = window();
    w->list().first();
    w->list().next();  // the pro forma, from which an invoice could be made
    int opened = 0;
    for (const char* name : {"NowaB", "EditB", "DeleteB", "PowielB", "FakturaZB"}) {
        // Rejecting any editor that does open keeps the loop from blocking on a modal dialog and
        // lets `opened` count it.
        shell::testing::onNextModal([&](QWidget* editor) {
            ++opened;
            static_cast<QDialog*>(editor)->reject();
        });
        w->button(name)->click();
    }
    EXPECT_FALSE(w->newDocument(QStringLiteral("PF")));
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(messages_.texts(), QStringList(6, "Nie masz uprawnień do wykonania tej czynności."));
}

}  // namespace

// With a printer set, DrukujB prints the current invoice once, by its Kod; on the correction the
// button is disabled.
TEST_F(SalesWindowTest, ThePrintButtonPrintsTheCurrentDocumentThroughItsPrinter) {
    addUser();
    sampleDocuments();
    const qint64 correction = document({"K", "1/2026", QDate(2026, 3, 12), 1, -23, 0, 1});
    auto w = window();
    QList<qint64> printed;
    // The printer records each Kod it receives and reports success.
    w->setDocumentPrinter([&printed](qint64 kod) {
        printed << kod;
        return true;
    });
    w->list().first();
    while (current(*w) != QStringLiteral("F 1/2026"))
        w->list().next();
    ASSERT_TRUE(w->button("DrukujB")->isEnabled());
    QTest::mouseClick(w->button("DrukujB"), Qt::LeftButton);
    EXPECT_EQ(printed, QList<qint64>{invoice_});
    while (current(*w) != QStringLiteral("K 1/2026"))
        w->list().next();
    // Confirms that the current row is the correction added above before the button state is
    // checked.
    EXPECT_EQ(w->list().browse().fieldByName(QStringLiteral("Kod")).asInteger(), correction);
    EXPECT_FALSE(w->button("DrukujB")->isEnabled());
}
