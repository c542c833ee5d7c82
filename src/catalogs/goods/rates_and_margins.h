#pragma once
// The rules of the VAT rate and margin dictionaries, free of widgets: how an entry is stored,
// its save with the checks in order, and the limit on how many entries there may be. After
// every save the rates and margins that prices are made of are loaded again.
//
// A value is stored as the entry field's text followed by "%", so that the text without its last
// character reads as the number again. "ZW" and "NP" keep their names and 0 %, whatever an
// editor sends.

#include <QString>

#include "catalogs/goods/dictionary_entry.h"
#include "shell/registers/record_fields.h"

namespace shell::company {
class CompanyData;
}

namespace catalogs::goods {

// What the editor of a rate or a margin holds.
struct PercentEntry {
    QString name;
    QString value;  // the number as the value field shows it, without "%"
    bool active = true;
};
struct RateEntry : PercentEntry {
    QString pkwiu;
};
using MarginEntry = PercentEntry;

// How the entries are stored in "stawki" and "marze".
const shell::registers::RecordFields<RateEntry>& rateFields();
const shell::registers::RecordFields<MarginEntry>& marginFields();

inline const QString kDuplicateRateMessage =
    QStringLiteral("Na liście jest już stawka o podanej nazwie.\rWpisz coś innego.");
inline const QString kDuplicateMarginMessage =
    QStringLiteral("Na liście jest już marża o podanej nazwie.\rWpisz coś innego.");

// Whether one more rate (margin) may be added; when not, the user has been told.
bool mayAddRate(shell::company::CompanyData& company);
bool mayAddMargin(shell::company::CompanyData& company);

// Saves a new entry (`kod` 0) or a change of entry `kod`; `edited` is the record as the editor
// loaded it. Names are the editor's control names: "Nazwa", "Wartosc".
EntrySaved saveRate(shell::company::CompanyData& company, RateEntry entry, qint64 kod,
                    const QString& caption, const EditedRecord& edited = {});
EntrySaved saveMargin(shell::company::CompanyData& company, const MarginEntry& entry, qint64 kod,
                      const QString& caption, const EditedRecord& edited = {});

}  // namespace catalogs::goods
