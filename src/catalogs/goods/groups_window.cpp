/*
 * Sets up the goods-group register with its caption, two columns and action captions, and runs it
 * over one of two group cursors chosen by its use. Picking a group rebuilds the view, moves to the
 * requested Kod and returns the Kod of the chosen row. Typing in the grid jumps to the nearest
 * matching name.
 */
#include "catalogs/goods/groups_window.h"

#include "catalogs/goods/dictionary_entry.h"
#include "catalogs/goods/goods_tables.h"
#include "catalogs/goods/group_editor.h"
#include "common/controls/grid_plus.h"
#include "shell/company/company_data.h"

namespace catalogs::goods {

using shell::registers::Column;

namespace {

shell::registers::RegisterWindow::Declaration declaration() {
    shell::registers::RegisterWindow::Declaration d;
    d.objectName = QStringLiteral("TGrupy");
    d.caption = QStringLiteral("Grupy towarowe");
    d.rightSuffix = QStringLiteral("grupy");
    d.columns = {Column{QStringLiteral("Nazwa"), QStringLiteral("Nazwa"), 140},
                 Column{QStringLiteral("Opis"), QStringLiteral("Opis"), 300}};
    d.add = {{}, QStringLiteral("Nowa grupa")};
    d.edit = {{}, QStringLiteral("Edycja grupy")};
    d.remove = {{}, QStringLiteral("Kasowanie grupy")};
    return d;
}

engine::Table& cursorFor(shell::company::CompanyData& company, TGrupy::Use use) {
    GoodsTables& goods = company.part<GoodsTables>();
    // List gets TableGrupy and Picker gets TableGrupyBis.
    return use == TGrupy::Use::List ? goods.TableGrupy : goods.TableGrupyBis;
}

}  // namespace

TGrupy::TGrupy(shell::company::CompanyData& company, shell::registers::Rights& rights, Use use,
               QWidget* parent)
    : DictionaryWindow(cursorFor(company, use), company, rights, declaration(),
                       QStringLiteral("gnazwa"), parent) {}

qint64 TGrupy::pickGroup(qint64 current) {
    rebuildView();
    // Kod 0 skips the locate, so the cursor stays where it was; a failed locate also leaves it in
    // place.
    if (current != 0 && browse().locate({QStringLiteral("Kod")}, {current}))
        list().followCursor();
    grid()->setFocus();
    // The Kod is read after the modal pick, from the row the cursor ended on; a cancel gives 0.
    return pick() ? kodOf(browse()) : 0;
}

TGrupy::EditorResult TGrupy::showEditor(EditorMode mode) {
    return runEditor<TNowaGrupa>(mode);
}

bool TGrupy::typedInGrid(const QString& text) {
    // Finds the nearest name rather than an exact match, and returning true marks the typed text
    // as handled.
    list().searchNearest({text});
    return true;
}

}  // namespace catalogs::goods
