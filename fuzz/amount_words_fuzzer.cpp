// Amounts in words and the coded amount of transfer forms, for every value a Currency or a
// double can hold (stored values of damaged files included) and any replacement words.

#include <cstring>

#include "common/amount_words.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int64_t units = 0;
    double number = 0.0;
    if (size < sizeof units + sizeof number)
        return 0;
    std::memcpy(&units, data, sizeof units);
    std::memcpy(&number, data + sizeof units, sizeof number);
    const size_t used = sizeof units + sizeof number;
    const fuzz::Input in = fuzz::inputOf(data + used, size - used);
    // The replacement words: the text up to its first blank, and the rest.
    const qsizetype blank = in.text.indexOf(u' ');
    const QString currencyWord = blank < 0 ? in.text : in.text.left(blank);
    const QString groszWord = blank < 0 ? QString() : in.text.mid(blank + 1);
    const bool groszAsDigits = in.switchOn(1);

    const engine::Currency amount = engine::Currency::fromUnits(units);
    if (common::amountInWords(currencyWord, groszWord, groszAsDigits, amount).isEmpty())
        fuzz::fail("an amount without words");
    if (common::amountInWords(currencyWord, groszWord, groszAsDigits, number).isEmpty())
        fuzz::fail("a number without words");
    common::codedAmount(amount);
    common::numberWords(static_cast<int>(units % 2000));
    return 0;
}
