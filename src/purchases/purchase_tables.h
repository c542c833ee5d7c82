#pragma once
// The purchases' table objects in the open company: the purchase register with its balances and
// the payments of a purchase.

#include <QList>

#include "engine/database.h"
#include "engine/table.h"
#include "shell/company/table_part.h"

namespace shell::company {
class CompanyData;
}

namespace purchases {

class PurchaseTables : public shell::company::TablePart {
    // First, because the objects below are built on it.
    engine::Database& db_;

  public:
    explicit PurchaseTables(shell::company::CompanyData& company);

    void open(shell::company::TableOpening& opening) override;
    QList<engine::Table*> tables() override;

    // Gives a cursor on "zakupy" (on "plspec") what the purchases list (the payments of a
    // purchase) shows beyond the stored fields: the supplier's symbol and the balance (the cash
    // or bank entry, or transfer, that carried a payment). Before it opens.
    void setUpPurchaseList(engine::Table& zakupy);
    void setUpPaymentList(engine::Table& plspec);

    engine::Table TableZakupy{db_, QStringLiteral("zakupy")};
    engine::Table TablePlSpecZ{db_, QStringLiteral("plspec")};
    engine::Table TablePlSpecDel{db_, QStringLiteral("plspec")};
    engine::Table TableZakupyBis{db_, QStringLiteral("zakupy")};
    engine::Table TableZakupyLook{db_, QStringLiteral("zakupy")};

  private:
    void computePayment(engine::Table& t);

    engine::Table firmyLook_{db_, QStringLiteral("firmy")};
    // Cursors of the calculated fields alone, so that computing a list's row never moves a
    // cursor that a window or an editor relies on.
    engine::Table przelewyCalc_{db_, QStringLiteral("przelewy")};
    engine::Table kasaBankCalc_{db_, QStringLiteral("kasabank")};
};

}  // namespace purchases
