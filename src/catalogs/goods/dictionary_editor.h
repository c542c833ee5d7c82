#pragma once
// The editor of an entry of a small dictionary of the goods (a group, a margin, a VAT rate): it
// remembers the record a change was opened on, for the save to find it and to tell whether
// another user changed it meanwhile, and turns what the save said into the editor's answer.

#include "catalogs/goods/dictionary_entry.h"
#include "shell/registers/register_editor.h"

namespace shell::company {
class CompanyData;
}

namespace catalogs::goods {

class DictionaryEditor : public shell::registers::RegisterEditor {
    Q_OBJECT
  protected:
    DictionaryEditor(shell::company::CompanyData& company, EditorMode mode,
                     const Captions& captions, QWidget* parent);

    // The cursor stands on the record being changed (or deleted).
    void loadedFrom(engine::Table& current);
    // Back to a new entry.
    void forgetLoaded();
    // True when the save wrote the entry; else the focus goes where the save points.
    bool finishSave(const EntrySaved& outcome);

    shell::company::CompanyData& company() const { return company_; }
    qint64 kod() const { return kod_; }  // 0 for a new entry
    const EditedRecord& edited() const { return edited_; }

  private:
    shell::company::CompanyData& company_;
    qint64 kod_ = 0;
    EditedRecord edited_;
};

}  // namespace catalogs::goods
