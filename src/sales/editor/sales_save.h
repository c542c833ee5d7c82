#pragma once
// The save and the delete of a sales document, free of widgets. The checks run in their order
// before anything is written; then everything a save changes (the number taken from the
// kind's counter, the header, the lines with a private goods snapshot each, the sales history,
// the stock update or its withdrawal, the source document's link) is written in one
// transaction, so that a refusal found on the way or any error leaves the database as it was.

#include <QList>
#include <QString>

#include <optional>

#include "sales/editor/sales_document.h"
#include "shell/registers/editor_save.h"

namespace shell::company {
class CompanyData;
}

namespace sales {

using shell::registers::EditorMode;

inline const QString kNoBuyerMessage = QStringLiteral("Brak danych klienta.");
inline const QString kNoPaymentFormMessage = QStringLiteral("Brak formy płatności.");
inline const QString kNoSalesLinesMessage = QStringLiteral("Brak pozycji.");
inline const QString kSalesLaterYearMessage =
    QStringLiteral("Data wystawienia dokumentu zawiera rok późniejszy niż obecny.");
inline const QString kClosedPeriodQuestion =
    QStringLiteral("Data wystawienia przypada w zamkniętym okresie.\rCzy tak ma zostać?");
inline const QString kPaidGrossChangeOne = QStringLiteral(
    "Zmieniany dokument jest powiązany z dokumentem zapłaty i z tego powodu może\rzostać "
    "zapisany tylko wtedy, gdy kwota do zapłaty nie ulegnie zmianie.");
inline const QString kPaidGrossChangeSeveral = QStringLiteral(
    "Zmieniany dokument jest powiązany z dokumentami zapłaty i z tego powodu może\rzostać "
    "zapisany tylko wtedy, gdy kwota do zapłaty nie ulegnie zmianie.");
inline const QString kSalesShortageMessage = QStringLiteral(
    "W magazynie jest mniej towarów, niż wpisano w dokumencie.\rZmniejsz ilość w pozycjach "
    "zaznaczonych gwiazdką lub zapisz\rdokument bez aktualizacji magazynu.");
inline const QString kDeleteDocumentQuestion = QStringLiteral("Na pewno chcesz usunąć dokument?");
inline const QString kPaidDeleteOne = QStringLiteral(
    "Usuwany dokument jest powiązany z dokumentem zapłaty\ri nie może być skasowany.");
inline const QString kPaidDeleteSeveral = QStringLiteral(
    "Usuwany dokument jest powiązany z dokumentami zapłaty\ri nie może być skasowany.");
inline const QString kStockUpdatedDeleteMessage = QStringLiteral(
    "Przed skasowaniem faktury należy ją poddać edycji i wycofać aktualizację magazynu.");
inline const QString kReservedDeleteMessage = QStringLiteral(
    "Przed skasowaniem zamówienia należy je poddać edycji i wycofać rezerwację towarów.");
inline const QString kCorrectedDeleteMessage =
    QStringLiteral("Faktury nie można skasować, gdyż wystawiono do niej fakturę korygującą.");
inline const QString kLaterCorrectionDeleteMessage = QStringLiteral(
    "Faktury nie można skasować, gdyż do faktury pierwotnej wystawiono już następną fakturę "
    "korygującą.");
inline const QString kBookedDeleteMessage =
    QStringLiteral("Dokument jest zaksięgowany i nie można go skasować.");
inline const QString kBookedViewMessage =
    QStringLiteral("Dokument jest zaksięgowany i będzie można go jedynie obejrzeć.");
inline const QString kCorrectedViewMessage =
    QStringLiteral("Faktury nie będzie można zmienić, gdyż wystawiono do niej fakturę korygującą.");
inline const QString kStockUpdatedEditMessage = QStringLiteral(
    "Wybrany dokument dokonał już aktualizacji magazynu. W celu wprowadzenia zmian\rnależy "
    "cofnąć aktualizację (co spowoduje skasowanie odpowiedniego dokumentu WZ,\rjeśli został "
    "wystawiony), zapisać dokument i ponownie wejść do edycji.");
inline const QString kReservedEditMessage = QStringLiteral(
    "Wybrane zamówienie zawiera towary zarezerwowane w magazynie.\rW celu wprowadzenia zmian "
    "należy cofnąć rezerwację, zapisać\rdokument i ponownie wejść do edycji.");
QString salesZeroQuantityMessage(int lp);
QString zeroPriceMessage(int lp);

// The editor's controls the checks put the focus on.
inline const QString kBuyerField = QStringLiteral("Symbol");
inline const QString kPaymentFormField = QStringLiteral("FormaPlat");
inline const QString kSalesLinesField = QStringLiteral("Pozycje");
inline const QString kIssueDateField = QStringLiteral("DataWyst");

// How an existing document may be opened for editing.
enum class SalesAccess {
    Full,
    ReadOnly,   // booked or corrected: looked at only
    StockOnly,  // stock updated: only the stock box can change, to take the update back
};
struct SalesOpening {
    SalesAccess access = SalesAccess::Full;
    QString message;  // shown before the editor opens; empty: none
};
SalesOpening salesOpeningFor(const SalesHeader& stored);

// Whether a document with payments may take the gross `now` after holding `before`: only when
// both are the same to the grosz.
bool sameToTheGrosz(engine::Currency before, engine::Currency now);

struct SalesSaveResult {
    shell::registers::SavedRecord record;
    // `Lp` of the line short of stock (the save was refused); 0 when none.
    int shortLine = 0;
};

class SalesDocumentRules {
  public:
    // The company's tables must be open.
    explicit SalesDocumentRules(shell::company::CompanyData& company);

    // The checks made before anything is written, in their order; then the question on an
    // issue date in the closed period, where "Nie" stops the save (confirmClosedPeriod).
    QList<shell::registers::Check> entryChecks(const SalesDraft& draft) const;
    bool confirmClosedPeriod(const QDate& dataWyst);

    // Saves a new document (New, Duplicate, made from a source) or the stored one (Edit).
    // `edited` is the document as loaded; another user's change since refuses the save.
    SalesSaveResult save(const SalesDraft& draft, EditorMode mode, const QString& caption,
                         const shell::registers::EditedRecord& edited = {});

    // The stored document `kod` as the editor shows it: lines from their goods snapshots.
    std::optional<SalesDraft> load(qint64 kod);

    // Deletes the document `kod` (the question has been answered); the checks run inside the
    // transaction, on the document as stored then.
    shell::registers::DeleteOutcome remove(qint64 kod, const QString& caption,
                                           const shell::registers::EditedRecord& edited = {});

    // The number text a new document of `kind` is offered: the counter read, not taken. Empty
    // when the counter cannot be read (the save then reports it).
    QString proposedNumber(const QString& kind);

    // Payment records (`plspec`) of the document `kod`.
    qint64 paymentCount(qint64 kod);

  private:
    shell::company::CompanyData& company_;
};

}  // namespace sales
