/*
 * The voucher print dialog for one cash or bank entry. It shows the entry's number and a checkbox
 * for two vouchers per sheet. The checkbox state is read from and written to a machine setting,
 * with a separate key for cash and for bank kinds. build asks for the seller's data and then draws
 * the vouchers with the chosen layout.
 */
#include "print/cash/voucher_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/machine_settings.h"
#include "shell/company/calculations.h"

namespace print::cash {

const QString TDrukK::kCashCaption = QStringLiteral("Drukowanie dokumentu kasowego");
const QString TDrukK::kBankCaption = QStringLiteral("Drukowanie dokumentu bankowego");

namespace {
const QString kYes = QStringLiteral("tak");
}

TDrukK::TDrukK(const PrintServices& services, const CompanyDataAccess& companyData, Voucher voucher,
               int sheets, const QString& caption, QWidget* parent)
    : CashPrintDialog(services, QStringLiteral("OrientacjaKasy"), parent),
      companyData_(companyData),
      voucher_(std::move(voucher)),
      sheets_(sheets) {
    setWindowTitle(caption);
    // A bank opening balance ("BS") is numbered as "SP". cashKind picks the cash or the bank
    // number format.
    const QString shownKind =
        voucher_.kind == QStringLiteral("BS") ? QStringLiteral("SP") : voucher_.kind;
    LabelNumer =
        new QLabel(voucher_.cashKind() ? shell::company::cashDispNumer(shownKind, voucher_.numer)
                                       : shell::company::bankDispNumer(shownKind, voucher_.numer),
                   this);
    LabelNumer->setObjectName(QStringLiteral("LabelNumer"));
    DwaNaraz = new QCheckBox(
        QStringLiteral("Dru&kuj dwa egzemplarze na jednej kartce (jeden pod drugim)"), this);
    DwaNaraz->setObjectName(QStringLiteral("DwaNaraz"));
    // The box is checked only when the stored value is exactly "tak"; a missing or other value
    // leaves it unchecked.
    DwaNaraz->setChecked(services.machine->readValue(twoPerSheetValue()) == kYes);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabelNumer);
    layout->addWidget(DwaNaraz);
    addButtons(layout);
}

// Every kind starting with "B", including "BS", shares the key "DwaBP".
QString TDrukK::twoPerSheetValue() const {
    return voucher_.cashKind() ? QStringLiteral("DwaKP") : QStringLiteral("DwaBP");
}

bool TDrukK::build(TRyPrinter& pr) {
    shell::companydata::CompanyInfo info;
    if (!companyDataReady(companyData_, BlockKind::Voucher, info))
        return false;
    // drawVouchers returning false, when the amount does not match the payment lines, is passed
    // on.
    return drawVouchers(pr, voucher_, companyBlock(info, BlockKind::Voucher), sheets_,
                        DwaNaraz->isChecked());
}

// Writes "tak" or "nie", the two values the constructor reads back.
void TDrukK::storeChoices() {
    services().machine->writeValue(twoPerSheetValue(),
                                   DwaNaraz->isChecked() ? kYes : QStringLiteral("nie"));
}

}  // namespace print::cash
