#pragma once
// The controls of the invoice options window on their six tabs, and the two ways between them
// and the options object: showing the options, and the options as the controls show them. How
// the controls behave (selecting and moving elements, the logo, saving) is the window's.

#include <QTabWidget>

#include <array>

#include "sales/options/invoice_options.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace controls {
class TNumInp;
}

namespace sales {

class OptionMemoEdit;
class PageSheet;

class InvoiceOptionsForm : public QTabWidget {
    Q_OBJECT
  public:
    enum Tab { Layout, Information, Printing, Signatures, Payments, Issuing };

    explicit InvoiceOptionsForm(QWidget* parent = nullptr);

    void showOptions(const InvoiceOptions& options);
    InvoiceOptions shownOptions() const;
    // The alignment buttons' choice applied to the two information fields.
    void applyFieldAlignments();

    // "Układ"
    PageSheet* sheet;
    QComboBox* elements;  // ComboElement
    QCheckBox* present;   // "Obecny na wydruku"
    QLabel *labelX, *labelY;
    std::array<QToolButton*, 2> arrowsX, arrowsY;  // UpDownX, UpDownY: back, forth
    QToolButton *withoutLogo, *withLogo;           // SpeedButton1, SpeedButton2
    QCheckBox *programInfo, *gridLines, *recipientInfo;
    QPushButton* columns;  // BKolumny
    // "Dodatkowe informacje"
    QLineEdit* place;
    std::array<OptionMemoEdit*, 2> fields;
    std::array<QButtonGroup*, 2> alignments;
    std::array<QCheckBox*, kField2KindCount> field2Kinds;
    QLabel* logo;  // DBImage
    QPushButton *loadLogo, *deleteLogo;
    // "Drukowanie"
    QLineEdit *billTitle, *receiptTitle;
    QButtonGroup *originalCopy, *pageNumber;
    QCheckBox *from2013, *sellerHeader, *buyerHeader, *buyerCode, *taxIdAtBottom, *daysToPay,
        *sameDeliveryDate;
    QButtonGroup *currency, *subunit;
    QLineEdit *currencyName, *subunitName;
    // "Podpisy"
    OptionMemoEdit *sellerInvoice, *sellerOther, *buyerInvoice, *buyerOther;
    // "Płatności"
    QComboBox *paymentForm, *settlement;
    QCheckBox *offerPayment, *printPaymentDocument;
    QButtonGroup* offerAlways;
    // "Wystawianie"
    QCheckBox *nameChange, *priceEntry, *valueEntry, *lowPrice, *sameSymbol, *paymentDate,
        *paidInstead, *saleMonth, *beep, *updateStock, *issueWz, *reserve;
    controls::TNumInp* lowPricePercent;
    QButtonGroup *invoicePrices, *billPrices;

  private:
    QWidget* layoutTab();
    QWidget* informationTab();
    QWidget* printingTab();
    QWidget* signaturesTab();
    QWidget* paymentsTab();
    QWidget* issuingTab();
};

}  // namespace sales
