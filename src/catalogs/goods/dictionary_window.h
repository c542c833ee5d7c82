#pragma once
// The list window of a small dictionary of the goods (groups, margins, VAT rates): the tool
// buttons above the grid, the close button below it, the whole table in one order, and the
// list reading itself again after every write of its table.

#include "shell/registers/register_window.h"

namespace shell::company {
class CompanyData;
}

namespace catalogs::goods {

using shell::registers::EditorMode;

class DictionaryWindow : public shell::registers::RegisterWindow {
    Q_OBJECT
  protected:
    DictionaryWindow(engine::Table& browse, shell::company::CompanyData& company,
                     shell::registers::Rights& rights, const Declaration& declaration,
                     const QString& indexName, QWidget* parent);

    shell::registers::View currentView() const override;
    shell::company::CompanyData& company() const { return company_; }

    // Shows the editor `T`, made for the company, the mode and the list's record.
    template <typename T>
    EditorResult runEditor(EditorMode mode) {
        T editor(company(), mode, &browse(), this);
        const bool done = editor.exec() == QDialog::Accepted;
        return {done, editor.saved()};
    }

  private:
    shell::company::CompanyData& company_;
    QString indexName_;
};

}  // namespace catalogs::goods
