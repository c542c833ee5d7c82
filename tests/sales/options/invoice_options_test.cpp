// The invoice options as the settings store holds them: what a company that never saved them
// gets, how odd stored texts read, and every value saved reading back the same.

#include "sales/options/invoice_options.h"

#include <gtest/gtest.h>

#include <functional>

#include "data/settings_store.h"
#include "support/session_fixture.h"

namespace {

using namespace sales;

// Each helper opens its own SettingsStore over company_->TableOpcje, so no state is kept between
// calls and load() sees exactly what store() or an earlier save left in that table.
class InvoiceOptionsTest : public sessiontest::CompanySessionTest<> {
  protected:
    // Options are built only through InvoiceOptions::load, so every expectation below goes through
    // the reading path, the defaults for missing keys included.
    InvoiceOptions load() {
        data::SettingsStore store(company_->TableOpcje);
        return InvoiceOptions::load(store);
    }
    // A failed ASSERT_TRUE here returns only from this helper, not from the calling test, so
    // callers also check the result of the transaction they run it in.
    void store(const QString& group, const QString& subgroup, const QString& name,
               const QString& text) {
        data::SettingsStore s(company_->TableOpcje);
        ASSERT_TRUE(s.writeSetting(group, subgroup, name, text));
    }
    // Returns the raw stored text, not a parsed value, so the round-trip test can pin down the
    // exact form written to the table.
    QString stored(const QString& group, const QString& subgroup, const QString& name) {
        data::SettingsStore s(company_->TableOpcje);
        return s.readSetting(group, subgroup, name);
    }
};

TEST_F(InvoiceOptionsTest, NothingSavedGivesTheDefaults) {
    const InvoiceOptions o = load();
    // With nothing stored, the loaded options must equal a default-constructed InvoiceOptions in
    // every field; the checks after this spell out what those defaults are.
    EXPECT_EQ(o, InvoiceOptions());
    EXPECT_EQ(o.layout, PageLayout::withoutLogo());
    EXPECT_FALSE(o.layout[Panel::Logo].printed);
    // Index 0 is skipped because the logo is checked just above and is the one element left off;
    // every later panel must be printed.
    for (int i = 1; i < kPanelCount; ++i)
        EXPECT_TRUE(o.layout[panelAt(i)].printed) << i;
    EXPECT_EQ(o.billTitle, "Rachunek");
    EXPECT_EQ(o.receiptTitle, "Paragon");
    // The default seller signature is "Wystawił: #", three blank lines, then a line of 47 dots,
    // joined by text() with '\n'.
    EXPECT_EQ(o.sellerSignatureInvoice.text(), "Wystawił: #\n\n\n\n" + QString(47, u'.'));
    EXPECT_EQ(o.buyerSignatureInvoice.text(),
              "Imię i nazwisko odbiorcy:\n\n      #\n\nPodpis odbiorcy:");
    // Only the line count of these memos is checked here, not their wording.
    EXPECT_EQ(o.buyerSignatureOther.lineCount(), 4);
    EXPECT_EQ(o.field1.lineCount(), 1);
    EXPECT_TRUE(o.sellerHeader && o.buyerHeader && o.printDaysToPay && o.printProgramInfo);
    EXPECT_TRUE(o.printSameDeliveryDate && o.printPaymentDocument && o.printPaymentDate);
    EXPECT_TRUE(o.updateStock && o.issueWz && o.reserveStock);
    EXPECT_FALSE(o.gridLines || o.recipientOnlyWhenOther || o.offerPayment || o.taxIdAtBottom);
    // The two documents default to opposite price modes: bills gross, invoices net.
    EXPECT_EQ(o.issuing.billPriceMode, PriceMode::Gross) << "bills gross, invoices net";
    EXPECT_EQ(o.issuing.invoicePriceMode, PriceMode::Net);
}

// Each case writes a few raw texts, loads the options, and compares them with the defaults after
// the case's lambda has changed them; the table is then emptied so no case sees another's
// settings.
TEST_F(InvoiceOptionsTest, OddStoredTexts) {
    struct Setting {
        const char* group;
        const char* subgroup;
        const char* name;
        QString text;
    };
    struct Case {
        const char* name;
        QList<Setting> stored;
        std::function<void(InvoiceOptions&)> expected;  // applied to the defaults
    };
    const Case cases[]{
        {"only the coordinates stored: the default layout",
         {{"Faktura", "Współrzędne", "Panele", "20 30"}},
         [](InvoiceOptions&) {}},
        {"only the visibility stored: the default layout",
         {{"Faktura", "Widoczne", "Panele", "2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2"}},
         [](InvoiceOptions&) {}},
        {"both stored, the coordinates short",
         {{"Faktura", "Współrzędne", "Panele", "20 30"},
          {"Faktura", "Widoczne", "Panele", "2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2"}},
         [](InvoiceOptions& o) {
             // With both keys present the two coordinates move only the logo. The 17-number
             // visibility text leaves DaneO, Miasto and Zamowienie unprinted, and DaneO also moves
             // to 14, 64.
             o.layout[Panel::Logo] = {20, 30, true};
             o.layout[Panel::DaneO] = {14, 64, false};
             o.layout[Panel::Miasto].printed = o.layout[Panel::Zamowienie].printed = false;
         }},
        {"a memo's blank lines at the end go, the first line stays",
         {{"Faktura", "Napisy", "Pole 1", "a\rb\r\r\r"},
          {"Faktura", "Napisy", "Pole 2", " \r \r"},
          {"Faktura", "Napisy", "WystawiłF", "x\r\ny\r \r"}},
         [](InvoiceOptions& o) {
             // "a\rb\r\r\r" keeps two lines. " \r \r" keeps one blank-looking line because the
             // first line is never dropped. "x\r\ny\r \r" shows "\r\n" counting as a single break.
             o.field1.lines = {"a", "b"};
             o.field2.lines = {" "};
             o.sellerSignatureInvoice.lines = {"x", "y"};
         }},
        {"a memo keeps five lines at most",
         {{"Faktura", "Napisy", "NabyłR", "1\r2\r3\r4\r5\r6\r7"}},
         [](InvoiceOptions& o) {
             // The seven stored lines are cut to the first five.
             o.buyerSignatureOther.lines = {"1", "2", "3", "4", "5"};
         }},
        {"flags: unless Nie, only Tak, and the inverted payment date",
         {{"Faktura", "Napisy", "Napis Sprzedawca", "TAK"},
          {"Faktura", "Napisy", "Drukuj Dni", "Nie"},
          {"Faktura", "Napisy", "Data dostawy/wykonania", "TAK"},
          {"Faktura", "Układ", "Linie siatki", "tak"},
          {"Faktura", "Układ", "Pole info", "Tak"},
          {"Faktura", "Napisy", "Nie drukuj daty płatności", "Tak"}},
         [](InvoiceOptions& o) {
             // Case matters: "TAK" keeps a flag that only "Nie" turns off, yet fails for a flag
             // that needs exactly "Tak". Lowercase "tak" sets nothing, and "Tak" under the negated
             // payment-date key turns printPaymentDate off.
             o.printDaysToPay = false;
             o.printSameDeliveryDate = false;
             o.recipientOnlyWhenOther = true;
             o.printPaymentDate = false;
         }},
        {"list positions that are no number or beyond the list",
         {{"Faktura", "Płatności", "Forma", "12a"}, {"Faktura", "Płatności", "Sposób", "3"}},
         [](InvoiceOptions&) {}},
        {"list positions within the list",
         {{"Faktura", "Płatności", "Forma", "9"}, {"Faktura", "Płatności", "Sposób", "2"}},
         [](InvoiceOptions& o) {
             // 9 for Forma and 2 for Sposób are taken, while "12a" and "3" in the case before left
             // both defaults, so 3 lies past the settlement list.
             o.paymentForm = 9;
             o.settlement = 2;
         }},
        {"currency choices: an unknown number leaves the choice",
         {{"Faktura", "Wystawianie", "WalutaZł", "2"},
          {"Faktura", "Wystawianie", "WalutaGr", "2"},
          {"Faktura", "Wystawianie", "WalutaGrNazwa", "centów i więcej niż piętnaście"}},
         [](InvoiceOptions& o) {
             // 2 under WalutaZł is unknown and leaves the currency choice, while 2 under WalutaGr
             // reads as Hundredths. The name is cut to its first 15 characters: "centów i więcej"
             // is exactly 15.
             o.subunitWords = SubunitWords::Hundredths;
             o.subunitName = "centów i więcej";
         }},
        {"alignments: -1 is left, a missing second code too",
         {{"Faktura", "Napisy", "Wyrównanie pól", "2"}},
         [](InvoiceOptions& o) {
             // Code 2 reads as Right; with no second code, the second alignment is left
             // value-initialised.
             o.fieldAlignment = {FieldAlignment::Right, {}};
         }},
        {"alignments: both codes",
         {{"Faktura", "Napisy", "Wyrównanie pól", "-1 1"}},
         [](InvoiceOptions& o) {
             // -1 reads as Left and 1 as Center, so together with 2 for Right the codes run -1, 1,
             // 2.
             o.fieldAlignment = {FieldAlignment::Left, FieldAlignment::Center};
         }},
        {"field 2's kinds need all five letters",
         {{"Faktura", "Napisy", "Gdzie pole 2", "NNNN"}},
         [](InvoiceOptions&) {}},
        {"field 2's kinds: T is on, anything else off",
         {{"Faktura", "Napisy", "Gdzie pole 2", "NTtNT"}},
         [](InvoiceOptions& o) {
             // "NNNN" has only four letters and was ignored whole in the case before; in "NTtNT"
             // only uppercase T counts, so the lowercase t is off.
             o.field2On = {false, true, false, false, true};
         }},
        {"an empty title is the default one, a long one is cut",
         {{"Rachunek", "Napisy", "Tytuł", ""},
          {"Paragon", "Napisy", "Tytuł", "Paragon niefiskalny"}},
         [](InvoiceOptions& o) { o.receiptTitle = "Paragon niefisk"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All of a case's writes run in one saveInTransaction call, whose result must be true
        // before anything is loaded.
        ASSERT_TRUE(company_->writer().saveInTransaction([&] {
            for (const Setting& s : c.stored)
                store(s.group, s.subgroup, s.name, s.text);
        }));
        InvoiceOptions expected;
        c.expected(expected);
        const InvoiceOptions o = load();
        // The layout is compared on its own first: the whole-object check is an EXPECT_TRUE and
        // prints no values, while EXPECT_EQ on the layout shows which panel differs.
        EXPECT_EQ(o.layout, expected.layout);
        EXPECT_TRUE(o == expected);
        // Every case starts from an empty store again.
        engine::Table& t = company_->TableOpcje;
        ASSERT_TRUE(company_->writer().saveInTransaction([&] {
            // first() is called again after every delete, so the loop ends only once the table
            // reports empty, and the next case starts from the defaults.
            for (t.first(); !t.isEmpty(); t.first())
                t.deleteRecord();
        }));
    }
}

// Every option is moved off its default, saved once, and then checked both as parsed read-back and
// as the raw texts the store holds.
TEST_F(InvoiceOptionsTest, EverySavedValueReadsBack) {
    InvoiceOptions o;
    o.layout = PageLayout::withLogo();
    o.layout[Panel::Zamowienie] = {100, 40, false};
    o.place = "Kraków";
    // The trailing "\r\n" and spaces in both titles are not kept: the expected values below carry
    // the trimmed titles.
    o.billTitle = "Rachunek nr \r\n";
    o.receiptTitle = "Paragon  ";
    o.field1 = OptionMemo::fromText("Pierwsza\nDruga");
    o.field2 = OptionMemo::fromText("Tylko jedna");
    o.fieldAlignment = {FieldAlignment::Center, FieldAlignment::Right};
    o.field2On = {true, false, true, false, true};
    o.sellerSignatureInvoice = OptionMemo::fromText("Sprzedawca #");
    // A blank middle line survives, so this memo is stored as "S\r\r.....".
    o.sellerSignatureOther = OptionMemo::fromText("S\n\n.....");
    // The trailing newline is dropped, leaving a single stored line, "Nabywca #".
    o.buyerSignatureInvoice = OptionMemo::fromText("Nabywca #\n");
    // A memo holding only a space must still read back as one line.
    o.buyerSignatureOther = OptionMemo::fromText(" ");
    o.originalCopyOnAll = o.originalCopyFrom2013 = o.pageNumberAlways = true;
    o.sellerHeader = o.buyerHeader = false;
    o.buyerCodeAfterHeader = o.taxIdAtBottom = true;
    o.printDaysToPay = o.printSameDeliveryDate = o.printProgramInfo = false;
    o.gridLines = o.recipientOnlyWhenOther = true;
    o.paymentForm = 8;
    o.settlement = 1;
    o.offerPayment = o.offerPaymentAlways = true;
    o.printPaymentDocument = false;
    o.currencyWords = CurrencyWords::Other;
    o.currencyName = "euro";
    o.subunitWords = SubunitWords::Other;
    o.subunitName = "centów";
    o.issuing.nameChangeAllowed = o.issuing.priceEntryAllowed = false;
    o.issuing.valueEntryAllowed = o.issuing.warnLowPrice = true;
    o.issuing.lowPricePercent = 150;
    o.issuing.warnSameSymbol = o.issuing.beepOnQuickEntry = false;
    o.issuing.invoicePriceMode = PriceMode::Gross;
    o.issuing.billPriceMode = PriceMode::Net;
    o.printPaymentDate = false;
    o.printPaidInstead = o.printSaleMonth = true;
    o.updateStock = o.issueWz = o.reserveStock = false;

    ASSERT_TRUE(company_->writer().saveInTransaction([&] {
        data::SettingsStore s(company_->TableOpcje);
        ASSERT_TRUE(o.save(s));
    }));
    // The expected options equal what was set, except the two titles: "Rachunek nr \r\n" reads
    // back as "Rachunek nr" and "Paragon  " as "Paragon".
    InvoiceOptions expected = o;
    expected.billTitle = "Rachunek nr";
    expected.receiptTitle = "Paragon";
    const InvoiceOptions read = load();
    EXPECT_EQ(read.layout, expected.layout);
    EXPECT_TRUE(read == expected);

    // The stored forms other versions of the program read.
    EXPECT_EQ(stored("Faktura", "Napisy", "Pole 1"), "Pierwsza\rDruga");
    // Memo lines are joined with "\r" in the stored text, where text() joins them with "\n".
    EXPECT_EQ(stored("Faktura", "Napisy", "WystawiłR"), "S\r\r.....");
    EXPECT_EQ(stored("Faktura", "Napisy", "NabyłF"), "Nabywca #");
    // Center is stored as code 1 and Right as 2, matching how the odd-text cases read those codes.
    EXPECT_EQ(stored("Faktura", "Napisy", "Wyrównanie pól"), "1 2");
    EXPECT_EQ(stored("Faktura", "Napisy", "Gdzie pole 2"), "TNTNT");
    // printPaymentDate false is stored inverted, as "Tak" under the negated key.
    EXPECT_EQ(stored("Faktura", "Napisy", "Nie drukuj daty płatności"), "Tak");
    EXPECT_EQ(stored("Faktura", "Numeracja", "Napis Oryginał/Kopia"), "Tak");
    EXPECT_EQ(stored("Faktura", "Płatności", "Forma"), "8");
    // SubunitWords::Other is stored as 1; 2 is the code that reads back as Hundredths.
    EXPECT_EQ(stored("Faktura", "Wystawianie", "WalutaGr"), "1");
    // In the visibility text 2 means printed and 1 not printed. Here the only 1 is the 19th
    // number, the Zamowienie panel switched off above; with the logo layout the first number is 2.
    EXPECT_EQ(stored("Faktura", "Widoczne", "Panele"), "2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 1 2");
    EXPECT_EQ(stored("Rachunek", "Napisy", "Tytuł"), "Rachunek nr");
    // invoicePriceMode Gross is stored as "Nie" under "Ceny netto" in the "Firmy" group, not in
    // the "Faktura" group.
    EXPECT_EQ(stored("Firmy", "Wprowadzanie", "Ceny netto"), "Nie");
}

}  // namespace
