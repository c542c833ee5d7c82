#pragma once
// The editor of a cash or bank entry, one window for both books as their description says:
// a new entry (counterparty, kind, the bank's number and account, date and time, title and
// amount), a change of the counterparty and title (and the bank's number), and a delete after
// its questions. TNowaKasa and TNowyBank are this editor for their book.

#include <QStringList>

#include "cashbank/register/cashbank_book.h"
#include "cashbank/register/entry_rules.h"
#include "shell/registers/register_editor.h"

class QButtonGroup;
class QComboBox;
class QLineEdit;

namespace controls {
class TNumInp;
}
namespace shell::choosers {
class CounterpartyChooser;
}
namespace shell::registers {
class CounterpartyGroup;
class MomentGroup;
}  // namespace shell::registers

namespace cashbank {

class EntryEditor : public shell::registers::RegisterEditor {
    Q_OBJECT
  public:
    struct Setup {
        // The company's accounts as the box lists them (bank only; hidden with fewer than two).
        QStringList accounts;
        int account = 0;  // the position chosen at first
        QString kind;     // the kind a new entry starts with
    };

    // For every mode but New, `current` is the list's cursor on the entry.
    EntryEditor(const Book& book, EntryRules& rules, shell::choosers::CounterpartyChooser& chooser,
                const Setup& setup, EditorMode mode, engine::Table* current,
                QWidget* parent = nullptr);
    ~EntryEditor() override;

    const Book& book() const { return book_; }
    // What the form holds, as the save writes it.
    EntryDraft gather() const;
    // The entry saved last (0 before).
    qint64 savedKod() const { return savedKod_; }

    shell::registers::CounterpartyGroup* counterpartyGroup() const { return kontrahent_; }
    shell::registers::MomentGroup* timeGroup() const { return time_; }

  protected:
    bool save() override;
    Removal remove() override;

  private:
    void kindChanged();
    void chooseEnterTarget();
    void showEntry(engine::Table& current);

    const Book& book_;
    EntryRules& rules_;
    qint64 kod_ = 0;
    qint64 savedKod_ = 0;
    shell::registers::EditedRecord edited_;

    shell::registers::CounterpartyGroup* kontrahent_;
    QButtonGroup* rodzaj_;
    QStringList kinds_;  // by the ids of the kind buttons
    QLineEdit* EditNumer = nullptr;
    QComboBox* BankC = nullptr;
    shell::registers::MomentGroup* time_;
    QLineEdit* Tytul;
    controls::TNumInp* Kwota;
};

class TNowaKasa : public EntryEditor {
    Q_OBJECT
  public:
    TNowaKasa(EntryRules& rules, shell::choosers::CounterpartyChooser& chooser, const QString& kind,
              EditorMode mode, engine::Table* current, QWidget* parent = nullptr)
        : EntryEditor(cashBook(), rules, chooser, {{}, 0, kind}, mode, current, parent) {}
};

class TNowyBank : public EntryEditor {
    Q_OBJECT
  public:
    TNowyBank(EntryRules& rules, shell::choosers::CounterpartyChooser& chooser, const Setup& setup,
              EditorMode mode, engine::Table* current, QWidget* parent = nullptr)
        : EntryEditor(bankBook(), rules, chooser, setup, mode, current, parent) {}
};

}  // namespace cashbank
