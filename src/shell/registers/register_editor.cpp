/*
 * Implements the shared editor. The constructor picks the caption and the button wiring from the
 * mode, and finishForm disables the inputs for a look or a delete. The button slots first take any
 * pending input and then call the derived save() or remove(). NastepClick saves and then switches
 * the same window to New for the next entry. acceptSaved and focusField let a derived save report
 * a failure by naming a control, which gets the focus after its tab page is opened.
 */
#include "shell/registers/register_editor.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include "common/controls/pending_input.h"
#include "shell/dialogs/enter_moves_on.h"
#include "shell/registers/date_field.h"

namespace shell::registers {

RegisterEditor::RegisterEditor(EditorMode mode, const Captions& captions, QWidget* parent)
    : QDialog(parent), mode_(mode), captions_(captions) {
    switch (mode) {
        case EditorMode::New:
            setWindowTitle(captions.add);
            break;
        case EditorMode::Duplicate:
            // Duplicate falls back to the add caption when it has none of its own.
            setWindowTitle(captions.duplicate.isEmpty() ? captions.add : captions.duplicate);
            break;
        case EditorMode::Edit:
            setWindowTitle(captions.edit);
            break;
        case EditorMode::Delete:
            setWindowTitle(captions.remove);
            break;
        case EditorMode::View:
            // View falls back to the edit caption when it has none of its own.
            setWindowTitle(captions.view.isEmpty() ? captions.edit : captions.view);
            break;
    }
    const bool deleting = mode == EditorMode::Delete;
    // In Delete mode this same button reads &Usuń, and below it is connected to UsunClick instead
    // of ZapiszClick.
    zapisz_ = new QPushButton(deleting ? QStringLiteral("&Usuń") : QStringLiteral("&Zapisz"), this);
    zapisz_->setObjectName(QStringLiteral("Zapisz"));
    nastep_ = new QPushButton(QStringLiteral("&Następna"), this);
    nastep_->setObjectName(QStringLiteral("Nastep"));
    anuluj_ = new QPushButton(QStringLiteral("&Anuluj"), this);
    anuluj_->setObjectName(QStringLiteral("Anuluj"));
    buttons_ = new QHBoxLayout;
    buttons_->addStretch();
    // Enter moves between the fields, so no button may take it as the default.
    for (QPushButton* b : {zapisz_, nastep_, anuluj_}) {
        b->setAutoDefault(false);
        buttons_->addWidget(b);
    }
    connect(zapisz_, &QPushButton::clicked, this,
            deleting ? &RegisterEditor::UsunClick : &RegisterEditor::ZapiszClick);
    connect(nastep_, &QPushButton::clicked, this, &RegisterEditor::NastepClick);
    connect(anuluj_, &QPushButton::clicked, this, &QDialog::reject);
    // Next is enabled only for New and Duplicate; in Edit it is visible but disabled. It is hidden
    // for Delete and View, and the save button is hidden only for View.
    nastep_->setEnabled(mode == EditorMode::New || mode == EditorMode::Duplicate);
    nastep_->setVisible(!deleting && mode != EditorMode::View);
    zapisz_->setVisible(mode != EditorMode::View);
}

void RegisterEditor::finishForm(QWidget* first) {
    if (mode_ == EditorMode::Delete || mode_ == EditorMode::View) {
        // Only data inputs are disabled: line and text edits, combo boxes, and check or radio
        // buttons. Push buttons stay active, so Anuluj and Usuń still work.
        for (QWidget* w : findChildren<QWidget*>()) {
            const bool input =
                qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
                qobject_cast<QComboBox*>(w) ||
                (qobject_cast<QAbstractButton*>(w) && !qobject_cast<QPushButton*>(w));
            if (input)
                w->setEnabled(false);
        }
    }
    if (first)
        first->setFocus();
}

bool RegisterEditor::takePendingInput() {
    // A focused date field must read as a valid date before it can be left; if it does not, the
    // false result stops the save. Otherwise the pending input of the whole dialog goes through
    // acceptPendingInput.
    if (auto* date = qobject_cast<DateField*>(focusWidget()))
        return date->validateAndLeave();
    return controls::acceptPendingInput(this);
}

void RegisterEditor::ZapiszClick() {
    // The pending text is taken first so that save() sees it. The dialog closes only when both
    // steps return true.
    if (takePendingInput() && save())
        accept();
}

void RegisterEditor::NastepClick() {
    if (!takePendingInput() || !save())
        return;
    // After a successful save the editor becomes New, even if it started as Duplicate, and
    // resetForNew() empties the form.
    mode_ = EditorMode::New;
    setWindowTitle(captions_.add);
    resetForNew();
}

void RegisterEditor::UsunClick() {
    switch (remove()) {
        case Removal::Done:
            accept();
            break;
        case Removal::Refused:
            // A refusal has already been told to the user, so the button is disabled and cannot be
            // pressed again; the dialog stays open. Failed changes nothing and leaves the button
            // active.
            zapisz_->setEnabled(false);
            break;
        case Removal::Failed:
            break;
    }
}

bool RegisterEditor::acceptSaved(const SavedRecord& saved) {
    if (!saved.saved) {
        // On failure saved_ keeps its old value, and the focus moves to the field the check named;
        // an empty name leaves the focus where it is.
        focusField(saved.field);
        return false;
    }
    saved_ = saved.mark;
    return true;
}

RegisterEditor::Removal RegisterEditor::removalOf(DeleteOutcome outcome) {
    switch (outcome) {
        // Both Deleted and Retired count as done, so the editor closes.
        case DeleteOutcome::Deleted:
        case DeleteOutcome::Retired:
            return Removal::Done;
        case DeleteOutcome::Refused:
            return Removal::Refused;
        case DeleteOutcome::Failed:
            // This uses break rather than return, so Failed and any value not listed here both
            // reach the return of Failed below.
            break;
    }
    return Removal::Failed;
}

void RegisterEditor::focusField(const QString& objectName) {
    if (objectName.isEmpty())
        return;
    auto* w = findChild<QWidget*>(objectName);
    if (!w)
        return;
    // Every tab widget whose page holds the control, directly or nested, switches to that page
    // before the focus is set. This makes a control on a hidden tab visible.
    for (QTabWidget* pages : findChildren<QTabWidget*>())
        for (int i = 0; i < pages->count(); ++i)
            if (pages->widget(i) == w || pages->widget(i)->isAncestorOf(w))
                pages->setCurrentIndex(i);
    w->setFocus();
}

void RegisterEditor::keyPressEvent(QKeyEvent* event) {
    // enterMovesOn decides whether the key moves to the next field. Any key it does not take gets
    // the dialog's default handling.
    if (!enterMovesOn(this, event, [this] { focusNextChild(); }))
        QDialog::keyPressEvent(event);
}

QLineEdit* textField(QWidget* parent, const char* objectName, int maxLength) {
    // The field gets parent as its Qt parent, so the form owns and deletes it.
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(objectName));
    e->setMaxLength(maxLength);
    return e;
}

}  // namespace shell::registers
