/*
 * Runs the invoice and bill options window. The constructor builds the form and wires its
 * controls, and loadOptions fills it from the settings. The OptionsDialog hooks checkOptions,
 * writeOptions and optionsSaved then test the page layout, save what the form shows and publish
 * the reloaded options. Selecting an element, on the combo or on the sheet, goes through
 * selectElement, which keeps the combo, the sheet and the side controls in step. The logo takes a
 * separate path: its buttons write it in a transaction of their own and refresh the picture at
 * once. Tab switches pass through showTab and tabChanged, which share shownTab_ and switchingTab_
 * to keep the wizard on the tab it chose.
 */
#include "sales/options/invoice_options_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include "data/settings_store.h"
#include "engine/error.h"
#include "messages/messages.h"
#include "print/columns/columns_window.h"
#include "sales/options/invoice_logo.h"
#include "sales/options/invoice_options_form.h"
#include "sales/options/option_memo_edit.h"
#include "sales/options/page_sheet.h"
#include "shell/company/company_data.h"
#include "shell/company/write_helpers.h"

namespace sales {

const QString TOpcjeFak::kField2AboveAmountMessage =
    QStringLiteral("Pole dodatkowe nie może być położone wyżej niż pole kwoty.");
const QString TOpcjeFak::kOverlapQuestion =
    QStringLiteral("Niektóre elementy na fakturze nachodzą na siebie.\rCzy chcesz to poprawić?");
const QString TOpcjeFak::kOverlapTitle = QStringLiteral("Opcje faktury.");
const QString TOpcjeFak::kWizardTabMessage =
    QStringLiteral("Poszczególne opcje dostępne są w kolejnych fazach działania kreatora.");

TOpcjeFak::TOpcjeFak(shell::company::CompanyData& company, shell::registers::Rights& rights,
                     QWidget* parent)
    : OptionsDialog(company.TableOpcje, company.writer(), rights, parent,
                    {QStringLiteral("Ok"), QStringLiteral("&Anuluj")}),
      chooseLogoFile_([](QWidget* owner) {
          // The default chooser offers only .bmp files; setLogoFileChooser can replace it, and
          // WczytajClick treats an empty path as a cancel.
          return QFileDialog::getOpenFileName(owner, QString(), QString(),
                                              QStringLiteral("Mapy bitowe (*.bmp)"));
      }),
      company_(company) {
    setObjectName(QStringLiteral("TOpcjeFak"));
    setWindowTitle(QStringLiteral("Opcje faktury i rachunku"));
    form_ = new InvoiceOptionsForm(this);
    auto* all = new QVBoxLayout(this);
    all->addWidget(form_);
    all->addLayout(buttonRow());

    PageSheet* sheet = form_->sheet;
    connect(form_->elements, &QComboBox::currentIndexChanged, this, &TOpcjeFak::selectElement);
    // A press on the sheet is turned into the same list index the combo uses, so both paths update
    // the side controls the same way.
    connect(sheet, &PageSheet::pressed, this, [this](Panel p) { selectElement(listIndex(p)); });
    connect(sheet, &PageSheet::moved, this, &TOpcjeFak::showPosition);
    // The box acts on whatever panel is selected when it is clicked, not on the one selected when
    // the connection was made.
    connect(form_->present, &QCheckBox::clicked, this,
            [sheet](bool on) { sheet->setPrinted(sheet->selected(), on); });
    for (int i = 0; i < 2; ++i) {
        // Button 0 of each pair moves the selected panel by -1 and button 1 by +1, horizontally
        // for arrowsX and vertically for arrowsY.
        const int step = i == 0 ? -1 : 1;
        connect(form_->arrowsX[i], &QToolButton::clicked, sheet,
                [sheet, step] { sheet->moveSelected(step, 0); });
        connect(form_->arrowsY[i], &QToolButton::clicked, sheet,
                [sheet, step] { sheet->moveSelected(0, step); });
    }
    for (auto [button, logo] :
         {std::pair{form_->withoutLogo, false}, std::pair{form_->withLogo, true}})
        connect(button, &QToolButton::clicked, this, [this, sheet, logo = logo] {
            // Each preset button replaces the whole page, and with it every position the user set,
            // then reselects the logo so the side controls match the new page.
            sheet->setPage(logo ? PageLayout::withLogo() : PageLayout::withoutLogo());
            selectElement(listIndex(Panel::Logo));
        });
    connect(form_->loadLogo, &QPushButton::clicked, this, &TOpcjeFak::WczytajClick);
    connect(form_->deleteLogo, &QPushButton::clicked, this, &TOpcjeFak::UsunClick);
    connect(form_->columns, &QPushButton::clicked, this, &TOpcjeFak::KolumnyClick);
    connect(form_, &QTabWidget::currentChanged, this, &TOpcjeFak::tabChanged);
    reload();
}

void TOpcjeFak::loadOptions(data::SettingsStore& store) {
    // Outside the wizard the window opens on the layout tab, and the presence box stays hidden
    // until selectElement shows it for an optional panel.
    if (!wizard_) {
        showTab(InvoiceOptionsForm::Layout);
        form_->present->hide();
    }
    // The arrows are enabled again only by selectElement below, and only if the logo's list index
    // is in range.
    for (QToolButton* arrow :
         {form_->arrowsX[0], form_->arrowsX[1], form_->arrowsY[0], form_->arrowsY[1]})
        arrow->setEnabled(false);
    options_ = InvoiceOptions::load(store);
    form_->showOptions(options_);
    selectElement(listIndex(Panel::Logo));
    // Without the right the logo buttons stay disabled; WczytajClick and UsunClick still check the
    // right themselves.
    const bool mayChange = session().hasRight(kRight);
    form_->loadLogo->setEnabled(mayChange);
    form_->deleteLogo->setEnabled(mayChange);
    showLogo();
}

void TOpcjeFak::selectElement(int index) {
    // An index of -1, as the combo reports with no item, or any index past the last panel leaves
    // the selection as it is.
    if (index < 0 || index >= kPanelCount)
        return;
    const Panel p = panelAt(index);
    form_->sheet->select(p);
    {
        // Blocked so that setting the combo does not emit currentIndexChanged and call this method
        // again.
        const QSignalBlocker quiet(form_->elements);
        form_->elements->setCurrentIndex(index);
    }
    showPosition();
    form_->present->setVisible(panelInfo(p).optional);
    form_->present->setChecked(form_->sheet->page()[p].printed);
    // The grid lines and the column window belong only to the item list panel, and the recipient
    // option only to DaneO.
    form_->gridLines->setEnabled(p == Panel::Wykaz);
    form_->columns->setEnabled(p == Panel::Wykaz);
    form_->recipientInfo->setVisible(p == Panel::DaneO);
    for (QToolButton* arrow :
         {form_->arrowsX[0], form_->arrowsX[1], form_->arrowsY[0], form_->arrowsY[1]})
        arrow->setEnabled(true);
}

print::columns::TKolumny& TOpcjeFak::columnsWindow() {
    // Made once with this window as parent, so it lives as long as the dialog and keeps its state
    // between openings.
    if (!columnsWindow_)
        columnsWindow_ =
            new print::columns::TKolumny(company_.TableOpcje, company_.writer(), session(), this);
    return *columnsWindow_;
}

void TOpcjeFak::KolumnyClick() {
    print::columns::TKolumny& window = columnsWindow();
    window.LoadLayouts();
    window.exec();
}

void TOpcjeFak::showPosition() {
    const PanelPlace& at = form_->sheet->page()[form_->sheet->selected()];
    form_->labelX->setText(QString::number(at.left));
    form_->labelY->setText(QString::number(at.top));
}

bool TOpcjeFak::checkOptions() {
    PageSheet* sheet = form_->sheet;
    const PageLayout& layout = sheet->page();
    sheet->select(sheet->selected());
    // A field 2 above the amount is refused before overlaps are looked at, with only that panel
    // marked.
    if (layout.field2AboveAmount()) {
        sheet->markFaulty({Panel::Dodat2});
        shell::showMessage(kField2AboveAmountMessage);
        return false;
    }
    const auto overlaps = layout.overlaps();
    if (overlaps.isEmpty())
        return true;
    for (const auto& [a, b] : overlaps)
        sheet->markFaulty({a, b});
    showTab(InvoiceOptionsForm::Layout);
    // Only a plain "no" saves the layout as it is.
    return shell::messages().ask(kOverlapQuestion, kOverlapTitle) == shell::Answer::No;
}

bool TOpcjeFak::writeOptions(data::SettingsStore& store) {
    return form_->shownOptions().save(store);
}

void TOpcjeFak::optionsSaved() {
    // What the other windows get is what they would load.
    data::SettingsStore store(settings());
    options_ = InvoiceOptions::load(store);
    showTab(InvoiceOptionsForm::Layout);
    emit optionsChanged(options_);
}

void TOpcjeFak::setWizardMode(bool on) {
    wizard_ = on;
}

void TOpcjeFak::showTab(int tab) {
    // switchingTab_ silences tabChanged while the index changes; the direct call that follows runs
    // with shownTab_ already equal to tab, so the wizard check lets it through.
    switchingTab_ = true;
    form_->setCurrentIndex(tab);
    switchingTab_ = false;
    shownTab_ = tab;
    tabChanged(tab);
}

void TOpcjeFak::tabChanged(int tab) {
    if (switchingTab_)
        return;
    // In the wizard a switch made by the user is undone, with tabChanged silenced again, and the
    // reason shown.
    if (wizard_ && tab != shownTab_) {
        switchingTab_ = true;
        form_->setCurrentIndex(shownTab_);
        switchingTab_ = false;
        shell::showMessage(kWizardTabMessage);
        return;
    }
    shownTab_ = tab;
    // The information tab is refreshed each time it is shown, so the memos take the current
    // alignment buttons and the picture shows the stored logo.
    if (tab == InvoiceOptionsForm::Information) {
        form_->applyFieldAlignments();
        showLogo();
    }
}

void TOpcjeFak::WczytajClick() {
    if (!session().requireRight(kRight))
        return;
    const QString path = chooseLogoFile_(this);
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        shell::company::showUnexpectedDbError();
        return;
    }
    // Never more than one byte beyond the limit: that is enough to refuse the file.
    const QByteArray contents = file.read(kMaxLogoBytes + 1);
    // The refusal is judged from the file's full size and the bytes read; an empty refusal accepts
    // the picture.
    const QString refusal = logoRefusal(file.size(), contents);
    if (!refusal.isEmpty()) {
        shell::showMessage(refusal, kLogoTitle);
        return;
    }
    storeLogo(contents);
}

void TOpcjeFak::UsunClick() {
    if (session().requireRight(kRight))
        storeLogo(QByteArray());
}

bool TOpcjeFak::storeLogo(const QByteArray& picture) {
    // A refused write leaves the lambda as an exception; stored is whatever saveInTransaction
    // reports.
    const bool stored = writer().saveInTransaction([&] {
        data::SettingsStore store(settings());
        if (!writeLogo(store, picture))
            throw engine::Error(engine::Error::Code::BadValue,
                                QStringLiteral("opcjef: the logo was not written"));
    });
    // Runs whether or not the write succeeded, so the label shows what the store holds.
    showLogo();
    return stored;
}

void TOpcjeFak::showLogo() {
    data::SettingsStore store(settings());
    QPixmap picture;
    QLabel* shown = form_->logo;
    // Bytes that do not decode as a picture, none included, leave the label empty; a decoded
    // picture is scaled to the label keeping its proportions.
    if (picture.loadFromData(readLogo(store)))
        shown->setPixmap(picture.scaled(shown->size(), Qt::KeepAspectRatio));
    else
        shown->clear();
}

}  // namespace sales
