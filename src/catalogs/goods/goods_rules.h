#pragma once
// The rules of the goods catalog, free of widgets: lookups, the editor's checks and its
// versioned save, and deleting.
//
// A goods item is versioned like a counterparty (shell/registers/catalog_versions.h): documents
// keep the Kod of the version they were written with, so a change of the data they print
// (name, receipt name, PKWiU, unit) keeps that version and appends a new one under the same
// Numer; prices, rate, group, margins, barcode and symbol change the current version in place.

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>

#include "engine/currency.h"
#include "engine/table.h"
#include "shell/registers/editor_save.h"
#include "shell/registers/record_fields.h"

namespace shell::company {
class CompanyData;
}

namespace catalogs::goods {

using engine::Currency;
using shell::registers::EditorMode;

// The editor's fields. Group, rate and margins are identities (Kod), 0 for none.
struct GoodsData {
    QString symbol;
    QString nazwa;  // lines joined with CR LF
    QString nazwaParag;
    QString kodKres;
    QString swwku;  // shown as "PKWiU"
    QString jm;
    QString uwagi;
    qint64 grupa = 0;
    qint64 stawkaVat = 0;
    std::array<qint64, 3> marze{};
    Currency cenaZakupu;
    std::array<Currency, 3> cenySprzedazy;  // net, levels 1-3
    bool usluga = false;
};

// How the editor's fields are stored in "towary" (the list name goes with the name).
const shell::registers::RecordFields<GoodsData>& goodsFields();
GoodsData readGoods(engine::Table& towary);

// The name the lists show: the first 37 characters of the first line, followed by "..." when
// that line is longer or the name has further lines.
QString nazwaShort(const QString& nazwa);

// True when the two differ in any of the data printed on documents (name, receipt name, PKWiU,
// unit), compared field by field.
bool documentDataDiffers(const GoodsData& a, const GoodsData& b);

inline const QString kDeleteRefusedMessage = QStringLiteral(
    "Nie można usunąć pozycji, gdyż figuruje w co najmniej jednym dokumencie sprzedaży\r"
    "lub dokumencie magazynowym.");

using shell::registers::DeleteOutcome;

class GoodsRules {
  public:
    // The company's tables must be open. The rules read through cursors of their own, so no
    // list moves under them.
    explicit GoodsRules(shell::company::CompanyData& company);
    ~GoodsRules();

    // Number of the current version with exactly this symbol (barcode), or 0.
    qint64 findBySymbol(const QString& symbol);
    qint64 findByBarcode(const QString& barcode);
    // 1 + the highest Numer of all versions, current or not (1 for an empty table).
    qint64 nextNumber();

    // The goods groups: every name in name order, a name's identity (0: none) and back.
    QStringList groupNames();
    qint64 groupKodOfName(const QString& name);
    QString groupNameOf(qint64 kod);

    // The editor's checks, before and inside the transaction. `editedNumer` is 0 for a new
    // item; `turnedIntoService` when an edit marks as a service what was loaded as goods.
    QList<shell::registers::Check> checksBefore(const GoodsData& data);
    QList<shell::registers::Check> checksInside(const GoodsData& data, qint64 editedNumer,
                                                bool turnedIntoService);

    using Saved = shell::registers::SavedRecord;
    // The whole save. In edit mode `editedKod` is the version loaded into the editor, `loaded`
    // its data as loaded and `edited` its stored record then (another user's change since
    // refuses the save). Selling prices are stored rounded to the company's price decimals.
    Saved save(GoodsData data, EditorMode mode, qint64 editedKod, const GoodsData& loaded,
               const QString& caption, const QDate& today,
               const shell::registers::EditedRecord& edited = {});

    // Deletes the current version `kod` unless a sales or warehouse line names its number (then
    // Refused, with the refusal shown). Superseded versions stay for the old documents.
    DeleteOutcome remove(qint64 kod, const shell::registers::EditedRecord& edited = {});

  private:
    bool hasStockInFirstWarehouse(qint64 numer);

    shell::company::CompanyData& company_;
    engine::Table lookup_;
    engine::Table writer_;
    engine::Table stock_;
};

}  // namespace catalogs::goods
