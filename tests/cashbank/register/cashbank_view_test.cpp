// What the cash book and bank register list for a tab, a counterparty and a date range: the
// index and key range chosen, and the entries that range takes from a register shared with
// other registers, kinds and counterparties.

#include "cashbank/register/cashbank_view.h"

#include <gtest/gtest.h>

#include <QDate>

#include "common/clock.h"
#include "common/dates.h"
#include "engine/datetime.h"
#include "support/company_fixture.h"

namespace {

using cashbank::EntryFilter;
using cashbank::entryView;
using shell::registers::View;

// Checks which index and key range entryView chooses for a register filter, then which real
// entries that range lets through. The range keys are the leading index fields, the date and a
// time part. The start takes the from date with 0.0; the end takes the to date with 1.0 and one
// more value, so whole days at both ends are included. Missing dates fall back to the date word
// Początku and to today, and no case needs an extra filter.
const QDate kFrom(2024, 3, 1);
const QDate kTo(2024, 3, 31);

TEST(CashBankViewTest, EachTabAndCounterpartyTakesTheIndexThatBeginsWithThem) {
    const double from = engine::toDateTime(kFrom);
    const double to = engine::toDateTime(kTo);
    const struct {
        int kasa;
        const char* kind;
        qint64 counterparty;
        const char* index;
        QVariantList leading;
    } cases[] = {
        {1, "", 0, "kdata", {1}},
        {1, "KP", 0, "krdata", {1, "KP"}},
        {1, "SP", 0, "krdata", {1, "SP"}},
        {1, "", 7, "kfdata", {1, qint64(7)}},
        {1, "KW", 7, "krfdata", {1, "KW", qint64(7)}},
        {10001, "BR", 0, "krdata", {10001, "BR"}},
        {10000, "", 12, "kfdata", {10000, qint64(12)}},
    };
    // The register alone takes kdata, a kind adds the kind (krdata), a counterparty adds its
    // number (kfdata), and both together take krfdata.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        const View v = entryView({c.kasa, QString::fromLatin1(c.kind), c.counterparty, kFrom, kTo});
        EXPECT_EQ(v.indexName, c.index);
        QVariantList start = c.leading, end = c.leading;
        start << from << 0.0;
        end << to << 1.0 << qint64(2000000000);
        EXPECT_EQ(v.rangeStart, start);
        EXPECT_EQ(v.rangeEnd, end);
        EXPECT_FALSE(v.filtered);
    }
}

TEST(CashBankViewTest, DatesThatDoNotReadStandForTheBeginningAndToday) {
    common::setToday(QDate(2024, 6, 15));
    const View v = entryView({1, {}, 0, QDate(), QDate()});
    // Today is reset before the checks, so a failing expectation does not leave the fake date
    // behind for later tests.
    common::setToday(QDate());
    EXPECT_EQ(v.rangeStart.value(1),
              engine::toDateTime(common::parseDateWord(QStringLiteral("Początku"))));
    EXPECT_EQ(v.rangeEnd.value(1), engine::toDateTime(QDate(2024, 6, 15)));
}

class CashBankViewRangeTest : public companytest::CompanyTest {
  protected:
    void entry(int kasa, const char* kind, qint64 counterparty, const QDate& day,
               const QTime& time) {
        // Czas carries only the time, stored on 30 December 1899, while Data carries the day.
        add("kasabank", {{"Kasa", kasa},
                         {"Rodzaj", kind},
                         {"Kontrahent", counterparty},
                         {"Data", engine::toDateTime(day)},
                         {"Czas", engine::toDateTime(QDate(1899, 12, 30), time)}});
    }
    QList<qint64> shown(const EntryFilter& filter) {
        // Each call opens its own Database and table, so no cursor or range carries over from the
        // previous case.
        engine::Database db(path());
        engine::Table t(db, QStringLiteral("kasabank"));
        t.open();
        shell::registers::applyView(t, entryView(filter));
        QList<qint64> kods;
        for (t.first(); !t.eof() && !t.isEmpty(); t.next())
            kods << t.fieldByName(QStringLiteral("Kod")).asInteger();
        return kods;
    }
};

TEST_F(CashBankViewRangeTest, TheRangeTakesWholeDaysOfOneRegisterKindAndCounterparty) {
    createCompany();
    entry(1, "KP", 7, kFrom.addDays(-1), QTime(23, 59, 59));  // 1: the day before
    entry(1, "KP", 7, kFrom, QTime(0, 0, 0));                 // 2: the first moment
    entry(1, "KW", 8, kFrom.addDays(3), QTime(12, 0, 0));     // 3
    entry(1, "SP", 0, kFrom.addDays(4), QTime(8, 0, 0));      // 4
    entry(10000, "BP", 7, kFrom.addDays(5), QTime(9, 0, 0));  // 5: a bank account
    entry(1, "KP", 8, kTo, QTime(23, 59, 59));                // 6: the last moment
    entry(1, "KP", 7, kTo.addDays(1), QTime(0, 0, 0));        // 7: the day after
    entry(10001, "BP", 7, kTo, QTime(10, 0, 0));              // 8: another account

    // Entry 1 ends a second before kFrom and entry 7 starts on the day after kTo, so only whole
    // days of March count. Entries 5 and 8 sit on registers 10000 and 10001 and never show under
    // register 1. With no kind, the SP entry 4 is listed with the rest, and counterparty 7 keeps
    // only entry 2. An empty from date with kTo + 1 takes 1 to 7 except the bank's 5.
    const struct {
        EntryFilter filter;
        QList<qint64> kods;
    } cases[] = {
        {{1, {}, 0, kFrom, kTo}, {2, 3, 4, 6}},
        {{1, "KP", 0, kFrom, kTo}, {2, 6}},
        {{1, "SP", 0, kFrom, kTo}, {4}},
        {{1, {}, 7, kFrom, kTo}, {2}},
        {{1, "KP", 8, kFrom, kTo}, {6}},
        {{1, "KW", 7, kFrom, kTo}, {}},
        {{10000, {}, 0, kFrom, kTo}, {5}},
        {{10001, "BP", 7, kFrom, kTo}, {8}},
        {{1, {}, 0, kTo, kFrom}, {}},  // reversed: nothing, as the red fields say
        {{1, {}, 0, QDate(), kTo.addDays(1)}, {1, 2, 3, 4, 6, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(entryView(c.filter).indexName.toStdString() + " " +
                     c.filter.kind.toStdString() + " " + std::to_string(c.filter.counterparty));
        EXPECT_EQ(shown(c.filter), c.kods);
    }
}

}  // namespace
