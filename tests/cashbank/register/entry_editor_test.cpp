// The cash and bank entry editor: the checks of a save in their order with their messages and
// the field they send the focus to, for both books; and a change that writes only what an
// entry lets change, unless another user changed the entry first.

#include "cashbank/register/entry_editor.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "cashbank/cashbank_tables.h"
#include "common/controls/numeric_input.h"
#include "register_fixture.h"
#include "shell/company/write_helpers.h"
#include "shell/dialogs/modal_driver.h"
#include "shell/registers/counterparty_group.h"
#include "shell/registers/date_field.h"
#include "shell/registers/moment_group.h"

namespace {

using namespace cashbank;
using ledgertest::at;
using registertest::money;
using shell::testing::child;

// Builds the editor under test for either book, on top of the register fixture's counterparty
// window `firmy_` and entry rules `rules_`.
class EntryEditorTest : public registertest::RegisterTest {
  protected:
    // Bank editors get a Setup holding two account labels, 0 and the kind. Cash editors take the
    // kind directly. `current` is the list cursor an Edit-mode editor reads its entry from, and
    // stays null for New.
    std::unique_ptr<EntryEditor> editor(bool bank, EditorMode mode, const QString& kind,
                                        engine::Table* current = nullptr) {
        if (bank)
            return std::make_unique<TNowyBank>(
                *rules_, *firmy_, EntryEditor::Setup{{"A 1", "B 2"}, 0, kind}, mode, current);
        return std::make_unique<TNowaKasa>(*rules_, *firmy_, kind, mode, current);
    }
};

// Each case opens a fresh New editor and clicks save once. A refused case must show exactly one
// message, leave the focus on the named field and write no row. A saved case shows nothing and
// adds exactly one row.
TEST_F(EntryEditorTest, ChecksStopASaveInOrderWithTheirMessageAndField) {
    const QString none;
    // Some cases pin the order of the checks. With both the counterparty and the amount missing,
    // the counterparty message wins. A bank number of only spaces counts as missing and beats a
    // zero amount. "SP" saves with neither a counterparty nor an amount, in both books.
    const struct {
        const char* name;
        bool bank;
        const char* kind;
        const char* symbol;
        const char* number;
        const char* amount;
        const char* time;  // typed as "Wstaw własne"; null: the moment of the write
        QString message;   // empty: saved
        // objectName of the widget that must hold the focus after a refused save.
        const char* field;
    } cases[] = {
        {"receipt without counterparty", false, "KP", "", "", "10", nullptr, kNoCounterpartyMessage,
         "Symbol"},
        {"unknown symbol", false, "KW", "NIEMA", "", "10", nullptr, kNoCounterpartyMessage,
         "Symbol"},
        {"counterparty before amount", false, "KW", "", "", "0", nullptr, kNoCounterpartyMessage,
         "Symbol"},
        {"payment of nothing", false, "KW", "DOST", "", "0", nullptr, kNoAmountMessage, "Kwota"},
        {"a time that is none", false, "KP", "DOST", "", "10", "25:61:00",
         shell::registers::kBadTimeMessage, "Czas"},
        {"cash receipt", false, "KP", "DOST", "", "10", nullptr, none, ""},
        {"cash opening of nothing", false, "SP", "", "", "0", nullptr, none, ""},
        {"bank receipt without counterparty", true, "BP", "", "", "10", nullptr,
         kNoCounterpartyMessage, "Symbol"},
        {"bank number before amount", true, "BR", "DOST", "  ", "0", nullptr, kNoNumberMessage,
         "EditNumer"},
        {"bank payment of nothing", true, "BR", "DOST", "WB 7", "0", nullptr, kNoAmountMessage,
         "Kwota"},
        {"bank payment", true, "BR", "DOST", "WB 7", "10", "10:15:00", none, ""},
        {"bank opening without number", true, "SP", "", "", "0", nullptr, none, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared per case so that texts() and shown only see this case's messages.
        messages_.shown.clear();
        // Row count before the click: a refused save must leave it unchanged, and a saved one must
        // raise it by one.
        const qint64 before = entryCount();
        std::unique_ptr<EntryEditor> e =
            editor(c.bank, EditorMode::New, QString::fromLatin1(c.kind));
        e->show();
        // The kind given to the constructor selects the radio button named "Radio" followed by
        // that kind.
        EXPECT_TRUE(child<QRadioButton>(e.get(), QStringLiteral("Radio%1").arg(c.kind).toLatin1())
                        ->isChecked());
        // The counterparty group is disabled for "SP" only.
        EXPECT_EQ(e->counterpartyGroup()->isEnabled(), QString::fromLatin1(c.kind) != "SP");
        e->counterpartyGroup()->symbolBox()->setText(c.symbol);
        // Only the bank editor has the "EditNumer" field.
        if (c.bank)
            child<QLineEdit>(e.get(), "EditNumer")->setText(c.number);
        child<controls::TNumInp>(e.get(), "Kwota")->setMoney(money(c.amount));
        if (c.time) {
            // The time is checked only when the own-time button is on, so "25:61:00" is refused
            // with the time message and the focus moves to "Czas".
            e->timeGroup()->ownButton()->setChecked(true);
            e->timeGroup()->timeField()->setText(c.time);
        }
        QTest::mouseClick(e->saveButton(), Qt::LeftButton);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(messages_.shown.isEmpty()) << messages_.last().toStdString();
            EXPECT_EQ(entryCount(), before + 1);
            continue;
        }
        // Exactly one message, compared as a whole list.
        EXPECT_EQ(messages_.texts(), QStringList{c.message});
        EXPECT_EQ(focused(e.get()), c.field);
        EXPECT_EQ(entryCount(), before);
    }
    // What the two saved bank entries were written with.
    const QVariantMap payment = entry(newestKod() - 1);
    // newestKod() - 1 takes the entry written before the last one, which is the bank payment saved
    // just before the bank opening. Its typed "10" comes back as 10000 in Kasa.
    EXPECT_EQ(payment.value("Kasa").toInt(), 10000);
    EXPECT_EQ(payment.value("Numer").toString(), "WB 7");
    // 1 is the number the fixture gave "DOST".
    EXPECT_EQ(payment.value("Kontrahent").toInt(), 1);
    const QVariantMap opening = entry(newestKod());
    EXPECT_EQ(opening.value("Rodzaj").toString(), "SP");
    // The "SP" entry stores no counterparty, as 0.
    EXPECT_EQ(opening.value("Kontrahent").toInt(), 0);
}

// The same edit runs on a cash entry and then on a bank entry. Only the counterparty, the title
// and, for the bank, the number may differ from what was stored.
TEST_F(EntryEditorTest, AChangeWritesOnlyTheCounterpartyTitleAndBankNumber) {
    CashBankTables& tables = company_->part<CashBankTables>();
    for (const bool bank : {false, true}) {
        SCOPED_TRACE(bank ? "bank" : "cash");
        const int kasa = bank ? bankRegister(1) : kCashRegister;
        const QString kind = bank ? "BP" : "KP";
        const qint64 kod = book(kasa, kind, at(5), "100", bank ? "WB 1" : QString()).kod;
        book(kasa, kind, at(6), "1", bank ? "WB 2" : QString());
        // Snapshot of every stored field before the edit. It is the baseline that all unchanged
        // fields must still match.
        const QVariantMap stored = entry(kod);
        engine::Table& list = bank ? tables.TableBank : tables.TableKasa;

        // The kind is passed empty: the editor takes it from the entry under the cursor, as the
        // checked radio below shows.
        std::unique_ptr<EntryEditor> e =
            editor(bank, EditorMode::Edit, QString(), &listOn(list, kod));
        e->show();
        // In Edit mode the amount, the moment choice, the date and the time are all locked.
        for (const char* fixed : {"Kwota", "RadioWpis", "RadioSwoje", "Data", "Czas"})
            EXPECT_FALSE(child<QWidget>(e.get(), fixed)->isEnabled()) << fixed;
        EXPECT_FALSE(child<QRadioButton>(e.get(), QStringLiteral("Radio%1").arg(kind).toLatin1())
                         ->isEnabled());
        EXPECT_TRUE(child<QRadioButton>(e.get(), QStringLiteral("Radio%1").arg(kind).toLatin1())
                        ->isChecked());
        // The editor shows the moment the entry was booked with through at(5).
        EXPECT_EQ(e->timeGroup()->date(), QDate(2024, 3, 5));
        EXPECT_EQ(e->timeGroup()->time(), QTime(12, 0));
        if (bank) {
            EXPECT_FALSE(child<QComboBox>(e.get(), "BankC")->isEnabled());
            // The account combo is locked and stands on index 1 for the entry booked on
            // bankRegister(1).
            EXPECT_EQ(child<QComboBox>(e.get(), "BankC")->currentIndex(), 1);
            child<QLineEdit>(e.get(), "EditNumer")->setText("WB 1/K");
        }
        // "KLIENT" is the fixture's number 2, version 2.
        e->counterpartyGroup()->symbolBox()->setText("KLIENT");
        child<QLineEdit>(e.get(), "Tytul")->setText("Zwrot zaliczki");
        QTest::mouseClick(e->saveButton(), Qt::LeftButton);
        EXPECT_TRUE(messages_.shown.isEmpty()) << messages_.last().toStdString();

        // Every field of the stored snapshot is compared as text. Any field outside these four
        // must come back exactly as it was stored.
        QVariantMap expected = stored;
        expected["Kontrahent"] = 2;
        expected["KontrahentKod"] = 2;
        expected["Tytul"] = "Zwrot zaliczki";
        if (bank)
            expected["Numer"] = "WB 1/K";
        const QVariantMap changed = entry(kod);
        for (auto it = expected.begin(); it != expected.end(); ++it)
            EXPECT_EQ(changed.value(it.key()).toString(), it.value().toString())
                << it.key().toStdString();

        // Another user changed the entry while the editor was open: nothing is written.
        std::unique_ptr<EntryEditor> late =
            editor(bank, EditorMode::Edit, QString(), &listOn(list, kod));
        {
            // A separate Table on "kasabank" stands for another user; it does not touch the list
            // cursor the editor read from.
            engine::Table other(db(), QStringLiteral("kasabank"));
            other.open();
            ASSERT_TRUE(other.locate({"Kod"}, {kod}));
            other.edit();
            other.fieldByName("Tytul").setString("Inny użytkownik");
            // Posted after the late editor loaded the entry but before it saves.
            other.post();
        }
        child<QLineEdit>(late.get(), "Tytul")->setText("Spóźniony");
        QTest::mouseClick(late->saveButton(), Qt::LeftButton);
        // The late save is refused with the changed-record message, and the other user's title
        // stays.
        EXPECT_EQ(messages_.texts(), QStringList{shell::company::kRecordChangedMessage});
        EXPECT_EQ(entry(kod).value("Tytul").toString(), "Inny użytkownik");
        // Cleared so that the bank pass starts with no messages, as its save check requires.
        messages_.shown.clear();
    }
}

// The "SP" radio is offered in the cash editor only when it is opened on "SP", and in the bank
// editor for every kind.
TEST_F(EntryEditorTest, TheOpeningBalanceIsOfferedToTheCashBookOnlyWhenAskedFor) {
    const struct {
        bool bank;
        const char* kind;
        bool offered;
    } cases[] = {{false, "KP", false},
                 {false, "KW", false},
                 {false, "SP", true},
                 {true, "BP", true},
                 {true, "BR", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        std::unique_ptr<EntryEditor> e = editor(c.bank, EditorMode::New, c.kind);
        // The editor is never shown, so isVisible would be false for all cases; isHidden reflects
        // only an explicit hide.
        EXPECT_EQ(!child<QRadioButton>(e.get(), "RadioSP")->isHidden(), c.offered);
    }
}

}  // namespace
