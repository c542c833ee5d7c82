#pragma once
// TGrupy ("Grupy towarowe"): the goods groups in name order, browsed from the main menu and
// opened modally by the goods editor to pick an item's group.

#include "catalogs/goods/dictionary_window.h"

namespace catalogs::goods {

class TGrupy : public DictionaryWindow {
    Q_OBJECT
  public:
    // The list of the main menu and the goods editor's picker each browse a cursor of their own,
    // so that neither moves the other.
    enum class Use { List, Picker };

    TGrupy(shell::company::CompanyData& company, shell::registers::Rights& rights,
           Use use = Use::List, QWidget* parent = nullptr);

    // Shows the list modally on group `current` (or where it stood, for 0) with "&Użyj"; the
    // chosen group's Kod, or 0 when the user cancelled.
    qint64 pickGroup(qint64 current);

  protected:
    EditorResult showEditor(EditorMode mode) override;
    bool typedInGrid(const QString& text) override;
};

}  // namespace catalogs::goods
