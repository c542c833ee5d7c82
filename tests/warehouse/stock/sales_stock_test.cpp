// The stock update of sales documents: orders reserving, invoices from orders, the warehouse
// document written for an issue (a numbered WZ or a record of kind "F") and its withdrawal.

#include <gtest/gtest.h>

#include "warehouse/stock/stock_fixture.h"

using namespace stocktest;
using warehouse::SalesStockRequest;

namespace {

const QDate kIssued(2024, 3, 4);
const QDate kWzDate(2024, 3, 6);

class SalesStockTest : public StockTest {
  protected:
    // Counts the warehouse records found under "WZ" in the index mrdata. One test uses it to see
    // that withdrawing both sales left no WZ behind.
    qint64 wzCount() { return recordsOf("magazynowe", "mrdata", {"WZ"}).size(); }
    // Reads a field of the warehouse document whose identity is kod. It gives an invalid QVariant
    // once that document is deleted.
    QVariant document(qint64 kod, const char* field) { return valueOf("magazynowe", kod, field); }
};

}  // namespace

// A receipt of 3 and an order for 3 leave nothing available: stock 3, reserved 3. The invoice
// realising the order still passes, and takes both figures to 0.
TEST_F(SalesStockTest, AnOrderReservesAndTheInvoiceFromItTakesTheReservation) {
    addGoods(1);
    receive(1, q("3"), kIssued);
    const qint64 order = addSale("Z", kIssued, "Z 1");
    addSaleLine(order, 1, 1, q("3"));
    // An order writes no warehouse document, so warehouseKod stays 0 and the sale's DokMag stays
    // 0. Its lines are still marked (Mag 1), but name no lot (KodP 0).
    const auto reserved = stock().salesStockUpdate({order, "Z"});
    EXPECT_TRUE(reserved.ok());
    EXPECT_EQ(reserved.warehouseKod, 0);
    EXPECT_EQ(stockOf(1), (Stock{q("3"), q("3")}));
    EXPECT_EQ(recordsOf("magazynowe").size(), 1);  // the receipt's
    EXPECT_EQ(valueOf("faktury", order, "DokMag").toLongLong(), 0);
    const QVariantMap orderLine = recordsOf("fspec", "main", {order}).front();
    EXPECT_EQ(orderLine["Mag"].toLongLong(), 1);
    EXPECT_EQ(orderLine["KodP"].toLongLong(), 0);

    // Nothing is available any more, yet the invoice realising the order passes.
    const qint64 invoice = addSale("F", kIssued, "F 1");
    addSaleLine(invoice, 1, 1, q("3"));
    SalesStockRequest fromOrder{invoice, "F"};
    // realisesOrder skips the availability check (see the next test). orderReserved also takes the
    // line's quantity off the reservation; without it the reservation would stay at 3.
    fromOrder.realisesOrder = fromOrder.orderReserved = true;
    const auto issued = stock().salesStockUpdate(fromOrder);
    EXPECT_TRUE(issued.ok());
    // Stock 3 - 3 = 0 and reserved 3 - 3 = 0. The only lot is emptied, so it is marked used up.
    EXPECT_EQ(stockOf(1), (Stock{q("0"), q("0")}));
    EXPECT_TRUE(lots().front().usedUp);
    EXPECT_EQ(valueOf("faktury", invoice, "DokMag").toLongLong(), issued.warehouseKod);

    // An order taken back gives its reservation back, and nothing else.
    const qint64 second = addSale("Z", kIssued, "Z 2");
    addSaleLine(second, 1, 1, q("2"));
    ASSERT_TRUE(stock().salesStockUpdate({second, "Z"}).ok());
    // An order is never checked against stock: with stock 0 it still reserves 2, and withdrawing
    // it takes just those 2 off the reservation.
    EXPECT_EQ(stockOf(1), (Stock{q("0"), q("2")}));
    stock().withdrawSalesStockUpdate(second, "Z");
    EXPECT_EQ(stockOf(1), (Stock{q("0"), q("0")}));
}

// Only realisesOrder is set here. The line of 4 passes against a stock of 1, so stock falls to 1 -
// 4 = -3 and the reservation is left alone at 0.
TEST_F(SalesStockTest, AnInvoiceFromAnOrderWithoutReservationChecksNothingAndReservesNothing) {
    addGoods(1);
    receive(1, q("1"), kIssued);
    const qint64 invoice = addSale("F", kIssued, "F 1");
    addSaleLine(invoice, 1, 1, q("4"));
    SalesStockRequest fromOrder{invoice, "F"};
    fromOrder.realisesOrder = true;
    EXPECT_TRUE(stock().salesStockUpdate(fromOrder).ok());
    EXPECT_EQ(stockOf(1), (Stock{q("-3"), q("0")}));
}

// Goods 2 is a service. The invoice's first line is the service and its second takes 4 of goods 1.
// The WZ counter starts at 5, so this WZ is numbered 5 and the counter moves on to 6.
TEST_F(SalesStockTest, AWzCarriesEveryLineButOnlyGoodsMoveStock) {
    addGoods(1);
    addGoods(2, true);
    const qint64 receiptLine = receive(1, q("10"), kIssued);
    setWzCounter(5);
    const qint64 invoice = addSale("F", kIssued, "F 1");
    addSaleLine(invoice, 1, 2, q("1"));
    addSaleLine(invoice, 2, 1, q("4"));
    // This is taken before the update, for comparing every table after the withdrawal.
    const auto beforeUpdate = snapshot();

    SalesStockRequest request{invoice, "F"};
    request.withWz = true;
    request.wzDate = kWzDate;
    const auto result = stock().salesStockUpdate(request);
    ASSERT_TRUE(result.ok());
    const qint64 wz = result.warehouseKod;
    EXPECT_EQ(valueOf("faktury", invoice, "DokMag").toLongLong(), wz);
    // The header is copied from the sale: Nabywca/NabywcaKod become Kontrahent/KontrahentKod and
    // the recipient becomes OdbiorcaDostawca. The values are compared as text, so numbers, flags
    // and strings go through one loop.
    const QList<std::pair<const char*, QVariant>> header{
        {"RodzajDok", "WZ"},      {"Numer", "nr 5/2024"},
        {"NumerKolejny", 5},      {"Sprzedaz", 0},
        {"MagazynNr", 1},         {"Magazyn", true},
        {"Kontrahent", 7},        {"KontrahentKod", 70},
        {"OdbiorcaDostawca", 8},  {"OdbiorcaDostKod", 80},
        {"DokumentKod", invoice}, {"Drukowany", "NIE"},
        {"Zaplacony", "NIE"},     {"Wystawil", "Jan Kowalski"},
        {"PoziomCen", 3},
    };
    for (const auto& [field, value] : header)
        EXPECT_EQ(document(wz, field).toString(), value.toString()) << field;
    EXPECT_EQ(dayOf(document(wz, "DataWyst")), kWzDate);
    // The WZ carries the sale's own Rabat of 2.5, not the lines' Rabat of 5.
    EXPECT_EQ(document(wz, "Rabat").value<Currency>(), q("2.5"));
    EXPECT_EQ(document(wz, "Netto").value<Currency>(), q("100"));
    EXPECT_EQ(document(wz, "Brutto").value<Currency>(), q("123"));
    EXPECT_EQ(wzCounter(), 6);

    // Both lines are copied, the service line included, and keep the sale's order through Lp.
    const auto lines = recordsOf("magspec", "main", {wz});
    ASSERT_EQ(lines.size(), 2);
    const auto sold = recordsOf("fspec", "main", {invoice});
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(lines[i]["Lp"].toInt(), i + 1);
        for (const char* copied :
             {"Towar", "KodTowaru", "CenaPrzedRab", "CenaJed", "Rabat", "Ilosc", "VAT", "Brutto"})
            EXPECT_EQ(lines[i][copied], sold[i][copied]) << copied;
        EXPECT_EQ(lines[i]["Mag"].toInt(), 1);
        EXPECT_EQ(sold[i]["Mag"].toInt(), 1);
    }
    const qint64 lot = lotOf(receiptLine)->kodP;
    // The service line names no lot. The goods line, and the sale line it was copied from, both
    // name the one lot the receipt made.
    EXPECT_EQ(lines[0]["KodP"].toLongLong(), 0);
    EXPECT_EQ(lines[1]["KodP"].toLongLong(), lot);
    EXPECT_EQ(sold[1]["KodP"].toLongLong(), lot);
    EXPECT_EQ(consumptionsOf(lines[1]["KodSpec"].toLongLong()),
              (QList<Consumption>{{lot, q("4")}}));

    // The index entries for a WZ are filed under its Kod plus 100000000. There is one per line,
    // the service line included.
    const auto index = recordsOf("towspec", "faktury", {wz + 100000000});
    ASSERT_EQ(index.size(), 2);
    for (const QVariantMap& entry : index) {
        EXPECT_EQ(dayOf(entry["DataWyst"]), kWzDate);
        EXPECT_EQ(entry["NumerKlienta"].toLongLong(), 70);
    }
    // Stock is 10 - 4 = 6. The service gets no stock record at all, under the key (warehouse 1,
    // goods 2).
    EXPECT_EQ(stockOf(1), (Stock{q("6"), q("0")}));
    EXPECT_TRUE(recordsOf("stany", "main", {1, 2}).isEmpty());

    // Taken back, everything is as before the update, the WZ number included.
    stock().withdrawSalesStockUpdate(invoice, "F");
    auto after = snapshot();
    // The sales document keeps its lines' marks and the reference to the deleted document.
    after["faktury"] = beforeUpdate["faktury"];
    after["fspec"] = beforeUpdate["fspec"];
    EXPECT_EQ(after, beforeUpdate);
}

TEST_F(SalesStockTest, WithoutAWzTheIssueCarriesTheSalesNumberAndLeavesTheWzCounter) {
    // Each kind is paired with the Sprzedaz value expected on its issue record.
    const QList<std::pair<QString, int>> kinds{{"F", 1}, {"R", 2}, {"P", 3}};
    addGoods(1);
    receive(1, q("10"), kIssued);
    setWzCounter(9);
    for (const auto& [kind, origin] : kinds) {
        SCOPED_TRACE(kind.toStdString());
        // addSale's number also becomes the Numer of the issue record.
        const qint64 sale = addSale(kind, kIssued, kind + " 12/2024");
        addSaleLine(sale, 1, 1, q("1"));
        const qint64 issue = stock().salesStockUpdate({sale, kind}).warehouseKod;
        // Without a WZ the issue record is of kind "F". It carries the sale's number and date, and
        // no towspec entries are written for it.
        EXPECT_EQ(document(issue, "RodzajDok").toString(), "F");
        EXPECT_EQ(document(issue, "Numer").toString(), kind + " 12/2024");
        EXPECT_EQ(dayOf(document(issue, "DataWyst")), kIssued);
        EXPECT_EQ(document(issue, "Sprzedaz").toInt(), origin);
        EXPECT_TRUE(recordsOf("towspec").isEmpty());
        stock().withdrawSalesStockUpdate(sale, kind);
        // The withdrawal deletes the issue record and its lines, so each kind starts again from a
        // stock of 10 and the counter is never touched.
        EXPECT_FALSE(document(issue, "Kod").isValid());
        EXPECT_TRUE(recordsOf("magspec", "main", {issue}).isEmpty());
    }
    EXPECT_EQ(wzCounter(), 9);
    EXPECT_EQ(stockOf(1).stan, q("10"));
}

// The two WZs get numbers 1 and 2, and the counter goes to 3. Withdrawing number 1 first gives
// nothing back, because it is not the newest WZ. Withdrawing number 2 then returns the counter to
// 2, so number 1 is lost for good.
TEST_F(SalesStockTest, AWzNumberComesBackOnlyFromTheNewestWz) {
    addGoods(1);
    receive(1, q("10"), kIssued);
    QList<qint64> sales;
    for (int i = 0; i < 2; ++i) {
        sales << addSale("F", kIssued, "F");
        addSaleLine(sales.back(), 1, 1, q("1"));
        SalesStockRequest request{sales.back(), "F"};
        request.withWz = true;
        request.wzDate = kWzDate;
        ASSERT_TRUE(stock().salesStockUpdate(request).ok());
    }
    EXPECT_EQ(wzCounter(), 3);
    stock().withdrawSalesStockUpdate(sales[0], "F");
    EXPECT_EQ(wzCounter(), 3);
    stock().withdrawSalesStockUpdate(sales[1], "F");
    EXPECT_EQ(wzCounter(), 2);
    EXPECT_EQ(wzCount(), 0);
    // A document whose issue is gone takes nothing back again.
    stock().withdrawSalesStockUpdate(sales[1], "F");
    EXPECT_EQ(stockOf(1).stan, q("10"));
}

TEST_F(SalesStockTest, AShortLineStopsTheUpdateThere) {
    addGoods(1);
    addGoods(2);
    receive(1, q("5"), kIssued);
    receive(2, q("5"), kIssued);
    const qint64 invoice = addSale("F", kIssued, "F 1");
    addSaleLine(invoice, 1, 1, q("2"));
    addSaleLine(invoice, 2, 1, q("4"));
    addSaleLine(invoice, 3, 2, q("9"));
    const auto result = stock().salesStockUpdate({invoice, "F"});
    EXPECT_EQ(result.shortLine, 2);
    EXPECT_FALSE(result.ok());
    // Lines after the short one are not even looked at.
    const auto lines = recordsOf("fspec", "main", {invoice});
    EXPECT_EQ(lines[0]["Mag"].toInt(), 1);
    EXPECT_EQ(lines[1]["Mag"].toInt(), 0);
    EXPECT_EQ(lines[2]["Mag"].toInt(), 0);
    EXPECT_EQ(stockOf(2).stan, q("5"));
}

// Monthly numbering and a WZ template are written before any WZ is numbered. The receipt on 2
// January covers all four issues. The WZs are dated 5 and 6 January, 10 February, and then 20
// January, in that order.
TEST_F(SalesStockTest, ABackDatedWzOfTheMonthlyCountKeepsTheMonthOfItsNumber) {
    data::SettingsStore store = settings();
    const sales::SettingKey monthly = sales::monthlyKey();
    const sales::SettingKey wzTemplate = sales::templateKey(sales::kGoodsIssuedCounter);
    ASSERT_TRUE(store.writeFlagSetting(monthly.group, monthly.subgroup, monthly.name, true));
    ASSERT_TRUE(
        store.writeSetting(wzTemplate.group, wzTemplate.subgroup, wzTemplate.name, "WZ #/&/$"));
    addGoods(1);
    receive(1, q("10"), QDate(2024, 1, 2));
    QStringList numbers;
    for (const QDate& date :
         {QDate(2024, 1, 5), QDate(2024, 1, 6), QDate(2024, 2, 10), QDate(2024, 1, 20)}) {
        const qint64 sale = addSale("F", date, "F");
        addSaleLine(sale, 1, 1, q("1"));
        SalesStockRequest request{sale, "F"};
        request.withWz = true;
        request.wzDate = date;
        numbers << document(stock().salesStockUpdate(request).warehouseKod, "Numer").toString();
    }
    // The January WZ written after February's continues February's count: "WZ 2/01/2024" was
    // given already.
    EXPECT_EQ(numbers,
              QStringList({"WZ 1/01/2024", "WZ 2/01/2024", "WZ 1/02/2024", "WZ 2/02/2024"}));
}
