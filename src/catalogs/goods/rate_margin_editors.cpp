/*
 * Builds the dialogs that edit one VAT rate or one margin. PercentEntryEditor lays out the shared
 * name, percentage and active fields and moves a PercentEntry in and out of them. TNowaStawka adds
 * a PKWiU row, and TNowaMarza sets only its captions and a higher maximum. For a change, each
 * derived constructor loads the record under `current` into the fields before it calls finishForm.
 * save() hands the gathered entry, with kod(), to saveRate or saveMargin.
 */
#include "catalogs/goods/rate_margin_editors.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "common/controls/numeric_input.h"
#include "shell/company/calculations.h"

namespace catalogs::goods {

using shell::registers::textField;

namespace {

// The percentage of a stored value text; 0 when it holds none.
engine::Currency percentOf(const QString& value) {
    // Any std::exception from parsing is swallowed, so a stored value that is not a number opens
    // the editor with the default Currency instead of failing.
    try {
        return shell::company::percentOfText(value);
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

PercentEntryEditor::PercentEntryEditor(shell::company::CompanyData& company, EditorMode mode,
                                       const Captions& captions, double maximum, QWidget* parent)
    : DictionaryEditor(company, mode, captions, parent) {
    Nazwa = textField(this, "Nazwa", 8);
    Wartosc = new controls::TNumInp(this);
    Wartosc->setObjectName(QStringLiteral("Wartosc"));
    // The shortest text of the number: the stored value of 23 % is "23%", as the default rates
    // have it.
    Wartosc->setNumericType(controls::NumericType::General);
    Wartosc->setDecimals(2);
    // Rates pass a maximum of 99 and get 5 digits; margins pass 999 and get 6.
    Wartosc->setDigits(maximum < 100 ? 5 : 6);
    Wartosc->setRange(0, maximum);
    // A zero rate is stored as "0%", never as a bare "%".
    Wartosc->setDisplayZero(true);
    // The width is seven zeros in the field's own font, not whatever the layout would give.
    Wartosc->setFixedWidth(Wartosc->fontMetrics().horizontalAdvance(QStringLiteral("0000000")));
    Aktywna = new QCheckBox(QStringLiteral("A&ktywna"), this);
    Aktywna->setObjectName(QStringLiteral("Aktywna"));

    auto* valueLabel = new QLabel(QStringLiteral("&Wartość"), this);
    valueLabel->setBuddy(Wartosc);
    auto* value = new QHBoxLayout;
    value->addWidget(Wartosc);
    value->addWidget(new QLabel(QStringLiteral("%"), this));
    value->addStretch();
    form_ = new QFormLayout;
    form_->addRow(QStringLiteral("&Nazwa"), Nazwa);
    form_->addRow(valueLabel, value);
    form_->addRow(Aktywna);
    auto* all = new QVBoxLayout(this);
    all->addLayout(form_);
    all->addLayout(buttonRow());
    // An empty PercentEntry starts a new entry with a blank name and Aktywna checked, since
    // `active` defaults to true.
    showEntry({});
}

void PercentEntryEditor::showEntry(const PercentEntry& entry) {
    Nazwa->setText(entry.name);
    Wartosc->setMoney(percentOf(entry.value));
    Aktywna->setChecked(entry.active);
}

PercentEntry PercentEntryEditor::gathered() const {
    // The value leaves as the field's text without "%"; rateFields and marginFields append the
    // sign when they write.
    return {Nazwa->text(), Wartosc->text(), Aktywna->isChecked()};
}

void PercentEntryEditor::resetForNew() {
    forgetLoaded();
    showEntry({});
    Nazwa->setFocus();
}

// ---------------------------------------------------------------- rates

TNowaStawka::TNowaStawka(shell::company::CompanyData& company, EditorMode mode,
                         engine::Table* current, QWidget* parent)
    : PercentEntryEditor(
          company, mode,
          {QStringLiteral("Nowa stawka VAT"), QStringLiteral("Zmiana stawki VAT"), {}, {}, {}}, 99,
          parent) {
    setObjectName(QStringLiteral("TNowaStawka"));
    SWWKU = textField(this, "SWWKU", 12);
    // Row 2 puts PKWiU between the value row and Aktywna, which the base form added as rows 0 to
    // 2.
    form()->insertRow(2, QStringLiteral("&PKWiU"), SWWKU);
    // SWWKU is created after Aktywna, so without this Tab would go from the value to Aktywna and
    // reach PKWiU last.
    QWidget::setTabOrder(valueField(), SWWKU);
    QWidget* first = nameField();
    if (current && mode != EditorMode::New) {
        loadedFrom(*current);
        const RateEntry rate = rateFields().read(*current);
        showEntry(rate);
        SWWKU->setText(rate.pkwiu);
        // Named rates keep their name and a zero value. saveRate enforces the same from the stored
        // name, so the disabled fields only mirror it. Focus starts on Aktywna, the one editable
        // field besides PKWiU.
        if (shell::company::isNamedRate(rate.name)) {
            // Exempt and not subject are known by their names and have no per cent.
            valueField()->setMoney({});
            nameField()->setEnabled(false);
            valueField()->setEnabled(false);
            first = activeBox();
        }
    }
    finishForm(first);
}

bool TNowaStawka::save() {
    const RateEntry rate{gathered(), SWWKU->text()};
    return finishSave(saveRate(company(), rate, kod(), windowTitle(), edited()));
}

void TNowaStawka::resetForNew() {
    PercentEntryEditor::resetForNew();
    // The base reset knows nothing of PKWiU.
    SWWKU->clear();
}

// ---------------------------------------------------------------- margins

TNowaMarza::TNowaMarza(shell::company::CompanyData& company, EditorMode mode,
                       engine::Table* current, QWidget* parent)
    : PercentEntryEditor(company, mode,
                         {QStringLiteral("Nowa marża"), QStringLiteral("Zmiana marży"), {}, {}, {}},
                         999, parent) {
    setObjectName(QStringLiteral("TNowaMarza"));
    if (current && mode != EditorMode::New) {
        loadedFrom(*current);
        showEntry(marginFields().read(*current));
    }
    finishForm(nameField());
}

bool TNowaMarza::save() {
    return finishSave(saveMargin(company(), gathered(), kod(), windowTitle(), edited()));
}

}  // namespace catalogs::goods
