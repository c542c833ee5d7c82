#pragma once
// The save of a payment: its checks in their order, then one transaction that writes the cash or
// bank entry through the ledger (none for a payment outside the records), a payment line per
// document settled and each document's paid amount and flag. Before anything is written the
// documents are read again, so that a payment another user made meanwhile is not overwritten.
// Any error of the database rolls all of it back, the entry's number included.

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "sales/payments/payment_draft.h"

namespace shell::company {
class CompanyData;
}
namespace cashbank {
class Ledger;
}

namespace payments {

inline const QString kAmountInMessage = QStringLiteral("Wpłacana kwota musi być większa od zera.");
inline const QString kAmountOutMessage =
    QStringLiteral("Wypłacana kwota musi być większa od zera.");
inline const QString kNothingChosenMessage = QStringLiteral("Nie wybrano żadnego dokumentu.");
inline const QString kNoTitleMessage = QStringLiteral("Brak tytułu wpłaty.");
inline const QString kAmountShortMessage = QStringLiteral(
    "Wpłacana kwota nie wystarczy na pokrycie w całości wszystkich wybranych dokumentów.\rWybierz "
    "inny zestaw dokumentów, lub wpisz taką kwotę, która wystarczy na pokrycie\rprzynajmniej w "
    "części ostatniego dokumentu i w całości wszystkich pozostałych.");
inline const QString kLastPartlyQuestion = QStringLiteral(
    "Wpłacana kwota nie wystarczy na pokrycie w całości ostatniego z wybranych "
    "dokumentów.\rZapisać wpłatę?");
inline const QString kNoBankNumberMessage = QStringLiteral("Brak numeru dokumentu bankowego.");
inline const QString kSelectionChangedMessage = QStringLiteral(
    "Przed chwilą conajmniej jeden z dokumentów, za które dokonywana jest płatność,\rzostał "
    "zmieniony lub skasowany. Należy kliknąć na przycisku Anuluj, a następnie\rjeszcze raz "
    "wybrać wpłatę zbiorową.");

// The controls the checks put the focus on.
inline const QString kAmountField = QStringLiteral("Kwota");
inline const QString kTitleField = QStringLiteral("Tytul");
inline const QString kBankNumberField = QStringLiteral("DokumentNr");
inline const QString kChosenField = QStringLiteral("DoZaplaty");

// What the window adds to the draft.
struct PaymentInput {
    int bankAccount = 0;  // the position of the company's account, for a bank payment
    QString bankNumber;   // "Dokument nr"
    // The date and time typed ("Wstaw własne"); none: the moment the payment is written.
    std::optional<QDateTime> at;
};

struct PaymentSaveResult {
    enum class Outcome {
        Saved,
        Refused,           // a check (or the user) said no; nothing was written
        SelectionChanged,  // the documents changed meanwhile: this payment cannot be saved
        Failed,            // the database failed; everything was rolled back
    };
    Outcome outcome = Outcome::Failed;
    QString field;    // where the focus goes after a refusal
    qint64 code = 0;  // the cash or bank entry's Kod; 0 outside the records
    bool saved() const { return outcome == Outcome::Saved; }
};

class PaymentRules {
  public:
    // The company's tables must be open. `clock` tells the moment of writing (by default today's
    // date with the time of day, to the second).
    explicit PaymentRules(shell::company::CompanyData& company,
                          std::function<QDateTime()> clock = {});
    ~PaymentRules();
    PaymentRules(const PaymentRules&) = delete;
    PaymentRules& operator=(const PaymentRules&) = delete;

    QDateTime now() const;

    // Saves the payment, messages titled `caption`. For several documents `reselect` reads the
    // selection again, to compare it with the draft's fingerprint.
    PaymentSaveResult save(const PaymentDraft& draft, const PaymentInput& input,
                           const QString& caption,
                           const std::function<QList<PayableDocument>()>& reselect = {});

  private:
    // The checks before the transaction, in order; the field of the one that refused.
    std::optional<QString> refusedBefore(const PaymentDraft& draft, const PaymentInput& input,
                                         const QString& caption) const;
    // Inside the transaction: false when the documents are no longer as the draft shows them.
    bool documentsUnchanged(const PaymentDraft& draft,
                            const std::function<QList<PayableDocument>()>& reselect);
    qint64 writeEntry(const PaymentDraft& draft, const PaymentInput& input, const QDateTime& at);
    void settle(const PayableDocument& document, bool purchase, const QDate& day, qint64 code,
                int paymentKind, Currency share, Currency remaining);

    shell::company::CompanyData& company_;
    std::function<QDateTime()> clock_;
    std::unique_ptr<cashbank::Ledger> ledger_;
};

}  // namespace payments
