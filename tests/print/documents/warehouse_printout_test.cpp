// The warehouse document printout: titles by kind, line values from the stored prices, the
// counterparty header and the signature captions.

#include <gtest/gtest.h>

#include "print/documents/printout_fixture.h"
#include "print/documents/warehouse_printout.h"

namespace print::documents {
namespace {

using testing::money;

// WZ and RW are issue documents and PZ and PW receipt documents; any other kind, such as ZW, gets
// an empty title.
TEST(WarehouseTitle, NamesTheFourKindsAndLeavesOthersBare) {
    const std::pair<QString, QString> cases[] = {
        {"WZ", "Dokument wydania WZ "},
        {"PZ", "Dokument przyjęcia PZ "},
        {"RW", "Dokument wydania RW "},
        {"PW", "Dokument przyjęcia PW "},
        {"ZW", ""},
    };
    for (const auto& [kind, title] : cases)
        EXPECT_EQ(warehouseTitle(kind), title) << kind.toStdString();
}

// With gross set, the stored price includes VAT: 12,30 at 23% gives 10,00 net and 2,30 VAT. A 10%
// discount on 9,00 shows 10,00 before the discount, then 9,00 net, 2,07 VAT and 11,07 gross. NP
// and ZW carry no VAT, and 1,5 × 2,00 at 8% gives 3,00 net and 0,24 VAT.
TEST(WarehouseRow, ValuesFromTheStoredPriceAndRate) {
    const struct {
        bool gross;
        double quantity;
        double price;
        double discount;
        int rate;
        QStringList expected;  // unit price, price before discount, net, rate, VAT, gross
    } cases[] = {
        {false, 3, 10, 0, 2300, {"10,00", "10,00", "30,00", "23%", "6,90", "36,90"}},
        {true, 1, 12.3, 0, 2300, {"12,30", "12,30", "10,00", "23%", "2,30", "12,30"}},
        {false, 1, 9, 10, 2300, {"9,00", "10,00", "9,00", "23%", "2,07", "11,07"}},
        {false, 2, 5, 0, -10, {"5,00", "5,00", "10,00", "NP", "0,00", "10,00"}},
        {false, 2, 5, 0, -1, {"5,00", "5,00", "10,00", "ZW", "0,00", "10,00"}},
        {false, 1.5, 2, 0, 800, {"2,00", "2,00", "3,00", "8%", "0,24", "3,24"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.price << " " << c.rate);
        WarehousePrintLine line;
        // The trailing spaces and the final line break are dropped, leaving a single name line.
        line.name = QStringLiteral("Młotek  \r\n");
        line.quantity = money(c.quantity);
        line.price = money(c.price);
        line.discount = money(c.discount);
        line.rateCode = c.rate;
        // Row index 0 is printed as line number 1.
        const RowValues r = warehouseRow(0, line, c.gross, 2);
        EXPECT_EQ((QStringList{r.unitPrice, r.priceBeforeDiscount, r.net, r.rate, r.vat, r.gross}),
                  c.expected);
        EXPECT_EQ(r.nameLines, QStringList{QStringLiteral("Młotek")});
        EXPECT_EQ(r.lineNumber, QStringLiteral("1"));
    }
}

// Each kind has its own counterparty header and signature captions, and PW has no counterparty.
// The warehouse printout shows the gross total but no amount to pay.
TEST(WarehousePrintout, HeadersSignaturesTotalsAndSetsByKind) {
    const struct {
        QString kind;
        bool counterparty;
        QString header;
        QStringList captions;
    } cases[] = {
        {"WZ", true, "Odbiorca:", {"Wydał:", "Odebrał:"}},
        {"PZ", true, "Dostawca:", {"Przyjął:", "Dostarczył:"}},
        {"RW", true, "Kontrahent:", {"Wydał:", "Odebrał:"}},
        {"PW", false, "", {"Przyjął:", "Dostarczył:"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind.toStdString());
        PrintSetup setup = testing::setup(2);
        setup.options.pageNumberAlways = true;
        WarehousePrintDocument doc;
        doc.header.rodzajDok = c.kind;
        doc.header.numer = QStringLiteral("4/2026");
        doc.header.opis = QStringLiteral("Dostawa marcowa");
        doc.header.netto = money(30);
        doc.header.brutto = money(36.9);
        // The counterparty has only a first name line; its other lines and its tax text are empty.
        if (c.counterparty)
            doc.counterparty =
                PartyLines{{QStringLiteral("Hurtownia"), {}, {}}, {}, QStringLiteral("")};
        WarehousePrintLine line;
        line.name = QStringLiteral("Młotek");
        line.quantity = money(3);
        line.price = money(10);
        line.rateCode = 2300;
        doc.lines << line;
        testing::Printed printed;
        ASSERT_TRUE(buildWarehousePrintout(*printed.engine, setup, doc));
        // Two copies after the original: three sets of one page each.
        ASSERT_EQ(printed.engine->pageCount(), 3);
        for (int p = 1; p <= 3; ++p) {
            const QStringList texts = printed.texts(p);
            EXPECT_TRUE(texts.contains(warehouseTitle(c.kind) + QStringLiteral("4/2026")));
            EXPECT_TRUE(texts.contains(QStringLiteral("Dostawa marcowa")));
            EXPECT_TRUE(texts.contains(QStringLiteral("Wystawca:")));
            EXPECT_EQ(texts.contains(QStringLiteral("Hurtownia")), c.counterparty);
            if (!c.header.isEmpty()) {
                EXPECT_TRUE(texts.contains(c.header));
            }
            for (const QString& caption : c.captions)
                EXPECT_TRUE(texts.contains(caption)) << caption.toStdString();
            EXPECT_TRUE(texts.contains(QStringLiteral("36,90")));
            // pageNumberAlways puts "Strona 1/1" on each single-page set.
            EXPECT_TRUE(texts.contains(QStringLiteral("Strona 1/1")));
            EXPECT_FALSE(texts.contains(QStringLiteral("Do zapłaty: ")));
        }
    }
}

}  // namespace
}  // namespace print::documents
