// Amounts and VAT rates as users type them and files hold them: the readers answer or raise
// ConversionError, and an amount that reads is written out and read back as the same amount.

#include "common/amounts.h"
#include "common/conversion_error.h"
#include "fuzz_input.h"

namespace {

template <typename Read>
void readOrRefuse(Read read) {
    try {
        read();
    } catch (const common::ConversionError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::Input in = fuzz::inputOf(data, size);
    readOrRefuse([&] { common::textToFloat(in.text); });
    readOrRefuse([&] {
        const common::Currency amount = common::textToCurrency(in.text);
        if (common::parseAmount(common::formatAmount(amount, common::Currency::kDecimals)) !=
            amount)
            fuzz::fail("an amount written out reads back as another amount");
    });
    readOrRefuse([&] { common::parseAmount(in.text); });
    readOrRefuse([&] { common::vatRateCode(in.text); });
    readOrRefuse([&] { common::vatRatePercent(in.text); });
    return 0;
}
