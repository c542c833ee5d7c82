// The stock update of a sales document: an order reserves its goods; every other kind issues
// them through a warehouse document written here, which its withdrawal deletes again.

#include "data/settings_store.h"
#include "sales/numbering/numbering.h"
#include "sales/numbering/numbering_options.h"
#include "shell/company/calculations.h"
#include "shell/company/company_data.h"
#include "shell/company/list_fields.h"
#include "warehouse/stock/stock_service.h"

namespace warehouse {

using engine::Table;
using shell::company::moneyOf;
using shell::company::numberOf;
using shell::company::textOf;

namespace {

// An order "Z" only moves reservations and writes no warehouse document. "WZ" is the one issue
// kind that takes a counter number on writing and gives it back on withdrawal.
const QString kOrder = QStringLiteral("Z");
const QString kGoodsIssued = QStringLiteral("WZ");

// The goods' document index names a WZ by its Kod plus this.
constexpr qint64 kWzReferenceOffset = shell::company::kWarehouseReferenceStep;

// Copies values between records: "Name" from the field of that name, "Name=Other" from Other.
void copyFields(Table& from, Table& to, const QStringList& fields) {
    for (const QString& f : fields) {
        // With "Kontrahent=Nabywca", eq is 10, so the target is Kontrahent and the source is
        // Nabywca. With "Rabat" there is no '=', so both target and source are Rabat.
        const qsizetype eq = f.indexOf(u'=');
        const QString target = eq < 0 ? f : f.left(eq);
        const QString source = eq < 0 ? f : f.mid(eq + 1);
        to.fieldByName(target).setValue(from.fieldByName(source).value());
    }
}

// Who made an issue record without a WZ: 1 an invoice, 2 a bill, 3 anything else.
int salesOrigin(const QString& kind) {
    // The result goes into Sprzedaz of an issue record written without a WZ. The value 0 there
    // marks a numbered WZ, and withdrawIssueDocument reads it back to decide whether goods-index
    // entries must be deleted.
    if (kind == u"F")
        return 1;
    if (kind == u"R")
        return 2;
    return 3;
}

// sequence is the counter value stored in NumerKolejny and given back on withdrawal; text is the
// formatted number stored in Numer.
struct WzNumber {
    qint64 sequence = 0;
    QString text;
};

// Takes the next WZ number for a WZ dated `date`. In the monthly mode a WZ dated back into a
// month before the latest WZ continues that later month's counter, so its text names the later
// month too; formatted with its own month it would repeat a number already given there.
WzNumber takeWzNumber(shell::company::CompanyData& company, const QDate& date) {
    // The number templates and the WZ counter are both read from the company's options table.
    data::SettingsStore store(company.TableOpcje);
    sales::NumberingOptions numbering;
    numbering.loadTemplates(store);
    // The latest WZ date, as the numbering module finds it from `date`, decides which month's text
    // a back-dated WZ gets.
    const QDate last =
        sales::lastWarehouseDocumentDate(company.database(), kGoodsIssued, date).date;
    WzNumber out;
    out.sequence = sales::nextNumber(store, sales::kGoodsIssuedCounter, -1, date, last, false);
    QDate month = date;
    // Example: in the monthly mode, a WZ dated in month 3 while the latest WZ is in month 4 gets
    // the next month-4 number and a month-4 text. With no later WZ, or in any other mode, the text
    // uses the WZ's own year and month.
    if (numbering.mode == sales::NumberingMode::MonthlyRestart && last.isValid() && last > date)
        month = last;
    out.text = sales::formatNumber(numbering.templates.value(sales::kGoodsIssuedCounter),
                                   month.year(), month.month(), out.sequence)
                   .left(sales::kNumberTextMaxLength);
    return out;
}

}  // namespace

// Expects salesDocuments_ on the sales document. A WZ gets its own date and a counter number;
// otherwise the header copies the sales document's date and number under kind F.
qint64 StockService::writeIssueDocument(const SalesStockRequest& request) {
    std::optional<WzNumber> wz;
    if (request.withWz)
        wz = takeWzNumber(company_, request.wzDate);
    Table& sale = salesDocuments_;
    documents_.append();
    if (wz) {
        documents_.fieldByName(QStringLiteral("DataWyst")).setDate(request.wzDate);
        documents_.fieldByName(QStringLiteral("NumerKolejny")).setInteger(wz->sequence);
        documents_.fieldByName(QStringLiteral("Numer")).setString(wz->text);
        documents_.fieldByName(QStringLiteral("RodzajDok")).setString(kGoodsIssued);
        // Sprzedaz 0 is what withdrawIssueDocument later treats as a numbered WZ with goods-index
        // entries to delete.
        documents_.fieldByName(QStringLiteral("Sprzedaz")).setInteger(0);
    } else {
        copyFields(sale, documents_, {QStringLiteral("DataWyst"), QStringLiteral("Numer")});
        documents_.fieldByName(QStringLiteral("RodzajDok")).setString(QStringLiteral("F"));
        documents_.fieldByName(QStringLiteral("Sprzedaz")).setInteger(salesOrigin(request.kind));
    }
    documents_.fieldByName(QStringLiteral("MagazynNr")).setInteger(kStockWarehouse);
    documents_.fieldByName(QStringLiteral("Magazyn")).setBoolean(true);
    documents_.fieldByName(QStringLiteral("DokumentKod")).setInteger(request.salesKod);
    documents_.fieldByName(QStringLiteral("Drukowany")).setString(QStringLiteral("NIE"));
    documents_.fieldByName(QStringLiteral("Zaplacono")).setCurrency(Currency());
    documents_.fieldByName(QStringLiteral("Zaplacony")).setString(QStringLiteral("NIE"));
    // The buyer becomes the counterparty and the recipient carries over. Issuer, discount, price
    // level and totals are copied as they stand on the sales document.
    copyFields(
        sale, documents_,
        {QStringLiteral("Kontrahent=Nabywca"), QStringLiteral("KontrahentKod=NabywcaKod"),
         QStringLiteral("OdbiorcaDostawca=Odbiorca"), QStringLiteral("OdbiorcaDostKod=OdbiorcaKod"),
         QStringLiteral("Wystawil"), QStringLiteral("Rabat"), QStringLiteral("PoziomCen"),
         QStringLiteral("Netto"), QStringLiteral("Brutto")});
    documents_.post();
    // Kod is read after post, from the record just written.
    return numberOf(documents_, QStringLiteral("Kod"));
}

// Copies the current salesLines_ record into a new line of warehouse document warehouseKod.
// Returns the line's KodSpec, which its lot consumptions are keyed by.
qint64 StockService::writeIssueLine(qint64 warehouseKod, int lp) {
    lines_.append();
    lines_.fieldByName(QStringLiteral("Kod")).setInteger(warehouseKod);
    lines_.fieldByName(QStringLiteral("Lp")).setInteger(lp);
    copyFields(salesLines_, lines_,
               {QStringLiteral("Towar"), QStringLiteral("KodTowaru"),
                QStringLiteral("CenaPrzedRab"), QStringLiteral("CenaJed"), QStringLiteral("Rabat"),
                QStringLiteral("Ilosc"), QStringLiteral("VAT"), QStringLiteral("Brutto")});
    lines_.fieldByName(QStringLiteral("Mag")).setInteger(1);
    lines_.post();
    return numberOf(lines_, QStringLiteral("KodSpec"));
}

SalesStockResult StockService::salesStockUpdate(const SalesStockRequest& request) {
    return guarded([&] {
        // Throws NoRecord when the sales document is missing, before anything is written.
        positionOn(salesDocuments_, request.salesKod);
        const bool order = request.kind == kOrder;
        // An order only reserves; documents made from an order take what it set aside.
        const bool checksAvailable = !order && !request.realisesOrder;
        SalesStockResult result;
        // The header is written before the loop so each warehouse line and goods-index entry can
        // carry its Kod.
        if (!order)
            result.warehouseKod = writeIssueDocument(request);
        // Read once; every goods-index entry of this document records it as NumerKlienta.
        const qint64 buyerVersion = numberOf(salesDocuments_, QStringLiteral("NabywcaKod"));

        salesLines_.setRange({request.salesKod}, {request.salesKod});
        int lineCount = 0;
        for (salesLines_.first(); !salesLines_.eof(); salesLines_.next()) {
            ++lineCount;
            const qint64 goodsNumber = numberOf(salesLines_, QStringLiteral("Towar"));
            const Currency quantity = moneyOf(salesLines_, QStringLiteral("Ilosc"));
            if (keepsStock(goodsNumber)) {
                ensureStockRecord(kStockWarehouse, goodsNumber);
                // An issue that would take available stock below zero stops at that line and
                // returns its Lp. By then the header, this line's stock record, and all earlier
                // lines' stock, lots and warehouse lines are already written.
                if (checksAvailable && availableStock() - quantity < Currency()) {
                    result.shortLine =
                        static_cast<int>(numberOf(salesLines_, QStringLiteral("Lp")));
                    return result;
                }
                // Example: realising a reserved order of 5 with Stan 10 and NaZamowieniach 5
                // leaves 5 and 0, so available stays 5. An order raises only NaZamowieniach; any
                // other document lowers only Stan.
                if (request.realisesOrder)
                    changeStock(-quantity, request.orderReserved ? -quantity : Currency());
                else if (order)
                    changeStock(Currency(), quantity);
                else
                    changeStock(-quantity, Currency());
            }
            qint64 kodP = 0;
            if (!order) {
                if (request.withWz) {
                    // Each WZ line is entered in the goods' document index under the WZ's Kod plus
                    // the offset. withdrawIssueDocument deletes the entries by that same key.
                    goodsIndex_.append();
                    goodsIndex_.fieldByName(QStringLiteral("NumerTowaru")).setInteger(goodsNumber);
                    goodsIndex_.fieldByName(QStringLiteral("DataWyst")).setDate(request.wzDate);
                    goodsIndex_.fieldByName(QStringLiteral("KodFaktury"))
                        .setInteger(result.warehouseKod + kWzReferenceOffset);
                    goodsIndex_.fieldByName(QStringLiteral("NumerKlienta"))
                        .setInteger(buyerVersion);
                    goodsIndex_.post();
                }
                // The warehouse Lp counts the sales lines from 1 in range order; it is not the
                // sales Lp. Lines of goods that keep no stock are written too.
                const qint64 kodSpec = writeIssueLine(result.warehouseKod, lineCount);
                kodP = consumeLots(goodsNumber, quantity, kodSpec);
                // The warehouse line keeps the Mag set by writeIssueLine and gets the first lot
                // consumed, or 0 when none was. The sales line is then marked applied with that
                // lot, which stays 0 for an order.
                setLineLot(lines_, kodP, false);
            }
            setLineLot(salesLines_, kodP, true);
        }
        if (!order) {
            // DokMag links the sales document to its warehouse document; withdrawSalesStockUpdate
            // finds the document through it.
            salesDocuments_.edit();
            salesDocuments_.fieldByName(QStringLiteral("DokMag")).setInteger(result.warehouseKod);
            salesDocuments_.post();
        }
        return result;
    });
}

void StockService::withdrawSalesStockUpdate(qint64 salesKod, const QString& kind) {
    guarded([&] {
        // An order wrote no warehouse document, so withdrawing it only lowers NaZamowieniach by
        // each line's quantity, for goods that have a stock record.
        if (kind == kOrder) {
            salesLines_.setRange({salesKod}, {salesKod});
            for (salesLines_.first(); !salesLines_.eof(); salesLines_.next())
                if (findStock(numberOf(salesLines_, QStringLiteral("Towar"))))
                    changeStock(Currency(), -moneyOf(salesLines_, QStringLiteral("Ilosc")));
            return;
        }
        positionOn(salesDocuments_, salesKod);
        // A sales document whose DokMag names no warehouse document has nothing to withdraw.
        if (documents_.findKey({numberOf(salesDocuments_, QStringLiteral("DokMag"))}))
            withdrawIssueDocument();
    });
}

void StockService::withdrawUnlinkedSalesIssue(qint64 salesKod) {
    guarded([&] {
        // Read among the issues of kind "F" only: this runs once, on a save.
        Table issues(company_.database(), QStringLiteral("magazynowe"));
        issues.setIndexName(QStringLiteral("mrdata"));
        issues.open();
        issues.setRange({QStringLiteral("F")}, {QStringLiteral("F")});
        issues.setFilter(QStringLiteral("(DokumentKod = %1)").arg(salesKod));
        issues.setFiltered(true);
        // Only the first matching issue record for that sales document is withdrawn.
        issues.first();
        if (!issues.isEmpty() && documents_.findKey({numberOf(issues, QStringLiteral("Kod"))}))
            withdrawIssueDocument();
    });
}

// Works on the warehouse document documents_ is positioned on. Kod and Sprzedaz are read before
// deleteRecord, since the record is gone after it.
void StockService::withdrawIssueDocument() {
    const qint64 warehouseKod = numberOf(documents_, QStringLiteral("Kod"));
    // Only a WZ returns its counter number; an F record carries the sales document's number
    // instead.
    if (textOf(documents_, QStringLiteral("RodzajDok")) == kGoodsIssued) {
        data::SettingsStore store(company_.TableOpcje);
        sales::giveNumberBack(company_.database(), store, sales::kGoodsIssuedCounter,
                              numberOf(documents_, QStringLiteral("NumerKolejny")), warehouseKod,
                              sales::warehouseDocumentsOf(kGoodsIssued));
    }
    const bool numberedWz = numberOf(documents_, QStringLiteral("Sprzedaz")) == 0;
    documents_.deleteRecord();
    if (numberedWz) {
        goodsIndex_.setRange({warehouseKod + kWzReferenceOffset},
                             {warehouseKod + kWzReferenceOffset});
        // The loop relies on each delete leaving the next entry of the narrowed range current, so
        // it ends when none are left.
        while (!goodsIndex_.isEmpty())
            goodsIndex_.deleteRecord();
    }
    lines_.setRange({warehouseKod}, {warehouseKod});
    while (!lines_.isEmpty()) {
        // For goods with a stock record, each line puts its quantity back into Stan and returns to
        // the lots what its consumptions took. The line is deleted either way.
        if (findStock(numberOf(lines_, QStringLiteral("Towar")))) {
            changeStock(moneyOf(lines_, QStringLiteral("Ilosc")), Currency());
            giveBackConsumptions(numberOf(lines_, QStringLiteral("KodSpec")));
        }
        lines_.deleteRecord();
    }
}

}  // namespace warehouse
