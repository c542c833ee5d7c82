/*
 * Holds the state of a payment window with no database access. The private constructor sets the
 * forms offered, the default form and the direction of the money. forDocument proposes what is
 * still due on one document. forSeveral puts every document among those left unpaid, with all
 * amounts at zero. choose and leaveUnpaid move documents between the two lists and call sumChosen,
 * which resets the amount to the whole difference. recalculate splits what is left after the
 * amount into what remains and the change.
 */
#include "sales/payments/payment_draft.h"

namespace payments {

PaymentDraft::PaymentDraft(bool purchase, bool several, bool moneyIn, int defaultForm)
    : purchase_(purchase), several_(several), moneyIn_(moneyIn) {
    // Transfer is offered only for purchases, always last, so positions 0 to 2 mean the same forms
    // in both registers.
    forms_ = {PaymentForm::Cash, PaymentForm::Bank, PaymentForm::OutsideRecords};
    if (purchase)
        forms_ << PaymentForm::Transfer;
    // An out-of-range position falls back to the first form; a position naming an unavailable form
    // falls back to Cash.
    const int position = defaultForm >= 0 && defaultForm < forms_.size() ? defaultForm : 0;
    form_ = formAvailable(forms_.at(position)) ? forms_.at(position) : PaymentForm::Cash;
}

PaymentDraft PaymentDraft::forDocument(const PayableDocument& document, bool purchase,
                                       int defaultForm, const QString& formHint) {
    // A sale brings money in, a purchase takes it out; a refund turns either round.
    PaymentDraft d(purchase, false, purchase == document.refund(), defaultForm);
    if (purchase && formHint.startsWith(QStringLiteral("PRZELEW")) &&
        formAvailable(PaymentForm::Transfer))
        d.form_ = PaymentForm::Transfer;
    d.chosen_ = {document};
    d.gross_ = document.gross;
    d.paid_ = document.paid;
    // The amount proposed is what is still outstanding on the document.
    d.amount_ = document.outstanding();
    d.title_ = paymentTitle(document, purchase);
    d.recalculate();
    return d;
}

PaymentDraft PaymentDraft::forSeveral(const QList<PayableDocument>& documents, bool purchase,
                                      int defaultForm) {
    // For several documents a sale always brings money in and a purchase takes it out, since
    // refunds cannot be chosen.
    PaymentDraft d(purchase, true, !purchase, defaultForm);
    d.left_ = documents;
    d.fingerprint_ = fingerprintOf(documents);
    d.title_ = kSeveralTitle;
    // Nothing is chosen yet, so gross, paid, amount, remaining and change all start at zero.
    d.sumChosen();
    return d;
}

const PayableDocument& PaymentDraft::document() const {
    // A static empty document stands in when nothing is chosen, so callers always get a reference:
    // its kod is 0 and it is not a refund.
    static const PayableDocument none;
    return chosen_.isEmpty() ? none : chosen_.first();
}

bool PaymentDraft::moneyIn() const {
    return moneyIn_;
}

bool PaymentDraft::refund() const {
    // Several documents never count as a refund, since choose turns refunds away.
    return !several_ && document().refund();
}

PaymentLabels PaymentDraft::labels() const {
    PaymentLabels l;
    const QString of = purchase_ ? QStringLiteral("zakupu") : QStringLiteral("sprzedaży");
    l.caption = several_ ? QStringLiteral("Zapłata za kilka dokumentów ") + of
                         : QStringLiteral("Zapłata za dokument ") + of;
    l.value = QStringLiteral("Wartość ") + of;
    // Example: for a sales refund the labels read "Zwrócono", "Kwota wypłacana", "Zostaje do
    // zwrotu" and "Reszta do odebrania".
    l.paid = refund() ? QStringLiteral("Zwrócono") : QStringLiteral("Zapłacono");
    l.amount = moneyIn_ ? QStringLiteral("Kwota wpłacana") : QStringLiteral("Kwota wypłacana");
    l.remaining =
        refund() ? QStringLiteral("Zostaje do zwrotu") : QStringLiteral("Zostaje do zapłaty");
    l.change =
        moneyIn_ ? QStringLiteral("Reszta do wydania") : QStringLiteral("Reszta do odebrania");
    return l;
}

QStringList PaymentDraft::formTexts() const {
    QStringList texts;
    // One text per form, in forms_ order, so the position of a text in the window is the form's
    // index in forms_.
    for (PaymentForm f : forms_) {
        switch (f) {
            case PaymentForm::Cash:
                texts << (moneyIn_ ? QStringLiteral("Do kasy firmy (KP)")
                                   : QStringLiteral("Z kasy firmy (KW)"));
                break;
            case PaymentForm::Bank:
                texts << QStringLiteral("Poprzez bank");
                break;
            case PaymentForm::OutsideRecords:
                texts << QStringLiteral("Poza ewidencją");
                break;
            case PaymentForm::Transfer:
                texts << QStringLiteral("Wystaw przelew");
                break;
        }
    }
    return texts;
}

void PaymentDraft::setForm(PaymentForm form) {
    // A form not offered or not available is ignored, and the current form stays.
    if (forms_.contains(form) && formAvailable(form))
        form_ = form;
}

void PaymentDraft::setAmount(Currency amount) {
    amount_ = amount;
    recalculate();
}

void PaymentDraft::recalculate() {
    // Uses the size of gross: gross -100, paid 30 and amount 50 leave 20 remaining; amount 90
    // leaves -20, so remaining is 0 and change is 20.
    const Currency rest = (gross_.isNegative() ? -gross_ : gross_) - paid_ - amount_;
    if (rest >= Currency()) {
        remaining_ = rest;
        change_ = Currency();
    } else {
        remaining_ = Currency();
        change_ = -rest;
    }
}

void PaymentDraft::sumChosen() {
    gross_ = paid_ = Currency();
    for (const PayableDocument& d : chosen_) {
        gross_ += d.gross;
        paid_ += d.paid;
    }
    // Any amount typed is replaced by the full difference whenever the choice changes. Example:
    // chosen 100 paid 40 and 50 paid 0 give gross 150, paid 40, amount 110.
    amount_ = gross_ - paid_;
    recalculate();
}

std::optional<QString> PaymentDraft::choose(int leftIndex) {
    if (leftIndex < 0 || leftIndex >= left_.size())
        return std::nullopt;
    // A refund stays among the documents left unpaid, and the message says why.
    if (left_.at(leftIndex).refund())
        return kRefundsSeparatelyMessage;
    // Added at the end of those chosen; save pays them in this order.
    chosen_ << left_.takeAt(leftIndex);
    sumChosen();
    return std::nullopt;
}

void PaymentDraft::leaveUnpaid(int chosenIndex) {
    if (chosenIndex < 0 || chosenIndex >= chosen_.size())
        return;
    // The document goes to the end of those left unpaid, not back to its old place.
    left_ << chosen_.takeAt(chosenIndex);
    sumChosen();
}

bool PaymentDraft::moveUp(int chosenIndex) {
    // The first document cannot move up.
    if (chosenIndex <= 0 || chosenIndex >= chosen_.size())
        return false;
    chosen_.swapItemsAt(chosenIndex, chosenIndex - 1);
    return true;
}

bool PaymentDraft::moveDown(int chosenIndex) {
    // The last document cannot move down.
    if (chosenIndex < 0 || chosenIndex + 1 >= chosen_.size())
        return false;
    chosen_.swapItemsAt(chosenIndex, chosenIndex + 1);
    return true;
}

}  // namespace payments
