// The windows of the goods groups and VAT rates, driven as the user drives them.

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "catalogs/goods/dictionary_fixture.h"
#include "catalogs/goods/goods_groups.h"
#include "catalogs/goods/groups_window.h"
#include "catalogs/goods/rate_margin_editors.h"
#include "catalogs/goods/rate_margin_windows.h"
#include "common/controls/grid_plus.h"
#include "common/controls/numeric_input.h"
#include "shell/dialogs/modal_driver.h"

namespace {

using namespace catalogs::goods;
using dictionarytest::DictionaryTest;
using shell::testing::child;
using shell::testing::onNextModal;

class DictionaryWindowsTest : public DictionaryTest {
  protected:
    // The button keeps the name "Zamknij" in every use, but its caption changes. It reads "&Użyj"
    // while the picker is open and is back to "&Zamknij" after the picker closes.
    static QString closeCaption(QWidget* window) {
        return child<QPushButton>(window, "Zamknij")->text();
    }
};

TEST_F(DictionaryWindowsTest, TheGroupListPicksAGroupForTheGoodsEditor) {
    addUser();
    // Saved in this order, the groups get codes 1, 2 and 3, so Cukier is 1 and Narzędzia is 3.
    for (const char* name : {"Cukier", "Akcesoria", "Narzędzia"})
        ASSERT_TRUE(saveGroup(*company_, {name, {}}, 0, "t").saved);
    TGrupy picker(*company_, *session_, TGrupy::Use::Picker);
    engine::Table& shown = goods().TableGrupyBis;

    // Opened on the item's group; a typed letter moves to the nearest name; Enter uses it.
    onNextModal([&](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), "Grupy towarowe");
        EXPECT_EQ(closeCaption(w), "&Użyj");
        EXPECT_EQ(shown.fieldByName("Nazwa").asString(), "Cukier");
        // Typing "n" from Cukier moves to Narzędzia, the nearest name, so Enter returns its code,
        // 3.
        QTest::keyClicks(picker.grid(), "n");
        QTest::keyClick(picker.grid(), Qt::Key_Return);
    });
    EXPECT_EQ(picker.pickGroup(1), 3);
    EXPECT_EQ(closeCaption(&picker), "&Zamknij");

    // Escape chooses nothing.
    onNextModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    // Escape gives 0 even when the picker starts on a real group, here code 3.
    EXPECT_EQ(picker.pickGroup(3), 0);
}

TEST_F(DictionaryWindowsTest, TheRateEditorKeepsExemptFixedAndTypesANewRate) {
    addUser();
    TStawkiVAT window(*company_, *session_);
    window.show();
    // The grid takes focus so that the Return and Insert clicks below reach it.
    window.grid()->setFocus();

    // "ZW": only whether it is offered, and its PKWiU, can change.
    window.list().last();
    window.list().prior();
    onNextModal([](QWidget* w) {
        auto* editor = qobject_cast<TNowaStawka*>(w);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(w->windowTitle(), "Zmiana stawki VAT");
        EXPECT_FALSE(editor->nameField()->isEnabled());
        EXPECT_FALSE(editor->valueField()->isEnabled());
        EXPECT_EQ(editor->valueField()->text(), "0");
        // Focus starts on the only enabled input, the active box. Space unchecks it, so record 4's
        // Aktywna becomes "NIE".
        EXPECT_EQ(w->focusWidget(), editor->activeBox());
        QTest::keyClick(editor->activeBox(), Qt::Key_Space);
        QTest::mouseClick(child<QPushButton>(w, "Zapisz"), Qt::LeftButton);
    });
    QTest::keyClick(window.grid(), Qt::Key_Return);
    EXPECT_EQ(stored("stawki", "Aktywna").value(4), "NIE");

    // A new rate: Enter moves from field to field.
    onNextModal([](QWidget* w) {
        auto* editor = qobject_cast<TNowaStawka*>(w);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(w->windowTitle(), "Nowa stawka VAT");
        // A new rate starts active.
        EXPECT_TRUE(editor->activeBox()->isChecked());
        QTest::keyClicks(editor->nameField(), "7");
        QTest::keyClick(editor->nameField(), Qt::Key_Return);
        EXPECT_EQ(w->focusWidget(), editor->valueField());
        QTest::keyClicks(editor->valueField(), "7,5");
        QTest::keyClick(editor->valueField(), Qt::Key_Return);
        EXPECT_EQ(w->focusWidget(), editor->pkwiuField());
        QTest::keyClicks(editor->pkwiuField(), "10.1");
        QTest::mouseClick(child<QPushButton>(w, "Zapisz"), Qt::LeftButton);
    });
    QTest::keyClick(window.grid(), Qt::Key_Insert);
    // The seventh record, index 6, stores "7,5" with its per cent sign. Its percent is 7,5 × 10000
    // = 75000 units.
    EXPECT_EQ(stored("stawki", "Wartosc").value(6), "7,5%");
    EXPECT_EQ(window.list().model().rowCount(), 7);
    EXPECT_EQ(prices().rates.percentOfName("7"), engine::Currency::fromUnits(75000));

    // The eighth is refused before any editor opens.
    messages_.shown.clear();
    // Seven rates fill the table. The handler fails the test if any editor opens and closes it so
    // the test can go on.
    onNextModal([](QWidget* w) {
        ADD_FAILURE() << "an editor opened";
        w->close();
    });
    QTest::keyClick(window.grid(), Qt::Key_Insert);
    EXPECT_EQ(messages_.texts(), QStringList{VatRates::kFullMessage});
}

TEST_F(DictionaryWindowsTest, RatesNeedTheirRightForChangesToo) {
    // The user is given "Stawki_VAT". openEditor still returns false for both New and Edit, and
    // each refusal shows the no-rights message, two in all.
    addUser({"Stawki_VAT"});
    TStawkiVAT window(*company_, *session_);
    for (EditorMode mode : {EditorMode::New, EditorMode::Edit})
        EXPECT_FALSE(window.openEditor(mode));
    EXPECT_EQ(messages_.texts(), QStringList(2, "Nie masz uprawnień do wykonania tej czynności."));
}

}  // namespace
