#pragma once
// A payment being prepared, before anything is written: for one document or for several of one
// counterparty, the ways it may be made, the labels that say which way the money goes, and the
// amounts the window shows. For several documents the ones to pay are chosen from those left
// unpaid and ordered; the money then goes to them in that order.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "sales/payments/payable_documents.h"

namespace payments {

enum class PaymentForm { Cash, Bank, OutsideRecords, Transfer };

inline const QString kRefundsSeparatelyMessage =
    QStringLiteral("Dokumenty z kwotami do zwrotu należy rozliczyć indywidualnie.");
inline const QString kSeveralTitle = QStringLiteral("Zapłata za kilka dokumentów");

// The texts of the window that depend on the register and the direction of the money.
struct PaymentLabels {
    QString caption;    // the window's title
    QString value;      // "Wartość sprzedaży" / "Wartość zakupu"
    QString paid;       // "Zapłacono" / "Zwrócono"
    QString amount;     // "Kwota wpłacana" / "Kwota wypłacana"
    QString remaining;  // "Zostaje do zapłaty" / "Zostaje do zwrotu"
    QString change;     // "Reszta do wydania" / "Reszta do odebrania"
};

class PaymentDraft {
  public:
    // One document. `defaultForm` is the position among the forms offered (the invoice options'
    // proposal for sales); a hint beginning with "PRZELEW" asks for a transfer order.
    static PaymentDraft forDocument(const PayableDocument& document, bool purchase,
                                    int defaultForm = 0, const QString& formHint = {});
    // Several documents, all left unpaid to begin with.
    static PaymentDraft forSeveral(const QList<PayableDocument>& documents, bool purchase,
                                   int defaultForm = 0);

    bool purchase() const { return purchase_; }
    bool several() const { return several_; }
    // The one document (for several: the first chosen, when any).
    const PayableDocument& document() const;
    const QList<PayableDocument>& leftUnpaid() const { return left_; }
    const QList<PayableDocument>& chosen() const { return chosen_; }
    // The selection as it was prepared (several documents).
    const Fingerprint& fingerprint() const { return fingerprint_; }

    // Money comes in (KP, BP) rather than goes out (KW, BR).
    bool moneyIn() const;
    // The one document is a refund.
    bool refund() const;
    PaymentLabels labels() const;

    // The forms in the order the window lists them, and their texts.
    const QList<PaymentForm>& forms() const { return forms_; }
    QStringList formTexts() const;
    // Transfer orders cannot be written yet: the form is listed but cannot be chosen.
    static bool formAvailable(PaymentForm form) { return form != PaymentForm::Transfer; }
    PaymentForm form() const { return form_; }
    void setForm(PaymentForm form);

    // The amounts shown: the value and paid amount of the document(s) to pay, the amount typed,
    // and what remains or is given back after it.
    Currency gross() const { return gross_; }
    Currency paid() const { return paid_; }
    Currency amount() const { return amount_; }
    Currency remaining() const { return remaining_; }
    Currency change() const { return change_; }
    // What is booked: the amount less the change, to grosze.
    Currency booked() const { return (amount_ - change_).roundedToGrosze(); }
    // The amount typed, with what remains and the change worked out again.
    void setAmount(Currency amount);

    QString title() const { return title_; }
    void setTitle(const QString& title) { title_ = title; }

    // Moves a document left unpaid to the end of those to pay; a refund stays, with the reason.
    std::optional<QString> choose(int leftIndex);
    void leaveUnpaid(int chosenIndex);
    // Moves a chosen document one place up (earlier) or down; false at the end.
    bool moveUp(int chosenIndex);
    bool moveDown(int chosenIndex);

  private:
    PaymentDraft(bool purchase, bool several, bool moneyIn, int defaultForm);
    // The value and paid amount of the documents to pay; the amount is their difference.
    void sumChosen();
    void recalculate();

    bool purchase_ = false;
    bool several_ = false;
    bool moneyIn_ = true;
    QList<PayableDocument> left_;
    QList<PayableDocument> chosen_;
    Fingerprint fingerprint_;
    QList<PaymentForm> forms_;
    PaymentForm form_ = PaymentForm::Cash;
    Currency gross_, paid_, amount_, remaining_, change_;
    QString title_;
};

}  // namespace payments
