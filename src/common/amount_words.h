#pragma once
// Amounts written out in Polish words, for the "Słownie:" line of printouts and the amount box
// of transfer forms.

#include <QString>

#include "engine/currency.h"

namespace common {

// The words of n (0 to 999), each followed by one blank: 115 gives "sto piętnaście ".
// Any other n gives an empty text.
QString numberWords(int n);

// The amount in words, such as "dwadzieścia dwa złote dwadzieścia dwa grosze". The amount is
// first rounded to grosze. currencyWord and groszWord, when not empty, replace the złoty and
// grosz words; groszAsDigits writes the grosze as "56/100" after the złoty word.
QString amountInWords(const QString& currencyWord, const QString& groszWord, bool groszAsDigits,
                      engine::Currency x);
// The same for a double, read as the decimal it stands for. From 10^15 złoty on the text is
// "za duża liczba", with "minus " before it for a negative amount; NaN gives "za duża liczba".
QString amountInWords(const QString& currencyWord, const QString& groszWord, bool groszAsDigits,
                      double x);

// The digit-by-digit form for transfer forms: 1205.50 gives "jed*dwa*zer*pie*zł*pie*zer*gr".
QString codedAmount(engine::Currency x);

}  // namespace common
