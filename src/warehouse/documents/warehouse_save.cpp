/*
 * Validates and stores a warehouse document. `save` first runs `entryChecks` outside any
 * transaction. For a PZ based on a purchase, it then asks the verifier for the purchase amounts.
 * After that it hands `saveWithChecks` one write lambda, plus, when editing, a check that runs
 * inside the transaction. That check fills `stored`, `withPurchase` and `purchaseFound`, and
 * leaves both cursors on the stored records that the write then uses. The write numbers a new
 * document, writes the header, the purchase and the lines, and applies or withdraws the stock
 * update; it throws `RefusedWrite` to refuse. `load` turns a stored document back into a draft,
 * and `proposedNumber` reads the counter without taking a number.
 */
#include "warehouse/documents/warehouse_save.h"

#include "common/clock.h"
#include "common/text_utils.h"
#include "data/settings_store.h"
#include "engine/table.h"
#include "sales/lines/document_totals.h"
#include "sales/numbering/numbering.h"
#include "sales/numbering/numbering_options.h"
#include "shell/company/company_data.h"
#include "shell/company/write_helpers.h"
#include "warehouse/documents/warehouse_lines.h"
#include "warehouse/documents/warehouse_removal.h"
#include "warehouse/stock/stock_service.h"

namespace warehouse {

using shell::registers::Check;
using shell::registers::EditedRecord;
using shell::registers::Problem;
using shell::registers::problemIf;
using shell::registers::RefusedWrite;

namespace {

// On edit, `save` recomputes `basedOnPurchase` from the header before this is consulted.
bool writesPurchase(const WarehouseDraft& draft) {
    return draft.header.rodzajDok == u"PZ" && draft.basedOnPurchase;
}

void openOn(engine::Table& t, const char* index) {
    t.open();
    t.setIndexName(QString::fromLatin1(index));
}

// Only WZ keeps a discount and a price level. Other kinds are saved with zero discount and level
// 0, and `load` prices them net.
bool showsDiscountAndPrices(const QString& kind) {
    return kind == u"WZ";
}

// Other kinds are saved with an empty description.
bool hasDescription(const QString& kind) {
    return kind == u"PW" || kind == u"RW";
}

}  // namespace

QString zeroQuantityMessage(int lp) {
    return QStringLiteral("Pozycja %1 ma zerową ilość.").arg(lp);
}

QString negativeQuantityMessage(int lp) {
    return QStringLiteral("Pozycja %1 ma ujemną ilość.").arg(lp);
}

// Gives one entry per rate, in the order `DocumentTotals` lists them, with amounts priced in the
// draft's own mode.
QList<purchases::VatSummaryEntry> vatSummary(const WarehouseDraft& draft) {
    QList<purchases::VatSummaryEntry> out;
    for (const sales::RateTotal& r : sales::DocumentTotals::of(draft.lines, draft.mode).rates)
        out << purchases::VatSummaryEntry{r.name, r.net, r.vat};
    return out;
}

WarehouseDocumentRules::WarehouseDocumentRules(shell::company::CompanyData& company)
    : company_(company) {}

// The lambdas capture `draft` and `h` by reference, so the list is valid only while `draft` lives.
// `save` runs it at once on its local copy.
QList<Check> WarehouseDocumentRules::entryChecks(const WarehouseDraft& draft) const {
    const WarehouseHeader& h = draft.header;
    return {
        [&]() {
            // Both the counterparty number and its version must be positive; a number without a
            // version is refused.
            return problemIf(
                needsCounterparty(h.rodzajDok) && !(h.kontrahent > 0 && h.kontrahentKod > 0),
                kNoCounterpartyMessage, kCounterpartyField);
        },
        [&]() { return problemIf(draft.lines.isEmpty(), kNoLinesMessage, kLinesField); },
        [&]() {
            return problemIf(
                writesPurchase(draft) && common::trim(draft.purchase.numerDokumentu).isEmpty(),
                kNoPurchaseNumberMessage, kPurchaseNumberField);
        },
        [&]() -> std::optional<Problem> {
            // The first bad line stops the check. Lines are numbered from 1, so a zero quantity on
            // the third line reports "Pozycja 3".
            for (int i = 0; i < draft.lines.size(); ++i) {
                const Currency q = draft.lines[i].quantity;
                if (q.isZero())
                    return Problem{zeroQuantityMessage(i + 1), kLinesField};
                if (q.isNegative())
                    return Problem{negativeQuantityMessage(i + 1), kLinesField};
            }
            return std::nullopt;
        },
        [&]() {
            // Only the year is compared. A later date in the current year passes, any date next
            // year is refused, and an invalid date passes.
            return problemIf(h.dataWyst.isValid() && h.dataWyst.year() > common::today().year(),
                             kLaterYearMessage, kDateField);
        },
    };
}

WarehouseSaveResult WarehouseDocumentRules::save(const WarehouseDraft& entered, EditorMode mode,
                                                 const PurchaseVerifier& verify,
                                                 const QString& caption,
                                                 const EditedRecord& edited) {
    WarehouseSaveResult result;
    const bool editing = mode == EditorMode::Edit;
    WarehouseDraft draft = entered;
    // A stored PZ keeps the purchase it has, or has none; only a new one may choose.
    if (editing)
        draft.basedOnPurchase = draft.header.rodzajDok == u"PZ" && draft.header.dokumentKod > 0;
    // On a failed check, the result carries only the field to focus, and nothing has been written.
    if (std::optional<QString> field = shell::registers::runChecks(entryChecks(draft), caption)) {
        result.record.field = *field;
        return result;
    }
    const QString kind = draft.header.rodzajDok;
    // For an edit, this is decided inside the transaction from the stored header, not from the
    // draft.
    bool withPurchase = !editing && writesPurchase(draft);
    purchases::AmountValues confirmed;
    // On edit this comes from the recomputed `basedOnPurchase`, so it matches the stored document
    // as loaded.
    const bool verified = writesPurchase(draft);
    if (verified) {
        std::optional<purchases::AmountValues> amounts =
            verify ? verify(vatSummary(draft)) : std::nullopt;
        if (!amounts)
            return result;
        confirmed = *amounts;
    }

    engine::Database& db = company_.database();
    engine::Table document(db, QStringLiteral("magazynowe"));
    engine::Table zakupy(db, QStringLiteral("zakupy"));
    openOn(document, "main");
    openOn(zakupy, "main");
    WarehouseHeader stored;
    bool purchaseFound = false;
    QList<Check> inside;
    if (editing) {
        inside << [&]() -> std::optional<Problem> {
            if (!document.findKey({draft.header.kod}))
                return Problem{shell::company::kRecordChangedMessage, {}};
            stored = headerFields().read(document);
            // The stored header decides here. If it has a purchase that was not verified, the
            // editor held a different document, and the save is refused.
            withPurchase = stored.rodzajDok == u"PZ" && stored.dokumentKod > 0;
            // Its purchase amounts were not confirmed: the editor loaded another document.
            if (withPurchase && !verified)
                return Problem{shell::company::kRecordChangedMessage, {}};
            purchaseFound = withPurchase && zakupy.findKey({stored.dokumentKod});
            // Gets the paid amount, the stored gross and the newly confirmed gross, and decides
            // whether the gross may change.
            if (purchaseFound &&
                purchases::pzGrossChangeRefused(
                    zakupy.fieldByName(QStringLiteral("Zaplacono")).asCurrency(),
                    zakupy.fieldByName(QStringLiteral("Brutto")).asCurrency(), confirmed.brutto))
                return Problem{purchases::kPzPaidGrossChangeMessage, {}};
            return std::nullopt;
        };
    }

    const auto write = [&] {
        data::SettingsStore store(company_.TableOpcje);
        const sales::DocumentTotals totals = sales::DocumentTotals::of(draft.lines, draft.mode);
        // An edit starts from the stored header. `kod`, `numerKolejny`, `wystawil` and `sprzedaz`
        // therefore keep their stored values, and the lines below overwrite only what the editor
        // controls.
        WarehouseHeader h = editing ? stored : draft.header;
        // A purchase that went missing is written anew rather than into another's record.
        const bool newPurchase = withPurchase && !purchaseFound;
        // Appending and posting at once gives the purchase a `Kod` to put in the header. Otherwise
        // the purchase cursor is still on the record the inside check found.
        if (newPurchase) {
            zakupy.append();
            zakupy.post();
        }
        const qint64 purchaseKod =
            withPurchase ? zakupy.fieldByName(QStringLiteral("Kod")).asInteger() : 0;

        h.dataWyst = draft.header.dataWyst;
        h.numer = draft.header.numer;
        if (!editing) {
            const int counter = sales::warehouseCounterIndex(kind);
            const QDate lastDate = sales::lastWarehouseDocumentDate(db, kind, h.dataWyst).date;
            // The number is taken from the counter only here, inside the transaction, so a
            // rolled-back save takes nothing.
            h.numerKolejny = sales::nextNumber(store, counter, -1, h.dataWyst, lastDate, false);
            sales::NumberingOptions numbering;
            numbering.loadTemplates(store);
            h.numer = sales::numberTextAtSave(
                draft.header.numer, draft.proposedNumber, numbering.templates.value(counter),
                h.numerKolejny, numbering.mode, h.dataWyst, lastDate, common::today());
            h.wystawil = draft.header.wystawil;
            h.sprzedaz = 0;
        }
        if (withPurchase)
            h.dokumentKod = purchaseKod;
        h.rodzajDok = kind;
        h.approved = draft.approve;
        h.kontrahent = draft.header.kontrahent;
        h.kontrahentKod = draft.header.kontrahentKod;
        h.opis = hasDescription(kind) ? draft.header.opis : QString();
        h.rabat = showsDiscountAndPrices(kind) ? draft.header.rabat : Currency();
        h.poziomCen = showsDiscountAndPrices(kind) ? draft.header.poziomCen : 0;
        h.netto = totals.net;
        h.brutto = totals.gross;

        // Positions on the stored record again before editing, because the cursor is only known to
        // have been placed by the inside check.
        if (editing) {
            document.findKey({h.kod});
            document.edit();
        } else {
            document.append();
            // A new document starts unpaid and not printed. An edit leaves these fields as stored.
            document.fieldByName(QStringLiteral("Zaplacono")).setCurrency(Currency());
            document.fieldByName(QStringLiteral("Zaplacony")).setString(QStringLiteral("NIE"));
            document.fieldByName(QStringLiteral("Drukowany")).setString(QStringLiteral("NIE"));
        }
        headerFields().write(document, h);
        document.fieldByName(QStringLiteral("MagazynNr")).setInteger(kStockWarehouse);
        document.fieldByName(QStringLiteral("OdbiorcaDostawca")).setInteger(h.kontrahent);
        document.fieldByName(QStringLiteral("OdbiorcaDostKod")).setInteger(h.kontrahentKod);
        document.post();
        // Read back after `post`, so a new document's `Kod` is known for its purchase, lines and
        // stock update.
        const qint64 kod = document.fieldByName(QStringLiteral("Kod")).asInteger();
        result.record.kod = kod;
        result.record.mark = document.bookmark();

        if (withPurchase) {
            zakupy.findKey({purchaseKod});
            zakupy.edit();
            purchases::PzPurchase pz = draft.purchase;
            pz.kontrahent = h.kontrahent;
            pz.kontrahentKod = h.kontrahentKod;
            pz.amounts = confirmed;
            // `newPurchase` tells the writer whether the record was just created.
            purchases::writePzPurchase(zakupy, pz, kod, newPurchase);
            zakupy.post();
        }

        const bool wasApproved = editing && stored.approved;
        const Direction direction = isReceiptKind(kind) ? Direction::Receipt : Direction::Issue;
        StockService stock(company_);
        // There are four cases. Approved and staying approved touches nothing. Approved turning
        // into a draft withdraws first, then rewrites the lines. A draft staying a draft rewrites
        // the lines. A draft being approved rewrites the lines, then applies the update.
        if (wasApproved && !draft.approve && !stock.withdrawStockUpdate(kod, direction))
            throw RefusedWrite{{kWithdrawalRefusedMessage, {}}};
        if (!wasApproved || !draft.approve) {
            if (editing)
                removeLinesAndIndex(company_, kod, kind);
            // `ownLines` is true only on edit, so a new or duplicated document makes private goods
            // versions of its own.
            writeLines(company_, {kod, kind, h.dataWyst, h.kontrahentKod, draft.mode, editing},
                       draft.lines);
        }
        if (draft.approve && !wasApproved) {
            const StockUpdateResult applied = stock.applyStockUpdate(kod, direction);
            if (!applied.ok()) {
                result.shortLines = applied.shortLines;
                // `shortLines` is filled before the throw, so the caller can mark those lines even
                // though the transaction is rolled back.
                throw RefusedWrite{{kShortageMessage, kLinesField}};
            }
        }
    };
    const shell::registers::SaveOutcome outcome = shell::registers::saveWithChecks(
        company_.writer(), {}, inside, write, caption, editing ? edited : EditedRecord{});
    result.record.saved = outcome.saved;
    result.record.field = outcome.field;
    // The write may have set the `kod` and mark before a later refusal, so they are cleared when
    // nothing was saved.
    if (!outcome.saved) {
        result.record.kod = 0;
        result.record.mark = {};
    }
    return result;
}

std::optional<WarehouseDraft> WarehouseDocumentRules::load(qint64 kod) {
    engine::Table document(company_.database(), QStringLiteral("magazynowe"));
    openOn(document, "main");
    if (!document.findKey({kod}))
        return std::nullopt;
    WarehouseDraft draft;
    draft.header = headerFields().read(document);
    const WarehouseHeader& h = draft.header;
    // Gross applies only to a WZ with an odd price level. Level 3 gives Gross and level 2 gives
    // Net; other kinds are always Net.
    draft.mode = showsDiscountAndPrices(h.rodzajDok) && h.poziomCen % 2 == 1
                     ? sales::PriceMode::Gross
                     : sales::PriceMode::Net;
    draft.lines = readLines(company_, kod, draft.mode);
    draft.approve = h.approved;
    if (h.rodzajDok == u"PZ" && h.dokumentKod > 0) {
        draft.basedOnPurchase = true;
        engine::Table zakupy(company_.database(), QStringLiteral("zakupy"));
        openOn(zakupy, "main");
        // A missing purchase leaves `purchase` default while `basedOnPurchase` stays true.
        if (zakupy.findKey({h.dokumentKod}))
            draft.purchase = purchases::pzPurchaseOf(purchases::purchaseFields().read(zakupy));
    }
    return draft;
}

// Reads the last document date as of today, so the proposal uses today's date.
QString WarehouseDocumentRules::proposedNumber(const QString& kind) {
    data::SettingsStore store(company_.TableOpcje);
    return sales::proposedNumberText(
        store, sales::warehouseCounterIndex(kind),
        sales::lastWarehouseDocumentDate(company_.database(), kind, common::today()).date);
}

}  // namespace warehouse
