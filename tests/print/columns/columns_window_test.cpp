// The column layout window driven with the mouse and the keys: a ready-made set chosen, a width
// and a title edited, saved and read back; a table too wide refused with nothing written.

#include "print/columns/columns_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "data/settings_store.h"
#include "engine/table.h"
#include "print/columns/columns_form.h"
#include "print/columns/presets.h"
#include "print/columns/width_spin.h"
#include "shell/company/write_helpers.h"
#include "support/session_fixture.h"

using namespace print::columns;

namespace {

// Runs `action` on the next modal window once its exec() shows it.
void onNextModal(std::function<void(QWidget*)> action, int triesLeft = 500) {
    // Polls every 5 ms, up to 500 times, because the modal appears only once the following click
    // enters exec(). The action then runs inside that modal's event loop. If the tries run out, a
    // failure is recorded instead.
    QTimer::singleShot(5, [action = std::move(action), triesLeft]() mutable {
        if (QWidget* modal = QApplication::activeModalWidget())
            return action(modal);
        if (triesLeft > 0)
            onNextModal(std::move(action), triesLeft - 1);
        else
            ADD_FAILURE() << "no modal window appeared";
    });
}

// Each test adds a user lacking the rights that refusedRights names, none by default. It then
// opens the window on the company's options table with the layouts loaded. The window is activated
// because the tests drive it with real key and mouse events.
class ColumnsWindowTest : public sessiontest::CompanySessionTest<> {
  protected:
    void SetUp() override {
        CompanySessionTest::SetUp();
        addUser(refusedRights());
        window_ = std::make_unique<TKolumny>(company_->TableOpcje, company_->writer(), *session_);
        window_->LoadLayouts();
        window_->show();
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }
    virtual QStringList refusedRights() const { return {}; }
    ColumnsForm& form() { return window_->form(); }
    // Reads through a new store each time, so it reflects only what was written to the table.
    ColumnLayouts stored() {
        data::SettingsStore store(company_->TableOpcje);
        return ColumnLayouts::load(store);
    }
    // True as soon as any setting is stored, so it proves that nothing at all was written.
    bool anyStored() {
        data::SettingsStore store(company_->TableOpcje);
        return store.settingsCount() > 0;
    }
    // Clicks the item's centre, so the window reacts as it does to a user. Exactly one item may
    // carry the name.
    void selectColumn(const QString& name) {
        const auto found = form().columns->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        QListWidget* list = form().columns;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(found.first()).center());
        ASSERT_EQ(list->currentItem(), found.first());
    }
    // Selecting all makes the typed digits replace the old width. Tab leaves the spin box, which
    // commits the value.
    void typeWidth(int mm) {
        // A dialog shown before may have left the window inactive.
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        form().width->setFocus();
        form().width->selectAll();
        QTest::keyClicks(form().width, QString::number(mm));
        QTest::keyClick(form().width, Qt::Key_Tab);
    }

    std::unique_ptr<TKolumny> window_;
};

// The net list offers 13 columns summing to 180 mm. The gross set picked starts with the first set
// checked and switches to the fourth. Ilość stays current, a width of 14 raises the sum to 184,
// and 54 for the name column brings it back to 180.
TEST_F(ColumnsWindowTest, ChosenSetWithItsEditsIsSavedAndReadBack) {
    EXPECT_EQ(window_->windowTitle(), "Kolumny na wydruku faktury i rachunku");
    EXPECT_EQ(form().columns->count(), 13);
    EXPECT_EQ(form().columns->currentRow(), 0);
    EXPECT_EQ(form().sum->text(), "Sumaryczna szerokość: 180mm");

    // Chosen on the gross tab, which keeps its place in the list.
    QTest::mouseClick(form().tabs, Qt::LeftButton, {}, form().tabs->tabRect(1).center());
    ASSERT_EQ(window_->currentKind(), LayoutKind::Gross);
    EXPECT_EQ(form().columns->count(), 11);  // the unnamed slots are not offered
    selectColumn(u"Ilość"_qs);
    onNextModal([](QWidget* modal) {
        EXPECT_EQ(modal->windowTitle(), "Wybór zestawu kolumn dla faktury brutto");
        auto* b4 = modal->findChild<QRadioButton*>("ZestawB4");
        ASSERT_NE(b4, nullptr);
        EXPECT_TRUE(modal->findChild<QRadioButton*>("ZestawB1")->isChecked());
        QTest::mouseClick(b4, Qt::LeftButton);
        QTest::mouseClick(modal->findChild<QPushButton*>("Ok"), Qt::LeftButton);
    });
    QTest::mouseClick(form().presets, Qt::LeftButton);
    EXPECT_EQ(form().columns->currentItem()->text(), u"Ilość"_qs);

    typeWidth(14);
    EXPECT_EQ(form().sum->text(), "Sumaryczna szerokość: 184mm");
    // The title: a third line is dropped when the memo is left.
    selectColumn(u"Nazwa towaru / usługi"_qs);
    form().title->setFocus();
    form().title->selectAll();
    QTest::keyClicks(form().title, u"Towar"_qs);
    // Return inside the memo adds a line rather than closing the window.
    QTest::keyClick(form().title, Qt::Key_Return);
    QTest::keyClicks(form().title, u"usluga"_qs);
    QTest::keyClick(form().title, Qt::Key_Return);
    QTest::keyClicks(form().title, u"x"_qs);
    typeWidth(54);
    EXPECT_EQ(form().sum->text(), "Sumaryczna szerokość: 180mm");
    // Up moves the name column one place, from row 3 to row 2.
    QTest::mouseClick(form().up, Qt::LeftButton);
    EXPECT_EQ(form().columns->currentRow(), 2);
    EXPECT_EQ(form().columns->currentItem()->text(), u"Nazwa towaru / usługi"_qs);

    QTest::mouseClick(form().ok, Qt::LeftButton);
    EXPECT_TRUE(messages_.texts().isEmpty()) << messages_.last().toStdString();
    EXPECT_FALSE(window_->isVisible());

    // Built from the fourth gross preset, the one chosen. Ilość is at index 5 and the name at 3,
    // then swapped as Up moved the name. The stored title keeps \r\n between its two lines.
    ColumnLayout expected = presetsFor(LayoutKind::Gross)[3].columns;
    expected[5].width = 14;
    expected[3].width = 54;
    expected[3].title = u"Towar\r\nusluga"_qs;
    std::swap(expected[2], expected[3]);
    const ColumnLayouts back = stored();
    EXPECT_TRUE(sameStoredValues(back[LayoutKind::Gross], expected));
    EXPECT_TRUE(sameStoredValues(back[LayoutKind::Net], defaultLayout(LayoutKind::Net)));
    EXPECT_TRUE(sameStoredValues(back[LayoutKind::Bill], defaultLayout(LayoutKind::Bill)));
}

// A shown column of 5 mm pushes the sum to 185 mm in red. OK, pressed from the bill tab, shows one
// message, switches back to the net tab that is too wide and writes nothing.
TEST_F(ColumnsWindowTest, TooWideTableIsRefusedAndNothingIsWritten) {
    // "Dodatkowa 2" switched on in the net layout with 5 mm.
    selectColumn(u"Dodatkowa 2"_qs);
    QListWidgetItem* extra2 = form().columns->currentItem();
    EXPECT_EQ(extra2->checkState(), Qt::Unchecked);
    QTest::keyClick(form().columns, Qt::Key_Space);
    EXPECT_EQ(extra2->checkState(), Qt::Checked);
    typeWidth(5);
    EXPECT_EQ(form().sum->text(), "Sumaryczna szerokość: 185mm");
    EXPECT_EQ(form().sum->palette().color(QPalette::WindowText), QColor(Qt::red));

    // A column that is not optional stays on.
    selectColumn(u"Ilość"_qs);
    QTest::keyClick(form().columns, Qt::Key_Space);
    // Space on a mandatory column leaves it partially checked rather than unchecked.
    EXPECT_EQ(form().columns->currentItem()->checkState(), Qt::PartiallyChecked);

    QTest::mouseClick(form().tabs, Qt::LeftButton, {}, form().tabs->tabRect(2).center());
    QTest::mouseClick(form().ok, Qt::LeftButton);
    ASSERT_EQ(messages_.shown.size(), 1);
    EXPECT_EQ(messages_.shown[0].text, TKolumny::kTooWideMessage);
    EXPECT_EQ(messages_.shown[0].title, TKolumny::kCaption);
    EXPECT_EQ(window_->currentKind(), LayoutKind::Net);
    EXPECT_TRUE(window_->isVisible());
    EXPECT_FALSE(anyStored());

    // Cancelled, the edit stays in memory until the layouts are loaded again.
    QTest::mouseClick(form().cancel, Qt::LeftButton);
    // After Cancel the window's layouts still hold the 5 mm. Only LoadLayouts rereads the empty
    // store and restores the defaults.
    EXPECT_EQ(window_->layouts()[LayoutKind::Net][2].width, 5);
    window_->LoadLayouts();
    EXPECT_TRUE(
        sameStoredValues(window_->layouts()[LayoutKind::Net], defaultLayout(LayoutKind::Net)));
}

// The arrows raise a width up to 100 but do not move one already above it, and lower it down to 1.
// A typed 151 ends no higher than 150.
TEST_F(ColumnsWindowTest, WidthArrowsStopAt100AndTypedWidthsAt150) {
    WidthSpin* width = form().width;
    const struct {
        int from;
        int key;
        int expected;
    } cases[] = {{99, Qt::Key_Up, 100},    {100, Qt::Key_Up, 100}, {120, Qt::Key_Up, 120},
                 {120, Qt::Key_Down, 119}, {1, Qt::Key_Down, 1},   {2, Qt::Key_Down, 1}};
    for (const auto& tc : cases) {
        typeWidth(tc.from);
        width->setFocus();
        QTest::keyClick(width, static_cast<Qt::Key>(tc.key));
        EXPECT_EQ(width->value(), tc.expected) << tc.from;
    }
    typeWidth(151);
    EXPECT_LE(width->value(), 150);
}

// The bill layout is stored first, and a second cursor holds that record in edit. Saving all three
// layouts then fails with the database error message. The transaction is closed, only the old bill
// setting remains, and the window stays open. Once the record is free, the same OK succeeds.
TEST_F(ColumnsWindowTest, FailedWriteKeepsTheStoredLayoutsAndTheWindowOpen) {
    const ColumnLayout oldBill = presetsFor(LayoutKind::Bill)[1].columns;
    const LayoutSetting& bill = layoutSetting(LayoutKind::Bill);
    ASSERT_TRUE(company_->writer().saveInTransaction([&] {
        data::SettingsStore s(company_->TableOpcje);
        ASSERT_TRUE(
            s.writeSetting(bill.group, bill.subgroup, bill.name, settingFromLayout(oldBill)));
    }));
    // Another cursor holds the last of the three settings.
    engine::Table holder(company_->database(), QStringLiteral("opcjef"));
    holder.open();
    holder.setIndexName(QStringLiteral("main"));
    // The key is group, subgroup and name, so the cursor lands on the bill's stored record.
    ASSERT_TRUE(holder.findKey({bill.group, bill.subgroup, bill.name}));
    holder.edit();

    window_->LoadLayouts();
    typeWidth(6);  // L.p. of the net layout
    QTest::mouseClick(form().ok, Qt::LeftButton);
    EXPECT_EQ(messages_.texts(), QStringList{shell::company::kUnexpectedDbErrorMessage});
    EXPECT_TRUE(window_->isVisible());
    // A failed save must leave no transaction open.
    EXPECT_FALSE(company_->database().inTransaction());
    holder.cancel();
    data::SettingsStore store(company_->TableOpcje);
    EXPECT_EQ(store.settingsCount(), 1);
    EXPECT_TRUE(sameStoredValues(stored()[LayoutKind::Bill], oldBill));

    // Once the record is free the same save goes through.
    QTest::mouseClick(form().ok, Qt::LeftButton);
    EXPECT_FALSE(window_->isVisible());
    EXPECT_EQ(stored()[LayoutKind::Net][0].width, 6);
}

}  // namespace

namespace {

// The user lacks the Zmiana_opcji right. OK is disabled, and calling the save handler directly
// still shows one message, writes nothing and leaves the window open.
class ColumnsWindowWithoutOptionsRight : public ColumnsWindowTest {
  protected:
    QStringList refusedRights() const override { return {QStringLiteral("Zmiana_opcji")}; }
};

TEST_F(ColumnsWindowWithoutOptionsRight, ShowsTheLayoutsButSavesNothing) {
    EXPECT_FALSE(form().ok->isEnabled());
    window_->ZapiszClick();
    EXPECT_EQ(messages_.shown.size(), 1u);
    EXPECT_FALSE(anyStored());
    EXPECT_TRUE(window_->isVisible());
}

}  // namespace
