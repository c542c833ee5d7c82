/*
 * Makes invoices of identical sample lines and a print setup for a fixed test company, runs
 * buildSalesPrintout on a TRyPrinter over a FakePrinter, and lets tests read back the recorded
 * text items of each page. saleLine feeds invoice, setup and invoice feed print, and print hands
 * back a Printed whose page queries read from the engine.
 */
#pragma once
// A sales document to print and a way to read back what the printout drew.

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

#include "print/documents/sales_printout.h"
#include "print/engine/fake_printer.h"
#include "print/engine/recorded_items.h"

namespace print::documents::testing {

inline engine::Currency money(double value) {
    return engine::Currency::fromDouble(value);
}

inline SalesPrintLine saleLine(const QString& name, int rateCode, double net, double vat) {
    SalesPrintLine l;
    l.line.symbol = QStringLiteral("S1");
    l.line.name = name;
    l.line.unit = QStringLiteral("szt");
    l.line.rateCode = rateCode;
    // Rate codes are hundredths of a percent, so 2300 gives "23%"; any negative code gives "ZW".
    l.line.rateText = rateCode >= 0 ? QString::number(rateCode / 100) + u'%' : QStringLiteral("ZW");
    l.line.quantity = money(1);
    // Pairs hold net then gross; with a quantity of 1, the prices and the line value are the same
    // amounts.
    l.line.priceBeforeDiscount = {money(net), money(net + vat)};
    l.line.priceAfterDiscount = {money(net), money(net + vat)};
    l.line.value = {money(net), money(net + vat)};
    l.line.vat = money(vat);
    return l;
}

// An invoice of `lines` lines of 100,00 net at 23% issued in `year`.
inline SalesPrintDocument invoice(int lines, int year = 2024) {
    SalesPrintDocument doc;
    doc.header.rodzajDok = QStringLiteral("F");
    doc.header.numer = QStringLiteral("1/2024");
    doc.header.dataWyst = QDate(year, 3, 4);
    doc.header.dataSprzed = QDate(year, 3, 4);
    doc.header.formaPlat = QStringLiteral("Gotówka");
    for (int i = 0; i < lines; ++i)
        doc.lines << saleLine(QStringLiteral("Towar %1").arg(i + 1), 2300, 100, 23);
    // Header totals follow the line count: 120 lines give 12 000,00 net and 14 760,00 gross.
    doc.header.netto = money(100.0 * lines);
    doc.header.brutto = money(123.0 * lines);
    return doc;
}

inline PrintSetup setup(int copies = 0) {
    PrintSetup s;
    s.copies = copies;
    s.company.nameLines = {QStringLiteral("Firma Testowa"), QString(), QString()};
    s.company.street = QStringLiteral("ul. Polna 1");
    s.company.postcodeTown = QStringLiteral("00-001 Miasto");
    return s;
}

struct Printed {
    print::testing::FakePrinter device;
    // The device is declared before the engine, so it is built first and destroyed last.
    std::unique_ptr<TRyPrinter> engine = std::make_unique<TRyPrinter>(device, false);

    // Every text of page `page` in drawing order.
    QStringList texts(int page) const {
        QStringList out;
        for (const TextItem& t : print::testing::itemsOf<TextItem>(*engine, page))
            out << t.text;
        return out;
    }
    QStringList allTexts() const {
        QStringList out;
        for (int p = 1; p <= engine->pageCount(); ++p)
            out << texts(p);
        return out;
    }
    // The texts of page `page` that begin with `prefix`.
    QStringList starting(int page, const QString& prefix) const {
        // The prefix is escaped, so its characters match literally, and it is anchored to the
        // start of each text.
        return texts(page).filter(QRegularExpression(u'^' + QRegularExpression::escape(prefix)));
    }
};

inline std::unique_ptr<Printed> print(const PrintSetup& s, const SalesPrintDocument& d) {
    // Kept on the heap, the Printed and the device inside it keep one address for the whole life
    // of the engine.
    auto p = std::make_unique<Printed>();
    // A failed build is a non-fatal failure; the Printed is still returned so the test can go on
    // reading it.
    EXPECT_TRUE(buildSalesPrintout(*p->engine, s, d));
    return p;
}

}  // namespace print::documents::testing
