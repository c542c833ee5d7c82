#pragma once
// TNowaStawka and TNowaMarza: the editors of a VAT rate and of a margin, for a new entry or a
// change. Both hold a name, a percentage and whether the entry is offered for new goods; a rate
// adds the PKWiU its reduced rate concerns.

#include "catalogs/goods/dictionary_editor.h"
#include "catalogs/goods/rates_and_margins.h"

class QCheckBox;
class QFormLayout;
class QLineEdit;

namespace controls {
class TNumInp;
}
namespace catalogs::goods {

class PercentEntryEditor : public DictionaryEditor {
    Q_OBJECT
  public:
    QLineEdit* nameField() const { return Nazwa; }
    controls::TNumInp* valueField() const { return Wartosc; }
    QCheckBox* activeBox() const { return Aktywna; }

  protected:
    // `maximum`: the highest percentage the value field takes.
    PercentEntryEditor(shell::company::CompanyData& company, EditorMode mode,
                       const Captions& captions, double maximum, QWidget* parent);

    void showEntry(const PercentEntry& entry);
    PercentEntry gathered() const;
    void resetForNew() override;

    QFormLayout* form() const { return form_; }

  private:
    QFormLayout* form_;
    QLineEdit* Nazwa;
    controls::TNumInp* Wartosc;
    QCheckBox* Aktywna;
};

class TNowaStawka : public PercentEntryEditor {
    Q_OBJECT
  public:
    // For a change, `current` stands on the rate.
    TNowaStawka(shell::company::CompanyData& company, EditorMode mode, engine::Table* current,
                QWidget* parent = nullptr);

    QLineEdit* pkwiuField() const { return SWWKU; }

  protected:
    bool save() override;
    void resetForNew() override;

  private:
    QLineEdit* SWWKU;
};

class TNowaMarza : public PercentEntryEditor {
    Q_OBJECT
  public:
    // For a change, `current` stands on the margin.
    TNowaMarza(shell::company::CompanyData& company, EditorMode mode, engine::Table* current,
               QWidget* parent = nullptr);

  protected:
    bool save() override;
};

}  // namespace catalogs::goods
