#include "shell/registers/options_dialog.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "common/controls/pending_input.h"
#include "data/settings_store.h"
#include "engine/error.h"
#include "shell/company/write_helpers.h"

namespace shell::registers {

const QString OptionsDialog::kRight = QStringLiteral("Zmiana_opcji");

OptionsDialog::OptionsDialog(engine::Table& settings, company::WriteHelper& writer, Rights& session,
                             QWidget* parent, const OptionsCaptions& captions)
    : QDialog(parent), settings_(settings), writer_(writer), session_(session) {
    ok_ = new QPushButton(captions.ok, this);
    ok_->setObjectName(QStringLiteral("OK"));
    cancel_ = new QPushButton(captions.cancel, this);
    cancel_->setObjectName(QStringLiteral("Anuluj"));
    buttons_ = new QHBoxLayout;
    buttons_->addStretch();
    buttons_->addWidget(ok_);
    buttons_->addWidget(cancel_);
    connect(ok_, &QPushButton::clicked, this, &OptionsDialog::OkClick);
    connect(cancel_, &QPushButton::clicked, this, &OptionsDialog::reject);
}

void OptionsDialog::reject() {
    reload();
    QDialog::reject();
}

void OptionsDialog::reload() {
    data::SettingsStore store(settings_);
    loadOptions(store);
    ok_->setEnabled(session_.hasRight(kRight));
}

bool OptionsDialog::save() {
    // The right is asked again: Enter or a caller must not get round a button disabled for
    // this user, and the user may have changed since the dialog was loaded.
    if (!controls::acceptPendingInput(this) || !session_.requireRight(kRight) || !checkOptions())
        return false;
    const bool saved = writer_.saveInTransaction([this] {
        data::SettingsStore store(settings_);
        if (!writeOptions(store))
            throw engine::Error(engine::Error::Code::BadValue,
                                QStringLiteral("opcjef: an option was not written"));
    });
    if (!saved)
        return false;
    optionsSaved();
    // Not accept(): a dialog whose accept() means "OK" would come back here.
    QDialog::done(QDialog::Accepted);
    return true;
}

}  // namespace shell::registers
