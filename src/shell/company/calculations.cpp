/*
 * Derives the texts and amounts that the company lists show beside stored fields, each function
 * reading only its arguments. Document numbers are built from a kind and a number joined by a
 * blank. They may get a "*" in front, or be replaced by a title looked up from the kind. Amounts
 * go through engine::Currency, whose times, plusPercent, netFromGross and grossFromNet carry the
 * rounding. salesFullNumer, salesPaidDisplay and warehouseFullNumer keep static lookup tables that
 * are built once and only read.
 */
#include "shell/company/calculations.h"

#include "common/amounts.h"
#include "common/dates.h"

namespace shell::company {
namespace {

// The blank that joins kind and number, form of address and person, and post code and city.
const QChar kBlank{u' '};

}  // namespace

QString salesDispNumer(const QString& kind, const QString& numer, qint64 magazyn, bool lookupForm) {
    QString text = kind + kBlank + numer;
    // For example, "F", "15/A" and Magazyn -1 give "*F 15/A" in the list and "F 15/A" in the
    // lookup form.
    if (!lookupForm && magazyn == -1)
        text.prepend(u'*');
    return text;
}

QString salesFullNumer(const QString& kind, const QString& numer, engine::DateTime issueDate,
                       bool lookupForm) {
    if (kind == u"F") {
        // An invoice from 2013 reads "Faktura 7" in the list and "Faktura VAT 7" in the lookup
        // form.
        const bool vatTitle = lookupForm || common::yearOf(issueDate) <= 2012;
        return (vatTitle ? QStringLiteral("Faktura VAT ") : QStringLiteral("Faktura ")) + numer;
    }
    static const QList<std::pair<QString, QString>> titles{
        {QStringLiteral("R"), QStringLiteral("Rachunek ")},
        {QStringLiteral("K"), QStringLiteral("Faktura korygująca ")},
        {QStringLiteral("PF"), QStringLiteral("Faktura proforma ")},
        {QStringLiteral("P"), QStringLiteral("Paragon ")},
        {QStringLiteral("Z"), QStringLiteral("Zamówienie ")},
    };
    for (const auto& [code, title] : titles)
        if (kind == code)
            return title + numer;
    // An unknown kind comes back alone, without its number.
    return kind;
}

QString salesPaidDisplay(const QString& kind, const QString& zaplacona) {
    static const QStringList payable{QStringLiteral("F"), QStringLiteral("R"), QStringLiteral("K"),
                                     QStringLiteral("P")};
    // The kind must match exactly, so a lower-case "f" shows "---".
    return payable.contains(kind) ? zaplacona : QStringLiteral("---");
}

Balance balanceOf(Currency gross, Currency paid) {
    // A zero gross takes the first branch; for example, gross 100 with 30 paid gives remaining 70
    // and paid shown 30.
    if (gross >= Currency())
        return {gross - paid, paid};
    return {-gross - paid, -paid};
}

LineValues lineValues(Currency quantity, Currency unitPrice, qint64 vatCode,
                      const QString& grossFlag) {
    // The line value is rounded to amount decimals once, and the other amount is derived from it
    // by the VAT code. A gross-priced line's gross is therefore exactly quantity times price.
    const Currency value = quantity.times(unitPrice, Currency::kAmountDecimals);
    if (grossFlag.startsWith(u'T'))
        return {value.netFromGross(vatCode), value};
    return {value, value.grossFromNet(vatCode)};
}

Currency percentOfText(const QString& text) {
    // Surrounding blanks and one trailing "%" are dropped before conversion; for example, " 12.5%
    // " becomes "12,5".
    QString number = text.trimmed();
    if (number.endsWith(u'%'))
        number.chop(1);
    // Written with the decimal comma; a point from elsewhere means the same.
    number.replace(u'.', u',');
    return common::textToCurrency(number);
}

bool isNamedRate(const QString& stawka) {
    const QString name = stawka.trimmed();
    // After trimming, "ZW" must be upper case, while "NP" matches in any case.
    return name == u"ZW" || name.toUpper() == u"NP";
}

RateDisplay rateDisplay(const QString& stawka, const QString& wartosc) {
    if (isNamedRate(stawka))
        return {stawka.trimmed().toUpper(), Currency()};
    return {wartosc, percentOfText(wartosc)};
}

GoodsPrices goodsPrices(const GoodsPriceInput& in) {
    GoodsPrices out;
    for (size_t level = 0; level < 3; ++level) {
        const auto& margin = in.marginPercents[level];
        // A level with a margin ignores its stored net price. Gross is always computed from the
        // level's net price, however that price was found, so a stored net price still gets a
        // freshly rounded gross.
        out.netPrices[level] = margin ? in.purchasePrice.plusPercent(*margin, in.priceDecimals)
                                      : in.storedNetPrices[level];
        out.grossPrices[level] = out.netPrices[level].plusPercent(in.vatPercent, in.priceDecimals);
    }
    // The purchase price gets its gross with the same VAT and decimals, but no margin.
    out.purchaseGross = in.purchasePrice.plusPercent(in.vatPercent, in.priceDecimals);
    return out;
}

Currency availableStock(Currency stock, Currency reserved) {
    const Currency free = stock - reserved;
    // Over-reservation shows 0: stock 5 with 8 reserved gives 0, not -3.
    return free > Currency() ? free : Currency();
}

QString addressTwoLines(const QString& street, const QString& postCode, const QString& city) {
    // The lines are separated by CR LF, and the second line is exactly addressOneLine's text.
    return street + QStringLiteral("\r\n") + addressOneLine(postCode, city);
}

QString addressOneLine(const QString& postCode, const QString& city) {
    return postCode + kBlank + city;
}

QString priceLevelText(qint64 level) {
    if (level < 0 || level > 5)
        return {};
    // Integer halving pairs the levels; for example, level 3 gives 3/2+1 = 2, so "Ceny 2".
    return QStringLiteral("Ceny %1").arg(level / 2 + 1);
}

QString contactPerson(const QString& formOfAddress, const QString& person) {
    return formOfAddress + kBlank + person;
}

QString nameOnOneLine(const QString& name) {
    QString out = name;
    // CR is replaced before LF is removed, so a CR LF pair becomes one blank: "Firma\r\nSp."
    // becomes "Firma Sp.".
    out.replace(u'\r', kBlank);
    out.remove(u'\n');
    return out;
}

QString cashDispNumer(const QString& kind, const QString& numer) {
    return kind + kBlank + numer;
}

QString bankDispNumer(const QString& kind, const QString& numer) {
    // A number made only of blanks counts as missing and shows "----".
    if (numer.trimmed().isEmpty())
        return kind + QStringLiteral(" nr ----");
    return kind + QStringLiteral(" nr ") + numer;
}

QString transferKindText(qint64 wplata) {
    if (wplata == 0)
        return QStringLiteral("Przelew");
    if (wplata == 1)
        return QStringLiteral("Wpłata gotówkowa");
    // Any value other than 0 or 1 gives an empty text.
    return {};
}

QString warehouseDispNumer(qint64 sprzedaz, const QString& kind, const QString& numer,
                           bool approved, bool lookupForm) {
    // Only warehouse-made documents (0) use the stored kind and the approval star. Sales-made ones
    // take their letter from Sprzedaz and ignore the kind.
    switch (sprzedaz) {
        case 0: {
            QString text = kind + kBlank + numer;
            if (!approved && !lookupForm)
                text.prepend(u'*');
            return text;
        }
        case 1:
            return QStringLiteral("F ") + numer;
        case 2:
            return QStringLiteral("R ") + numer;
        case 3:
            return QStringLiteral("P ") + numer;
        default:
            // An unknown Sprzedaz gives an empty text.
            return {};
    }
}

QString warehouseFullNumer(const QString& kind, const QString& numer, qint64 sprzedaz) {
    // Internal receipts and issues are stored as PW and RW; PM and RM are their older codes.
    static const QList<std::pair<QStringList, QString>> titles{
        {{QStringLiteral("PZ")}, QStringLiteral("Przyjęcie z zewnątrz (PZ) ")},
        {{QStringLiteral("WZ")}, QStringLiteral("Wydanie na zewnątrz (WZ) ")},
        {{QStringLiteral("PW"), QStringLiteral("PM")}, QStringLiteral("Przychód wewnętrzny (PM) ")},
        {{QStringLiteral("RW"), QStringLiteral("RM")}, QStringLiteral("Rozchód wewnętrzny (RM) ")},
        {{QStringLiteral("MM")}, QStringLiteral("Przesunięcie międzymagazynowe ")},
    };
    for (const auto& [codes, title] : titles)
        if (codes.contains(kind))
            return title + numer;
    // A document stored with kind F takes its title from Sprzedaz; any value other than 1 or 2
    // falls to "Paragon".
    if (kind == u"F") {
        if (sprzedaz == 1)
            return QStringLiteral("Faktura ") + numer;
        if (sprzedaz == 2)
            return QStringLiteral("Rachunek ") + numer;
        return QStringLiteral("Paragon ") + numer;
    }
    return kind;
}

bool isWarehouseReference(qint64 kodFaktury) {
    // Exactly 100000000 already counts as a warehouse reference.
    return kodFaktury >= kWarehouseReferenceStep;
}

qint64 warehouseDocumentKod(qint64 kodFaktury) {
    // For example, 300000042 gives 42 and a plain 42 stays 42; zero and negative values pass
    // unchanged.
    return kodFaktury > 0 ? kodFaktury % kWarehouseReferenceStep : kodFaktury;
}

Currency stocktakingValue(Currency price, Currency countedQuantity) {
    // The value is rounded to amount decimals, like a document line's value.
    return price.times(countedQuantity, Currency::kAmountDecimals);
}

}  // namespace shell::company
