// TNowaPozycja driven as a user would: a new line whose quantity and discount are typed and
// which Enter in the quantity accepts; the low-price question; a shortage of stock; other goods
// through "&Towary"; what the options let be typed; and quick entry without the window.

#include "sales/lines/line_editor.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "common/controls/numeric_input.h"
#include "lines_fixture.h"
#include "shell/choosers/goods_chooser.h"
#include "shell/dialogs/modal_driver.h"

namespace {

using namespace sales;
using controls::TNumInp;
using linestest::money;
using shell::Answer;
using shell::testing::child;
using shell::testing::typeInto;

// Goods numbers registered in SetUp. Only kHammer gets a stock record, so it is the only one that
// can run short.
enum : qint64 { kHammer = 1, kSaw = 2, kDear = 3 };

// Stands in for the chooser behind "&Towary". It records each goods number it is asked with and
// answers with whatever is in picked, where 0 means nothing was chosen. Lookups by symbol or
// barcode always find nothing.
class PickingChooser : public shell::choosers::GoodsChooser {
  public:
    shell::choosers::ChosenGoods chooseGoods(qint64 numer) override {
        asked << numer;
        return {picked, 0};
    }
    qint64 findGoodsBySymbol(const QString&) override { return 0; }
    qint64 findGoodsByBarcode(const QString&) override { return 0; }

    qint64 picked = 0;
    QList<qint64> asked;
};

class LineEditorTest : public linestest::LinesTest {
  protected:
    void SetUp() override {
        LinesTest::SetUp();
        // kHammer keeps the fixture's defaults. kSaw at 20 is the goods switched to, and kDear at
        // 1001 makes a seven-figure quantity cross the value limit.
        addGoods(kHammer, "MLOTEK");  // kHammer: purchase 10, price 10 at 23 %
        addGoods(kSaw, "PILA", [](Goods& g) {
            g.nazwa = "Piła";
            g.prices = {20, 20, 20};
        });
        addGoods(kDear, "DROGI", [](Goods& g) { g.prices = {1001, 1001, 1001}; });
        // This gives kHammer a free stock of 4, as the stock tests expect.
        addStock(kHammer, 8, 4);
    }

    // A shown editor with a new line of these goods.
    std::unique_ptr<TNowaPozycja> shown(qint64 goods, const char* quantity, const char* discount,
                                        const LineTerms& terms = {}) {
        // Each call builds a fresh editor from options_ and chooser_ as they stand, so a test sets
        // its options before calling shown().
        auto editor = std::make_unique<TNowaPozycja>(*company_, options_, chooser_);
        EXPECT_TRUE(editor->PrepareNewLine(goods, money(quantity), money(discount), terms));
        editor->show();
        // Key clicks reach the editor only once its window is active, so this wait comes before
        // any typing.
        EXPECT_TRUE(QTest::qWaitForWindowActive(editor.get()));
        return editor;
    }

    static TNumInp* number(QWidget* w, const char* name) { return child<TNumInp>(w, name); }
    // Types into a number field and leaves it with Enter.
    static void type(QWidget* w, const char* name, const QString& text) {
        TNumInp* f = number(w, name);
        f->setFocus();
        QTest::keyClicks(f, text);
        QTest::keyClick(f, Qt::Key_Return);
    }
    // Matches each label by its buddy, so the returned text keeps its & mnemonic. An empty string
    // means no label is tied to that field.
    static QString labelOf(QWidget* w, const char* buddy) {
        for (QLabel* l : w->findChildren<QLabel*>())
            if (l->buddy() == child<QWidget>(w, buddy))
                return l->text();
        return {};
    }
    static bool yellow(QWidget* w) {
        // Yellow is how a locked field is marked. The colour group follows the enabled state
        // because a disabled field paints from the Disabled group.
        return w->palette().color(w->isEnabled() ? QPalette::Active : QPalette::Disabled,
                                  QPalette::Base) == QColor(Qt::yellow);
    }

    IssuingOptions options_;
    PickingChooser chooser_;
};

TEST_F(LineEditorTest, ANewLineChangedAndAcceptedByEnterInTheQuantity) {
    auto editor = shown(kHammer, "1", "0");
    QWidget* w = editor.get();
    EXPECT_EQ(w->windowTitle(), "Nowa pozycja w dokumencie");
    // The quantity has the focus when the editor opens.
    EXPECT_EQ(w->focusWidget(), number(w, "Ilosc"));
    EXPECT_EQ(child<QLineEdit>(w, "Symbol")->text(), "MLOTEK");
    EXPECT_EQ(child<QLineEdit>(w, "VAT")->text(), "23%");
    EXPECT_EQ(child<QPlainTextEdit>(w, "Nazwa")->toPlainText(), "Młotek");
    EXPECT_EQ(number(w, "Cena")->text(), "10,00");
    EXPECT_EQ(labelOf(w, "Cena"), "&Cena netto");
    EXPECT_EQ(labelOf(w, "Wartosc"), "Wartość netto");
    EXPECT_EQ(labelOf(w, "WartoscInna"), "brutto");
    EXPECT_FALSE(child<QLineEdit>(w, "Dostepne")->isVisible()) << "the document keeps stock";

    // The typed 3 replaces the prepared 1, as the quantity reads 3 afterwards. Leaving the
    // quantity for the discount is what takes it.
    QTest::keyClicks(number(w, "Ilosc"), "3");
    type(w, "Rabat", "10");
    EXPECT_EQ(number(w, "Ilosc")->money(), money("3"));
    // 10,00 less 10 % gives 9,00. Times 3 that is 27,00 net, and 27,00 at 23 % is 33,21 gross.
    EXPECT_EQ(number(w, "CenaPoRabacie")->text(), "9,00");
    EXPECT_EQ(number(w, "Wartosc")->text(), "27,00");
    EXPECT_EQ(number(w, "WartoscInna")->text(), "33,21");

    // Enter in the quantity accepts the whole dialog, not just the field.
    number(w, "Ilosc")->setFocus();
    QTest::keyClick(number(w, "Ilosc"), Qt::Key_Return);
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    EXPECT_FALSE(editor->isVisible());
    const DocumentLine& line = editor->LineValues();
    EXPECT_EQ(line.goodsNumber, kHammer);
    EXPECT_EQ(line.quantity, money("3"));
    EXPECT_EQ(line.discount, money("10"));
    EXPECT_EQ(line.value, (NetGross{money("27"), money("33.21")}));
    EXPECT_TRUE(messages_.shown.isEmpty()) << messages_.last().toStdString();
}

TEST_F(LineEditorTest, ALowPriceIsAskedAbout) {
    // The warning must be set before shown(), since the editor is built from options_.
    options_.warnLowPrice = true;
    auto editor = shown(kHammer, "1", "0");
    QWidget* w = editor.get();
    number(w, "Rabat")->setFocus();
    QTest::keyClicks(number(w, "Rabat"), "5");
    // Saved by its key while the discount is still being typed.
    messages_.answers = {Answer::Ok};
    typeInto(w, Qt::Key_Z, Qt::AltModifier);
    // A button pressed by its key clicks a moment later.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages_.shown.isEmpty(); }));
    ASSERT_EQ(messages_.shown.size(), 1);
    EXPECT_TRUE(messages_.shown[0].question);
    EXPECT_EQ(messages_.last(),
              "Cena sprzedaży z rabatem jest mniejsza niż 100% ceny zakupu, która wynosi 10,00zł "
              "netto.\rCzy chcesz wpisać inną cenę?");
    // Ok answers the question about another price with yes. The dialog stays open and the focus
    // moves to the price.
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(w->focusWidget(), number(w, "Cena"));

    // No keeps the price. The question is asked again on the click, and the line is accepted at
    // 10,00 less 5 % = 9,50.
    messages_.answers = {Answer::No};
    QTest::mouseClick(child<QPushButton>(w, "Zapisz"), Qt::LeftButton);
    EXPECT_EQ(messages_.shown.size(), 2);
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    EXPECT_EQ(editor->LineValues().priceAfterDiscount.net, money("9.50"));
}

TEST_F(LineEditorTest, MoreThanTheFreeStockIsRefused) {
    LineTerms terms;
    // With showStock the free stock field appears, and a quantity beyond it is refused.
    terms.showStock = true;
    auto editor = shown(kHammer, "1", "0", terms);
    QWidget* w = editor.get();
    EXPECT_TRUE(child<QLineEdit>(w, "Dostepne")->isVisible());
    EXPECT_EQ(child<QLineEdit>(w, "Dostepne")->text(), "4");

    // 5 is over the free 4.
    QTest::keyClicks(number(w, "Ilosc"), "5");
    QTest::keyClick(number(w, "Ilosc"), Qt::Key_Return);
    EXPECT_EQ(messages_.texts(), QStringList{"Wpisano więcej towaru, niż jest w magazynie."});
    EXPECT_EQ(messages_.shown[0].title, "Nowa pozycja w dokumencie");
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(w->focusWidget(), number(w, "Ilosc"));

    // The 4 replaces the refused 5. It is all the free stock, which is still accepted.
    QTest::keyClicks(number(w, "Ilosc"), "4");
    QTest::keyClick(number(w, "Ilosc"), Qt::Key_Return);
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    EXPECT_EQ(editor->LineValues().quantity, money("4"));
}

TEST_F(LineEditorTest, ATooLargeQuantityStaysToBePutRight) {
    // With kDear at 1001, 9999999 × 1001 is beyond the value limit, while the prepared 1 × 1001 is
    // not.
    auto editor = shown(kDear, "1", "0");
    QWidget* w = editor.get();
    TNumInp* ilosc = number(w, "Ilosc");
    QTest::keyClicks(ilosc, "9999999");
    // Left for the discount: told once the focus is back.
    number(w, "Rabat")->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages_.shown.isEmpty(); }));
    EXPECT_EQ(messages_.texts(), QStringList{kTooLargeMessage});
    EXPECT_EQ(messages_.shown[0].title, "Nowa pozycja w dokumencie");
    EXPECT_EQ(w->focusWidget(), ilosc);
    EXPECT_EQ(ilosc->money(), money("9999999")) << "what was typed stays";
    // The value still shows the last quantity taken: 1 × 1001.
    EXPECT_EQ(number(w, "Wartosc")->text(), "1 001,00");

    // Left by a click on "&Zapisz": told once, and nothing is accepted.
    messages_.shown.clear();
    QTest::mouseClick(child<QPushButton>(w, "Zapisz"), Qt::LeftButton);
    // A short wait, so that any further message caused by the click is already counted.
    QTest::qWait(20);
    EXPECT_EQ(messages_.texts(), QStringList{kTooLargeMessage});
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(w->focusWidget(), ilosc);

    // The 2 replaces the refused quantity, and Enter accepts 2 × 1001 = 2002.
    QTest::keyClicks(ilosc, "2");
    QTest::keyClick(ilosc, Qt::Key_Return);
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    EXPECT_EQ(editor->LineValues().value.net, money("2002"));
}

TEST_F(LineEditorTest, EscapeInTheNameCancels) {
    auto editor = shown(kHammer, "1", "0");
    // Escape still cancels when the focus is in the multi-line name field.
    child<QPlainTextEdit>(editor.get(), "Nazwa")->setFocus();
    typeInto(editor.get(), Qt::Key_Escape);
    EXPECT_EQ(editor->result(), QDialog::Rejected);
    EXPECT_FALSE(editor->isVisible());
}

TEST_F(LineEditorTest, OtherGoodsKeepTheTypedQuantityAndDiscount) {
    // The chooser will answer with kSaw.
    chooser_.picked = kSaw;
    auto editor = shown(kHammer, "2", "10");
    QWidget* w = editor.get();
    QTest::keyClicks(number(w, "Ilosc"), "3");
    // "&Towary" by its key, the quantity still being typed.
    typeInto(w, Qt::Key_T, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !chooser_.asked.isEmpty(); }));
    // The chooser is asked with the line's current goods.
    EXPECT_EQ(chooser_.asked, QList<qint64>{kHammer});
    EXPECT_EQ(child<QLineEdit>(w, "Symbol")->text(), "PILA");
    EXPECT_EQ(child<QPlainTextEdit>(w, "Nazwa")->toPlainText(), "Piła");
    EXPECT_EQ(number(w, "Ilosc")->money(), money("3"));
    EXPECT_EQ(number(w, "Rabat")->money(), money("10"));
    // kSaw's 20,00 less the kept 10 % is 18,00, and times the typed 3 that is 54,00.
    EXPECT_EQ(number(w, "Wartosc")->text(), "54,00");
    EXPECT_EQ(w->focusWidget(), number(w, "Ilosc"));

    // A chooser answer of 0 leaves the line's goods as they were.
    chooser_.picked = 0;
    typeInto(w, Qt::Key_T, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return chooser_.asked.size() == 2; }));
    EXPECT_EQ(child<QLineEdit>(w, "Symbol")->text(), "PILA") << "nothing chosen";
}

TEST_F(LineEditorTest, WhatTheOptionsAndTheDocumentLetBeTyped) {
    // Each row sets the three entry options and the document terms. It then gives which fields are
    // locked (read-only or disabled, and yellow), the label texts, and whether the other value is
    // shown.
    struct Case {
        const char* name;
        bool names, prices, values;
        LineTerms terms;
        bool nameLocked, priceLocked, valueLocked;
        const char* priceLabel;
        const char* valueLabel;
        bool otherValueShown;
    };
    LineTerms gross;
    gross.mode = PriceMode::Gross;
    LineTerms bill;
    bill.bill = true;
    const Case cases[]{
        {"the defaults",
         true,
         true,
         false,
         {},
         false,
         false,
         true,
         "&Cena netto",
         "Wartość netto",
         true},
        {"nothing may be typed",
         false,
         false,
         false,
         {},
         true,
         true,
         true,
         "&Cena netto",
         "Wartość netto",
         true},
        {"values may be typed",
         true,
         true,
         true,
         {},
         false,
         false,
         false,
         "&Cena netto",
         "Wartość netto",
         true},
        {"gross", true, true, false, gross, false, false, true, "Cena brutto", "Wartość brutto",
         true},
        {"a bill", true, true, false, bill, false, false, true, "Cena jedn.", "Wartość", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All three options are set on every row, since options_ carries over from the previous
        // iteration.
        options_.nameChangeAllowed = c.names;
        options_.priceEntryAllowed = c.prices;
        options_.valueEntryAllowed = c.values;
        auto editor = shown(kHammer, "1", "0", c.terms);
        QWidget* w = editor.get();
        auto* nazwa = child<QPlainTextEdit>(w, "Nazwa");
        EXPECT_EQ(nazwa->isReadOnly(), c.nameLocked);
        EXPECT_EQ(yellow(nazwa), c.nameLocked);
        EXPECT_EQ(!number(w, "Cena")->isEnabled(), c.priceLocked);
        EXPECT_EQ(yellow(number(w, "Cena")), c.priceLocked);
        EXPECT_EQ(!number(w, "Wartosc")->isEnabled(), c.valueLocked);
        EXPECT_EQ(yellow(number(w, "Wartosc")), c.valueLocked);
        // The discounted price is locked in every row.
        EXPECT_TRUE(yellow(number(w, "CenaPoRabacie")));
        EXPECT_EQ(labelOf(w, "Cena"), c.priceLabel);
        EXPECT_EQ(labelOf(w, "Wartosc"), c.valueLabel);
        EXPECT_EQ(number(w, "WartoscInna")->isVisible(), c.otherValueShown);
        // Prices are drawn blue only in gross mode.
        const bool blue = number(w, "Cena")->palette().color(QPalette::Active, QPalette::Text) ==
                          QColor(Qt::blue);
        EXPECT_EQ(blue, c.terms.mode == PriceMode::Gross);
    }
}

TEST_F(LineEditorTest, AValueTypedInsteadOfTheQuantity) {
    // Value entry must be allowed for the gross value field to take a typed value.
    options_.valueEntryAllowed = true;
    auto editor = shown(kHammer, "1", "0");
    QWidget* w = editor.get();
    type(w, "WartoscInna", "36,90");
    // 36,90 gross at 23 % is 30,00 net, and at 10,00 a piece that is a quantity of 3.
    EXPECT_EQ(number(w, "Ilosc")->money(), money("3"));
    EXPECT_EQ(number(w, "Wartosc")->text(), "30,00");
}

TEST_F(LineEditorTest, QuickEntryAcceptsWithoutTheWindow) {
    // Built but never shown: acceptUnshown runs the acceptance checks without the window.
    TNowaPozycja editor(*company_, options_, chooser_);
    ASSERT_TRUE(editor.PrepareNewLine(kHammer, money("1"), money("0"), {}));
    EXPECT_TRUE(editor.acceptUnshown());
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(editor.LineValues().value.net, money("10"));
    // Goods 99 don't exist, so preparing fails.
    EXPECT_FALSE(editor.PrepareNewLine(99, money("1"), money("0"), {}));

    LineTerms terms;
    terms.showStock = true;
    ASSERT_TRUE(editor.PrepareNewLine(kHammer, money("5"), money("0"), terms));
    // 5 is over the free 4, so the line is refused with the same message the window gives.
    EXPECT_FALSE(editor.acceptUnshown());
    EXPECT_EQ(messages_.texts(), QStringList{"Wpisano więcej towaru, niż jest w magazynie."});
    // The editor may then be shown for the user to put the line right.
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    // Shown after the refusal, the editor puts the focus on the quantity.
    EXPECT_EQ(editor.focusWidget(), number(&editor, "Ilosc"));
}

}  // namespace
