// The pieces of registers' filter bars and document editors: date fields and the date range,
// the counterparty filter, the counterparty group and the totals panel.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "common/clock.h"
#include "common/formats.h"
#include "fake_chooser.h"
#include "shell/registers/counterparty_filter.h"
#include "shell/registers/counterparty_group.h"
#include "shell/registers/date_field.h"
#include "shell/registers/date_range_bar.h"
#include "shell/registers/totals_panel.h"
#include "support/scripted_messages.h"

namespace {

using namespace shell::registers;
using registerstest::FakeChooser;

engine::Currency money(const char* text) {
    return *engine::Currency::fromDecimalText(text);
}

// A window holding the piece under test and one more field to move the focus to.
class PiecesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        common::setDateSeparator(u'/');
        common::setToday(QDate(2024, 6, 15));
        layout_ = new QVBoxLayout(&host_);
        elsewhere_ = new QLineEdit(&host_);
        elsewhere_->setObjectName(QStringLiteral("Elsewhere"));
        layout_->addWidget(elsewhere_);
    }
    void TearDown() override {
        common::setToday(QDate());
        common::setDateSeparator(QChar());
    }
    void showHost() {
        host_.show();
        host_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&host_));
    }
    // Types `text` into `field` and moves the focus on, letting the field's check run.
    void typeAndLeave(QLineEdit* field, const QString& text) {
        field->setFocus();
        field->setText(text);
        elsewhere_->setFocus();
        QTest::qWait(20);
    }

    QWidget host_;
    QVBoxLayout* layout_ = nullptr;
    QLineEdit* elsewhere_ = nullptr;
    shell::ScriptedMessages messages_;
};

TEST_F(PiecesTest, ADateFieldReadsDatesAndItsWord) {
    const struct {
        DateField::Word word;
        const char* text;
        QDate date;
    } cases[] = {
        {DateField::Word::Beginning, "początku", QDate(1500, 1, 1)},
        {DateField::Word::Beginning, "POCZĄTKU", QDate(1500, 1, 1)},
        {DateField::Word::Beginning, "Dziś", QDate()},
        {DateField::Word::Today, "dziś", QDate(2024, 6, 15)},
        {DateField::Word::Today, "DZIŚ", QDate(2024, 6, 15)},
        {DateField::Word::None, "Dziś", QDate()},
        {DateField::Word::None, "1/2/24", QDate(2024, 2, 1)},
        {DateField::Word::None, "29/02/2023", QDate()},
        {DateField::Word::None, "", QDate()},
    };
    for (const auto& c : cases) {
        DateField f(nullptr, c.word);
        f.setText(QString::fromUtf8(c.text));
        EXPECT_EQ(f.date(), c.date) << c.text;
    }
}

TEST_F(PiecesTest, ADateThatDoesNotReadKeepsTheFocus) {
    auto* f = new DateField(&host_);
    layout_->addWidget(f);
    QSignalSpy exited(f, &DateField::exited);
    host_.setWindowTitle(QStringLiteral("Zakupy"));
    showHost();
    typeAndLeave(f, QStringLiteral("31/02/2024"));
    EXPECT_EQ(QApplication::focusWidget(), f);
    EXPECT_EQ(messages_.texts(), QStringList{kBadDateMessage});
    EXPECT_EQ(messages_.shown[0].title, "Zakupy");
    EXPECT_EQ(exited.count(), 0);
    typeAndLeave(f, QStringLiteral("29/02/2024"));
    EXPECT_EQ(QApplication::focusWidget(), elsewhere_);
    EXPECT_EQ(exited.count(), 1);
    EXPECT_EQ(messages_.shown.size(), 1);
}

TEST_F(PiecesTest, TheDateRangeIsFromTheBeginningToTodayAndRedWhenReversed) {
    auto* bar = new DateRangeBar(&host_);
    layout_->addWidget(bar);
    QSignalSpy changed(bar, &DateRangeBar::rangeChanged);
    showHost();
    EXPECT_EQ(bar->fromField()->text(), "Początku");
    EXPECT_EQ(bar->toField()->text(), "Dziś");
    EXPECT_EQ(bar->from(), QDate(1500, 1, 1));
    EXPECT_EQ(bar->to(), QDate(2024, 6, 15));

    typeAndLeave(bar->fromField(), QStringLiteral("01/07/2024"));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(bar->reversed());
    EXPECT_TRUE(bar->fromField()->styleSheet().contains("red"));
    EXPECT_TRUE(bar->toField()->styleSheet().contains("red"));
    // Leaving again without a change applies nothing.
    typeAndLeave(bar->fromField(), QStringLiteral("01/07/2024"));
    EXPECT_EQ(changed.count(), 1);

    const auto choose = [](QMenu* menu, const QString& text) {
        for (QAction* a : menu->actions())
            if (a->text() == text)
                a->trigger();
    };
    choose(bar->fromMenu(), QStringLiteral("P&oczątku roku"));
    EXPECT_EQ(bar->fromField()->text(), "01/01/2024");
    EXPECT_FALSE(bar->reversed());
    EXPECT_TRUE(bar->fromField()->styleSheet().isEmpty());
    choose(bar->fromMenu(), QStringLiteral("Po&czątku miesiąca"));
    EXPECT_EQ(bar->from(), QDate(2024, 6, 1));
    choose(bar->fromMenu(), QStringLiteral("&Początku"));
    EXPECT_EQ(bar->fromField()->text(), "Początku");
    EXPECT_EQ(changed.count(), 4);

    // The range that shows a document dated later than today.
    bar->resetToShow(QDate(2024, 8, 1));
    EXPECT_EQ(bar->to(), QDate(2024, 8, 1));
    bar->resetToShow(QDate(2024, 1, 1));
    EXPECT_EQ(bar->toField()->text(), "Dziś");
    EXPECT_EQ(changed.count(), 4);
}

TEST_F(PiecesTest, TheCounterpartyFilterTakesASymbolOrAllAndKeepsItsViewOnAnUnknownOne) {
    FakeChooser chooser;
    auto* filter = new CounterpartyFilter(chooser, &host_);
    layout_->addWidget(filter);
    filter->setCurrentRecordCounterparty([] { return qint64(1); });
    QSignalSpy changed(filter, &CounterpartyFilter::changed);
    showHost();
    EXPECT_TRUE(filter->all());
    EXPECT_FALSE(filter->takeFromCurrentButton()->isEnabled());

    typeAndLeave(filter->box(), QStringLiteral("XYZ"));
    EXPECT_EQ(filter->counterparty(), 2);
    EXPECT_EQ(changed.count(), 1);

    typeAndLeave(filter->box(), QStringLiteral("NIEMA"));
    EXPECT_EQ(messages_.texts(), QStringList{kNoSuchCounterpartyMessage});
    EXPECT_EQ(QApplication::focusWidget(), filter->box());
    EXPECT_EQ(filter->counterparty(), 2);
    EXPECT_EQ(changed.count(), 1);

    typeAndLeave(filter->box(), QStringLiteral(" * *"));
    EXPECT_TRUE(filter->all());
    EXPECT_EQ(changed.count(), 2);

    filter->setTakeFromCurrentEnabled(true);
    QTest::mouseClick(filter->takeFromCurrentButton(), Qt::LeftButton);
    EXPECT_EQ(filter->box()->text(), "ABC");
    EXPECT_EQ(filter->counterparty(), 1);
    QTest::mouseClick(filter->allButton(), Qt::LeftButton);
    EXPECT_EQ(filter->box()->text(), "*");
    EXPECT_TRUE(filter->all());

    chooser.picked = &chooser.entries[1];
    QTest::mouseClick(filter->chooseButton(), Qt::LeftButton);
    EXPECT_EQ(filter->box()->text(), "XYZ");
    EXPECT_EQ(filter->counterparty(), 2);
    chooser.picked = nullptr;  // cancelled: nothing changes
    QTest::mouseClick(filter->chooseButton(), Qt::LeftButton);
    EXPECT_EQ(filter->counterparty(), 2);
    EXPECT_EQ(changed.count(), 5);
}

TEST_F(PiecesTest, TheCounterpartyGroupShowsWhatTheChooserGives) {
    FakeChooser chooser;
    auto* group = new CounterpartyGroup(chooser, &host_);
    layout_->addWidget(group);
    group->setEnterTarget(elsewhere_);
    showHost();
    const auto line = [&](const char* name) {
        return group->findChild<QLabel*>(QString::fromLatin1(name))->text();
    };

    group->showVersion(1, 10);
    EXPECT_TRUE(group->hasCounterparty());
    EXPECT_EQ(group->symbolBox()->text(), "ABC");
    EXPECT_EQ(line("Nazwa1"), "Alfa Sp. z o.o.");
    EXPECT_EQ(line("Nazwa2"), "Oddział 2");
    EXPECT_EQ(line("Nazwa3"), "");
    EXPECT_EQ(line("Adres1"), "Polna 1");
    EXPECT_EQ(line("Adres2"), "00-950 Warszawa");
    EXPECT_EQ(line("NIP"), "5260001246");

    // Leaving the box looks the typed symbol up; Enter goes where the editor says.
    group->symbolBox()->setFocus();
    group->symbolBox()->setText(QStringLiteral("XYZ"));
    QTest::keyClick(group->symbolBox(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), elsewhere_);
    EXPECT_EQ(group->numer(), 2);
    EXPECT_EQ(group->kod(), 20);
    EXPECT_EQ(line("Nazwa1"), "Zeta");

    typeAndLeave(group->symbolBox(), QStringLiteral("NIEMA"));
    EXPECT_FALSE(group->hasCounterparty());
    EXPECT_EQ(group->symbolBox()->text(), "NIEMA");
    EXPECT_EQ(line("Nazwa1"), "");

    // Insert in the box opens the picker on the typed text.
    chooser.picked = &chooser.entries[0];
    group->symbolBox()->setFocus();
    QTest::keyClick(group->symbolBox(), Qt::Key_Insert);
    EXPECT_TRUE(chooser.requests.last().picker);
    EXPECT_EQ(chooser.requests.last().symbolText, "NIEMA");
    EXPECT_EQ(group->numer(), 1);

    // An existing document's version: none below 1; one no longer found keeps its pair.
    group->showVersion(1, 0);
    EXPECT_FALSE(group->hasCounterparty());
    group->showVersion(5, 99);
    EXPECT_EQ(group->numer(), 5);
    EXPECT_EQ(group->kod(), 99);
    EXPECT_EQ(line("Nazwa1"), "");
}

TEST(TotalsRows, PaymentsAndBalanceTurnIntoRefundsWhenNegative) {
    const struct {
        const char* gross;
        const char* paid;
        const char* paidCaption;
        const char* paidValue;
        const char* dueCaption;
        const char* dueValue;
    } cases[] = {
        {"100", "30", "Zapłacono", "30,00", "Do zapłaty", "70,00"},
        {"100", "130", "Zapłacono", "130,00", "Do zwrotu", "30,00"},
        {"-50", "-50", "Zwrócono", "50,00", "Do zapłaty", "0,00"},
        {"-50", "-20", "Zwrócono", "20,00", "Do zwrotu", "30,00"},
    };
    for (const auto& c : cases) {
        const QList<TotalsRow> rows =
            totalsRows({3, money("10"), money(c.gross), money(c.paid)}, true);
        ASSERT_EQ(rows.size(), 6);
        EXPECT_EQ(rows[4].caption, QString::fromUtf8(c.paidCaption)) << c.gross << c.paid;
        EXPECT_EQ(rows[4].value, c.paidValue) << c.gross << c.paid;
        EXPECT_EQ(rows[5].caption, QString::fromUtf8(c.dueCaption)) << c.gross << c.paid;
        EXPECT_EQ(rows[5].value, c.dueValue) << c.gross << c.paid;
    }
    const QList<TotalsRow> plain = totalsRows({2, money("100"), money("123"), {}}, false);
    ASSERT_EQ(plain.size(), 4);
    EXPECT_EQ(plain[0].value, "2");
    EXPECT_EQ(plain[2].caption, "Vat");
    EXPECT_EQ(plain[2].value, "23,00");
}

TEST_F(PiecesTest, TheTotalsPanelShowsDashesUntilComputed) {
    auto* panel = new TotalsPanel(true, &host_);
    layout_->addWidget(panel);
    int computed = 0;
    panel->setCompute([&] {
        ++computed;
        return DocumentTotals{2, money("100"), money("123"), money("-10")};
    });
    for (int row = 0; row < 6; ++row)
        EXPECT_EQ(panel->valueAt(row), "-");
    EXPECT_EQ(panel->captionAt(4), "Zapłacono");
    QTest::mouseClick(panel->computeButton(), Qt::LeftButton);
    EXPECT_EQ(computed, 1);
    EXPECT_EQ(panel->valueAt(0), "2");
    EXPECT_EQ(panel->captionAt(4), "Zwrócono");
    EXPECT_EQ(panel->valueAt(5), "133,00");
    panel->reset();
    EXPECT_EQ(panel->valueAt(5), "-");
    EXPECT_EQ(panel->captionAt(4), "Zapłacono");
}

}  // namespace
