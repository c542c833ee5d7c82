// The sales document printout read back from the recorded pages: titles, element rectangles,
// item table columns, page numbers across copy sets, amounts to pay and rate cells.

#include <gtest/gtest.h>

#include "print/documents/document_sheet.h"
#include "print/documents/item_table.h"
#include "print/documents/printout_fixture.h"

namespace print::documents {
namespace {

using testing::invoice;
using testing::money;
using testing::setup;

// A custom bill title replaces the default, while a receipt title of only spaces falls back to
// "Paragon". F and PF change their wording from 2013 on, and an unknown kind gets an empty title.
TEST(SalesTitle, FollowsKindYearAndOptionTitles) {
    sales::InvoiceOptions custom;
    custom.billTitle = QStringLiteral("Rachunek uproszczony");
    custom.receiptTitle = QStringLiteral("  ");
    const struct {
        QString kind;
        int year;
        QString expected;
    } cases[] = {
        {"F", 2012, "Faktura VAT "},
        {"F", 2013, "Faktura "},
        {"PF", 2012, "Faktura proforma "},
        {"PF", 2013, "Proforma "},
        {"R", 2024, "Rachunek uproszczony "},
        {"P", 2024, "Paragon "},
        {"Z", 2024, "Zamówienie "},
        {"K", 2024, "Faktura korygująca "},
        {"X", 2024, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(salesTitle(c.kind, c.year, custom), c.expected) << c.kind.toStdString();
}

// Both axes scale by width / 210, the millimetres across a page of that width, so 21000 gives 100
// units per millimetre. Right and bottom end at the element's last millimetre, hence the - 1.
TEST(ElementBox, ScalesMillimetresByThePageWidthOnBothAxes) {
    const sales::PageLayout layout = sales::PageLayout::withoutLogo();
    const sales::PanelPlace& numer = layout[Panel::Numer];
    const sales::PanelInfo& info = sales::panelInfo(Panel::Numer);
    for (const int width : {21000, 29700}) {
        const Box b = elementBox(layout, Panel::Numer, width);
        EXPECT_EQ(b.left, width * numer.left / 210);
        EXPECT_EQ(b.top, width * numer.top / 210);
        EXPECT_EQ(b.right, width * (numer.left + info.width - 1) / 210);
        EXPECT_EQ(b.bottom, width * (numer.top + info.height - 1) / 210);
    }
}

// Column 1 has width 0 and column 3 is hidden, so only columns 0 and 2 give spans: 10 mm from 1000
// to 1500, then 60 mm from 1500 to 4500.
TEST(ColumnSpans, SkipOffAndEmptyColumnsAndFollowEachOther) {
    columns::ColumnLayout layout{};
    const int widths[] = {10, 0, 60, 20};
    const bool shown[] = {true, true, true, false};
    for (int i = 0; i < 4; ++i) {
        layout[static_cast<size_t>(i)].name = QStringLiteral("c%1").arg(i);
        layout[static_cast<size_t>(i)].width = widths[i];
        layout[static_cast<size_t>(i)].shown = shown[i];
    }
    // A table 9000 wide: 50 per millimetre of a 180 mm table.
    const std::vector<ColumnSpan> spans = columnSpans(layout, 1000, 9000);
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(spans[0].left, 1000);
    EXPECT_EQ(spans[0].right, 1500);
    EXPECT_EQ(spans[1].left, 1500);
    EXPECT_EQ(spans[1].right, 4500);
    EXPECT_EQ(spans[1].column, &layout[2]);
}

// 120 lines fill three pages, and the copy set starts again at 1/3. Two lines fit one page and get
// no number unless always is set, in which case each of the three sets shows 1/1.
TEST(SalesPrintout, NumbersPagesWithinEachCopySet) {
    const struct {
        int lines;
        int copies;
        bool always;
        QStringList expected;  // the page number of each page, empty: none
    } cases[] = {
        {120,
         1,
         false,
         {"Strona 1/3", "Strona 2/3", "Strona 3/3", "Strona 1/3", "Strona 2/3", "Strona 3/3"}},
        {2, 1, false, {"", ""}},
        {2, 2, true, {"Strona 1/1", "Strona 1/1", "Strona 1/1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        sales::InvoiceOptions o;
        o.pageNumberAlways = c.always;
        auto s = setup(c.copies);
        s.options = o;
        const auto printed = testing::print(s, invoice(c.lines));
        ASSERT_EQ(printed->engine->pageCount(), c.expected.size());
        for (int p = 1; p <= printed->engine->pageCount(); ++p)
            EXPECT_EQ(printed->starting(p, "Strona ").join(u'|'), c.expected[p - 1]) << p;
    }
}

// In 2012 the sets are marked ORYGINAŁ and KOPIA; from 2013 they are marked only when
// originalCopyFrom2013 is on, and originalCopyOnAll puts the joined mark on every set.
TEST(SalesPrintout, MarksOriginalAndCopiesByYearAndOptions) {
    const struct {
        int year;
        bool from2013;
        bool onAll;
        QStringList expected;  // per set
    } cases[] = {
        {2012, false, false, {"ORYGINAŁ", "KOPIA"}},
        {2013, false, false, {"", ""}},
        {2013, true, false, {"ORYGINAŁ", "KOPIA"}},
        {2013, true, true, {"ORYGINAŁ / KOPIA", "ORYGINAŁ / KOPIA"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        auto s = setup(1);
        s.options.originalCopyFrom2013 = c.from2013;
        s.options.originalCopyOnAll = c.onAll;
        const auto printed = testing::print(s, invoice(1, c.year));
        for (int set = 0; set < 2; ++set)
            EXPECT_EQ(
                printed->texts(set + 1).filter(QRegularExpression("^(ORYGINAŁ|KOPIA)")).join(u'|'),
                c.expected[set]);
    }
}

// A negative total gets the refund label and is shown without its sign; reverse charge keeps the
// label but drops the "Ogółem wg stawki" summary. The amount is the text drawn right after the
// label.
TEST(SalesPrintout, AmountToPayFollowsSignAndReverseCharge) {
    const struct {
        double net;
        double gross;
        bool reverse;
        QString label;
        QString amount;
    } cases[] = {
        {100, 123, false, "Do zapłaty: ", "123,00"},
        {-100, -123, false, "Do zwrotu: ", "123,00"},
        {1000, 1230, true, "Do zapłaty: ", "1 000,00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label.toStdString());
        SalesPrintDocument doc = invoice(1);
        doc.header.netto = money(c.net);
        doc.header.brutto = money(c.gross);
        doc.header.reverseCharge = c.reverse;
        const QStringList texts = testing::print(setup(), doc)->texts(1);
        const qsizetype at = texts.indexOf(c.label);
        ASSERT_GE(at, 0);
        EXPECT_EQ(texts.value(at + 1), c.amount);
        EXPECT_EQ(texts.contains(QStringLiteral("Ogółem wg stawki")), !c.reverse);
    }
}

// rateCodeText takes no reverse-charge flag, so it gives 23% even for the reverse-charge row,
// whose rate and VAT cells print "--". The row is the name and the seven texts after it.
TEST(SalesPrintout, RateCellsOfTheItemTable) {
    const struct {
        int code;
        bool reverse;
        QString rate;
        QString vat;
    } cases[] = {
        {2300, false, "23%", "23,00"}, {550, false, "5,5%", "23,00"}, {0, false, "0%", "23,00"},
        {-1, false, "ZW", "23,00"},    {-10, false, "NP", "23,00"},   {2300, true, "--", "--"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(rateCodeText(c.code), c.reverse ? QStringLiteral("23%") : c.rate);
        // invoice(0) gives a header with zero totals and no lines, and the one line under test is
        // appended to it.
        SalesPrintDocument doc = invoice(0);
        doc.lines << testing::saleLine(QStringLiteral("Usługa"), c.code, 100, 23);
        doc.header.reverseCharge = c.reverse;
        const QStringList texts = testing::print(setup(), doc)->texts(1);
        const qsizetype name = texts.indexOf(QStringLiteral("Usługa"));
        ASSERT_GE(name, 0);
        const QStringList row = texts.mid(name, 8);
        EXPECT_TRUE(row.contains(c.rate)) << row.join(u'|').toStdString();
        EXPECT_TRUE(row.contains(c.vat)) << row.join(u'|').toStdString();
    }
}

// A three-line name makes the row three lines tall: at 420 per line, "trzy" lies 840 below
// "jeden", and the longest vertical grid line is 3 × 420 + 100 = 1360.
TEST(SalesPrintout, ARowIsAsTallAsItsNameAndTheGridFollowsIt) {
    auto s = setup();
    s.options.gridLines = true;
    SalesPrintDocument doc = invoice(0);
    doc.lines << testing::saleLine(QStringLiteral("jeden\r\ndwa\r\ntrzy"), 2300, 100, 23);
    const auto printed = testing::print(s, doc);
    int top = -1;
    int third = -1;
    for (const TextItem& t : print::testing::itemsOf<TextItem>(*printed->engine, 1)) {
        if (t.text == QStringLiteral("jeden"))
            top = t.topLeft.y();
        if (t.text == QStringLiteral("trzy"))
            third = t.topLeft.y();
    }
    ASSERT_GE(top, 0);
    EXPECT_EQ(third - top, 2 * 420);
    int longest = 0;
    for (const LineItem& l : print::testing::itemsOf<LineItem>(*printed->engine, 1))
        if (l.from.x() == l.to.x())
            longest = std::max(longest, std::abs(l.to.y() - l.from.y()));
    EXPECT_EQ(longest, 3 * 420 + 100);
}

// The setup has no tax number, so the label is drawn alone; a bare number gets the "NIP: " prefix,
// while "PESEL 123" is kept as it is.
TEST(SalesPrintout, SellerTaxNumberAndSignatureTexts) {
    auto s = setup();
    SalesPrintDocument doc = invoice(1);
    doc.header.wystawil = QStringLiteral("Jan");
    const QStringList texts = testing::print(s, doc)->texts(1);
    EXPECT_TRUE(texts.contains(QStringLiteral("NIP: ")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Wystawił: Jan")));
    EXPECT_EQ(taxNumberText(QStringLiteral("PESEL 123")), QStringLiteral("PESEL 123"));
    EXPECT_EQ(taxNumberText(QStringLiteral("1234567890")), QStringLiteral("NIP: 1234567890"));
}

}  // namespace
}  // namespace print::documents

namespace print::documents {
namespace {

// Each layout kind prints one fixed row: net layouts show 199,00, while gross and bill layouts
// show 199,00 × 1,22 = 242,78.
TEST(SamplePrintout, OneFixedRowWhosePriceFollowsTheLayoutKind) {
    const columns::ColumnLayouts layouts;
    const std::pair<columns::LayoutKind, QString> cases[] = {
        {columns::LayoutKind::Net, "199,00"},
        {columns::LayoutKind::Gross, "242,78"},
        {columns::LayoutKind::Bill, "242,78"},
    };
    for (const auto& [kind, price] : cases) {
        SCOPED_TRACE(static_cast<int>(kind));
        print::testing::FakePrinter device;
        TRyPrinter engine(device, false);
        ASSERT_TRUE(
            buildSamplePrintout(engine, kind, layouts[kind], sales::PageLayout::withoutLogo()));
        QStringList texts;
        for (const TextItem& t : print::testing::itemsOf<TextItem>(engine, 1))
            texts << t.text;
        EXPECT_EQ(engine.pageCount(), 1);
        EXPECT_TRUE(texts.contains(QStringLiteral("Rolvan 1.0 (wersja jednostanowiskowa)")));
        EXPECT_TRUE(texts.contains(price));
        // 22% of 1 990,00, where the layout has the VAT amount column.
        const bool vatShown =
            std::any_of(layouts[kind].begin(), layouts[kind].end(), [](const columns::TKolumna& c) {
                return c.kind == columns::ColumnKind::VatAmount && c.printed() && c.width > 0;
            });
        EXPECT_FALSE(texts.contains(QStringLiteral("437,90")));
        EXPECT_EQ(texts.contains(QStringLiteral("437,80")), vatShown);
    }
}

}  // namespace
}  // namespace print::documents

namespace print::documents {
namespace {

// Whatever the length of the table, everything after it moves down or onto the next page and
// nothing but the footer lies below the bottom limit; the totals come once per set.
TEST(SalesPrintoutFlow, NothingPassesTheBottomLimitAtAnyTableLength) {
    // Table lengths from 30 to 90 lines, in steps of 3, move the end of the table across page
    // breaks.
    for (int lines = 30; lines <= 90; lines += 3) {
        SCOPED_TRACE(lines);
        auto s = testing::setup(1);
        // With program info off, every text item on every page is held above y 28200.
        s.options.printProgramInfo = false;
        const auto printed = testing::print(s, testing::invoice(lines));
        int totals = 0;
        for (int p = 1; p <= printed->engine->pageCount(); ++p) {
            for (const TextItem& t : print::testing::itemsOf<TextItem>(*printed->engine, p))
                EXPECT_LT(t.topLeft.y(), 28200) << t.text.toStdString() << " page " << p;
            totals += static_cast<int>(printed->texts(p).count(QStringLiteral("Do zapłaty: ")));
        }
        // One original and one copy give two sets, so the totals appear twice; the page count is
        // even because both sets have the same length.
        EXPECT_EQ(totals, 2);
        EXPECT_EQ(printed->engine->pageCount() % 2, 0);
    }
}

}  // namespace
}  // namespace print::documents
