#pragma once
// A line of a document being written, as the sales and the warehouse document editors keep it
// in their line tables: the goods version it was taken from, what is printed of the goods, and
// its prices and values in both price modes. Keeping both modes is what lets a document switch
// between net and gross and back without a grosz moving.
//
// What the editors write of a line: `Towar` goodsNumber, `KodTowaru` goodsKod, `CenaJed`
// priceAfterDiscount.in(mode), `CenaPrzedRab` priceBeforeDiscount.net, `Rabat` discount,
// `Ilosc` quantity, `VAT` rateCode and `Brutto` grossFlag(mode); a renamed line's private goods
// version takes name and shortName().

#include <QString>

#include "engine/currency.h"

namespace sales {

using engine::Currency;

// Net: prices are net and the VAT is computed from net values. Gross: prices are gross and the
// VAT is computed from gross values. A bill is always net.
enum class PriceMode { Net, Gross };

constexpr PriceMode otherMode(PriceMode mode) {
    return mode == PriceMode::Net ? PriceMode::Gross : PriceMode::Net;
}

// "T" when a stored line price is gross, "N" when it is net.
QString grossFlag(PriceMode mode);

// One amount in both price modes.
struct NetGross {
    Currency net;
    Currency gross;

    Currency in(PriceMode mode) const { return mode == PriceMode::Net ? net : gross; }
    Currency& in(PriceMode mode) { return mode == PriceMode::Net ? net : gross; }
    bool operator==(const NetGross&) const = default;
};

struct DocumentLine {
    qint64 goodsNumber = 0;  // towary.Numer
    qint64 goodsKod = 0;     // towary.Kod of the version the line was taken from
    QString symbol;
    QString name;   // lines joined with CR LF
    QString pkwiu;  // the goods' classification, else that of their VAT rate
    QString unit;
    bool service = false;
    QString rateText;  // "23%", "ZW", "NP"; "---" on a bill
    int rateCode = 0;  // the stored code of rateText (per cent × 100, negative: no VAT)
    Currency quantity;
    Currency discount;  // per cent
    NetGross priceBeforeDiscount;
    NetGross priceAfterDiscount;
    NetGross value;
    // Of this line alone, for the editor's panel: a document's VAT is computed per rate from
    // the sum of the values, never from these.
    Currency vat;
    bool nameChanged = false;  // the user wrote another name than the catalog's

    // The name as lists show it, and as a private goods version stores it in `NazwaShort`.
    QString shortName() const;

    bool operator==(const DocumentLine&) const = default;
};

// The rate text of a stored line code: the per cent with "%" for 0 and above; a negative code
// is "---" on a bill, "NP" below -5 and "ZW" otherwise.
QString rateTextOfCode(int code, bool bill);

}  // namespace sales
