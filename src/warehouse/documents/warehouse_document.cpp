/*
 * Classifies warehouse documents by their kind text, builds editor captions, maps the header to
 * and from the table's fields, and decides how the editor may open a document. openingFor builds
 * on madeBySalesDocument and the approved flag, which headerFields reads from Magazyn.
 */
#include "warehouse/documents/warehouse_document.h"

namespace warehouse {

bool isReceiptKind(const QString& kind) {
    // The match is exact and case-sensitive: "pz" or an empty kind is not a receipt.
    return kind == u"PZ" || kind == u"PW";
}

bool needsCounterparty(const QString& kind) {
    return kind == u"PZ" || kind == u"WZ";
}

// Any kind other than PZ, PW and RW, an empty one included, gets the WZ caption.
QString newDocumentCaption(const QString& kind) {
    if (kind == u"PZ")
        return QStringLiteral("Nowa dokument PZ - przyjęcie z zewnątrz");
    if (kind == u"PW")
        return QStringLiteral("Nowy dokument PW - przychód wewnętrzny");
    if (kind == u"RW")
        return QStringLiteral("Nowy dokument RW - rozchód wewnętrzny");
    return QStringLiteral("Nowy dokument WZ - wydanie na zewnątrz");
}

// The number follows the title after a single space, as in "... (RW) " + numer.
QString editCaption(const QString& kind, const QString& numer) {
    if (kind == u"PZ")
        return QStringLiteral("Edycja przyjęcia z zewnątrz (PZ) ") + numer;
    if (kind == u"PW")
        return QStringLiteral("Edycja przychodu wewnętrznego (PW) ") + numer;
    if (kind == u"RW")
        return QStringLiteral("Edycja rozchodu wewnętrznego (RW) ") + numer;
    return QStringLiteral("Edycja wydania na zewnątrz (WZ) ") + numer;
}

const shell::registers::RecordFields<WarehouseHeader>& headerFields() {
    using H = WarehouseHeader;
    // Built once, on the first call, as a function-local static; later calls return the same
    // object.
    static const auto fields = [] {
        shell::registers::RecordFields<H> f;
        // The writer for Kod does nothing, so Kod is read but never written.
        f.custom([](engine::Table& t,
                    H& h) { h.kod = t.fieldByName(QStringLiteral("Kod")).asInteger(); },
                 [](engine::Table&, const H&) {})
            .custom([](engine::Table& t,
                       H& h) { h.dataWyst = t.fieldByName(QStringLiteral("DataWyst")).asDate(); },
                    [](engine::Table& t, const H& h) {
                        t.fieldByName(QStringLiteral("DataWyst")).setDate(h.dataWyst);
                    })
            .number(QStringLiteral("NumerKolejny"), &H::numerKolejny)
            .text(QStringLiteral("Numer"), &H::numer)
            .text(QStringLiteral("RodzajDok"), &H::rodzajDok)
            .number(QStringLiteral("Kontrahent"), &H::kontrahent)
            .number(QStringLiteral("KontrahentKod"), &H::kontrahentKod)
            .number(QStringLiteral("DokumentKod"), &H::dokumentKod)
            .text(QStringLiteral("Wystawil"), &H::wystawil)
            .text(QStringLiteral("Opis"), &H::opis)
            .money(QStringLiteral("Rabat"), &H::rabat)
            .number(QStringLiteral("PoziomCen"), &H::poziomCen)
            .money(QStringLiteral("Netto"), &H::netto)
            .money(QStringLiteral("Brutto"), &H::brutto)
            .number(QStringLiteral("Sprzedaz"), &H::sprzedaz)
            .flag(QStringLiteral("Magazyn"), &H::approved, shell::registers::Flag::Boolean);
        return f;
    }();
    return fields;
}

bool madeBySalesDocument(const WarehouseHeader& h) {
    // Both WZ and F count; a PZ with a purchase in dokumentKod does not. A WZ with dokumentKod 0
    // was written in the warehouse and stays editable there.
    return (h.rodzajDok == u"WZ" || h.rodzajDok == u"F") && h.dokumentKod != 0;
}

Opening openingFor(const WarehouseHeader& h, EditorMode mode) {
    switch (mode) {
        case EditorMode::Edit:
            // The sales check comes first, so an approved WZ from a sales document still opens
            // read-only with the sales message, not the approval one.
            if (madeBySalesDocument(h))
                return {EditorAccess::ReadOnly, kSalesDocumentEditMessage};
            if (h.approved)
                return {EditorAccess::ApprovalOnly, kApprovedEditMessage};
            return {};
        case EditorMode::Delete:
            if (madeBySalesDocument(h))
                return {EditorAccess::ReadOnly, kSalesDocumentDeleteMessage};
            // An approved document made in the warehouse cannot be deleted at all; a draft opens
            // with full access for deletion.
            if (h.approved)
                return {EditorAccess::Refused, kApprovedDeleteMessage};
            return {};
        case EditorMode::View:
            // View is always read-only and shows no message.
            return {EditorAccess::ReadOnly, {}};
        case EditorMode::New:
        case EditorMode::Duplicate:
            return {};
    }
    return {};
}

}  // namespace warehouse
