/*
 * Table-driven tests for the Polish identifier helpers: the PESEL, NIP and REGON checkers, the
 * labelled PESEL and REGON entries with their stored forms, the label stripper and the three-way
 * NRB account check. Each case pairs a UTF-8 text with the expected verdict, and the text is
 * streamed into the failure message so the failing case is named. The cases fix which separators
 * each number accepts, the exact lengths, what happens on a wrong check digit, and why a character
 * next to the digits in code order must not be weighed as a digit.
 */
#include "common/identifiers.h"

#include <gtest/gtest.h>

namespace common {
namespace {

// One case: the input text in UTF-8 and whether the checker must accept it.
struct CheckCase {
    const char* text;
    bool valid;
};

TEST(IsValidPESEL, ChecksLengthDigitsAndCheckDigit) {
    // PESEL is exactly 11 digits. Spaces between digit groups are accepted, but dashes and any
    // other character make the text invalid.
    const CheckCase cases[] = {
        {"44051401359", true},    {"02070803628", true},
        {"440 514 013 59", true}, {"44051401358", false},  // wrong check digit
        {"4405140135", false},                             // 10 digits
        {"440514013590", false},                           // 12 digits
        {"44:51401359", false},  // ':' would weigh like a digit worth 10 and pass the sum
        {"4405-1401359", false},  {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isValidPESEL(QString::fromUtf8(c.text)), c.valid) << c.text;
}

TEST(IsValidNIP, ChecksLengthDigitsAndCheckDigit) {
    // NIP is 10 digits. It accepts spaces, dashes and a "PL" prefix in either letter case,
    // optionally followed by a space. Another country code, or the prefix alone, fails. A weighted
    // remainder of 10 rejects the number outright and is not mapped to a check digit of 0.
    const CheckCase cases[] = {
        {"5260250995", true},
        {"526-025-09-95", true},
        {"526 025 09 95", true},
        {"PL5260250995", true},
        {"pl 526-025-09-95", true},
        {"1234567890", false},  // remainder 10 is never issued
        {"1000000160", false},  // remainder 10 again, with the 0 it would "count as"
        {"5260250994", false},
        {"526025099", false},    // 9 digits
        {"52602509950", false},  // 11 digits
        {"@260250995", false},   // '@' would weigh like 16 and pass the sum
        {"PL", false},
        {"DE5260250995", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isValidNIP(QString::fromUtf8(c.text)), c.valid) << c.text;
}

TEST(IsValidREGON, ChecksLengthDigitsAndCheckDigit) {
    // REGON is 9 digits with spaces allowed and dashes refused. Unlike NIP, a remainder of 10
    // stands for check digit 0, so "100000050" passes.
    const CheckCase cases[] = {
        {"123456785", true},    {"123 456 785", true},
        {"100000050", true},  // remainder 10 counts as 0 for REGON
        {"123456784", false},   {"12345678", false},
        {"1234567855", false},  {"<23456785", false},  // '<' would weigh like 12 and pass the sum
        {"123-456-785", false}, {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isValidREGON(QString::fromUtf8(c.text)), c.valid) << c.text;
}

// An entry counts only when it starts with its own label, after optional leading blanks. The label
// is "PESEL" or "REGON" in any letter case, followed by a colon, a space or the digits directly. A
// bare number is not an entry, and neither is a label with a failing number. A valid REGON under a
// PESEL label is neither kind.
TEST(IdEntries, NeedTheirLabel) {
    const struct {
        const char* text;
        bool pesel;
        bool regon;
    } cases[] = {
        {"PESEL:44051401359", true, false},
        {"  pesel:44051401359", true, false},
        {"PESEL 440 514 013 59", true, false},
        {"Pesel44051401359", true, false},
        {"44051401359", false, false},
        {"PESEL:44051401358", false, false},
        {"REGON: 123456785", false, true},
        {"regon123456785", false, true},
        {"  REGON:123 456 785", false, true},
        {"123456785", false, false},
        {"REGON: 123456784", false, false},
        {"PESEL:123456785", false, false},
        {"", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isPESELEntry(QString::fromUtf8(c.text)), c.pesel) << c.text;
        EXPECT_EQ(isREGONEntry(QString::fromUtf8(c.text)), c.regon) << c.text;
    }
}

// The stored PESEL form is "PESEL:" with no space; the stored REGON form is "REGON: " with one
// space. The PESEL input here still has a dash and spaces, and the stored form keeps only its
// digits.
TEST(IdEntries, StoredForms) {
    EXPECT_EQ(formatPESELEntry(QStringLiteral("pesel 440-514 01359")),
              QStringLiteral("PESEL:44051401359"));
    EXPECT_EQ(formatREGONEntry(QStringLiteral("regon:123 456 785")),
              QStringLiteral("REGON: 123456785"));
}

// Only an upper-case "PESEL" or "REGON" at the very start is removed, together with a directly
// following colon. The space after "REGON:" stays. Lower-case labels, other labels such as "NIP"
// and labels later in the text are left untouched.
TEST(StripIdPrefix, RemovesOneLeadingLabel) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"PESEL:123", "123"}, {"REGON: 1", " 1"},       {"PESEL123", "123"},
        {"REGON1", "1"},      {"pesel:1", "pesel:1"},   {"NIP 1", "NIP 1"},
        {"PESEL:", ""},       {"1 PESEL:", "1 PESEL:"}, {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stripIdPrefix(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected))
            << c.text;
}

// NotNRB means the text is not 26 ASCII digits after an optional "PL" prefix (any case), leading
// blanks and spaces between groups. WrongCheckDigits means it has that shape but its check digits
// do not match. Only the remaining texts are Valid. Dashes, other country prefixes and wide digits
// give NotNRB, not a wrong check.
TEST(CheckNRB, JudgesOnlyTwentySixDigitsByTheirCheckDigits) {
    const struct {
        const char* text;
        NRBCheck expected;
    } cases[] = {
        {"61109010140000071219812874", NRBCheck::Valid},
        {"61 1090 1014 0000 0712 1981 2874", NRBCheck::Valid},
        {"PL61109010140000071219812874", NRBCheck::Valid},
        {"pl 61 1090 1014 0000 0712 1981 2874", NRBCheck::Valid},
        {"  PL15 1020 1055 0000 0000 0000 0000", NRBCheck::Valid},
        {"31114020040000350278452222", NRBCheck::Valid},
        {"61 1090 1014 0000 0712 1981 2875", NRBCheck::WrongCheckDigits},  // a typing error
        {"61 1090 1014 0000 0712 1981 2847", NRBCheck::WrongCheckDigits},  // two digits swapped
        {"16 1090 1014 0000 0712 1981 2874", NRBCheck::WrongCheckDigits},  // check digits swapped
        {"PL62109010140000071219812874", NRBCheck::WrongCheckDigits},
        {"00000000000000000000000000", NRBCheck::WrongCheckDigits},
        {"", NRBCheck::NotNRB},
        {"PL", NRBCheck::NotNRB},
        {"DE89 3704 0044 0532 0130 00", NRBCheck::NotNRB},       // a foreign account
        {"6110901014000007121981287", NRBCheck::NotNRB},         // 25 digits
        {"611090101400000712198128745", NRBCheck::NotNRB},       // 27 digits
        {"PL6110901014000007121981287", NRBCheck::NotNRB},       // 25 digits after "PL"
        {"DE61109010140000071219812874", NRBCheck::NotNRB},      // another country
        {"61-1090-1014-0000-0712-1981-2874", NRBCheck::NotNRB},  // dashes are no blanks
        {"konto w kasie", NRBCheck::NotNRB},
        {"\xEF\xBC\x96\xEF\xBC\x91"
         "109010140000071219812874",
         NRBCheck::NotNRB},  // wide digits
    };
    for (const auto& c : cases)
        EXPECT_EQ(checkNRB(QString::fromUtf8(c.text)), c.expected) << c.text;
}

}  // namespace
}  // namespace common
