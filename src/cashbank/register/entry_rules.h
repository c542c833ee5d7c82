#pragma once
// The rules of the cash and bank entry editor, apart from its window: the checks of a save in
// their order with their messages and the fields they send the focus to, the save of a new
// entry through the ledger, the change of the few fields an entry lets change, and its delete.
// Balances and numbers are the ledger's alone; these rules never write them.

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>

#include <functional>
#include <memory>

#include "cashbank/ledger.h"
#include "shell/registers/editor_save.h"

namespace shell::company {
class CompanyData;
}

namespace cashbank {

struct Book;

using shell::registers::EditorMode;

inline const QString kNoCounterpartyMessage = QStringLiteral("Brak danych kontrahenta.");
inline const QString kNoNumberMessage = QStringLiteral("Brak numeru dokumentu.");
inline const QString kNoAmountMessage = QStringLiteral("Brak kwoty.");

// The editor's fields as the checks name them.
inline const QString kSymbolField = QStringLiteral("Symbol");
inline const QString kNumberField = QStringLiteral("EditNumer");
inline const QString kAmountField = QStringLiteral("Kwota");

// What the editor holds.
struct EntryDraft {
    int kasa = kCashRegister;
    QString kind;
    qint64 counterpartyNumber = 0;   // `Kontrahent`
    qint64 counterpartyVersion = 0;  // `KontrahentKod`
    QString title;
    QString number;  // typed for a bank entry
    Currency amount;
    // "Wstaw własne": the date and time typed; else the clock's at the moment of the write.
    bool ownTime = false;
    QDate date;
    QTime time;

    bool opening() const { return kind == kOpeningKind; }
    bool hasCounterparty() const { return counterpartyNumber > 0 && counterpartyVersion > 0; }
};

// The checks of a save, in order: a counterparty for a receipt or payment, a bank entry's number
// unless it is an opening balance, and for a new entry an amount that is not 0 in grosze unless
// it is an opening balance (a change cannot touch the amount).
QList<shell::registers::Check> entryChecks(const Book& book, const EntryDraft& draft,
                                           EditorMode mode);

class EntryRules {
  public:
    explicit EntryRules(shell::company::CompanyData& company);
    ~EntryRules();

    // Checks, then in one transaction appends the entry through the ledger. `kod` and `numer`
    // of the result are the entry's Kod and NrKol.
    shell::registers::SavedRecord append(const Book& book, const EntryDraft& draft,
                                         const QString& caption);
    // Checks, then writes the counterparty and title (and a bank entry's number) of entry `kod`,
    // provided nobody changed it since the editor read it.
    shell::registers::SavedRecord change(const Book& book, const EntryDraft& draft, qint64 kod,
                                         const QString& caption,
                                         const shell::registers::EditedRecord& edited);
    // The documents entry `kod` paid, for the question before a delete.
    QList<PaymentLine> paymentLines(qint64 kod);
    // Deletes entry `kod` in one transaction through the ledger (documents unpaid, lines gone,
    // number given back, balances written again), provided nobody changed it since it was read.
    shell::registers::DeleteOutcome remove(qint64 kod,
                                           const shell::registers::EditedRecord& edited);

    Ledger& ledger() { return *ledger_; }

  private:
    shell::company::CompanyData& company_;
    std::unique_ptr<Ledger> ledger_;
};

}  // namespace cashbank
