/*
 * Implements LineEntry: two table cursors of its own read goods and stock, while a LinePricing
 * built for the current terms does the arithmetic on line_. Preparing a line sets the terms first,
 * because useTerms replaces pricing_ with one of the terms' mode. Only then are line_, the catalog
 * name and the free stock filled. Each field left goes through pricing_ and then settle(), which
 * refuses a too-large result and zeroes the values when the rate does not read. accept()
 * recalculates once more and runs the checks, and only then settles the name and whether it was
 * changed.
 */
#include "sales/lines/line_entry.h"

#include "catalogs/goods/goods_options.h"
#include "catalogs/goods/goods_rules.h"
#include "catalogs/goods/goods_tables.h"
#include "common/amounts.h"
#include "common/text_utils.h"
#include "messages/messages.h"
#include "shell/company/calculations.h"
#include "shell/company/company_data.h"
#include "shell/registers/editor_save.h"

namespace sales {

using shell::registers::Check;
using shell::registers::Problem;

namespace {

constexpr int kMaxNameLines = 20;
const QString kNoRateMessage = QStringLiteral("Brak stawki VAT.");

// Lines as stored: joined with CR LF, nothing blank at the end.
QString storedName(const QString& typed) {
    // CR LF is first made LF, so a text already using CR LF does not get a second CR when every LF
    // is turned back into CR LF; trailing blanks are trimmed last.
    return common::trimRightBlank(common::lfToCrLf(common::crLfToLf(typed)));
}

// A Problem only when `condition` holds; `question` is passed through as given, and only the
// low-price check sets it.
std::optional<Problem> problemIf(bool condition, const QString& message, const QString& field,
                                 bool question = false) {
    if (!condition)
        return std::nullopt;
    return Problem{message, field, question};
}

}  // namespace

LineEntry::LineEntry(shell::company::CompanyData& company, const IssuingOptions& options)
    : company_(company),
      options_(options),
      goods_(company.database(), QStringLiteral("towary")),
      stock_(company.database(), QStringLiteral("stany")),
      pricing_(PriceMode::Net, company.priceDecimals()) {
    // Both cursors stay open while the entry lives. The stock cursor keeps the "main" index, while
    // the goods cursor switches between "main" and "mainkod" for each lookup.
    goods_.open();
    stock_.open();
    stock_.setIndexName(QStringLiteral("main"));
}

LineEntry::~LineEntry() = default;

bool LineEntry::prepareNewLine(qint64 goodsNumber, Currency quantity, Currency discount,
                               const LineTerms& terms) {
    // The old terms are kept so that a goods number that is not found leaves terms_ and pricing_
    // as they were. line_ is untouched then too, since priceNewLine fails before assigning it.
    const LineTerms before = terms_;
    useTerms(terms);
    if (!priceNewLine(goodsNumber, quantity, discount)) {
        useTerms(before);
        return false;
    }
    // isNew_ is set only after success; changeGoods leaves it as it is.
    isNew_ = true;
    return true;
}

void LineEntry::prepareLine(const DocumentLine& line, const LineTerms& terms) {
    useTerms(terms);
    line_ = line;
    isNew_ = false;
    // A stored line counts as having a readable rate and no purchase price. The low-price check,
    // which also needs isNew_, therefore never fires on it.
    rateReadable_ = true;
    nameChangedBefore_ = line.nameChanged;
    catalogName_ = catalogName(line.goodsKod, line.name);
    purchasePrice_ = Currency();
    readFreeStock(line.goodsNumber);
}

bool LineEntry::changeGoods(qint64 goodsNumber) {
    return priceNewLine(goodsNumber, line_.quantity, line_.discount);
}

bool LineEntry::priceNewLine(qint64 goodsNumber, Currency quantity, Currency discount) {
    // The index is set on every call because catalogName() leaves the cursor on "mainkod".
    goods_.setIndexName(QStringLiteral("main"));
    if (!goods_.findKey({true, goodsNumber}))
        return false;
    const catalogs::goods::GoodsData goods = catalogs::goods::readGoods(goods_);
    const PricedGoods priced = pricing_.priceGoods(
        goods, company_.part<catalogs::goods::GoodsTables>().prices(), terms_.priceLevel,
        terms_.bill, options_.billPriceMode == PriceMode::Gross);
    // The price came from a margin although the company options turn margins off: the user is
    // told, but the margin price is kept.
    if (priced.marginUsed && !catalogs::goods::GoodsOptions::load(company_.TableOpcje).margins)
        shell::showMessage(kMarginDespiteOptionsMessage);
    line_ = priced.line;
    line_.goodsNumber = goodsNumber;
    line_.goodsKod = goods_.fieldByName(QStringLiteral("Kod")).asInteger();
    line_.quantity = quantity;
    line_.discount = discount;
    rateReadable_ = priced.rateReadable;
    purchasePrice_ = priced.purchasePrice;
    nameChangedBefore_ = false;
    catalogName_ = common::trimRightBlank(goods.nazwa);
    readFreeStock(goodsNumber);
    // A too-large result is told here but does not refuse the goods; accept() recalculates again
    // and refuses then, with the focus on the quantity.
    settle(pricing_.recalculate(line_), true);
    return true;
}

void LineEntry::useTerms(const LineTerms& terms) {
    terms_ = terms;
    // A bill is priced net whatever mode the document passed. pricing_ is rebuilt so its mode
    // matches terms_.mode, which hasPositivePrice and the checks read.
    if (terms_.bill)
        terms_.mode = PriceMode::Net;
    pricing_ = LinePricing(terms_.mode, company_.priceDecimals());
}

void LineEntry::readFreeStock(qint64 goodsNumber) {
    // Goods without a stock row have 0 free, so with showStock any positive quantity of goods that
    // are not a service is refused.
    freeStock_ = Currency();
    if (stock_.findKey({1, goodsNumber}))
        freeStock_ = shell::company::availableStock(
            stock_.fieldByName(QStringLiteral("Stan")).asCurrency(),
            stock_.fieldByName(QStringLiteral("NaZamowieniach")).asCurrency());
}

QString LineEntry::catalogName(qint64 goodsKod, const QString& fallback) {
    // Found by the goods' Kod on the "mainkod" index. When no row has it, the given name, trimmed,
    // stands in, so the name counts as unchanged unless it is edited.
    goods_.setIndexName(QStringLiteral("mainkod"));
    if (!goods_.findKey({goodsKod}))
        return common::trimRightBlank(fallback);
    return common::trimRightBlank(goods_.fieldByName(QStringLiteral("Nazwa")).asString());
}

bool LineEntry::settle(Recalculation result, bool tell) {
    if (result == Recalculation::TooLarge) {
        if (tell)
            shell::showMessage(kTooLargeMessage, caption());
        return false;
    }
    // Without a readable rate even a successful recalculation leaves the value and VAT at 0, and
    // accept() then refuses the line with kNoRateMessage.
    if (!rateReadable_) {
        line_.value = {};
        line_.vat = Currency();
    }
    return true;
}

bool LineEntry::quantityLeft(Currency quantity) {
    // tell is false: the caller tells the user once the focus is back in the field.
    return settle(pricing_.withQuantity(line_, quantity), false);
}

bool LineEntry::discountLeft(Currency discount) {
    return settle(pricing_.withDiscount(line_, discount), false);
}

bool LineEntry::priceLeft(Currency price) {
    // With price entry off, the typed price is ignored and reported as taken, not refused.
    if (!options_.priceEntryAllowed)
        return true;
    // Worked on a copy, so a too-large price leaves both prices before discount as they were.
    DocumentLine changed = line_;
    pricing_.setPriceBeforeDiscount(changed, price);
    const Recalculation result = pricing_.recalculate(changed);
    if (result == Recalculation::Done)
        line_ = changed;
    return settle(result, false);
}

bool LineEntry::valueLeft(ValueSide side, Currency value) {
    if (!options_.valueEntryAllowed)
        return true;
    const std::optional<Recalculation> result = pricing_.valueTyped(line_, side, value);
    // No result means the price after discount is not above 0: nothing changed, and that counts as
    // taken.
    return !result || settle(*result, false);
}

bool LineEntry::hasPositivePrice() const {
    return line_.priceAfterDiscount.in(terms_.mode) > Currency();
}

void LineEntry::nameTyped(const QString& typed) {
    // With name changes off, the typed text is dropped and the line keeps its name.
    if (options_.nameChangeAllowed)
        line_.name = storedName(typed);
}

LineEntry::Acceptance LineEntry::accept() {
    // The recalculation runs first so the checks see current prices and values; a too-large result
    // is told and puts the focus on the quantity.
    if (!settle(pricing_.recalculate(line_), true))
        return {false, kQuantityField};
    const DocumentLine& l = line_;
    // The lambdas capture by reference and read line_ through `l`; runChecks gets them in this
    // order and hands back the field of the one that refused.
    const QList<Check> checks{
        [&] { return problemIf(!rateReadable_, kNoRateMessage, kQuantityField); },
        [&] {
            return problemIf(!terms_.correction && l.quantity.isZero(),
                             QStringLiteral("Brak ilości towaru / usługi."), kQuantityField);
        },
        [&] {
            return problemIf(l.priceBeforeDiscount.in(terms_.mode).isZero(),
                             QStringLiteral("Brak ceny towaru."), kPriceField);
        },
        [&] {
            return problemIf(terms_.showStock && !l.service && l.quantity > freeStock_,
                             QStringLiteral("Wpisano więcej towaru, niż jest w magazynie."),
                             kQuantityField);
        },
        [&] {
            return problemIf(common::lineCount(l.name) > kMaxNameLines,
                             QStringLiteral("Za długa nazwa - więcej niż 20 linii."), kNameField);
        },
        [&] {
            // Example: a purchase price of 10.00 with lowPricePercent 110 gives 11.00, so a price
            // after discount of 10.50 asks the question.
            const bool low = isNew_ && options_.warnLowPrice &&
                             purchasePrice_.timesPercent(
                                 Currency::fromWhole(options_.lowPricePercent),
                                 pricing_.priceDecimals()) > l.priceAfterDiscount.in(terms_.mode);
            // The question text is built only when the price is low.
            return problemIf(low, low ? lowPriceQuestion() : QString(), kPriceField, true);
        },
    };
    if (const std::optional<QString> field = shell::registers::runChecks(checks, caption()))
        return {false, *field};
    // Only an accepted line gets its name trimmed and nameChanged set; a name once marked as
    // changed stays so.
    line_.name = common::trimRightBlank(line_.name);
    line_.nameChanged = nameChangedBefore_ || line_.name != catalogName_;
    return {true, {}};
}

QString LineEntry::lowPriceQuestion() const {
    QString suffix = QStringLiteral(".");
    // A bill's message ends with a plain period; other documents name the mode of the compared
    // prices.
    if (!terms_.bill)
        suffix =
            terms_.mode == PriceMode::Net ? QStringLiteral(" netto.") : QStringLiteral(" brutto.");
    // "z rabatem " is added only when the line has a discount, and "\r" separates the statement
    // from the question.
    return QStringLiteral("Cena sprzedaży ") +
           (line_.discount.isZero() ? QString() : QStringLiteral("z rabatem ")) +
           QStringLiteral("jest mniejsza niż %1% ceny zakupu, która wynosi ")
               .arg(options_.lowPricePercent) +
           common::formatAmount(purchasePrice_, pricing_.priceDecimals()) + QStringLiteral("zł") +
           suffix + QStringLiteral("\rCzy chcesz wpisać inną cenę?");
}

}  // namespace sales
