// The voucher of a cash or bank entry, read back from the recorded pages.

#include <gtest/gtest.h>

#include "cashbank/ledger_fixture.h"
#include "common/dates.h"
#include "print/cash/cash_voucher.h"
#include "print/cash/page_texts.h"
#include "print/engine/fake_printer.h"
#include "print/engine/ry_printer.h"

namespace print::cash {
namespace {

using namespace print::cash::testing;

using ledgertest::money;

// Only kind and amount vary. Date, number and title are fixed, only the first of three name slots
// is filled, and the address has two lines.
Voucher voucherOf(const QString& kind, const char* amount) {
    Voucher v;
    v.kod = 7;
    v.kind = kind;
    v.numer = QStringLiteral("12/2024");
    v.at = QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3));
    v.title = QStringLiteral("Zapłata za FV 3/2024");
    v.amount = money(amount);
    v.counterpartyNames = {QStringLiteral("Hurtownia Pod Lipą"), QString(), QString()};
    v.counterpartyAddress = {QStringLiteral("ul. Polna 1"), QStringLiteral("00-950 Warszawa")};
    return v;
}

// The seller block in voucher form also carries a postcode line.
CompanyBlock seller() {
    shell::companydata::CompanyInfo info;
    info.nameLines = {QStringLiteral("Sklep Rolvan")};
    info.street = QStringLiteral("ul. Długa 5");
    info.postcodeTown = QStringLiteral("30-001 Kraków");
    return companyBlock(info, BlockKind::Voucher);
}

class VoucherPrint : public ::testing::Test {
  protected:
    // Returns drawVouchers' result; false means the voucher was not printed, as the receipt that
    // does not add up shows. In the tests, sheets=2 gives two pages, and two asks for two vouchers
    // per sheet.
    bool draw(const Voucher& v, int sheets = 1, bool two = false) {
        pr.beginDocument(v.title);
        return drawVouchers(pr, v, seller(), sheets, two);
    }
    QStringList texts(int page = 1) const { return textsOf(pr, page); }

    print::testing::FakePrinter printer;
    TRyPrinter pr{printer, false};
};

TEST_F(VoucherPrint, HeadingCounterpartyAndSignaturesFollowTheKind) {
    // Cash receipts and payments show a counterparty and signatures: receipts only "Wystawił:",
    // payments also "Odebrał:". The opening kinds show "Stan:" and no counterparty. Bank kinds
    // show a counterparty but no signatures.
    const struct {
        QString kind;
        QString heading;
        QString amountLabel;
        bool counterparty;
        QStringList signatures;
    } cases[] = {
        {"KP", "KP - Dowód wpłaty 12/2024", "Wpłacono:", true, {"Wystawił:"}},
        {"KW", "KW - Dowód wypłaty 12/2024", "Wypłacono:", true, {"Wystawił:", "Odebrał:"}},
        {"SP", "Stan początkowy kasy 12/2024", "Stan:", false, {}},
        {"BP", "BP - Bankowy dowód przychodu nr 12/2024", "Wpłacono:", true, {}},
        {"BR", "BR - Bankowy dowód rozchodu nr 12/2024", "Wypłacono:", true, {}},
        {"BS", "Stan początkowy konta nr 12/2024", "Stan:", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind.toStdString());
        ASSERT_TRUE(draw(voucherOf(c.kind, "100")));
        const QStringList t = texts();
        EXPECT_TRUE(t.contains(c.heading));
        EXPECT_EQ(textAfter(pr, 1, c.amountLabel), QStringLiteral("100,00"));
        EXPECT_EQ(t.contains(QStringLiteral("Kontrahent:")), c.counterparty);
        EXPECT_EQ(t.contains(QStringLiteral("Hurtownia Pod Lipą")), c.counterparty);
        for (const QString& s : {QStringLiteral("Wystawił:"), QStringLiteral("Odebrał:")})
            EXPECT_EQ(t.contains(s), c.signatures.contains(s)) << s.toStdString();
        // The date line joins the formatted date with the time in brackets, 09:07:03 from
        // voucherOf.
        EXPECT_EQ(textAfter(pr, 1, QStringLiteral("Data:")),
                  common::formatDate(QDate(2024, 3, 5)) + QStringLiteral(" (09:07:03)"));
    }
}

TEST_F(VoucherPrint, ABlankNumberPrintsDashes) {
    Voucher v = voucherOf(QStringLiteral("KW"), "5");
    // A number made only of spaces prints as four dashes after the heading.
    v.numer = QStringLiteral("  ");
    ASSERT_TRUE(draw(v));
    EXPECT_TRUE(texts().contains(QStringLiteral("KW - Dowód wypłaty ----")));
}

TEST_F(VoucherPrint, SettlementShowsWhatTheDocumentsWereWorthAndWhatIsLeft) {
    // The "Do zapłaty" amount is the sum of each document's first two amounts, not its gross: the
    // deleted document still gives 100 + 50 = 150. The worth line sums the third amounts.
    const struct {
        const char* name;
        QList<SettledDocument> settled;
        std::optional<QString> worth;  // the "Wartość dokument..." line: label and amount
        QString worthLabel;
        QString toPay;
        QString paid;
        QString left;
    } cases[] = {
        {"one document",
         {{money("100"), money("50"), money("150")}},
         "150,00",
         "Wartość dokumentu:",
         "150,00",
         "100,00",
         "50,00)"},
        {"a deleted document",
         {{money("100"), money("50"), std::nullopt}},
         std::nullopt,
         "Wartość dokumentu:",
         "150,00",
         "100,00",
         "50,00)"},
        {"two documents",
         {{money("60"), money("0"), money("60")}, {money("40"), money("10.005"), money("50")}},
         "110,00",
         "Wartość dokumentów:",
         "110,01",
         "100,00",
         "10,01)"},
    };
    // With two documents, the worth is 60 + 50 = 110. To pay is 60 + 0 + 40 + 10.005 = 110.005,
    // printed as 110,01, and left is 0 + 10.005, printed as 10,01; the label turns plural.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Voucher v = voucherOf(QStringLiteral("KP"), "100");
        v.settled = c.settled;
        ASSERT_TRUE(draw(v));
        // With no gross, the worth line is missing altogether, so no text follows the label.
        EXPECT_EQ(textAfter(pr, 1, c.worthLabel), c.worth);
        EXPECT_EQ(textAfter(pr, 1, QStringLiteral("Do zapłaty:")), c.toPay);
        EXPECT_EQ(textAfter(pr, 1, QStringLiteral("Kwota wpłacana:")), c.paid);
        // The remaining amount is printed together with the closing bracket of its label, hence
        // the ")" in the expected text.
        EXPECT_EQ(textAfter(pr, 1, QStringLiteral("(Zostaje do zapłaty:")), c.left);
        // Once documents are listed, the plain "Wpłacono:" line gives way to the settlement lines.
        EXPECT_FALSE(texts().contains(QStringLiteral("Wpłacono:")));
    }
}

TEST_F(VoucherPrint, AReceiptWhoseLinesDoNotAddUpIsNotPrinted) {
    Voucher v = voucherOf(QStringLiteral("KP"), "100");
    // The only document takes 90 while the receipt is for 100, so drawVouchers returns false.
    v.settled = {{money("90"), money("0"), money("90")}};
    EXPECT_FALSE(draw(v));
}

TEST_F(VoucherPrint, TwoPerSheetInPortraitOnlyOneSheetPerCopy) {
    const struct {
        bool landscape;
        bool two;
        size_t perSheet;
    } cases[] = {{false, true, 2}, {false, false, 1}, {true, true, 1}};
    const QString heading = QStringLiteral("KW - Dowód wypłaty 12/2024");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.landscape);
        // The orientation is set on the same pr before each draw.
        pr.setOrientation(c.landscape);
        ASSERT_TRUE(draw(voucherOf(QStringLiteral("KW"), "1"), 2, c.two));
        ASSERT_EQ(pr.pageCount(), 2);
        for (int page = 1; page <= 2; ++page) {
            const auto headings = itemsWithText(pr, page, heading);
            ASSERT_EQ(headings.size(), c.perSheet);
            if (c.perSheet == 2) {
                // The second copy on a sheet starts 14500 below the first.
                EXPECT_EQ(headings[1].topLeft.y() - headings[0].topLeft.y(), 14500);
            }
        }
    }
}

TEST(CompanyBlockItems, NipLabelAndBankLinesAlwaysPrint) {
    // An empty tax number still prints the bare label, and a ten-digit one gets the label as a
    // prefix; the other two values print as given.
    const struct {
        QString taxNumber;
        QString item;
    } cases[] = {{"", "NIP: "},
                 {"5260250995", "NIP: 5260250995"},
                 {"PESEL 80010112345", "PESEL 80010112345"},
                 {"12", "12"}};
    for (const auto& c : cases) {
        shell::companydata::CompanyInfo info;
        info.taxNumber = c.taxNumber;
        const CompanyBlock block = companyBlock(info, BlockKind::Voucher);
        EXPECT_TRUE(block.others.contains(c.item)) << c.taxNumber.toStdString();
        // The bank and account labels print even though neither field is filled in.
        EXPECT_TRUE(block.others.contains(QStringLiteral("Bank:  ")));
        EXPECT_TRUE(block.others.contains(QStringLiteral("Konto: ")));
    }
}

}  // namespace
}  // namespace print::cash

namespace print::cash {
namespace {

class VoucherData : public ledgertest::LedgerTest<> {};

TEST_F(VoucherData, AnEntryWithItsCounterpartyAndTheDocumentsItPaid) {
    // The company's name holds two CRLF lines, and its address is split into street, postcode and
    // town.
    add(QStringLiteral("firmy"), {{"Numer", 1},
                                  {"Last", true},
                                  {"Nazwa", QStringLiteral("Hurtownia\r\nPod Lipą")},
                                  {"AUlica", QStringLiteral("ul. Polna 1")},
                                  {"AKod", QStringLiteral("00-950")},
                                  {"APoczta", QStringLiteral("Warszawa")}});
    add(QStringLiteral("faktury"), {{"Brutto", 150.0}});
    const cashbank::WrittenEntry kp =
        book(cashbank::kCashRegister, QStringLiteral("KP"), ledgertest::at(4), "100");
    // Two settlement rows point at the KP entry; the second names document code 99 with zero
    // amounts.
    add(QStringLiteral("plspec"),
        {{"KodFaktury", 1}, {"KodPlat", kp.kod}, {"Kwota", 100.0}, {"Zostaje", 50.0}});
    add(QStringLiteral("plspec"),
        {{"KodFaktury", 99}, {"KodPlat", kp.kod}, {"Kwota", 0.0}, {"Zostaje", 0.0}});
    const cashbank::WrittenEntry bankOpening =
        book(cashbank::bankRegister(0), QStringLiteral("SP"), ledgertest::at(1), "7", "S1");
    const cashbank::WrittenEntry cashOpening =
        book(cashbank::kCashRegister, QStringLiteral("SP"), ledgertest::at(1), "7");

    // loadVoucher finds the entry by its kod and returns nullopt when none matches.
    const std::optional<Voucher> v = loadVoucher(*company_, kp.kod);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->kind, QStringLiteral("KP"));
    EXPECT_EQ(v->numer, kp.numer);
    EXPECT_EQ(v->amount, money("100"));
    // The name is split at CRLF into three slots, with the third left empty; postcode and town are
    // joined by a space.
    EXPECT_EQ(v->counterpartyNames,
              (QStringList{QStringLiteral("Hurtownia"), QStringLiteral("Pod Lipą"), QString()}));
    EXPECT_EQ(v->counterpartyAddress,
              (QStringList{QStringLiteral("ul. Polna 1"), QStringLiteral("00-950 Warszawa")}));
    ASSERT_EQ(v->settled.size(), 2);
    EXPECT_EQ(v->settled[0].gross, money("150"));
    EXPECT_EQ(v->settled[0].remaining, money("50"));
    // The row for document 99 comes back with no gross, the case that prints without a worth line.
    EXPECT_FALSE(v->settled[1].gross.has_value());

    // Both openings were booked as SP, but in a bank register the entry loads as BS.
    EXPECT_EQ(loadVoucher(*company_, bankOpening.kod)->kind, QStringLiteral("BS"));
    EXPECT_EQ(loadVoucher(*company_, cashOpening.kod)->kind, QStringLiteral("SP"));
    // kod 0 and a kod never booked both yield no voucher.
    EXPECT_FALSE(loadVoucher(*company_, 0));
    EXPECT_FALSE(loadVoucher(*company_, 12345));
}

}  // namespace
}  // namespace print::cash
