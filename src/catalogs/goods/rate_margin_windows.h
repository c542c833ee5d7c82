#pragma once
// TStawkiVAT ("Stawki VAT") and TMarze ("Marże"): the lists of VAT rates and margins. Each needs
// one right for new entries and changes alike, deletes nothing, and refuses a new entry once
// its table holds as many as prices can use.

#include <functional>

#include "catalogs/goods/dictionary_window.h"

namespace catalogs::goods {

class PercentListWindow : public DictionaryWindow {
    Q_OBJECT
  protected:
    PercentListWindow(engine::Table& browse, shell::company::CompanyData& company,
                      shell::registers::Rights& rights, const Declaration& declaration,
                      const QString& right, std::function<bool()> mayAdd, QWidget* parent);

    bool mayOpen(EditorMode mode) override;

  private:
    QString right_;
    std::function<bool()> mayAdd_;
};

class TStawkiVAT : public PercentListWindow {
    Q_OBJECT
  public:
    TStawkiVAT(shell::company::CompanyData& company, shell::registers::Rights& rights,
               QWidget* parent = nullptr);

  protected:
    EditorResult showEditor(EditorMode mode) override;
};

class TMarze : public PercentListWindow {
    Q_OBJECT
  public:
    TMarze(shell::company::CompanyData& company, shell::registers::Rights& rights,
           QWidget* parent = nullptr);

  protected:
    EditorResult showEditor(EditorMode mode) override;
};

}  // namespace catalogs::goods
