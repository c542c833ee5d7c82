// Date texts with each date separator a system may have: parseDate and parseDateWord answer or
// raise ConversionError, and isDateText agrees with parseDate.

#include "common/conversion_error.h"
#include "common/dates.h"
#include "common/formats.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::Input in = fuzz::inputOf(data, size);
    static constexpr char16_t kSeparators[] = {u'.', u'-', u'/', u' '};
    common::setDateSeparator(QChar(kSeparators[(in.switches >> 1) & 3]));

    bool reads = true;
    try {
        common::parseDate(in.text);
    } catch (const common::ConversionError&) {
        reads = false;
    }
    if (common::isDateText(in.text, false) != reads)
        fuzz::fail("isDateText and parseDate disagree");
    common::isDateText(in.text, true);
    try {
        common::parseDateWord(in.text);
    } catch (const common::ConversionError&) {
    }
    return 0;
}
