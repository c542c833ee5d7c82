/*
 * Builds and runs the user editor dialog on top of RegisterEditor. The constructor lays out the
 * text fields, the Aktywny box and a grid of right check boxes. It then calls load, which fills
 * them from the record or with defaults for a new user, and applyMode. applyMode sets the title
 * and which parts can change, from the mode, from whether the record is the administrator's and
 * from whether the current user is the administrator. save and remove hand the work to saveUser
 * and deleteUser. done puts the shared users cursor back into browse on every close.
 */
#include "shell/users/user_editor.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

#include "engine/table.h"
#include "shell/users/password_field.h"
#include "shell/users/user_editing.h"
#include "shell/users/user_rights.h"
#include "shell/users/user_session.h"

namespace shell {

// Put into both password fields of an existing user so they look filled. Only typing in them sets
// passwordEdited_, so the stored digest stays unless a password field is typed in.
const QString TNowyUzytkownik::kUnchangedPassword = QStringLiteral("¤§¶§¤");

namespace {

const QString kRightsTitle = QStringLiteral("Uprawnienia");
const QString kAdministratorRightsTitle =
    QStringLiteral("Administratorowi przysługują wszystkie prawa i nie można tego zmienić");

// Titled groups side by side, this many to a row.
constexpr int kGroupsPerRow = 5;
// The single rights below them, in this many columns.
constexpr int kSingleColumns = 2;

}  // namespace

// A new user always starts at kod 0, which saveUser takes as an insert.
TNowyUzytkownik::TNowyUzytkownik(UserSession& session, Mode mode, int kod, QWidget* parent)
    // The captions depend on whose data it is and who looks: applyMode() sets them.
    : RegisterEditor(mode, {}, parent),
      session_(session),
      kod_(mode == Mode::New ? 0 : kod),
      name_(new QLineEdit(this)),
      ident_(new QLineEdit(this)),
      password_(new QLineEdit(this)),
      repeat_(new QLineEdit(this)),
      active_(new QCheckBox(QStringLiteral("Aktywny"), this)),
      rightsGroup_(new QGroupBox(kRightsTitle, this)) {
    setObjectName(QStringLiteral("NowyUzytkownik"));
    name_->setMaxLength(40);
    ident_->setMaxLength(8);
    setUpPasswordField(password_, 10);
    setUpPasswordField(repeat_, 10);

    auto* form = new QFormLayout;
    const auto addRow = [&](const QString& caption, QLineEdit* edit) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(edit);
        form->addRow(label, edit);
    };
    addRow(QStringLiteral("Imię i &Nazwisko"), name_);
    addRow(QStringLiteral("&Identyfikator"), ident_);
    addRow(QStringLiteral("&Hasło"), password_);
    addRow(QStringLiteral("&Powtórz hasło"), repeat_);
    form->addRow(QString(), active_);

    buildRights();

    // Users are entered one at a time.
    nextButton()->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(rightsGroup_);
    layout->addLayout(buttonRow());
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // textEdited fires only on typing, not on setText, so filling the fields in load does not
    // count as an edit.
    for (QLineEdit* edit : {password_, repeat_})
        connect(edit, &QLineEdit::textEdited, this, [this] { passwordEdited_ = true; });

    // load must come first, because applyMode reads forAdministrator_ and loaded_, which load
    // sets.
    load();
    applyMode();
    name_->setFocus();
}

void TNowyUzytkownik::buildRights() {
    auto* grid = new QGridLayout(rightsGroup_);
    int titled = 0;
    int singles = 0;
    QList<QCheckBox*> singleBoxes;
    // Groups with a title get a box of their own, placed five to a row. Groups without one add
    // loose check boxes, which are placed below the boxes.
    for (const RightGroup& group : rightGroups()) {
        QWidget* holder = rightsGroup_;
        QVBoxLayout* column = nullptr;
        if (!group.title.isEmpty()) {
            auto* box = new QGroupBox(group.title, rightsGroup_);
            column = new QVBoxLayout(box);
            holder = box;
            // A hidden group still creates its check boxes in rightBoxes_, so its rights are
            // loaded and saved even though they are not shown or placed in the grid.
            if (group.hidden)
                box->hide();
            else {
                grid->addWidget(box, titled / kGroupsPerRow, titled % kGroupsPerRow, Qt::AlignTop);
                ++titled;
            }
        }
        for (const RightBox& right : group.boxes) {
            auto* check = new QCheckBox(right.caption, holder);
            rightBoxes_.insert(right.field, check);
            if (column)
                column->addWidget(check);
            else
                singleBoxes << check;
        }
        if (column)
            column->addStretch();
    }
    // Worked example: 7 titled groups fill rows 0 and 1, so firstSingleRow is (7 + 4) / 5 = 2.
    // With 5 single boxes, perColumn is (5 + 1) / 2 = 3 and span is 5 / 2 = 2. Singles 0 to 2 go
    // to rows 2 to 4 in column 0, and singles 3 and 4 go to rows 2 and 3 in column 2, each two
    // columns wide.
    const int firstSingleRow = (titled + kGroupsPerRow - 1) / kGroupsPerRow;
    const int perColumn =
        (static_cast<int>(singleBoxes.size()) + kSingleColumns - 1) / kSingleColumns;
    const int span = kGroupsPerRow / kSingleColumns;
    for (QCheckBox* check : singleBoxes) {
        grid->addWidget(check, firstSingleRow + singles % perColumn, (singles / perColumn) * span,
                        1, span);
        ++singles;
    }
}

void TNowyUzytkownik::load() {
    if (mode() == Mode::New) {
        try {
            // A new user is entered as the administrator when session_.isEmpty() answers true; if
            // asking throws, it counts as false.
            forAdministrator_ = session_.isEmpty();
        } catch (const std::exception&) {
            forAdministrator_ = false;
        }
        active_->setChecked(true);
        // A new user starts active with every right checked.
        for (QCheckBox* check : std::as_const(rightBoxes_))
            check->setChecked(true);
        return;
    }
    // In the other modes the administrator is recognised by kod alone.
    forAdministrator_ = kod_ == UserSession::kAdministratorKod;
    std::optional<StoredUser> user;
    try {
        user = readUser(session_, kod_);
    } catch (const std::exception&) {
        // A read that throws is treated like a missing record: loaded_ stays false, and that later
        // keeps save and remove from doing anything.
        user.reset();
    }
    loaded_ = user.has_value();
    if (!user)
        return;
    // Taken right after readUser positioned the users cursor, so it records the record as it was
    // read. save passes it in Edit mode, and remove always passes it.
    edited_ = registers::EditedRecord::of(session_.usersCursor());
    name_->setText(user->name);
    ident_->setText(user->ident);
    password_->setText(kUnchangedPassword);
    repeat_->setText(kUnchangedPassword);
    active_->setChecked(user->active);
    for (auto it = rightBoxes_.cbegin(); it != rightBoxes_.cend(); ++it)
        it.value()->setChecked(user->rights.value(it.key(), true));
}

void TNowyUzytkownik::applyMode() {
    const bool administratorEditing = session_.currentUserIsAdministrator();
    bool canChange = true;
    switch (mode()) {
        case Mode::New:
        case Mode::Duplicate:
            setWindowTitle(forAdministrator_ ? QStringLiteral("Wprowadź dane administratora")
                                             : QStringLiteral("Nowy użytkownik"));
            break;
        case Mode::Edit:
        case Mode::View:
            // Editing needs the current user to be the administrator; View never allows changes.
            canChange = administratorEditing && mode() == Mode::Edit;
            if (forAdministrator_)
                setWindowTitle(canChange ? QStringLiteral("Zmiana danych administratora")
                                         : QStringLiteral("Dane administratora"));
            else
                setWindowTitle(canChange ? QStringLiteral("Zmiana danych użytkownika")
                                         : QStringLiteral("Dane użytkownika"));
            break;
        case Mode::Delete:
            canChange = false;
            setWindowTitle(QStringLiteral("Kasowanie użytkownika"));
            break;
    }
    for (QLineEdit* edit : {name_, ident_, password_, repeat_})
        edit->setEnabled(canChange);
    // The administrator's own activity and rights stay fixed, even while the administrator edits
    // them.
    const bool rightsChangeable = canChange && !forAdministrator_;
    active_->setEnabled(rightsChangeable);
    rightsGroup_->setEnabled(rightsChangeable);
    rightsGroup_->setTitle(forAdministrator_ ? kAdministratorRightsTitle : kRightsTitle);
    // Saving needs a loaded record and either Delete or a mode that may change the fields.
    canSave_ = loaded_ && (mode() == Mode::Delete || canChange);
    // The button's visibility ignores loaded_: a record that failed to load still shows it, but
    // save refuses.
    saveButton()->setVisible(mode() == Mode::Delete || canChange);
}

QLineEdit* TNowyUzytkownik::fieldWidget(UserField field) const {
    switch (field) {
        case UserField::Name:
            return name_;
        case UserField::Ident:
            return ident_;
        case UserField::Password:
            return password_;
        case UserField::Repeat:
            return repeat_;
        case UserField::None:
            break;
    }
    // For None the result is nullptr, so save leaves the focus where it is.
    return nullptr;
}

bool TNowyUzytkownik::save() {
    if (!canSave_)
        return false;
    UserDraft draft;
    draft.name = name_->text();
    draft.ident = ident_->text();
    draft.password = password_->text();
    draft.repeat = repeat_->text();
    // A new user always sends the typed password; other modes send it only when a password field
    // was typed in.
    draft.passwordEdited = mode() == Mode::New || passwordEdited_;
    // The administrator is always saved as active, whatever the disabled box shows.
    draft.active = forAdministrator_ || active_->isChecked();
    for (auto it = rightBoxes_.cbegin(); it != rightBoxes_.cend(); ++it)
        draft.rights.insert(it.key(), it.value()->isChecked());

    const SaveOutcome outcome =
        saveUser(session_, kod_, draft, windowTitle(),
                 mode() == Mode::Edit ? edited_ : registers::EditedRecord{});
    if (outcome.saved) {
        // The bookmark of the users cursor after the save becomes the record the list returns to.
        setSaved(session_.usersCursor().bookmark());
        return true;
    }
    // After a refusal, the focus goes to the field the problem concerns.
    if (QLineEdit* field = fieldWidget(outcome.focus))
        field->setFocus();
    return false;
}

TNowyUzytkownik::Removal TNowyUzytkownik::remove() {
    // Without canSave_, deleteUser is never called and the removal fails at once.
    if (canSave_ && deleteUser(session_, kod_, edited_))
        return Removal::Done;
    return Removal::Failed;
}

void TNowyUzytkownik::done(int result) {
    engine::Table& users = session_.usersCursor();
    // An edit or insert left open on the shared users cursor is cancelled on every close, accepted
    // or not. Errors from the cancel are swallowed so the dialog still closes.
    if (users.state() == engine::Table::State::Edit ||
        users.state() == engine::Table::State::Insert) {
        try {
            users.cancel();
        } catch (const std::exception&) {
        }
    }
    QDialog::done(result);
}

}  // namespace shell
