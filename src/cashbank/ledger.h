#pragma once
// The cash book and the bank accounts as registers of `kasabank`: one register per `Kasa` value
// (the cash book is 1, bank account p counting from 0 is 10000 + p). Walking a register by
// (`Data`, `Czas`, `Kod`), its balance is set by every opening balance "SP" to its amount,
// raised by every receipt ("KP", "BP") and lowered by every payment ("KW", "BR"); each entry's
// `PoOperacji` holds the balance after it. Entries never change their kind, time or amount, so
// only an entry written before the newest one, or a deleted one, moves the balances after it,
// and those are written again in one statement up to the next opening balance.
//
// Cash entries are numbered by the cash-document counter; a deleted entry gives its number back
// only when it was the newest of its counter. Bank entries carry the number the user typed and a
// count of their own per account (`NrKol`).
//
// Every write runs inside the caller's write transaction and through cursors of the ledger's
// own, so no list or editor moves under it; database errors propagate as engine::Error and the
// caller rolls back. The company's tables must be open.

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>

#include "engine/currency.h"

namespace shell::company {
class CompanyData;
}

namespace cashbank {

using engine::Currency;

inline constexpr int kCashRegister = 1;
inline constexpr int kFirstBankRegister = 10000;
constexpr int bankRegister(int accountPosition) {
    return kFirstBankRegister + accountPosition;
}
constexpr bool isBankRegister(int kasa) {
    return kasa >= kFirstBankRegister;
}

inline const QString kOpeningKind = QStringLiteral("SP");
// "KP" or "BP": money coming into the register.
QString receiptKind(int kasa);
// "KW" or "BR": money going out of it.
QString paymentKind(int kasa);
// What an entry of `kind` does to the balance before it: +amount, -amount, or (an opening
// balance, or any kind the register does not know) the amount itself.
Currency balanceAfter(const QString& kind, Currency before, Currency amount);

// The newest entry of a register, by (`Data`, `Czas`, `Kod`).
struct LastEntry {
    bool exists = false;
    Currency balance;  // 0 when there is no entry
    QDateTime at;      // invalid when there is no entry
    qint64 nrKol = 0;  // the newest entry's count; a bank account's next entry gets nrKol + 1
};

struct NewEntry {
    int kasa = kCashRegister;
    QString kind;                    // "KP", "KW", "BP", "BR" or "SP"
    QDateTime at;                    // the operation's date and time, to the second
    Currency amount;                 // as booked, rounded to grosze by the caller
    qint64 counterpartyNumber = 0;   // `Kontrahent`; 0 for an opening balance
    qint64 counterpartyVersion = 0;  // `KontrahentKod`; 0 for an opening balance
    QString title;                   // `Tytul`
    QString number;                  // a bank entry's typed number; a cash entry's is made here
};

struct WrittenEntry {
    qint64 kod = 0;
    qint64 nrKol = 0;
    QString numer;
    Currency balance;  // `PoOperacji` of the entry once the later balances were written
};

// A payment line of an entry: the document it paid and how much.
struct PaymentLine {
    qint64 kod = 0;
    qint64 kodFaktury = 0;  // a sales document's Kod, or a purchase's Kod + 1000000000
    Currency amount;
    bool purchase() const;
};

// The question a delete asks about the documents an entry paid, singular or plural, naming
// sales documents or purchases by the first line; empty when the entry paid none.
QString deleteLinkedQuestion(const QList<PaymentLine>& lines);
inline const QString kDeleteQuestion = QStringLiteral("Na pewno chcesz usunąć dokument?");

class Ledger {
  public:
    explicit Ledger(shell::company::CompanyData& company);
    ~Ledger();
    Ledger(const Ledger&) = delete;
    Ledger& operator=(const Ledger&) = delete;

    LastEntry lastEntry(int kasa);

    // Writes a new entry: its number (the cash counter advanced, for the month of `at` in the
    // monthly count; a bank account's count), its balance after the newest entry, and, when it
    // lies before that entry, the balances after it. Inside the caller's transaction.
    WrittenEntry append(const NewEntry& entry);

    // Writes the balances of the register from entry `kod` on, up to the next opening balance:
    // from the balance of the entry before it (0 when it is the first). One statement.
    void recomputeBalances(qint64 kod);

    QList<PaymentLine> paymentLines(qint64 kod);

    // Deletes entry `kod`: each document it paid loses the line's amount from `Zaplacono` and
    // is unpaid again; the payment lines go; a cash entry that took the counter's last number
    // gives it back when no newer cash entry exists; the balances after it are written again.
    // Inside the caller's transaction. False when there is no such entry.
    bool remove(qint64 kod);

  private:
    struct Cursors;
    std::unique_ptr<Cursors> c_;
    shell::company::CompanyData& company_;
};

}  // namespace cashbank
