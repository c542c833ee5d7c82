#pragma once
// The line editor without its window: a line prepared from a goods item or taken from the
// document's line table, changed field by field, and accepted with the checks in their order.
// The window TNowaPozycja shows it; quick entry ("&Dopisz") of the document editors prepares
// and accepts a line through it without showing anything but its messages.
//
// It never writes: it reads the current goods version, the catalog name of a line's goods and
// the free stock of warehouse 1 through cursors of its own, and the rates and margins from the
// goods' price catalog. Messages go through the message service, titled with caption().

#include <QString>

#include "engine/currency.h"
#include "engine/table.h"
#include "sales/lines/document_line.h"
#include "sales/lines/issuing_options.h"
#include "sales/lines/line_pricing.h"

namespace shell::company {
class CompanyData;
}

namespace sales {

// How the document prices and checks its lines, as the document editor passes it on.
struct LineTerms {
    PriceMode mode = PriceMode::Net;  // a bill is priced net whatever is given
    int priceLevel = 1;               // 1 to 3
    bool bill = false;
    bool showStock = false;   // the document updates stock: free stock shown and checked
    bool correction = false;  // a corrective invoice, which accepts a quantity of 0
};

class LineEntry {
  public:
    // The editor's fields, as the checks name them for the focus.
    inline static const QString kNameField = QStringLiteral("Nazwa");
    inline static const QString kQuantityField = QStringLiteral("Ilosc");
    inline static const QString kPriceField = QStringLiteral("Cena");
    inline static const QString kDiscountField = QStringLiteral("Rabat");
    inline static const QString kValueField = QStringLiteral("Wartosc");
    inline static const QString kOtherValueField = QStringLiteral("WartoscInna");

    inline static const QString kNewCaption = QStringLiteral("Nowa pozycja w dokumencie");
    inline static const QString kEditCaption = QStringLiteral("Edycja pozycji dokumentu");

    // The company's tables must be open while it lives.
    LineEntry(shell::company::CompanyData& company, const IssuingOptions& options);
    ~LineEntry();
    LineEntry(const LineEntry&) = delete;
    LineEntry& operator=(const LineEntry&) = delete;

    // A new line of the current version of goods `goodsNumber`, priced at the terms' level and
    // mode, with this quantity and discount, and recalculated. False when there are no such
    // goods (the entry is then as it was).
    bool prepareNewLine(qint64 goodsNumber, Currency quantity, Currency discount,
                        const LineTerms& terms);
    // A line of the document's table, to be changed.
    void prepareLine(const DocumentLine& line, const LineTerms& terms);
    // Other goods for the line ("&Towary"): priced as a new line, keeping quantity, discount
    // and whether the line is new. False when there are no such goods.
    bool changeGoods(qint64 goodsNumber);

    // The fields left. Each recalculates the line; false when the result would be too large:
    // the line is as before, and the window tells kTooLargeMessage once the focus is back in
    // the field.
    bool quantityLeft(Currency quantity);
    bool discountLeft(Currency discount);
    // Only while prices may be typed; the other mode's price follows by the rate.
    bool priceLeft(Currency price);
    // A value instead of the quantity, only while values may be typed and the price after
    // discount is above 0; otherwise nothing changes.
    bool valueLeft(ValueSide side, Currency value);
    // The name as typed, its lines separated by LF or CR LF; only while names may be changed.
    void nameTyped(const QString& typed);

    struct Acceptance {
        bool accepted = false;
        QString field;  // refused: the field that should get the focus
    };
    // "&Zapisz": recalculates, then checks in order: a quantity (but on a correction), a price,
    // the free stock of goods when the document updates stock, at most 20 name lines, and for a
    // new line the low-price question. Accepted, line() is what the document takes.
    Acceptance accept();

    // LineValues: the line as it stands.
    const DocumentLine& line() const { return line_; }
    const LineTerms& terms() const { return terms_; }
    const IssuingOptions& options() const { return options_; }
    bool isNew() const { return isNew_; }
    QString caption() const { return isNew_ ? kNewCaption : kEditCaption; }
    int priceDecimals() const { return pricing_.priceDecimals(); }
    // Stock less reservations of warehouse 1, never below 0.
    Currency freeStock() const { return freeStock_; }
    // The purchase price in the document's mode (new lines only).
    Currency purchasePrice() const { return purchasePrice_; }
    // False when the goods' rate does not read: the values stay 0 and the line is refused.
    bool valuesComputable() const { return rateReadable_; }
    // Whether the price after discount is above 0, which typing a value needs.
    bool hasPositivePrice() const;

  private:
    bool priceNewLine(qint64 goodsNumber, Currency quantity, Currency discount);
    void useTerms(const LineTerms& terms);
    void readFreeStock(qint64 goodsNumber);
    QString catalogName(qint64 goodsKod, const QString& fallback);
    // False when the recalculation was refused, which `tell` tells the user; keeps the values
    // at 0 without a rate.
    bool settle(Recalculation result, bool tell);
    QString lowPriceQuestion() const;

    shell::company::CompanyData& company_;
    IssuingOptions options_;
    engine::Table goods_;
    engine::Table stock_;

    LineTerms terms_;
    LinePricing pricing_;
    DocumentLine line_;
    bool isNew_ = true;
    bool rateReadable_ = true;
    bool nameChangedBefore_ = false;
    QString catalogName_;
    Currency freeStock_;
    Currency purchasePrice_;
};

}  // namespace sales
