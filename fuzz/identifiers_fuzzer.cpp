// The checks and stored forms of NIP, PESEL, REGON and bank account numbers: any text gets an
// answer, and the stored form of a valid entry is a valid entry again.

#include "common/identifiers.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::Input in = fuzz::inputOf(data, size);
    const QString& t = in.text;
    common::isValidNIP(t);
    common::isValidPESEL(t);
    common::isValidREGON(t);
    common::stripIdPrefix(t);
    common::checkNRB(t);
    const QString pesel = common::formatPESELEntry(t);
    const QString regon = common::formatREGONEntry(t);
    if (common::isPESELEntry(t) && !common::isPESELEntry(pesel))
        fuzz::fail("the stored form of a valid PESEL entry is no entry");
    if (common::isREGONEntry(t) && !common::isREGONEntry(regon))
        fuzz::fail("the stored form of a valid REGON entry is no entry");
    return 0;
}
