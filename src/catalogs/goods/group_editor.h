#pragma once
// TNowaGrupa: the editor of a goods group, for a new group, a change and a delete.

#include "catalogs/goods/dictionary_editor.h"

class QLineEdit;

namespace catalogs::goods {

class TNowaGrupa : public DictionaryEditor {
    Q_OBJECT
  public:
    // For a change or a delete, `current` stands on the group.
    TNowaGrupa(shell::company::CompanyData& company, EditorMode mode, engine::Table* current,
               QWidget* parent = nullptr);

    QLineEdit* nameField() const { return Nazwa; }
    QLineEdit* descriptionField() const { return Opis; }

  protected:
    bool save() override;
    Removal remove() override;
    void resetForNew() override;

  private:
    QLineEdit* Nazwa;
    QLineEdit* Opis;
};

}  // namespace catalogs::goods
