#pragma once
// The invoice and bill options: how sales documents are laid out and printed, the texts printed
// on them, what is proposed for payment, and the defaults of the document editor. Every window
// that needs them reads them through this object (load), never through the options window.
// Loading is forgiving: an absent, empty or malformed setting gives the value of a company that
// never saved its options. The logo is a picture setting of its own (invoice_logo.h).

#include <QString>
#include <QStringList>

#include <array>

#include "sales/lines/issuing_options.h"
#include "sales/options/page_layout.h"

namespace data {
class SettingsStore;
}

namespace sales {

// A multi-line text printed on documents: at most five lines, the blank ones at its end dropped
// (the first one always stays), so that the printout knows how many lines to give it.
struct OptionMemo {
    static constexpr int kMaxLines = 5;

    QStringList lines{QString()};

    bool operator==(const OptionMemo&) const = default;

    int lineCount() const { return static_cast<int>(lines.size()); }
    // As a multi-line field shows it.
    QString text() const { return lines.join(u'\n'); }
    // From the stored text (lines separated by CR) or a field's text (lines separated by LF).
    static OptionMemo fromStored(const QString& stored);
    static OptionMemo fromText(const QString& text);
    // Lines separated by a single CR, without one at the end.
    QString stored() const;
};

enum class FieldAlignment { Left = 0, Center = 1, Right = 2 };

// The document kinds information field 2 may be printed on.
enum class Field2Kind { Invoice, Bill, Correction, ProForma, Order };
inline constexpr int kField2KindCount = 5;

enum class CurrencyWords { Zloty = 0, Other = 1 };
enum class SubunitWords { Grosz = 0, Other = 1, Hundredths = 2 };

struct InvoiceOptions {
    // The lengths of the one-line texts, as their fields take them.
    static constexpr int kPlaceLength = 30;
    static constexpr int kTitleLength = 15;
    static constexpr int kCurrencyNameLength = 15;

    PageLayout layout = PageLayout::withoutLogo();  // the panels

    // Texts printed on documents.
    QString place;                                     // EditMiasto
    QString billTitle = QStringLiteral("Rachunek");    // EditRachunek
    QString receiptTitle = QStringLiteral("Paragon");  // EditParagon
    OptionMemo field1;                                 // MemoPole1
    OptionMemo field2;                                 // MemoPole2
    std::array<FieldAlignment, 2> fieldAlignment{};    // LeftB1... / LeftB2...
    std::array<bool, kField2KindCount> field2On{true, true, true, true, true};  // CheckFakt...
    // Signature blocks; "#" stands for the issuer's or the receiver's name.
    OptionMemo sellerSignatureInvoice{
        {QStringLiteral("Wystawił: #"), {}, {}, {}, QString(47, u'.')}};  // MemoWystawilF
    OptionMemo sellerSignatureOther{
        {QStringLiteral("Wystawił: #"), {}, {}, {}, QString(47, u'.')}};  // MemoWystawilR
    OptionMemo buyerSignatureInvoice{{QStringLiteral("Imię i nazwisko odbiorcy:"),
                                      {},
                                      QStringLiteral("      #"),
                                      {},
                                      QStringLiteral("Podpis odbiorcy:")}};  // MemoNabylF
    OptionMemo buyerSignatureOther{
        {QStringLiteral("Odebrał: #"), {}, {}, QString(45, u'.')}};  // MemoNabylR

    // Printing switches.
    bool originalCopyOnAll = false;       // RadioOryKop2 (else RadioOryKop1)
    bool originalCopyFrom2013 = false;    // CheckOryKop
    bool pageNumberAlways = false;        // RadioNumer2 (else RadioNumer1)
    bool sellerHeader = true;             // CheckNagSprzedawca
    bool buyerHeader = true;              // CheckNagNabywca
    bool buyerCodeAfterHeader = false;    // CheckKodNabywcy
    bool taxIdAtBottom = false;           // CheckDolNIP
    bool printDaysToPay = true;           // CheckDni
    bool printSameDeliveryDate = true;    // CheckDataDW
    bool printProgramInfo = true;         // CheckReklama
    bool gridLines = false;               // CheckSiatka
    bool recipientOnlyWhenOther = false;  // CheckInfo

    // Payment.
    int paymentForm = 0;               // FormaPlat, an index into paymentForms()
    int settlement = 0;                // SposobZap, an index into settlements()
    bool offerPayment = false;         // CheckKP
    bool offerPaymentAlways = false;   // RadioZawsze (else RadioTylkoGot)
    bool printPaymentDocument = true;  // DrukujDokZap

    // The currency in the amount in words.
    CurrencyWords currencyWords = CurrencyWords::Zloty;  // Radiozlzl / RadiozlInna
    QString currencyName;                                // Editzl
    SubunitWords subunitWords = SubunitWords::Grosz;     // Radiogrgr / RadiogrInna / Radiogrxx
    QString subunitName;                                 // Editgr

    // Defaults of the document editor.
    IssuingOptions issuing;
    bool printPaymentDate = true;   // CheckDataPlat
    bool printPaidInstead = false;  // CheckZaplacono
    bool printSaleMonth = false;    // CheckMiesSp
    bool updateStock = true;        // CheckAktualizuj
    bool issueWz = true;            // CheckWZ
    bool reserveStock = true;       // CheckRezerwuj

    bool operator==(const InvoiceOptions&) const = default;

    static InvoiceOptions load(data::SettingsStore& store);
    // Every value in the caller's transaction; false as soon as one could not be written.
    bool save(data::SettingsStore& store) const;

    static const QStringList& paymentForms();
    static const QStringList& settlements();
};

}  // namespace sales
