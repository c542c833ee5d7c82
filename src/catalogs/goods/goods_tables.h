#pragma once
// The goods' table objects in the open company: the goods list with its effective prices and
// stock, the documents of a goods item, and the groups, margins and VAT rates that prices are
// made of.

#include <QList>

#include "catalogs/goods/price_catalog.h"
#include "engine/database.h"
#include "engine/table.h"
#include "shell/company/table_part.h"

namespace shell::company {
class CompanyData;
}

namespace catalogs::goods {

class GoodsTables : public shell::company::TablePart {
    shell::company::CompanyData& company_;
    // Before the objects below, which are built on it.
    engine::Database& db_;

  public:
    explicit GoodsTables(shell::company::CompanyData& company);

    void open(shell::company::TableOpening& opening) override;
    QList<engine::Table*> tables() override;

    // Gives a cursor on "towary" what the goods list shows beyond the stored fields: effective
    // prices, the rate, margin and group names, and the stock of warehouse 1. Before it opens.
    void setUpGoodsList(engine::Table& towary);
    // The counterparty's symbol and the document's name of the goods' document index, for the
    // reading cursors of lists.
    void setUpDocumentIndexList(engine::Table& towspec);

    // The rates and margins prices are made of, as last loaded.
    const PriceCatalog& prices() const { return prices_; }
    // Loads the rates (writing the defaults into an empty table) and the margins again; after
    // every change of either. Throws the engine's errors.
    void reloadPrices();

    engine::Table TableTowary{db_, QStringLiteral("towary")};
    engine::Table TableTowSpec{db_, QStringLiteral("towspec")};
    engine::Table TableTowSpecBis{db_, QStringLiteral("towspec")};
    engine::Table TableTowaryBis{db_, QStringLiteral("towary")};
    engine::Table TableTowaryLook{db_, QStringLiteral("towary")};
    engine::Table TableGrupy{db_, QStringLiteral("grupy")};
    engine::Table TableGrupyBis{db_, QStringLiteral("grupy")};
    engine::Table TableGrupyLook{db_, QStringLiteral("grupy")};
    engine::Table TableMarze{db_, QStringLiteral("marze")};
    engine::Table TableMarzeBis{db_, QStringLiteral("marze")};
    engine::Table TableStawki{db_, QStringLiteral("stawki")};
    engine::Table TableStawkiBis{db_, QStringLiteral("stawki")};

  private:
    void computeTowary(engine::Table& t);
    void computeTowSpec(engine::Table& t);

    // Cursors of the calculated fields alone, so that computing a list's row never moves a
    // cursor that a window or an editor relies on.
    engine::Table stanyCalc_{db_, QStringLiteral("stany")};
    engine::Table fakturyCalc_{db_, QStringLiteral("faktury")};
    engine::Table magazynoweCalc_{db_, QStringLiteral("magazynowe")};
    engine::Table firmyLook_{db_, QStringLiteral("firmy")};
    PriceCatalog prices_;
};

}  // namespace catalogs::goods
