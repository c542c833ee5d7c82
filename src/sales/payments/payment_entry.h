#pragma once
// The way the sales list and the purchase register open the payment window: prepared for the
// current document of their list or for the documents of its view, shown when there is something
// to pay, and answering with the code of the payment document it made.

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace engine {
class Table;
}
namespace shell::company {
class CompanyData;
}

namespace payments {

// The payment window for `view`'s current document, or for the documents of its view
// (`several`; with a single one of them, the window for the current document instead). Nothing
// when there was nothing to pay or nothing was saved; otherwise the Kod of the cash or bank
// entry, 0 for a payment outside the records.
std::optional<qint64> payDocuments(shell::company::CompanyData& company, engine::Table& view,
                                   bool several, bool purchaseMode, const QString& formHint,
                                   QWidget* parent = nullptr);

// payDocuments for the lists of one register, in the form their payment hooks take.
using PaymentWindow = std::function<std::optional<qint64>(engine::Table& view, bool several,
                                                          const QString& formHint)>;
PaymentWindow paymentWindowFor(shell::company::CompanyData& company, bool purchaseMode,
                               QWidget* parent = nullptr);

}  // namespace payments
