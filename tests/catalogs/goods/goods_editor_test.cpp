// The goods editor driven as a user would: a new item with prices typed and a margin chosen,
// "Następny", an edit, a duplicate and a delete; how the options shape it; and the options
// dialog changing the price decimals.

#include "catalogs/goods/goods_editor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "catalogs/goods/goods_filter_dialog.h"
#include "catalogs/goods/goods_fixture.h"
#include "catalogs/goods/goods_options_dialog.h"
#include "common/controls/numeric_input.h"

namespace {

using namespace catalogs::goods;
using controls::TNumInp;
using goodstest::GoodsTest;
using goodstest::money;

// Looks up a widget by type and object name and records a test failure that names the widget when
// none is found. The tests reach every control only through these names, so renaming a control in
// the form breaks the tests here first.
template <class T>
T* child(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

// Each test gets a company with a logged-in user, two goods groups and one active margin, M20 at
// 20 %. The margin combos therefore have exactly one margin to step to.
class GoodsEditorTest : public GoodsTest {
  protected:
    void SetUp() override {
        GoodsTest::SetUp();
        // The editor saves under the logged-in user, so the user must exist before any editor is
        // built.
        addUser();
        for (const char* g : {"Narzędzia", "Farby"})
            add("grupy", {{"Nazwa", QString::fromUtf8(g)}});
        // M20 is the first margin added, so it gets Kod 1, which the tests later read back in
        // GoodsData::marze.
        addMargin("M20", "20%");
    }

    // Returns the text the field shows, in the editor's Polish format, e.g. "12,30" for a stored
    // 12.3.
    static QString text(QWidget* w, const char* name) { return child<TNumInp>(w, name)->text(); }
    // Enters the price field, types and leaves it with Enter.
    static void typePrice(QWidget* w, const char* name, const QString& typed) {
        // Focusing the field first is required: the zero is emptied only on entry, so the typed
        // digits replace it. Return is what makes the form treat the field as left and recompute
        // the prices that depend on it.
        auto* f = child<TNumInp>(w, name);
        f->setFocus();
        EXPECT_EQ(f->text(), "") << name << ": a zero is emptied for typing";
        QTest::keyClicks(f, typed);
        QTest::keyClick(f, Qt::Key_Return);
    }
    static void chooseNext(QWidget* w, const char* comboName) {
        auto* c = child<QComboBox>(w, comboName);
        c->setFocus();
        // A Down key moves the combo one entry from its current choice, so the editor's change
        // handlers run as they would for a user.
        QTest::keyClick(c, Qt::Key_Down);
    }
    // A price computed from a margin is shown disabled on a yellow base. Both conditions are
    // checked because Delete mode also disables the price fields.
    static bool yellow(TNumInp* f) {
        return !f->isEnabled() &&
               f->palette().color(QPalette::Disabled, QPalette::Base) == QColor(Qt::yellow);
    }
    // The list's cursor on the current version of a symbol.
    engine::Table* on(const QString& symbol) {
        engine::Table& t = goods().TableTowary;
        // The key pairs the current-version flag with the symbol, so superseded versions that
        // share the symbol are not found. The editor loads the record under the returned cursor in
        // Edit, Duplicate and Delete modes.
        EXPECT_TRUE(t.findKey({true, symbol})) << symbol.toStdString();
        return &t;
    }

    // Default-constructed options, shared by every editor a test builds. TheOptionsShapeTheEditor
    // changes them before it builds its editor.
    GoodsOptions options_;
};

TEST_F(GoodsEditorTest, NewEditDuplicateAndDelete) {
    {
        // New mode with no cursor: nothing is loaded, and the defaults come from options_.
        TNowyTowar editor(*company_, *rules_, options_, EditorMode::New, nullptr);
        editor.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
        EXPECT_EQ(editor.windowTitle(), "Nowy towar / usługa");
        EXPECT_EQ(editor.focusWidget()->objectName(), "ComboGrupa");
        EXPECT_EQ(child<QComboBox>(&editor, "Jm")->currentText(), "szt");
        EXPECT_EQ(child<QComboBox>(&editor, "Vat")->currentText(), "23");
        // Only five of the six default rates are listed, while the options dialog lists all six.
        EXPECT_EQ(child<QComboBox>(&editor, "Vat")->count(), 5);  // "NP" is inactive
        EXPECT_EQ(editor.nextButton()->text(), "&Następny");
        // A new item's prices start at zero, shown with the two default price decimals.
        EXPECT_EQ(text(&editor, "CenaZakupu"), "0,00");

        // Starting from no group, the first Down lands on "Farby" and the second on "Narzędzia".
        chooseNext(&editor, "ComboGrupa");  // the groups in name order: "Farby" first
        chooseNext(&editor, "ComboGrupa");
        EXPECT_EQ(child<QComboBox>(&editor, "ComboGrupa")->currentText(), "Narzędzia");
        QTest::keyClicks(child<QLineEdit>(&editor, "Symbol"), "MLOT");
        child<QPlainTextEdit>(&editor, "Nazwa")->setPlainText("Młotek");
        typePrice(&editor, "CenaZakupu", "10");
        // The purchase gross follows the rate: 10,00 × 1,23 = 12,30.
        EXPECT_EQ(text(&editor, "CenaZakupuBrutto"), "12,30");
        chooseNext(&editor, "ComboMarzaA");
        // M20 on the purchase price gives net 10,00 × 1,20 = 12,00 and gross 12,00 × 1,23 = 14,76.
        // Both are then locked as margin prices.
        EXPECT_EQ(text(&editor, "CenaNettoA"), "12,00");
        EXPECT_EQ(text(&editor, "CenaBruttoA"), "14,76");
        EXPECT_TRUE(yellow(child<TNumInp>(&editor, "CenaNettoA")));
        EXPECT_TRUE(yellow(child<TNumInp>(&editor, "CenaBruttoA")));
        typePrice(&editor, "CenaBruttoB", "12,30");
        // A gross typed at a level without a margin is turned back into net: 12,30 / 1,23 = 10,00.
        EXPECT_EQ(text(&editor, "CenaNettoB"), "10,00");

        // "Następny" saves and keeps the dialog open for the next item. The group stays chosen,
        // while the symbol and the margin prices are cleared, and the margin prices become
        // editable again.
        QTest::mouseClick(editor.nextButton(), Qt::LeftButton);
        EXPECT_TRUE(messages_.shown.isEmpty()) << messages_.last().toStdString();
        EXPECT_TRUE(editor.isVisible());
        EXPECT_EQ(child<QComboBox>(&editor, "ComboGrupa")->currentText(), "Narzędzia");
        EXPECT_EQ(editor.focusWidget()->objectName(), "ComboGrupa");
        EXPECT_EQ(child<QLineEdit>(&editor, "Symbol")->text(), "");
        EXPECT_EQ(text(&editor, "CenaNettoA"), "0,00");
        EXPECT_TRUE(child<TNumInp>(&editor, "CenaNettoA")->isEnabled());

        QTest::keyClicks(child<QLineEdit>(&editor, "Symbol"), "PILA");
        child<QPlainTextEdit>(&editor, "Nazwa")->setPlainText("Piła");
        typePrice(&editor, "CenaBruttoA", "10");
        // 10,00 / 1,23 = 8,1300…, rounded to 8,13.
        EXPECT_EQ(text(&editor, "CenaNettoA"), "8,13");
        // Saved while a price is still being typed: it counts as left.
        auto* pending = child<TNumInp>(&editor, "CenaNettoC");
        pending->setFocus();
        QTest::keyClicks(pending, "50");
        // What the accelerator does: "Zapisz" without the focus leaving the field.
        editor.ZapiszClick();
        EXPECT_TRUE(messages_.shown.isEmpty()) << messages_.last().toStdString();
        EXPECT_EQ(editor.result(), QDialog::Accepted);
    }
    // The first item saved gets goods number 1, and PILA below gets 2.
    GoodsData mlot = currentVersion(1);
    EXPECT_EQ(mlot.symbol, "MLOT");
    EXPECT_EQ(mlot.grupa, rules_->groupKodOfName("Narzędzia"));
    EXPECT_EQ(mlot.cenaZakupu, money("10"));
    // Margin Kod 1 is M20. Level B keeps the 10 worked out from the gross typed at a level with no
    // margin.
    EXPECT_EQ(mlot.marze[0], 1);
    EXPECT_EQ(mlot.cenySprzedazy[0], money("12"));
    EXPECT_EQ(mlot.cenySprzedazy[1], money("10"));
    // Level B, never typed, stays 0, and level C holds the 50 that was typed but not yet left when
    // the item was saved.
    EXPECT_EQ(currentVersion(2).cenySprzedazy,
              (std::array{money("8.13"), money("0"), money("50")}));

    // Edit: the margin's prices cannot be typed; a new rate reprices the gross prices.
    {
        // The editor loads MLOT's current version from the list cursor.
        TNowyTowar editor(*company_, *rules_, options_, EditorMode::Edit, on("MLOT"));
        editor.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
        EXPECT_EQ(editor.windowTitle(), "Zmiana danych towaru / usługi");
        // In Edit mode "Następny" is greyed out; in Delete mode it is hidden.
        EXPECT_FALSE(editor.nextButton()->isEnabled());
        EXPECT_EQ(child<QComboBox>(&editor, "ComboMarzaA")->currentText(), "M20");
        EXPECT_TRUE(yellow(child<TNumInp>(&editor, "CenaNettoA")));
        EXPECT_EQ(text(&editor, "CenaBruttoA"), "14,76");
        // One Down from "23" reaches "8", the rate with Kod 2. The margin price keeps net 12,00
        // and only its gross changes: 12,00 × 1,08 = 12,96, while the purchase gross becomes 10,00
        // × 1,08 = 10,80.
        chooseNext(&editor, "Vat");
        EXPECT_EQ(child<QComboBox>(&editor, "Vat")->currentText(), "8");
        EXPECT_EQ(text(&editor, "CenaZakupuBrutto"), "10,80");
        EXPECT_EQ(text(&editor, "CenaBruttoA"), "12,96");
        // The unit is a field whose change makes a new version, as the version count below shows.
        child<QComboBox>(&editor, "Jm")->setCurrentText("kg");
        QTest::mouseClick(editor.saveButton(), Qt::LeftButton);
        EXPECT_EQ(editor.result(), QDialog::Accepted);
    }
    EXPECT_EQ(versions(1).size(), 2);
    // Kod 2 is the "8" rate chosen above.
    EXPECT_EQ(currentVersion(1).stawkaVat, 2);

    // Duplicate: the loaded data saved as a new item.
    {
        TNowyTowar editor(*company_, *rules_, options_, EditorMode::Duplicate, on("MLOT"));
        // The Duplicate title differs from the New title: it has no spaces around the slash.
        EXPECT_EQ(editor.windowTitle(), "Nowy towar/usługa");
        EXPECT_EQ(child<QPlainTextEdit>(&editor, "Nazwa")->toPlainText(), "Młotek");
        child<QLineEdit>(&editor, "Symbol")->setText("MLOT2");
        QTest::mouseClick(editor.saveButton(), Qt::LeftButton);
        EXPECT_EQ(editor.result(), QDialog::Accepted);
    }
    // Numbers 1 and 2 are taken, so the duplicate gets 3. Its unit "kg" comes from MLOT's edited
    // version.
    EXPECT_EQ(rules_->findBySymbol("MLOT2"), 3);
    EXPECT_EQ(currentVersion(3).jm, "kg");

    // Delete: refused while an invoice line names the item, done otherwise.
    add("fspec", {{"Towar", 2}, {"KodTowaru", 2}});
    {
        // The invoice line added above names PILA by its goods number 2, so this delete must be
        // refused.
        TNowyTowar editor(*company_, *rules_, options_, EditorMode::Delete, on("PILA"));
        EXPECT_EQ(editor.windowTitle(), "Kasowanie towaru / usługi");
        EXPECT_EQ(editor.saveButton()->text(), "&Usuń");
        EXPECT_TRUE(editor.nextButton()->isHidden());
        EXPECT_FALSE(child<QLineEdit>(&editor, "Symbol")->isEnabled());
        EXPECT_FALSE(child<TNumInp>(&editor, "CenaBruttoA")->isEnabled());
        QTest::mouseClick(editor.saveButton(), Qt::LeftButton);
        // After the refusal the delete button is disabled, and the only message shown is the
        // refusal.
        EXPECT_FALSE(editor.saveButton()->isEnabled());
        EXPECT_EQ(messages_.texts(), QStringList{kDeleteRefusedMessage});
    }
    {
        TNowyTowar editor(*company_, *rules_, options_, EditorMode::Delete, on("MLOT2"));
        QTest::mouseClick(editor.saveButton(), Qt::LeftButton);
        EXPECT_EQ(editor.result(), QDialog::Accepted);
    }
    // MLOT2 can no longer be found by its symbol, while the refused PILA keeps number 2.
    EXPECT_EQ(rules_->findBySymbol("MLOT2"), 0);
    EXPECT_EQ(rules_->findBySymbol("PILA"), 2);
}

TEST_F(GoodsEditorTest, ARefusedSaveShowsItsMessageAndPutsTheFocusOnItsField) {
    // The name and symbol are filled but no group is chosen, so the group check is the first to
    // refuse.
    TNowyTowar editor(*company_, *rules_, options_, EditorMode::New, nullptr);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    child<QPlainTextEdit>(&editor, "Nazwa")->setPlainText("Młotek");
    QTest::keyClicks(child<QLineEdit>(&editor, "Symbol"), "MLOT");
    QTest::mouseClick(editor.saveButton(), Qt::LeftButton);
    ASSERT_EQ(messages_.shown.size(), 1);
    EXPECT_EQ(messages_.shown[0].text, "Brak nazwy grupy towarowej.");
    // The message takes the editor's caption as its title, and the focus goes to the field the
    // refusing check names.
    EXPECT_EQ(messages_.shown[0].title, "Nowy towar / usługa");
    EXPECT_EQ(editor.focusWidget()->objectName(), "ComboGrupa");
    EXPECT_TRUE(editor.isVisible());

    // The group picker (Insert in the group list) sets the group it returns.
    qint64 shownToPicker = -1;
    // The picker receives the current group's Kod, which is 0 while no group is chosen, and the
    // combo selects whatever Kod the picker returns.
    editor.setGroupPicker([&](qint64 current) {
        shownToPicker = current;
        return rules_->groupKodOfName("Farby");
    });
    QTest::keyClick(child<QComboBox>(&editor, "ComboGrupa"), Qt::Key_Insert);
    EXPECT_EQ(shownToPicker, 0);
    EXPECT_EQ(child<QComboBox>(&editor, "ComboGrupa")->currentText(), "Farby");
}

// Each option is changed from its default, so that each one's effect on a New editor can be seen.
TEST_F(GoodsEditorTest, TheOptionsShapeTheEditor) {
    options_.margins = false;
    options_.showBarcode = false;
    options_.showPkwiu = false;
    // With NetOnly tabbing the gross fields take focus only by mouse, and Tab moves through the
    // net fields.
    options_.taby = PriceTabbing::NetOnly;
    options_.usluga = true;
    options_.jm = "godz.";
    options_.stawka = "8";
    {
        TNowyTowar editor(*company_, *rules_, options_, EditorMode::New, nullptr);
        // With margins off, a new item's margin combos are hidden.
        EXPECT_TRUE(child<QComboBox>(&editor, "ComboMarzaA")->isHidden());
        EXPECT_TRUE(child<QLineEdit>(&editor, "KodKreskowy")->isHidden());
        EXPECT_TRUE(child<QLineEdit>(&editor, "SWWKU")->isHidden());
        EXPECT_FALSE(child<QLineEdit>(&editor, "NazwaParag")->isHidden());
        EXPECT_EQ(child<TNumInp>(&editor, "CenaBruttoA")->focusPolicy(), Qt::ClickFocus);
        EXPECT_EQ(child<TNumInp>(&editor, "CenaNettoA")->focusPolicy(), Qt::StrongFocus);
        EXPECT_TRUE(child<QCheckBox>(&editor, "Usluga")->isChecked());
        // A new item's unit and rate come from the options instead of "szt" and "23".
        EXPECT_EQ(child<QComboBox>(&editor, "Jm")->currentText(), "godz.");
        EXPECT_EQ(child<QComboBox>(&editor, "Vat")->currentText(), "8");
    }
    // An item that has a margin keeps showing it.
    GoodsData d = sample("M");
    // The item is saved straight through the rules. Margin Kod 1, M20, is set at level C only.
    d.marze = {0, 0, 1};
    ASSERT_TRUE(rules_->save(d, EditorMode::New, 0, {}, {}, QDate(2026, 1, 1)).saved);
    TNowyTowar editor(*company_, *rules_, options_, EditorMode::Edit, on("M"));
    // The item's stored margin keeps the combos shown even though the options turn margins off.
    EXPECT_FALSE(child<QComboBox>(&editor, "ComboMarzaA")->isHidden());
    EXPECT_EQ(child<QComboBox>(&editor, "ComboMarzaC")->currentText(), "M20");
}

TEST_F(GoodsEditorTest, SavedOptionsSetThePriceDecimalsAndTellTheGoodsWindows) {
    TOpcjeTowaru dialog(*company_, *session_);
    QSignalSpy changed(&dialog, &TOpcjeTowaru::optionsChanged);
    EXPECT_EQ(child<QComboBox>(&dialog, "Stawka")->currentText(), "23");
    // Unlike the editor, the options dialog lists all six rates, including the inactive one.
    EXPECT_EQ(child<QComboBox>(&dialog, "Stawka")->count(), 6);  // inactive rates too
    // The dashes stand for "no margin chosen".
    EXPECT_EQ(child<QComboBox>(&dialog, "Marza1")->currentText(), "--------");
    child<QComboBox>(&dialog, "IleCyfr")->setCurrentText("3");
    child<QComboBox>(&dialog, "Marza2")->setCurrentText("M20");
    child<QCheckBox>(&dialog, "CheckKodKres")->setChecked(false);
    // save() writes the options, emits optionsChanged once so open goods windows can refresh, and
    // sets the company's price decimals.
    ASSERT_TRUE(dialog.save());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(company_->priceDecimals(), 3);
    const GoodsOptions stored = GoodsOptions::load(company_->TableOpcje);
    EXPECT_EQ(stored.priceDecimals, 3);
    EXPECT_EQ(stored.marze[1], "M20");
    EXPECT_EQ(stored.stawka, "23");
    EXPECT_FALSE(stored.showBarcode);
    // options() returns the options as saved, and the editor below is built from them.
    EXPECT_EQ(dialog.options().marze[1], "M20");

    // Prices typed from now on have three decimals.
    TNowyTowar editor(*company_, *rules_, dialog.options(), EditorMode::New, nullptr);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    // Zero now shows three decimals, and level B starts with M20, the margin the options name for
    // that level.
    EXPECT_EQ(text(&editor, "CenaNettoB"), "0,000");
    EXPECT_EQ(child<QComboBox>(&editor, "ComboMarzaB")->currentText(), "M20");
    typePrice(&editor, "CenaNettoA", "1,235");
    // 1,235 × 1,23 = 1,51905, rounded to three decimals: 1,519.
    EXPECT_EQ(text(&editor, "CenaBruttoA"), "1,519");
}

TEST(GoodsFilterDialog, PatternsAndQuantityUntilACompanyOpens) {
    // The filter dialog is built with no company at all.
    TFiltrTow dialog;
    EXPECT_EQ(dialog.quantityFilter(), QuantityFilter::Any);
    const char* const fields[] = {"Nazwa", "Symbol", "NazwaParag", "KodKres", "SWWKU"};
    for (const char* f : fields)
        child<QLineEdit>(&dialog, f)->setText(QString::fromLatin1(f).toLower());
    child<QRadioButton>(&dialog, "IloscZerowa")->setChecked(true);
    const GoodsFilterPatterns p = dialog.filterPatterns();
    EXPECT_EQ(QStringList({p.nazwa, p.symbol, p.nazwaParag, p.kodKres, p.swwku}),
              QStringList({"nazwa", "symbol", "nazwaparag", "kodkres", "swwku"}));
    // 37 is also the length at which NazwaShort cuts the first line, and the name pattern is
    // matched against NazwaShort.
    EXPECT_EQ(child<QLineEdit>(&dialog, "Nazwa")->maxLength(), 37);
    EXPECT_EQ(dialog.quantityFilter(), QuantityFilter::Zero);
    // reset() returns the quantity filter to Any and sets the barcode pattern back to "*", a
    // pattern the filter expression skips.
    dialog.reset();
    EXPECT_EQ(dialog.quantityFilter(), QuantityFilter::Any);
    EXPECT_EQ(child<QLineEdit>(&dialog, "KodKres")->text(), "*");
}

}  // namespace
