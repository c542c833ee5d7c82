/*
 * Builds the counterparty editor window: a form of the main fields above three tab pages
 * (contacts, bank, free text). For edit, duplicate and delete it loads the chosen record and keeps
 * its Kod, its data as loaded and its stored state. For a new entry it shows defaults taken from
 * the options and the catalog tab. showData and gather map CounterpartyData to the controls and
 * back, switching the multi-line boxes between CR LF and LF breaks. Saving and deleting are handed
 * to CounterpartyRules, and an event filter on the name box adds its keyboard and symbol
 * behaviour.
 */
#include "catalogs/counterparties/counterparty_editor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include "common/controls/numeric_input.h"
#include "common/text_utils.h"

namespace catalogs::counterparties {

using shell::registers::textField;

namespace {

// Gives the checkbox an object name so that a problem naming the control, such as "CheckOdbiorca"
// from the rules, can be matched to it.
QCheckBox* check(QWidget* parent, const char* name, const QString& text) {
    auto* c = new QCheckBox(text, parent);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

}  // namespace

TNowaFirma::TNowaFirma(CounterpartyRules& rules, const CounterpartyOptions& options,
                       EditorMode mode, CatalogTab tab, engine::Table* current, QWidget* parent)
    : RegisterEditor(mode,
                     {QStringLiteral("Nowy kontrahent"),
                      QStringLiteral("Zmiana danych kontrahenta"),
                      QStringLiteral("Kasowanie danych kontrahenta"),
                      {},
                      {}},
                     parent),
      rules_(rules),
      options_(options),
      tab_(tab) {
    setObjectName(QStringLiteral("TNowaFirma"));
    auto* form = new QFormLayout;
    Symbol = textField(this, "Symbol", 25);
    Nazwa = new QPlainTextEdit(this);
    Nazwa->setObjectName(QStringLiteral("Nazwa"));
    Nazwa->setTabChangesFocus(true);
    // The box is sized for exactly three lines plus 12 pixels of margin, the same three-line limit
    // the rules enforce. For example, a line spacing of 15 pixels gives 57.
    Nazwa->setFixedHeight(Nazwa->fontMetrics().lineSpacing() * 3 + 12);
    Ulica = textField(this, "Ulica", 40);
    Kod = textField(this, "Kod", 6);
    Miasto = textField(this, "Miasto", 35);
    NIP = textField(this, "NIP", 17);
    CheckFirma = check(this, "CheckFirma", QStringLiteral("&Firma"));
    Rabat = new controls::TNumInp(this);
    Rabat->setObjectName(QStringLiteral("Rabat"));
    // The discount is entered with two decimals and capped at 99.
    Rabat->setDecimals(2);
    Rabat->setMaximum(99);
    GrupaCen = new QComboBox(this);
    GrupaCen->setObjectName(QStringLiteral("GrupaCen"));
    // The three list positions 0..2 are the price level itself; the rules store it doubled and
    // read it back clamped to 0..2.
    GrupaCen->addItems(
        {QStringLiteral("Ceny 1"), QStringLiteral("Ceny 2"), QStringLiteral("Ceny 3")});
    CheckDostawca = check(this, "CheckDostawca", QStringLiteral("D&ostawca"));
    CheckOdbiorca = check(this, "CheckOdbiorca", QStringLiteral("Odb&iorca"));
    form->addRow(QStringLiteral("Symbol"), Symbol);
    form->addRow(QStringLiteral("Nazwa"), Nazwa);
    form->addRow(QStringLiteral("Ulica"), Ulica);
    auto* city = new QHBoxLayout;
    city->addWidget(Kod);
    city->addWidget(Miasto, 1);
    form->addRow(QStringLiteral("Kod, miasto"), city);
    form->addRow(QStringLiteral("NIP"), NIP);
    auto* flags = new QHBoxLayout;
    flags->addWidget(CheckFirma);
    flags->addWidget(CheckDostawca);
    flags->addWidget(CheckOdbiorca);
    form->addRow(flags);
    form->addRow(QStringLiteral("Rabat %"), Rabat);
    form->addRow(QStringLiteral("Ceny"), GrupaCen);

    pages_ = new QTabWidget(this);
    // The page and Info below are created without a parent; addTab makes the tab widget their
    // owner.
    auto* contacts = new QWidget;
    auto* cf = new QFormLayout(contacts);
    TelKier = textField(contacts, "TelKier", 8);
    Tel1 = textField(contacts, "Tel1", 20);
    Tel2 = textField(contacts, "Tel2", 20);
    Fax = textField(contacts, "Fax", 20);
    OsobaPan = textField(contacts, "OsobaPan", 8);
    Osoba = textField(contacts, "Osoba", 30);
    EMail = textField(contacts, "EMail", 40);
    CheckOdbiera = check(contacts, "CheckOdbiera", QStringLiteral("Odbiera dok&umenty"));
    cf->addRow(QStringLiteral("T. kier."), TelKier);
    cf->addRow(QStringLiteral("Tel. 1"), Tel1);
    cf->addRow(QStringLiteral("Tel. 2"), Tel2);
    cf->addRow(QStringLiteral("Fax"), Fax);
    cf->addRow(QStringLiteral("Osoba"), OsobaPan);
    cf->addRow(QString(), Osoba);
    cf->addRow(QStringLiteral("E-mail"), EMail);
    cf->addRow(CheckOdbiera);
    auto* bank = new QWidget;
    auto* bf = new QFormLayout(bank);
    Bank = textField(bank, "Bank", 40);
    Konto = textField(bank, "Konto", 40);
    KrotkaNazwa = textField(bank, "KrotkaNazwa", 54);
    CheckAdres = check(bank, "CheckAdres", QStringLiteral("Zawierają adres"));
    bf->addRow(QStringLiteral("Bank"), Bank);
    bf->addRow(QStringLiteral("Konto"), Konto);
    bf->addRow(QStringLiteral("Dane firmy na  blankietach"), KrotkaNazwa);
    bf->addRow(CheckAdres);
    Info = new QPlainTextEdit;
    Info->setObjectName(QStringLiteral("Info"));
    Info->setTabChangesFocus(true);
    pages_->addTab(contacts, QStringLiteral("Kontakty"));
    pages_->addTab(bank, QStringLiteral("Bank"));
    pages_->addTab(Info, QStringLiteral("Informacje"));

    auto* all = new QVBoxLayout(this);
    all->addLayout(form);
    all->addWidget(pages_);
    all->addLayout(buttonRow());

    // The name has room for three lines; leaving it may propose the symbol.
    Nazwa->installEventFilter(this);

    // A duplicate loads the chosen record like an edit. save() still treats it as new, because the
    // rules use kod_ and edited_ only in Edit mode.
    if (current && mode != EditorMode::New) {
        kod_ = current->fieldByName(QStringLiteral("Kod")).asInteger();
        loaded_ = readCounterparty(*current);
        edited_ = shell::registers::EditedRecord::of(*current);
        showData(loaded_);
    } else {
        resetForNew();
    }
    finishForm(Nazwa);
}

// Clearing kod_, loaded_ and edited_ makes the next save create a fresh counterparty rather than
// touch the last one.
void TNowaFirma::resetForNew() {
    kod_ = 0;
    loaded_ = {};
    edited_ = {};
    CounterpartyData d;
    d.firma = options_.firma;
    d.priceLevel = options_.priceLevel;
    d.osobaPan = options_.osobaPan;
    d.odbiera = options_.odbiera;
    // Opened from "Dostawcy", a new entry is a supplier only. From the All or Customers tab it is
    // a customer only, so exactly one of the two flags is set.
    d.odbiorca = tab_ != CatalogTab::Suppliers;
    d.dostawca = tab_ == CatalogTab::Suppliers;
    showData(d);
    Nazwa->setFocus();
}

void TNowaFirma::showData(const CounterpartyData& d) {
    Symbol->setText(d.symbol);
    // Stored text uses CR LF line breaks while the plain-text box uses LF; gather converts back,
    // so a load followed by a save keeps the breaks as they were.
    Nazwa->setPlainText(common::crLfToLf(d.nazwa));
    Ulica->setText(d.ulica);
    Kod->setText(d.kod);
    Miasto->setText(d.miasto);
    NIP->setText(d.nip);
    CheckFirma->setChecked(d.firma);
    Rabat->setMoney(d.rabat);
    GrupaCen->setCurrentIndex(d.priceLevel);
    CheckDostawca->setChecked(d.dostawca);
    CheckOdbiorca->setChecked(d.odbiorca);
    TelKier->setText(d.telKier);
    Tel1->setText(d.tel1);
    Tel2->setText(d.tel2);
    Fax->setText(d.fax);
    OsobaPan->setText(d.osobaPan);
    Osoba->setText(d.osoba);
    EMail->setText(d.email);
    CheckOdbiera->setChecked(d.odbiera);
    Bank->setText(d.bank);
    Konto->setText(d.konto);
    KrotkaNazwa->setText(d.krotkaNazwa);
    CheckAdres->setChecked(d.adresWNazwie);
    Info->setPlainText(common::crLfToLf(d.uwagi));
}

CounterpartyData TNowaFirma::gather() const {
    CounterpartyData d;
    d.symbol = Symbol->text();
    d.nazwa = common::lfToCrLf(Nazwa->toPlainText());
    d.ulica = Ulica->text();
    d.kod = Kod->text();
    d.miasto = Miasto->text();
    d.nip = NIP->text();
    d.firma = CheckFirma->isChecked();
    d.rabat = Rabat->money();
    // currentIndex is -1 when nothing is selected; that case is saved as level 0.
    d.priceLevel = std::max(0, GrupaCen->currentIndex());
    d.dostawca = CheckDostawca->isChecked();
    d.odbiorca = CheckOdbiorca->isChecked();
    d.telKier = TelKier->text();
    d.tel1 = Tel1->text();
    d.tel2 = Tel2->text();
    d.fax = Fax->text();
    d.osobaPan = OsobaPan->text();
    d.osoba = Osoba->text();
    d.email = EMail->text();
    d.odbiera = CheckOdbiera->isChecked();
    d.bank = Bank->text();
    d.konto = Konto->text();
    d.krotkaNazwa = KrotkaNazwa->text();
    d.adresWNazwie = CheckAdres->isChecked();
    d.uwagi = common::lfToCrLf(Info->toPlainText());
    return d;
}

bool TNowaFirma::save() {
    // Today's date and the window title go to the rules with the data. The loaded record is passed
    // only when editing, so a duplicate or a new entry is never refused as changed by another
    // user.
    const auto saved =
        rules_.save(gather(), mode(), kod_, loaded_, options_, windowTitle(), QDate::currentDate(),
                    mode() == EditorMode::Edit ? edited_ : shell::registers::EditedRecord{});
    return acceptSaved(saved);
}

// The rules decide between deleting, retiring and refusing; removalOf turns that outcome into the
// base editor's result.
TNowaFirma::Removal TNowaFirma::remove() {
    return removalOf(rules_.remove(kod_, edited_));
}

bool TNowaFirma::eventFilter(QObject* watched, QEvent* event) {
    // When the option is on and the symbol is blank, leaving the name fills the symbol with the
    // name's first line, cut to 25 characters. For example, "Hurtownia Owoców i Warzyw Sp. z o.o."
    // becomes "Hurtownia Owoców i Warzyw". The event is not consumed.
    if (watched == Nazwa && event->type() == QEvent::FocusOut && options_.symbolFromName &&
        common::trim(Symbol->text()).isEmpty())
        Symbol->setText(Nazwa->toPlainText().section(QLatin1Char('\n'), 0, 0).left(25));
    // Enter on the last of the name's three lines goes on to the next field.
    if (watched == Nazwa && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Enter on the third line of a name that already has three lines moves focus instead of
        // adding a fourth line. On the first or second line it still inserts a break.
        if (enter && Nazwa->document()->blockCount() >= 3 &&
            Nazwa->textCursor().blockNumber() >= 2) {
            focusNextChild();
            // Returning true swallows the key, so no line break reaches the text.
            return true;
        }
    }
    // Every other event, including the focus-out above, goes on to the base editor.
    return RegisterEditor::eventFilter(watched, event);
}

}  // namespace catalogs::counterparties
