/*
 * Checks, saves, loads and deletes stored sales documents, and decides how the editor may open a
 * stored one. save runs the entry checks and the closed-period question first, then hands
 * saveWithChecks a check that rereads the stored header and a write step that totals the lines,
 * settles the stock update, numbers a new document, writes header and lines, and marks a source
 * document as realised; write throws RefusedWrite to stop with a message and a field. remove
 * rereads the header, refuses a paid, stock-updated, corrected or booked document, then deletes
 * the lines, clears a correction's link and gives the number back. load rebuilds a SalesDraft from
 * header, lines and the warehouse document's date.
 */
#include "sales/editor/sales_save.h"

#include "common/clock.h"
#include "common/text_utils.h"
#include "data/settings_store.h"
#include "engine/table.h"
#include "messages/messages.h"
#include "sales/editor/sales_lines.h"
#include "sales/lines/document_totals.h"
#include "sales/numbering/numbering.h"
#include "sales/numbering/numbering_options.h"
#include "shell/company/company_data.h"
#include "shell/company/write_helpers.h"
#include "warehouse/stock/stock_service.h"

namespace sales {

using engine::Currency;
using shell::registers::Check;
using shell::registers::DeleteOutcome;
using shell::registers::EditedRecord;
using shell::registers::Problem;
using shell::registers::problemIf;
using shell::registers::RefusedWrite;

namespace {

engine::Table& openOn(engine::Table& t, const char* index) {
    t.open();
    t.setIndexName(QString::fromLatin1(index));
    return t;
}

}  // namespace

// The number shown is 1-based: the line at index 0 is reported as position 1.
QString salesZeroQuantityMessage(int lp) {
    return QStringLiteral("Pozycja %1 ma zerową ilość.").arg(lp);
}

QString zeroPriceMessage(int lp) {
    return QStringLiteral("Pozycja %1 ma zerową cenę.").arg(lp);
}

// Tested in order, so booking outranks a correction, which outranks a stock update: a booked
// document with magazyn 1 opens read-only with the booked message. An order with its stock updated
// gets the reservation message, other kinds the stock-updated one; anything else gets the default
// opening.
SalesOpening salesOpeningFor(const SalesHeader& stored) {
    if (stored.ksiega > 0 || stored.rejVat > 0)
        return {SalesAccess::ReadOnly, kBookedViewMessage};
    if (stored.kodKorekty > 0)
        return {SalesAccess::ReadOnly, kCorrectedViewMessage};
    if (stored.magazyn > 0)
        return {SalesAccess::StockOnly,
                stored.rodzajDok == kOrderKind ? kReservedEditMessage : kStockUpdatedEditMessage};
    return {};
}

// Amounts are compared after rounding to the amount's decimals, so with two decimals 100.004 and
// 100.00 count as the same gross.
bool sameToTheGrosz(Currency before, Currency now) {
    return before.rounded(Currency::kAmountDecimals) == now.rounded(Currency::kAmountDecimals);
}

SalesDocumentRules::SalesDocumentRules(shell::company::CompanyData& company) : company_(company) {}

// Each check runs later inside runChecks; the lambdas hold `draft` and its header by reference, so
// the draft must outlive the returned list, while the kind is copied.
QList<Check> SalesDocumentRules::entryChecks(const SalesDraft& draft) const {
    const SalesHeader& h = draft.header;
    const QString kind = h.rodzajDok;
    return {
        [&h, kind]() {
            // A receipt may have no buyer; every other kind needs both the buyer and its version
            // code positive.
            return problemIf(kind != kReceiptKind && (h.nabywca <= 0 || h.nabywcaKod <= 0),
                             kNoBuyerMessage, kBuyerField);
        },
        [&h]() {
            return problemIf(common::trim(h.formaPlat).isEmpty(), kNoPaymentFormMessage,
                             kPaymentFormField);
        },
        [&draft]() {
            return problemIf(draft.lines.isEmpty(), kNoSalesLinesMessage, kSalesLinesField);
        },
        [&draft, kind]() -> std::optional<Problem> {
            // Corrections may carry zero quantities; otherwise the first zero line is reported.
            if (kind == kCorrectionKind)
                return std::nullopt;
            for (int i = 0; i < draft.lines.size(); ++i)
                if (draft.lines[i].quantity.isZero())
                    return Problem{salesZeroQuantityMessage(i + 1), kSalesLinesField};
            return std::nullopt;
        },
        [&h]() {
            // Only a year later than today's is refused here; earlier dates are left to the
            // closed-period question.
            return problemIf(h.dataWyst.isValid() && h.dataWyst.year() > common::today().year(),
                             kSalesLaterYearMessage, kIssueDateField);
        },
    };
}

// An invalid date or one outside the closed period passes without asking; otherwise the user's
// answer decides.
bool SalesDocumentRules::confirmClosedPeriod(const QDate& dataWyst) {
    data::SettingsStore store(company_.TableOpcje);
    return !dataWyst.isValid() || !store.isDateInClosedPeriod(dataWyst) ||
           shell::askYes(kClosedPeriodQuestion);
}

SalesSaveResult SalesDocumentRules::save(const SalesDraft& draft, EditorMode mode,
                                         const QString& caption, const EditedRecord& edited) {
    SalesSaveResult result;
    const bool editing = mode == EditorMode::Edit;
    // The first failing check's field is returned with saved left unset, so the editor can put the
    // focus there.
    if (std::optional<QString> field = shell::registers::runChecks(entryChecks(draft), caption)) {
        result.record.field = *field;
        return result;
    }
    if (!confirmClosedPeriod(draft.header.dataWyst)) {
        result.record.field = kIssueDateField;
        return result;
    }
    engine::Database& db = company_.database();
    engine::Table document(db, QStringLiteral("faktury"));
    // A second cursor on faktury reaches the source document without moving the one that writes
    // this document.
    engine::Table source(db, QStringLiteral("faktury"));
    openOn(document, "main");
    openOn(source, "main");
    const QString kind = draft.header.rodzajDok;
    SalesHeader stored;
    QList<Check> inside;
    if (editing) {
        // Run by saveWithChecks inside the write; it confirms the edited record still exists and
        // fills `stored`, which the write step relies on. For a new document `stored` stays
        // default, with magazyn 0.
        inside << [&]() -> std::optional<Problem> {
            if (!document.findKey({draft.header.kod}))
                return Problem{shell::company::kRecordChangedMessage, {}};
            stored = headerFields().read(document);
            return std::nullopt;
        };
    }

    const auto write = [&] {
        const DocumentTotals totals = DocumentTotals::of(draft.lines, draft.mode);
        // A document whose stock stays updated keeps its lines as they are: the stock update's
        // records name them, and its withdrawal reads them.
        const bool keepStock = editing && stored.magazyn > 0 && draft.updateStock;
        SalesHeader h = draft.header;
        h.netto = keepStock ? stored.netto : totals.net;
        // A reverse-charge document charges no VAT: what is to be paid is the net.
        h.brutto = keepStock ? stored.brutto : h.reverseCharge ? totals.net : totals.gross;
        // Orders may hold zero prices; any other kind is refused at its first line whose
        // discounted price in the draft's mode is zero.
        if (kind != kOrderKind) {
            for (int i = 0; i < draft.lines.size(); ++i)
                if (draft.lines[i].priceAfterDiscount.in(draft.mode).isZero())
                    throw RefusedWrite{{zeroPriceMessage(i + 1), kSalesLinesField}};
        }
        const qint64 payments = editing ? paymentCount(stored.kod) : 0;
        // Once a document has payment records, its gross may not change beyond rounding; orders
        // are exempt.
        if (editing && kind != kOrderKind && payments > 0 &&
            !sameToTheGrosz(stored.brutto, h.brutto))
            throw RefusedWrite{{payments == 1 ? kPaidGrossChangeOne : kPaidGrossChangeSeveral, {}}};

        warehouse::StockService stock(company_);
        const bool goods = movesStock(kind) && hasGoodsLine(draft.lines);
        // Unticking the stock box takes back a stored update (magazyn above 0); a stored issue
        // left without an update (magazyn below 0) is withdrawn the other way, orders excepted.
        if (editing && stored.magazyn > 0 && !draft.updateStock)
            stock.withdrawSalesStockUpdate(stored.kod, kind);
        else if (editing && stored.magazyn < 0 && !draft.updateStock && kind != kOrderKind)
            stock.withdrawUnlinkedSalesIssue(stored.kod);
        const bool runUpdate = goods && draft.updateStock && !keepStock;
        // Example: an invoice with a goods line and the box unticked gets -1; with the box ticked
        // the update runs and it gets 1; a document without goods lines, or of a kind that moves
        // no stock, gets 0.
        h.magazyn = keepStock ? stored.magazyn : !goods ? 0 : runUpdate ? 1 : -1;
        // The WZ flag is set only when an update runs now and the document is not an order.
        h.wz = keepStock ? stored.wz : runUpdate && kind != kOrderKind && draft.withWz;
        h.dokMag = keepStock ? stored.dokMag : 0;

        if (editing) {
            document.findKey({stored.kod});
            document.edit();
            // Paid outside the books: a new amount to pay is not paid yet.
            if (payments == 0 && !stored.zaplacono.isZero() && stored.brutto != h.brutto) {
                document.fieldByName(QStringLiteral("Zaplacono")).setCurrency(Currency());
                document.fieldByName(QStringLiteral("Zaplacona")).setString(QStringLiteral("NIE"));
            }
        } else {
            data::SettingsStore store(company_.TableOpcje);
            const int counter = salesCounterIndex(kind);
            const QDate lastDate = lastSalesDocumentDate(db, kind, h.dataWyst).date;
            // The sequence number is taken at save time, not when the form opened, from the kind's
            // counter and the date of the kind's last document.
            h.numerKolejny = nextNumber(store, counter, -1, h.dataWyst, lastDate, false);
            NumberingOptions numbering;
            numbering.loadTemplates(store);
            // The stored text number is worked out from the number on the form, the number
            // proposed when it opened, the counter's template, this sequence number and the dates.
            h.numer = numberTextAtSave(draft.header.numer, draft.proposedNumber,
                                       numbering.templates.value(counter), h.numerKolejny,
                                       numbering.mode, h.dataWyst, lastDate, common::today());
            h.kodZamowienia = draft.sourceKod;
            // A correction's link to the invoice it corrects is written by the corrections.
            h.korektaDo = 0;
            document.append();
            newDocumentFields().write(document, h);
        }
        // Runs for both new and edited documents; a new one first gets the fields that only a new
        // record carries.
        headerFields().write(document, h);
        document.post();
        // Read after post() so the key of a newly appended document is known before its lines are
        // written.
        const qint64 kod = document.fieldByName(QStringLiteral("Kod")).asInteger();
        result.record.kod = kod;
        result.record.numer = h.numerKolejny;
        result.record.mark = document.bookmark();

        if (!keepStock) {
            // Lines are rewritten as a whole: old rows go, then the form's lines are written;
            // payment rows are removed only for a new document.
            removeLines(company_, kod, !editing);
            writeLines(company_, {kod, h.dataWyst, h.nabywcaKod, draft.mode}, draft.lines);
        }

        std::optional<SalesHeader> from;
        // Only a new document made from a source looks it up; if the source is gone, `from` stays
        // empty and nothing below touches it.
        if (!editing && draft.sourceKod > 0 && source.findKey({draft.sourceKod}))
            from = headerFields().read(source);
        const bool fromOrder = from && from->rodzajDok == kOrderKind;
        const bool sourceMoved = from && from->magazyn > 0;
        // The goods leave stock once: a receipt's issue gives way to the invoice's, and an
        // order's reservation is either issued by the invoice or released.
        const bool withdrawSource = sourceMoved && (fromOrder ? !runUpdate : runUpdate);
        if (withdrawSource)
            stock.withdrawSalesStockUpdate(from->kod, from->rodzajDok);
        if (runUpdate) {
            warehouse::SalesStockRequest request;
            request.salesKod = kod;
            request.kind = kind;
            request.withWz = h.wz;
            // Without a date of its own, the WZ is dated with the issue date.
            request.wzDate = draft.wzDate.isValid() ? draft.wzDate : h.dataWyst;
            request.realisesOrder = fromOrder;
            request.orderReserved = fromOrder && sourceMoved;
            const warehouse::SalesStockResult done = stock.salesStockUpdate(request);
            // The short line is kept in the result for the editor; it is zeroed again if the save
            // still succeeds.
            if (!done.ok()) {
                result.shortLine = done.shortLine;
                throw RefusedWrite{{kSalesShortageMessage, kSalesLinesField}};
            }
        }
        if (from) {
            source.findKey({from->kod});
            source.edit();
            source.fieldByName(QStringLiteral("KodRealizacji")).setInteger(kod);
            // The source loses its stock flags when it is an order or its update was withdrawn;
            // DokMag is cleared only for a withdrawn non-order.
            if (fromOrder || withdrawSource) {
                source.fieldByName(QStringLiteral("Magazyn")).setInteger(0);
                source.fieldByName(QStringLiteral("WZ")).setBoolean(false);
            }
            if (withdrawSource && !fromOrder)
                source.fieldByName(QStringLiteral("DokMag")).setInteger(0);
            source.post();
        }
    };
    const shell::registers::SaveOutcome outcome = shell::registers::saveWithChecks(
        company_.writer(), {}, inside, write, caption, editing ? edited : EditedRecord{});
    result.record.saved = outcome.saved;
    result.record.field = outcome.field;
    if (!outcome.saved) {
        // After a failed save no code or bookmark is reported, even if write had already set them.
        result.record.kod = 0;
        result.record.mark = {};
    } else {
        result.shortLine = 0;
    }
    return result;
}

std::optional<SalesDraft> SalesDocumentRules::load(qint64 kod) {
    engine::Table document(company_.database(), QStringLiteral("faktury"));
    openOn(document, "main");
    if (!document.findKey({kod}))
        return std::nullopt;
    SalesDraft draft;
    draft.header = headerFields().read(document);
    const SalesHeader& h = draft.header;
    // Bills are always read at net prices; other kinds take their mode from the stored price
    // level.
    draft.mode = isBill(h.rodzajDok) ? PriceMode::Net : priceModeOf(h.poziomCen);
    draft.lines = readLines(company_, kod, draft.mode, isBill(h.rodzajDok));
    // Only a positive magazyn ticks the stock box; -1 reads as unticked.
    draft.updateStock = h.magazyn > 0;
    draft.withWz = h.wz;
    // Defaults to the issue date and is replaced by the warehouse document's date when DokMag
    // points at one that is found.
    draft.wzDate = h.dataWyst;
    if (h.dokMag > 0) {
        engine::Table warehouseDocument(company_.database(), QStringLiteral("magazynowe"));
        openOn(warehouseDocument, "main");
        if (warehouseDocument.findKey({h.dokMag}))
            draft.wzDate = warehouseDocument.fieldByName(QStringLiteral("DataWyst")).asDate();
    }
    return draft;
}

qint64 SalesDocumentRules::paymentCount(qint64 kod) {
    engine::Table plspec(company_.database(), QStringLiteral("plspec"));
    openOn(plspec, "kodf");
    // Payment rows are keyed by the document code on the "kodf" index.
    plspec.setRange({kod}, {kod});
    return plspec.count();
}

DeleteOutcome SalesDocumentRules::remove(qint64 kod, const QString& caption,
                                         const EditedRecord& edited) {
    engine::Database& db = company_.database();
    engine::Table document(db, QStringLiteral("faktury"));
    openOn(document, "main");
    SalesHeader stored;
    // Runs first among the checks and fills `stored`, which every later check reads.
    const Check found = [&]() -> std::optional<Problem> {
        if (!document.findKey({kod}))
            return Problem{shell::company::kRecordChangedMessage, {}};
        stored = headerFields().read(document);
        return std::nullopt;
    };
    const Check unpaid = [&]() -> std::optional<Problem> {
        // Payments do not stop an order from being deleted.
        if (stored.rodzajDok == kOrderKind)
            return std::nullopt;
        const qint64 payments = paymentCount(kod);
        return problemIf(payments > 0, payments == 1 ? kPaidDeleteOne : kPaidDeleteSeveral, {});
    };
    const Check stockTakenBack = [&]() {
        // A document with its stock updated must have the update taken back before it can go.
        return problemIf(
            stored.magazyn >= 1,
            stored.rodzajDok == kOrderKind ? kReservedDeleteMessage : kStockUpdatedDeleteMessage,
            {});
    };
    const Check uncorrected = [&]() {
        // A document that has a later correction cannot be deleted; a correction is told about the
        // later correction.
        return problemIf(stored.kodKorekty >= 1,
                         stored.rodzajDok == kCorrectionKind ? kLaterCorrectionDeleteMessage
                                                             : kCorrectedDeleteMessage,
                         {});
    };
    const Check unbooked = [&]() {
        return problemIf(stored.ksiega > 0 || stored.rejVat >= 1, kBookedDeleteMessage, {});
    };
    const auto write = [&] {
        // Payment rows are kept here, since the unpaid check has already refused any document of
        // another kind that has them.
        removeLines(company_, kod, false);
        if (stored.rodzajDok == kCorrectionKind && stored.korektaDo > 0) {
            // The link is on the document this correction corrected, which may be an earlier
            // correction rather than the invoice.
            engine::Table corrected(db, QStringLiteral("faktury"));
            openOn(corrected, "main");
            if (corrected.findKey({stored.korektaDo})) {
                corrected.edit();
                corrected.fieldByName(QStringLiteral("KodKorekty")).setInteger(0);
                corrected.post();
            }
        }
        document.findKey({kod});
        document.deleteRecord();
        data::SettingsStore store(company_.TableOpcje);
        // The number goes back to the kind's counter after the record is deleted.
        giveNumberBack(db, store, salesCounterIndex(stored.rodzajDok), stored.numerKolejny, kod,
                       salesDocumentsOf(stored.rodzajDok));
    };
    const shell::registers::SaveOutcome done = shell::registers::saveWithChecks(
        company_.writer(), {}, {found, unpaid, stockTakenBack, uncorrected, unbooked}, write,
        caption, edited);
    if (done.saved)
        return DeleteOutcome::Deleted;
    // Refused means a check or the write stopped the delete with a message; otherwise it failed.
    return done.refused ? DeleteOutcome::Refused : DeleteOutcome::Failed;
}

QString SalesDocumentRules::proposedNumber(const QString& kind) {
    data::SettingsStore store(company_.TableOpcje);
    // The last document date is looked up as of today, since no issue date is known yet.
    return proposedNumberText(
        store, salesCounterIndex(kind),
        lastSalesDocumentDate(company_.database(), kind, common::today()).date);
}

}  // namespace sales
