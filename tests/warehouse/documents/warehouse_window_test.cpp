// The warehouse register on screen: its tabs, date range and counterparty filter over a few
// documents of every kind, the lines of the current document, "Policz" on a kind's tab, the way
// to the purchase or sales document a document comes from, a document shown with the filters
// reset, and the buttons the tab and the rights allow.

#include "warehouse/documents/warehouse_window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "catalogs/goods/goods_tables.h"
#include "common/clock.h"
#include "common/formats.h"
#include "engine/table.h"
#include "purchases/purchase_tables.h"
#include "shell/choosers/goods_chooser.h"
#include "shell/dialogs/modal_driver.h"
#include "shell/registers/counterparty_filter.h"
#include "shell/registers/date_field.h"
#include "shell/registers/date_range_bar.h"
#include "shell/registers/fake_chooser.h"
#include "shell/registers/totals_panel.h"
#include "support/session_fixture.h"
#include "warehouse/documents/warehouse_document.h"
#include "warehouse/warehouse_tables.h"

namespace {

using namespace warehouse;
using shell::testing::child;

// A goods chooser that finds nothing by any route. The window's constructor takes one, and no test
// here picks goods.
class NoGoods : public shell::choosers::GoodsChooser {
  public:
    shell::choosers::ChosenGoods chooseGoods(qint64) override { return {}; }
    qint64 findGoodsBySymbol(const QString&) override { return 0; }
    qint64 findGoodsByBarcode(const QString&) override { return 0; }
};

class WarehouseWindowTest
    : public sessiontest::CompanySessionTest<catalogs::goods::GoodsTables, WarehouseTables,
                                             purchases::PurchaseTables> {
  protected:
    void SetUp() override {
        CompanySessionTest::SetUp();
        // Both settings are process-wide, so TearDown clears them. Today is 31 March 2026, which
        // puts the WZ of 2 May after today.
        common::setDateSeparator(u'/');
        common::setToday(QDate(2026, 3, 31));
        // The catalog's versions get their identities as they are written.
        for (registerstest::FakeChooser::Entry& e : counterparties_.entries) {
            // Each counterparty's Kod is written back into its chooser entry. That lets
            // `document()` store a KontrahentKod the list shows as ABC or XYZ.
            add("firmy", {{"Numer", e.numer}, {"Last", true}, {"Symbol", e.symbol}});
            e.kod = lastKod("firmy");
        }
        add("towary", {{"Numer", 5},
                       {"Last", true},
                       {"Symbol", "MLOTEK"},
                       {"NazwaShort", "Młotek"},
                       {"Jm", "szt."}});
        hammer_ = lastKod("towary");
    }
    void TearDown() override {
        common::setToday(QDate());
        common::setDateSeparator(QChar());
    }

    // A document of `kind` of counterparty number `who` (ABC = 1, XYZ = 2), with one line.
    qint64 document(const QString& kind, const QString& numer, const QDate& date, qint64 who,
                    bool approved = true, qint64 dokumentKod = 0, double net = 100) {
        // `who` indexes the entries from 1. Only F sets Sprzedaz. The single line is 2 at net / 2,
        // so its net equals the header's: PZ 2/2026 at 300 shows 300,00 net and 300 × 1.23 =
        // 369,00 gross.
        add("magazynowe", {{"RodzajDok", kind},
                           {"Numer", numer},
                           {"DataWyst", date},
                           {"Kontrahent", who},
                           {"KontrahentKod", counterparties_.entries[who - 1].kod},
                           {"DokumentKod", dokumentKod},
                           {"Sprzedaz", kind == "F" ? 1 : 0},
                           {"Magazyn", approved},
                           {"Drukowany", "NIE"},
                           {"Netto", net},
                           {"Brutto", net * 1.23}});
        const qint64 kod = lastKod("magazynowe");
        add("magspec", {{"Kod", kod},
                        {"Lp", 1},
                        {"Towar", 5},
                        {"KodTowaru", hammer_},
                        {"Ilosc", 2.0},
                        {"CenaJed", net / 2},
                        {"VAT", 2300},
                        {"Brutto", "N"}});
        return kod;
    }
    qint64 lastKod(const QString& table) {
        engine::Table t(company_->database(), table);
        // Catalogs order their identities by "mainkod", documents by "main".
        t.setIndexName(table == u"magazynowe" ? QStringLiteral("main") : QStringLiteral("mainkod"));
        t.open();
        // The last row under the chosen index is the record just added, as long as identities grow
        // in that index's order.
        t.last();
        return t.fieldByName(QStringLiteral("Kod")).asInteger();
    }
    void sampleDocuments() {
        // 77 and 88 are the source codes the finders receive. PZ 2/2026 has none and a net of 300.
        // The PW is left unapproved.
        pz_ = document("PZ", "PZ 1/2026", QDate(2026, 1, 10), 1, true, 77);
        document("WZ", "WZ 1/2026", QDate(2026, 2, 5), 2);
        document("PW", "PW 1/2026", QDate(2026, 2, 20), 1, false);
        f_ = document("F", "FV 3/2026", QDate(2026, 3, 1), 2, true, 88);
        document("RW", "RW 1/2026", QDate(2026, 3, 15), 1);
        document("PZ", "PZ 2/2026", QDate(2026, 3, 20), 2, true, 0, 300);
    }
    std::unique_ptr<TMagazynowe> window() {
        auto w = std::make_unique<TMagazynowe>(*company_, *session_, counterparties_, goods_);
        w->show();
        return w;
    }
    static QStringList shown(TMagazynowe& w, int column = 0) {
        // Reads the display text of one column for every row. Column 0 joins kind and number, with
        // a leading * on the unapproved PW.
        QStringList out;
        auto& model = w.list().model();
        for (int r = 0; r < model.rowCount(); ++r)
            out << model.data(model.index(r, column), Qt::DisplayRole).toString();
        return out;
    }
    static QString current(TMagazynowe& w) {
        return w.list().browse().fieldByName(QStringLiteral("Numer")).asString();
    }

    registerstest::FakeChooser counterparties_;
    NoGoods goods_;
    qint64 hammer_ = 0;
    qint64 pz_ = 0;
    qint64 f_ = 0;
};

TEST_F(WarehouseWindowTest, TabsDatesAndCounterpartyNarrowTheList) {
    addUser();
    sampleDocuments();
    auto w = window();
    EXPECT_EQ(w->windowTitle(), "Dokumenty magazynowe");
    EXPECT_EQ(shown(*w), (QStringList{"PZ PZ 1/2026", "WZ WZ 1/2026", "*PW PW 1/2026",
                                      "F FV 3/2026", "RW RW 1/2026", "PZ PZ 2/2026"}));
    EXPECT_EQ(shown(*w, 2), (QStringList{"ABC", "XYZ", "ABC", "XYZ", "ABC", "XYZ"}));
    EXPECT_EQ(current(*w), "PZ 2/2026") << "it opens on the newest document";

    const struct {
        WarehouseTab tab;
        QStringList documents;
        bool mayAdd;
    } tabs[] = {
        {WarehouseTab::Receipts, {"PZ PZ 1/2026", "PZ PZ 2/2026"}, true},
        {WarehouseTab::Issues, {"WZ WZ 1/2026"}, true},
        {WarehouseTab::SalesWithoutWZ, {"F FV 3/2026"}, false},
        {WarehouseTab::Internal, {"*PW PW 1/2026"}, true},
        {WarehouseTab::InternalIssues, {"RW RW 1/2026"}, true},
    };
    // SalesWithoutWZ is the only tab in this table whose NowaB is disabled.
    for (const auto& t : tabs) {
        w->setTab(t.tab);
        EXPECT_EQ(shown(*w), t.documents) << static_cast<int>(t.tab);
        EXPECT_EQ(w->button("NowaB")->isEnabled(), t.mayAdd) << static_cast<int>(t.tab);
    }

    w->setTab(WarehouseTab::All);
    shell::registers::DateRangeBar* range = w->dateRange();
    auto* from = child<shell::registers::DateField>(range, "Od");
    // A From date of 1 February drops PZ 1 of 10 January, leaving 5. A To date of 28 February then
    // keeps only the WZ and the PW.
    from->setText("01/02/2026");
    QTest::keyClick(from, Qt::Key_Return);
    EXPECT_EQ(shown(*w).size(), 5);
    auto* to = child<shell::registers::DateField>(range, "Do");
    to->setText("28/02/2026");
    QTest::keyClick(to, Qt::Key_Return);
    EXPECT_EQ(shown(*w), (QStringList{"WZ WZ 1/2026", "*PW PW 1/2026"}));

    // After the range is reset, XYZ selects its three documents. An unknown symbol shows a message
    // and leaves that list in place.
    range->reset();
    shell::registers::CounterpartyFilter* who = w->counterpartyFilter();
    who->box()->setText("XYZ");
    QTest::keyClick(who->box(), Qt::Key_Return);
    EXPECT_EQ(shown(*w), (QStringList{"WZ WZ 1/2026", "F FV 3/2026", "PZ PZ 2/2026"}));
    who->box()->setText("NIKT");
    QTest::keyClick(who->box(), Qt::Key_Return);
    EXPECT_EQ(messages_.texts(), QStringList{"Brak kontrahenta o takim symbolu."});
    EXPECT_EQ(shown(*w).size(), 3) << "an unknown symbol keeps the view";
}

TEST_F(WarehouseWindowTest, TheCurrentDocumentsLinesAndTheTotalsOfAKind) {
    addUser();
    sampleDocuments();
    auto w = window();
    // The lines panel follows the current document. Moving to the first row switches it to PZ
    // 1/2026 and its 100,00 net.
    EXPECT_EQ(w->linesTitle(), "Przyjęcie z zewnątrz (PZ) PZ 2/2026");
    ASSERT_EQ(w->lines().model().rowCount(), 1);
    auto line = [&](int column) {
        return w->lines()
            .model()
            .data(w->lines().model().index(0, column), Qt::DisplayRole)
            .toString();
    };
    EXPECT_EQ(line(0), "MLOTEK");
    EXPECT_EQ(line(1), "Młotek");
    EXPECT_EQ(line(6), "300,00");
    EXPECT_EQ(line(7), "369,00");
    w->list().first();
    EXPECT_EQ(w->linesTitle(), "Przyjęcie z zewnątrz (PZ) PZ 1/2026");
    EXPECT_EQ(line(6), "100,00");

    // The summary belongs to one kind: the tab of every kind has none.
    w->PodsumowanieClick();
    // The summary shows only on a single kind's tab. With All selected it stays hidden, and the
    // lines panel is hidden as well.
    EXPECT_FALSE(w->linesPanel()->isVisible());
    EXPECT_FALSE(w->totals()->isVisible());
    w->setTab(WarehouseTab::Receipts);
    ASSERT_TRUE(w->totals()->isVisible());
    EXPECT_EQ(w->totals()->valueAt(0), "-");
    // The totals show "-" until Policz is clicked. PZ 1 and PZ 2 then give net 100 + 300 = 400,
    // VAT 92 and gross 492. Changing tab puts "-" back.
    QTest::mouseClick(w->totals()->computeButton(), Qt::LeftButton);
    EXPECT_EQ(w->totals()->valueAt(0), "2");
    EXPECT_EQ(w->totals()->valueAt(1), "400,00");
    EXPECT_EQ(w->totals()->valueAt(2), "92,00");
    EXPECT_EQ(w->totals()->valueAt(3), "492,00");
    w->setTab(WarehouseTab::Issues);
    EXPECT_EQ(w->totals()->valueAt(0), "-") << "another view's totals are not known yet";
    w->NaglowkiClick();
    EXPECT_FALSE(w->totals()->isVisible());
    EXPECT_FALSE(w->linesPanel()->isVisible());
    w->PozycjeClick();
    EXPECT_TRUE(w->linesPanel()->isVisible());
}

TEST_F(WarehouseWindowTest, TheSourceDocumentIsFoundInItsOwnRegister) {
    addUser();
    sampleDocuments();
    auto w = window();
    QList<qint64> purchases, sales;
    bool found = true;
    // Both finders record the code they receive and answer `found`, so the test can see which
    // register was asked and can make the search fail.
    w->setPurchaseFinder([&](qint64 kod) {
        purchases << kod;
        return found;
    });
    w->setSalesDocumentFinder([&](qint64 kod) {
        sales << kod;
        return found;
    });
    QAbstractButton* znajdz = w->button("ZnajdzB");
    // ZnajdzB follows the current document's DokumentKod. It is disabled on PZ 2/2026, which has
    // 0. On PZ 1/2026 it sends 77 to the purchase finder. On the F it sends 88 to the sales
    // finder, and a false answer shows a message.
    EXPECT_FALSE(znajdz->isEnabled()) << "the newest PZ has no purchase";
    EXPECT_FALSE(w->button("DrukujB")->isEnabled());

    w->list().first();
    ASSERT_TRUE(znajdz->isEnabled());
    znajdz->click();
    EXPECT_EQ(purchases, QList<qint64>{77});
    ASSERT_TRUE(w->showDocument(f_));
    EXPECT_FALSE(w->button("PowielB")->isEnabled()) << "a sales document's issue is not copied";
    found = false;
    znajdz->click();
    EXPECT_EQ(sales, QList<qint64>{88});
    EXPECT_EQ(messages_.texts(), QStringList{"Nie znaleziono dokumentu."});
}

TEST_F(WarehouseWindowTest, ADocumentIsShownWithTheFiltersReset) {
    addUser();
    sampleDocuments();
    // This WZ is dated after today and outside the default list, so showing it must widen the
    // range. It is the seventh document.
    const qint64 later = document("WZ", "WZ 9/2026", QDate(2026, 5, 2), 1);
    auto w = window();
    w->setTab(WarehouseTab::Issues);
    w->counterpartyFilter()->box()->setText("XYZ");
    QTest::keyClick(w->counterpartyFilter()->box(), Qt::Key_Return);
    EXPECT_EQ(shown(*w), QStringList{"WZ WZ 1/2026"});

    ASSERT_TRUE(w->showDocument(later));
    EXPECT_EQ(w->tab(), WarehouseTab::All);
    EXPECT_TRUE(w->counterpartyFilter()->all());
    EXPECT_EQ(w->dateRange()->to(), QDate(2026, 5, 2)) << "the range reaches the later date";
    EXPECT_EQ(current(*w), "WZ 9/2026");
    EXPECT_EQ(shown(*w).size(), 7);
    ASSERT_TRUE(w->showDocument(pz_));
    EXPECT_EQ(current(*w), "PZ 1/2026");
    // An unknown Kod returns false and leaves the current row where it was.
    EXPECT_FALSE(w->showDocument(9999));
    EXPECT_EQ(current(*w), "PZ 1/2026");
}

TEST_F(WarehouseWindowTest, TheEditorOpensAsTheDocumentAllows) {
    addUser();
    sampleDocuments();
    auto w = window();
    QStringList titles;
    auto closeNext = [&] {
        // Registers a handler for the next modal dialog that records its title and rejects it, so
        // the test goes on without user input.
        shell::testing::onNextModal([&](QWidget* editor) {
            titles << editor->windowTitle();
            static_cast<QDialog*>(editor)->reject();
        });
    };

    // An approved document is not deleted: nothing opens.
    w->button("DeleteB")->click();
    // Delete on the current approved PZ 2/2026 shows only this message and opens no dialog.
    EXPECT_EQ(messages_.texts(), QStringList{kApprovedDeleteMessage});
    // A sales document's issue is only looked at.
    ASSERT_TRUE(w->showDocument(f_));
    closeNext();
    w->button("EditB")->click();
    EXPECT_EQ(messages_.texts().last(), kSalesDocumentEditMessage);
    // The main window's items make their kind whatever the tab.
    w->setTab(WarehouseTab::SalesWithoutWZ);
    closeNext();
    // `newDocument` makes the kind it is given whatever the tab. The rejected dialog makes it
    // return false, and the tab's list is unchanged.
    EXPECT_FALSE(w->newDocument(QStringLiteral("PW")));
    EXPECT_EQ(titles,
              (QStringList{"Podgląd Faktura FV 3/2026", "Nowy dokument PW - przychód wewnętrzny"}));
    EXPECT_EQ(shown(*w), QStringList{"F FV 3/2026"}) << "the tab stays as it was";
}

TEST_F(WarehouseWindowTest, NewDocumentsNeedTheirRight) {
    // Three attempts are made: the NowaB button, `newDocument` and the DeleteB button. Each one
    // shows the same rights message.
    addUser({"Nowe_magazyn", "Kasowanie_magazyn"});
    sampleDocuments();
    auto w = window();
    w->button("NowaB")->click();
    EXPECT_TRUE(w->newDocument(QStringLiteral("PZ")) == false);
    w->button("DeleteB")->click();
    EXPECT_EQ(messages_.texts(), QStringList(3, "Nie masz uprawnień do wykonania tej czynności."));
}

}  // namespace

TEST_F(WarehouseWindowTest, ThePrintButtonPrintsTheCurrentDocumentButNotAnInvoicesLine) {
    addUser();
    sampleDocuments();
    auto w = window();
    QList<qint64> printed;
    // The printer stub records the Kod it receives. DrukujB prints the current PZ 1/2026 and is
    // disabled once the F document is shown.
    w->setDocumentPrinter([&printed](qint64 kod) {
        printed << kod;
        return true;
    });
    w->list().first();
    ASSERT_EQ(current(*w), QStringLiteral("PZ 1/2026"));
    ASSERT_TRUE(w->button("DrukujB")->isEnabled());
    w->button("DrukujB")->click();
    EXPECT_EQ(printed, QList<qint64>{pz_});
    ASSERT_TRUE(w->showDocument(f_));
    EXPECT_FALSE(w->button("DrukujB")->isEnabled());
}
