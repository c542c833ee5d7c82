// The issuing options as the settings store holds them: the defaults of a company that never
// saved them, the rules of the odd keys, and what saving writes reads back the same.

#include "sales/lines/issuing_options.h"

#include <gtest/gtest.h>

#include "lines_fixture.h"

namespace {

using namespace sales;

// Each load reads a fresh store over the company's options table, so it sees whatever the test
// wrote just before.
class IssuingOptionsTest : public linestest::LinesTest {
  protected:
    IssuingOptions load() {
        data::SettingsStore store(company_->TableOpcje);
        return IssuingOptions::load(store);
    }
};

// A company that never saved the options gets the values of a default-constructed IssuingOptions.
TEST_F(IssuingOptionsTest, NothingSavedGivesTheDefaults) {
    const IssuingOptions o = load();
    EXPECT_EQ(o, IssuingOptions());
    EXPECT_TRUE(o.nameChangeAllowed);
    EXPECT_TRUE(o.priceEntryAllowed);
    EXPECT_FALSE(o.valueEntryAllowed);
    EXPECT_FALSE(o.warnLowPrice);
    EXPECT_EQ(o.lowPricePercent, 100);
    EXPECT_TRUE(o.warnSameSymbol);
    EXPECT_TRUE(o.beepOnQuickEntry);
    EXPECT_EQ(o.invoicePriceMode, PriceMode::Net);
    EXPECT_EQ(o.billPriceMode, PriceMode::Gross) << "bills gross while invoices are net";
}

TEST_F(IssuingOptionsTest, StoredValues) {
    struct Setting {
        const char* group;
        const char* subgroup;
        const char* name;
        const char* text;
    };
    struct Case {
        const char* name;
        QList<Setting> stored;
        // The expected options start from the defaults and the case changes only what its stored
        // settings should change.
        std::function<void(IssuingOptions&)> expected;  // applied to the defaults
    };
    // Worked cases: lower-case "tak" turns the name change off, so only "Tak" turns a flag on; the
    // same-symbol warning stays on for any text but "Nie"; the percentage 50 and the text "1,5"
    // both give 100 while 130 is kept; storing the invoices' mode makes bills net unless the
    // Rachunek setting says "Nie", and that setting alone changes nothing.
    const Case cases[]{
        {"flags are on only for Tak",
         {{"Faktura", "Napisy", "Zmiana towaru", "tak"},
          {"Faktura", "Napisy", "Zmiana wartości", "Tak"},
          {"Faktura", "Napisy", "Niska cena", "Tak"},
          {"Faktura", "Wystawianie", "Beep", "Nie"}},
         [](IssuingOptions& o) {
             o.nameChangeAllowed = false;
             o.valueEntryAllowed = true;
             o.warnLowPrice = true;
             o.beepOnQuickEntry = false;
         }},
        {"the same-symbol warning is on unless Nie",
         {{"Faktura", "Wystawianie", "Jest pozycja", "cokolwiek"}},
         [](IssuingOptions&) {}},
        {"the same-symbol warning off",
         {{"Faktura", "Wystawianie", "Jest pozycja", "Nie"}},
         [](IssuingOptions& o) { o.warnSameSymbol = false; }},
        {"a percentage below 100 is 100",
         {{"Faktura", "Wartości", "Niska cena", "50"}},
         [](IssuingOptions&) {}},
        {"a percentage that is no number is 100",
         {{"Faktura", "Wartości", "Niska cena", "1,5"}},
         [](IssuingOptions&) {}},
        {"a percentage within the field's range",
         {{"Faktura", "Wartości", "Niska cena", "130"}},
         [](IssuingOptions& o) { o.lowPricePercent = 130; }},
        {"bills net once the invoices' mode is stored, whichever it is",
         {{"Firmy", "Wprowadzanie", "Ceny netto", "Nie"}},
         [](IssuingOptions& o) {
             o.invoicePriceMode = PriceMode::Gross;
             o.billPriceMode = PriceMode::Net;
         }},
        {"bills and invoices net",
         {{"Firmy", "Wprowadzanie", "Ceny netto", "Tak"}},
         [](IssuingOptions& o) { o.billPriceMode = PriceMode::Net; }},
        {"bills net alone are not enough",
         {{"Rachunek", "Wystawianie", "Ceny netto", "Tak"}},
         [](IssuingOptions&) {}},
        {"bills gross",
         {{"Firmy", "Wprowadzanie", "Ceny netto", "Tak"},
          {"Rachunek", "Wystawianie", "Ceny netto", "Nie"}},
         [](IssuingOptions&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // The options table is emptied before each case, so settings of an earlier case do not
            // reach the next load.
            engine::Table opcjef(company_->database(), QStringLiteral("opcjef"));
            opcjef.open();
            for (opcjef.first(); !opcjef.isEmpty(); opcjef.first())
                opcjef.deleteRecord();
        }
        for (const Setting& s : c.stored)
            setSetting(QString::fromUtf8(s.group), QString::fromUtf8(s.subgroup),
                       QString::fromUtf8(s.name), QString::fromUtf8(s.text));
        IssuingOptions expected;
        c.expected(expected);
        EXPECT_EQ(load(), expected);
    }
}

// Every field is set off its default, so the round trip checks each key; priceEntryAllowed off is
// written as "Nie" under "Zmiana ceny", and invoices in gross as "Nie" under "Ceny netto".
TEST_F(IssuingOptionsTest, SavedOptionsReadBackTheSame) {
    IssuingOptions o;
    o.nameChangeAllowed = false;
    o.priceEntryAllowed = false;
    o.valueEntryAllowed = true;
    o.warnLowPrice = true;
    o.lowPricePercent = 150;
    o.warnSameSymbol = false;
    o.beepOnQuickEntry = false;
    o.invoicePriceMode = PriceMode::Gross;
    o.billPriceMode = PriceMode::Net;
    data::SettingsStore store(company_->TableOpcje);
    ASSERT_TRUE(o.save(store));
    EXPECT_EQ(load(), o);
    EXPECT_EQ(store.readSetting("Faktura", "Napisy", "Zmiana ceny"), "Nie");
    EXPECT_EQ(store.readSetting("Firmy", "Wprowadzanie", "Ceny netto"), "Nie");
}

}  // namespace
