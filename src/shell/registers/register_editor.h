#pragma once
// The editor window every register is built on, one window for all its modes: a new record,
// a change, a duplicate, a look and a delete. It owns what every editor repeats: the caption of
// the mode, the buttons "&Zapisz" (or "&Usuń"), "&Następna" and "&Anuluj", the fields made
// read-only for a look or a delete, Enter moving on from field to field, the text of the field
// still being typed in taken before any save (also by the accelerator; a date that does not
// read stops it), the focus put on the field a check named (on its tab page), and the record
// saved last.
//
// A register derives from it, builds its form with buttonRow() at the bottom, calls
// finishForm() at the end of its constructor, and writes save() (and remove()) with its rules.

#include <QDialog>

#include "engine/table.h"
#include "shell/registers/editor_save.h"

class QHBoxLayout;
class QLineEdit;
class QPushButton;

namespace shell::registers {

class RegisterEditor : public QDialog {
    Q_OBJECT
  public:
    struct Captions {
        QString add;  // new, and duplicate unless it has its own
        QString edit;
        QString remove;
        QString view;       // empty: the caption of edit
        QString duplicate;  // empty: the caption of add
    };

    RegisterEditor(EditorMode mode, const Captions& captions, QWidget* parent = nullptr);

    EditorMode mode() const { return mode_; }
    // The record the editor saved or deleted last (none before).
    engine::Bookmark saved() const { return saved_; }

    QPushButton* saveButton() const { return zapisz_; }
    QPushButton* nextButton() const { return nastep_; }
    QPushButton* cancelButton() const { return anuluj_; }

  public slots:
    void ZapiszClick();
    void NastepClick();
    void UsunClick();

  protected:
    enum class Removal { Done, Refused, Failed };

    // Writes the record of a new entry, a change or a duplicate; false keeps the editor open
    // (the save has put the focus where the user must look).
    virtual bool save() = 0;
    // Deletes the record; Refused disables "&Usuń" (the refusal has been told).
    virtual Removal remove() { return Removal::Failed; }
    // Empties the form for the next new entry after "&Następna".
    virtual void resetForNew() {}

    // The end of a save by the register's rules: true when saved (the record is kept for
    // saved()), else false with the focus on the field of the check that refused.
    bool acceptSaved(const SavedRecord& saved);
    static Removal removalOf(DeleteOutcome outcome);

    QHBoxLayout* buttonRow() const { return buttons_; }
    // Ends the construction: fields read-only for a look or a delete, the focus on `first`.
    void finishForm(QWidget* first);
    void setSaved(const engine::Bookmark& mark) { saved_ = mark; }
    // Focus on the control of that name, on its tab page.
    void focusField(const QString& objectName);

    void keyPressEvent(QKeyEvent* event) override;

  private:
    bool takePendingInput();

    EditorMode mode_;
    Captions captions_;
    engine::Bookmark saved_;
    QHBoxLayout* buttons_;
    QPushButton* zapisz_;
    QPushButton* nastep_;
    QPushButton* anuluj_;
};

// A one-line text field of an editor's form, named as its checks name it and at most
// `maxLength` characters long.
QLineEdit* textField(QWidget* parent, const char* objectName, int maxLength);

}  // namespace shell::registers
