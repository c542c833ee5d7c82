#pragma once
// Rounding, formatting and reading of money amounts and prices, and the codes of VAT rate texts.
// Amounts are engine::Currency, exact; roundAmount serves the edges that hold a double.

#include <QString>

#include "common/formats.h"
#include "engine/currency.h"

namespace common {

using engine::Currency;

// Reads a number written with an optional sign, digits, the decimal comma and an optional
// exponent ("E" or "e"), blanks allowed around it. Throws ConversionError otherwise, and for a
// value beyond the range of a double.
double textToFloat(const QString& text);

// The same text form read exactly as a Currency, rounded to ten-thousandths half away from
// zero. Throws ConversionError when it does not read or no Currency holds it.
Currency textToCurrency(const QString& text);

// Rounds half away from zero to `decimals` (2 for amounts, the price decimals for prices), by
// exact decimal arithmetic on the decimal the double stands for: 1.005 and -2.675 give 1.01 and
// -2.68 although the doubles lie slightly inside. For every amount of at most 15 significant
// digits this is the rounding of Currency; a double beyond Currency's range has no room for
// decimals and is returned as it is, as are NaN and infinities. Never a negative zero.
double roundAmount(double x, int decimals = kCurrencyDecimals);

// x rounded to `decimals` and written with blank-separated thousands, a decimal comma and
// exactly `decimals` decimals: 1234567.5 gives "1 234 567,50". A value that rounds to zero
// never shows a minus sign.
QString formatAmount(Currency x, int decimals = kCurrencyDecimals);

// A quantity as stock and lines show it ("0.####"): the digits it has, a decimal comma, no
// thousands separator: 5 gives "5", 2.5 gives "2,5", -0.125 gives "-0,125".
QString formatQuantity(Currency x);

// Keeps only "-", the digits and the decimal comma of the text, in their order, and reads the
// rest ("0" when nothing is left): "1 234,50 zł" gives 1234.5. Throws ConversionError when the
// rest still does not read, such as "--1", or no Currency holds it.
Currency parseAmount(const QString& text);

// The 16-bit code stored for a VAT rate text: the percentage times 100 ("23%" gives 2300),
// -1 for a text beginning with "Z" or "-", -10 for "N", -10000 for "B". Throws ConversionError
// when the percentage does not read or its code does not fit in 16 bits.
int vatRateCode(const QString& text);

// The rate as a percentage for the money type: 0 for a text beginning with "-", "N", "Z" or
// "B", otherwise the text without its last character ("23%" gives 23). Throws ConversionError
// when it does not read.
Currency vatRatePercent(const QString& text);

}  // namespace common
