#pragma once
// TZaplata: the payment window. It books money received for sales documents, or paid for
// purchases, as a cash or bank entry, or marks it paid outside the records; for the current
// document of a list, or for several unpaid documents of one counterparty chosen from the list's
// view and put in the order the money settles them.

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

#include "sales/payments/payment_draft.h"
#include "sales/payments/payment_save.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;

namespace shell::registers {
class MomentGroup;
}
namespace controls {
class TNumInp;
}
namespace engine {
class Table;
}
namespace shell::company {
class CompanyData;
}
namespace payments {

class TZaplata : public QDialog {
    Q_OBJECT
  public:
    // `clock` tells the moment a payment is written (by default today with the time of day).
    explicit TZaplata(shell::company::CompanyData& company, QWidget* parent = nullptr,
                      std::function<QDateTime()> clock = {});
    ~TZaplata() override;

    // Fills the window for the current document of `table` (a sales or purchase list's cursor),
    // or for every document of its view that may be paid (`several`). Returns how many
    // documents the window offers to pay: 1 for one document, 0 when there is nothing to pay
    // (a kind that is never paid, or a document another user is editing): then the window is
    // not to be shown. A form of payment beginning with "PRZELEW" asks for a transfer order.
    int PreparePayment(engine::Table& table, bool several, bool purchaseMode,
                       const QString& paymentFormHint = {});

    // After a save: the Kod of the cash or bank entry made; 0 for a payment outside the records.
    qint64 paymentCode() const { return code_; }
    const PaymentDraft& draft() const { return *draft_; }

  public slots:
    void ZapiszClick();
    void FormaChange(int index);
    void KwotaExit();
    void PrawoClick();
    void LewoClick();
    void GoraClick();
    void DolClick();

  private:
    void showDraft();
    void showAmounts();
    void showLists();
    void showCounterparty(const PayableDocument& document, bool purchase);
    // The selection again, for the check that it did not change.
    QList<PayableDocument> reselect();

    shell::company::CompanyData& company_;
    PaymentRules rules_;
    std::unique_ptr<PaymentDraft> draft_;
    engine::Table* view_ = nullptr;
    qint64 code_ = 0;

    QGroupBox* dokument_;
    QLabel *symbol_, *nazwa_, *adres_, *numer_, *dataPlat_;
    QGroupBox* lists_;
    QTreeWidget *Niezaplacone, *DoZaplaty;
    QToolButton *PrawoB, *LewoB, *GoraB, *DolB;
    QComboBox* Forma;
    QLabel* bankLabel_;
    QComboBox* Bank;
    QLineEdit* DokumentNr;
    QLabel *wartoscLabel_, *zaplaconoLabel_, *kwotaLabel_, *zostajeLabel_, *resztaLabel_;
    QLabel *Wartosc, *Zaplacono, *Zostaje, *Reszta;
    controls::TNumInp* Kwota;
    QLineEdit* Tytul;
    shell::registers::MomentGroup* time_;
    QPushButton *Zapisz, *Anuluj;
};

}  // namespace payments
