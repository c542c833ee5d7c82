#pragma once
// The options dialog every part of the program is built on: its values live in the company's
// settings store; it shows them again whenever it is opened, enables "OK" only for a user with
// the right "Zmiana_opcji" (asked anew on every opening and again on "OK": the user may have
// changed since), and saves every value in one fail-safe transaction, in which a value that
// cannot be written undoes them all and tells the user. "&Anuluj" shows the stored values
// again.
//
// A part derives from it, builds its form with buttonRow() at the bottom and writes the three
// steps below.

#include <QDialog>

#include "shell/registers/rights.h"

class QHBoxLayout;
class QPushButton;

namespace data {
class SettingsStore;
}
namespace engine {
class Table;
}
namespace shell::company {
class WriteHelper;
}

namespace shell::registers {

// The captions of the two buttons, which differ between the dialogs.
struct OptionsCaptions {
    QString ok = QStringLiteral("OK");
    QString cancel = QStringLiteral("&Anuluj");
};

class OptionsDialog : public QDialog {
    Q_OBJECT
  public:
    static const QString kRight;  // "Zmiana_opcji"

    // `settings` is the company's settings table object.
    OptionsDialog(engine::Table& settings, company::WriteHelper& writer, Rights& session,
                  QWidget* parent = nullptr, const OptionsCaptions& captions = {});

    // Shows the stored values; "OK" follows the current user's right.
    void reload();
    // What "OK" does: takes the field being typed in, asks for the right, checks, writes every
    // value in one transaction and closes; true when saved. Otherwise nothing is written and
    // the dialog stays.
    bool save();
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

  public slots:
    void OkClick() { save(); }
    // "&Anuluj" and Escape: the stored values come back.
    void reject() override;

  protected:
    // Puts the stored values into the controls.
    virtual void loadOptions(data::SettingsStore& store) = 0;
    // Checks the values before anything is written; false (after telling the user) stops.
    virtual bool checkOptions() { return true; }
    // Writes every value inside the transaction; false when one could not be written.
    virtual bool writeOptions(data::SettingsStore& store) = 0;
    // After the commit: the dialog takes the saved values as its own.
    virtual void optionsSaved() {}

    QHBoxLayout* buttonRow() const { return buttons_; }
    Rights& session() const { return session_; }
    company::WriteHelper& writer() const { return writer_; }
    engine::Table& settings() const { return settings_; }

  private:
    engine::Table& settings_;
    company::WriteHelper& writer_;
    Rights& session_;
    QHBoxLayout* buttons_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace shell::registers
