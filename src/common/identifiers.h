#pragma once
// Checks and forms of the Polish identifiers a counterparty's tax number field may hold: a NIP,
// or a PESEL or REGON written after its label ("PESEL:12345678901", "REGON: 123456785"); and the
// check of Polish bank account numbers.

#include <QString>

namespace common {

// Blanks are ignored; eleven digits with a valid check digit.
bool isValidPESEL(const QString& text);

// Blanks and dashes are ignored, and a leading "PL" in any letter case; ten digits with a valid
// check digit. A weighted sum leaving remainder 10 is never issued, so it is invalid.
bool isValidNIP(const QString& text);

// Blanks are ignored; nine digits with a valid check digit (remainder 10 counting as 0).
bool isValidREGON(const QString& text);

// Texts written as "PESEL" or "PESEL:" before a valid PESEL, in any letter case, leading blanks
// allowed. A bare number is not an entry.
bool isPESELEntry(const QString& text);
bool isREGONEntry(const QString& text);

// The stored forms: "PESEL:" and "REGON: " followed by the digits of the text.
QString formatPESELEntry(const QString& text);
QString formatREGONEntry(const QString& text);

// The text without a leading "PESEL:", "REGON:", "PESEL" or "REGON" (tried in this order).
QString stripIdPrefix(const QString& text);

// A Polish bank account number (NRB) is 26 digits, the first two of them the ISO 13616 check
// digits of the IBAN "PL" followed by the number. Blanks are ignored, and a leading "PL" in any
// letter case. Any other text (a foreign account, a note, nothing) is no NRB and is not judged.
enum class NRBCheck { NotNRB, Valid, WrongCheckDigits };
NRBCheck checkNRB(const QString& text);

// Asked before an account number with wrong check digits is stored: "Tak" goes back to the
// number, "Nie" keeps it as typed.
inline const QString kDoubtfulAccountQuestion =
    QStringLiteral("Numer konta prawdopodobnie nie jest prawidłowy. Czy chcesz go zmienić?");

}  // namespace common
