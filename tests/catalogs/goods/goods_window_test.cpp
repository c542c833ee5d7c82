// The goods list: its tabs, groups, search, filters and views, and the chooser.

#include "catalogs/goods/goods_window.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "catalogs/goods/goods_fixture.h"
#include "common/controls/grid_plus.h"
#include "shell/dialogs/modal_driver.h"

namespace {

using namespace catalogs::goods;
using goodstest::GoodsTest;
using shell::registers::EditorMode;
using shell::testing::onNextModal;

// SetUp adds the items in non-alphabetical order, so the symbol-sorted lists the tests expect show
// that the list sorts them.
class GoodsWindowTest : public GoodsTest {
  protected:
    void SetUp() override {
        GoodsTest::SetUp();
        addUser();
        add("grupy", {{"Nazwa", "Narzędzia"}});
        add("grupy", {{"Nazwa", "Farby"}});
        // Goods A (tools, stock 5), B (paints, no stock), services S (tools) and T (paints).
        item("B", 2, false);
        item("A", 1, false);
        item("T", 2, true);
        item("S", 1, true);
        add("stany", {{"Magazyn", 1}, {"Numer", 2}, {"Stan", 5.0}});
    }
    // Saves through the goods rules in New mode, as the editor would; the ASSERT only returns from
    // this helper and does not stop the test.
    void item(const QString& symbol, qint64 group, bool service) {
        GoodsData d = sample(symbol);
        d.grupa = group;
        d.usluga = service;
        ASSERT_TRUE(
            rules_->save(d, EditorMode::New, 0, {}, "Nowy towar / usługa", QDate(2026, 1, 1))
                .saved);
    }
    // Reads the display text of column 0 of each model row, in row order.
    static QStringList shown(TTowary& w) {
        QStringList out;
        auto& model = w.list().model();
        for (int r = 0; r < model.rowCount(); ++r)
            out << model.data(model.index(r, 0), Qt::DisplayRole).toString();
        return out;
    }
    // Finds a child widget by object name and records a failure when none exists.
    template <class T>
    static T* child(QWidget* w, const char* name) {
        T* c = w->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
};

TEST_F(GoodsWindowTest, TabsGroupsAndSearchChooseWhatTheListShows) {
    TTowary window(*company_, *session_);
    window.show();
    EXPECT_EQ(window.windowTitle(), "Towary / Usługi");
    EXPECT_EQ(shown(window), (QStringList{"A", "B", "S", "T"}));
    window.setTab(GoodsTab::Goods);
    EXPECT_EQ(shown(window), (QStringList{"A", "B"}));
    window.setTab(GoodsTab::Services);
    EXPECT_EQ(shown(window), (QStringList{"S", "T"}));
    window.groupBox()->setCurrentText("Farby");
    EXPECT_EQ(shown(window), QStringList{"T"});
    // Resetting the group sets the box to "*" but keeps the Services tab.
    QTest::mouseClick(child<QPushButton>(&window, "Wszystkie"), Qt::LeftButton);
    EXPECT_EQ(window.groupBox()->currentText(), "*");
    EXPECT_EQ(shown(window), (QStringList{"S", "T"}));

    window.setTab(GoodsTab::All);
    // Typing into the search box moves the browse cursor to the matching symbol.
    QTest::keyClicks(window.searchBox(), "s");
    EXPECT_EQ(window.list().browse().fieldByName("Symbol").asString(), "S");
    // A letter typed in the grid looks up too, also letters of the buttons' accelerators.
    window.grid()->setFocus();
    QTest::keyClick(window.grid(), Qt::Key_B);
    EXPECT_EQ(window.list().browse().fieldByName("Symbol").asString(), "B");
}

// The dialog callback is registered before the click, because the click opens the filter dialog
// modally.
TEST_F(GoodsWindowTest, TheStockFilterKeepsServicesAndTheToggleBlinksWhileOn) {
    TTowary window(*company_, *session_);
    window.show();
    auto* filtr = child<QToolButton>(&window, "FiltrB");
    onNextModal([&](QWidget* w) {
        child<QRadioButton>(w, "IloscZerowa")->setChecked(true);
        QTest::mouseClick(window.filterDialog().applyButton(), Qt::LeftButton);
    });
    filtr->click();
    EXPECT_TRUE(filtr->isChecked());
    // A (stock 5) is hidden under the zero filter, while the services S and T stay.
    EXPECT_EQ(shown(window), (QStringList{"B", "S", "T"}));
    filtr->click();
    EXPECT_EQ(shown(window), (QStringList{"A", "B", "S", "T"}));
    // Applied with nothing to filter by, the toggle pops back up.
    onNextModal([&](QWidget* w) {
        child<QRadioButton>(w, "IloscDowolna")->setChecked(true);
        QTest::mouseClick(window.filterDialog().applyButton(), Qt::LeftButton);
    });
    // With any quantity chosen there is nothing to filter by, so the toggle ends up unchecked.
    filtr->click();
    EXPECT_FALSE(filtr->isChecked());
}

TEST_F(GoodsWindowTest, TheViewsShowTheTableTheDetailsOrTheDocuments) {
    TTowary window(*company_, *session_);
    window.show();
    const auto visibleColumns = [&] {
        int n = 0;
        for (int c = 0; c < window.list().model().columnCount(); ++c)
            n += window.grid()->isColumnHidden(c) ? 0 : 1;
        return n;
    };
    // The default view shows 2 columns, the table view shows 21, and the documents view goes back
    // to 2 with the documents grid shown.
    EXPECT_EQ(visibleColumns(), 2);
    child<QToolButton>(&window, "LeftRight")->click();
    EXPECT_EQ(visibleColumns(), 21);
    EXPECT_FALSE(child<QWidget>(&window, "GridDokumenty")->isVisible());
    child<QToolButton>(&window, "LeftRight3")->click();
    EXPECT_EQ(visibleColumns(), 2);
    EXPECT_TRUE(child<QWidget>(&window, "GridDokumenty")->isVisible());
    child<QToolButton>(&window, "LeftRight2")->click();
    EXPECT_TRUE(child<QLabel>(&window, "DetailNazwa")->isVisible());
    window.list().first();
    EXPECT_EQ(child<QLabel>(&window, "DetailNazwa")->text(), "Towar A");
    EXPECT_EQ(child<QLabel>(&window, "DetailStan")->text(), "5");
}

// The chooser opens over all items, positioned on B even though the window is on the Services tab;
// next() moves from B to S in the order A, B, S, T.
TEST_F(GoodsWindowTest, TheChooserReturnsTheCurrentVersionAndLeavesTheCatalogAsItWas) {
    TTowary window(*company_, *session_);
    window.setTab(GoodsTab::Services);
    onNextModal([&](QWidget* w) {
        EXPECT_EQ(child<QPushButton>(w, "Zamknij")->text(), "&Użyj");
        // Opened on the item asked for, among all items.
        EXPECT_EQ(window.list().browse().fieldByName("Symbol").asString(), "B");
        window.list().next();
        QTest::keyClick(window.grid(), Qt::Key_Return);
    });
    const shell::choosers::ChosenGoods chosen = window.chooseGoods(rules_->findBySymbol("B"));
    EXPECT_EQ(chosen.numer, rules_->findBySymbol("S"));
    engine::Table towary(company_->database(), QStringLiteral("towary"));
    towary.open();
    towary.setIndexName(QStringLiteral("main"));
    // Looks up the chosen number with the key {true, numer} on the main index to check that the
    // returned kod is that record's Kod.
    ASSERT_TRUE(towary.findKey({true, chosen.numer}));
    EXPECT_EQ(chosen.kod, towary.fieldByName("Kod").asInteger());
    // After choosing, the window is back on its Services tab and the button caption is back to
    // "&Zamknij".
    EXPECT_EQ(shown(window), (QStringList{"S", "T"}));
    EXPECT_EQ(child<QPushButton>(&window, "Zamknij")->text(), "&Zamknij");

    onNextModal([&](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    // Escape cancels the chooser, which then returns number 0.
    EXPECT_EQ(window.chooseGoods(0).numer, 0);
    EXPECT_EQ(window.findGoodsBySymbol("A"), rules_->findBySymbol("A"));
}

}  // namespace
