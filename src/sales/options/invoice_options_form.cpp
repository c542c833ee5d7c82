/*
 * Builds the six-tab options form and moves InvoiceOptions in and out of it. showOptions copies
 * every option into its control, and shownOptions builds a fresh InvoiceOptions from the controls,
 * so the two must cover the same fields with the same encodings. Each tab comes from a builder
 * method called by the constructor, and each builder stores the controls it creates in the form's
 * public members, which the dialog then wires up. Radio choices are QButtonGroups whose button ids
 * are the stored numbers: an enum's value, or 0 and 1 for a two-way switch. The helpers in the
 * anonymous namespace create, name and place controls and convert a few values between their
 * stored and shown forms.
 */
#include "sales/options/invoice_options_form.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "common/controls/numeric_input.h"
#include "sales/options/option_memo_edit.h"
#include "sales/options/page_sheet.h"
#include "shell/registers/radio_choices.h"

namespace sales {
namespace {

QWidget* newTab(QWidget* tabs, const char* name) {
    auto* tab = new QWidget(tabs);
    tab->setObjectName(QString::fromLatin1(name));
    return tab;
}

// Creates, names and adds the box to the given rows in one step; it stays unchecked until
// showOptions sets it.
QCheckBox* check(QWidget* parent, QBoxLayout* rows, const char* name, const QString& text) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QString::fromLatin1(name));
    rows->addWidget(box);
    return box;
}

// The field refuses typing past maxLength, which is how the InvoiceOptions length limits are kept
// on input.
QLineEdit* edit(QWidget* parent, const char* name, int maxLength) {
    auto* line = new QLineEdit(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setMaxLength(maxLength);
    return line;
}

QToolButton* tool(QWidget* parent, const QString& name, const QString& text, const QString& hint) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(hint);
    return button;
}

// A group box with its rows one below the other.
std::pair<QGroupBox*, QVBoxLayout*> group(QWidget* parent, const QString& title) {
    // The layout is installed on the box, so rows added to it appear inside the frame.
    auto* box = new QGroupBox(title, parent);
    return {box, new QVBoxLayout(box)};
}

// The captions come in panelAt order, so a combo index is the list index that selectElement and
// listIndex work with.
QStringList elementCaptions() {
    QStringList captions;
    for (int i = 0; i < kPanelCount; ++i)
        captions << panelInfo(panelAt(i)).caption;
    return captions;
}

// Left is also returned for any value outside the enum, such as a cast of an unexpected id.
Qt::Alignment qtAlignment(FieldAlignment a) {
    switch (a) {
        case FieldAlignment::Center:
            return Qt::AlignHCenter;
        case FieldAlignment::Right:
            return Qt::AlignRight;
        default:
            return Qt::AlignLeft;
    }
}

// The warning's percentage as the field takes it: whole, from the lowest to the highest.
int lowPricePercentOf(double typed) {
    // Rounds first, then clamps to the IssuingOptions limits: 12.6 becomes 13 when 13 lies within
    // them, and any value above the ceiling becomes the ceiling.
    return static_cast<int>(std::clamp<double>(std::round(typed), IssuingOptions::kLowPriceFloor,
                                               IssuingOptions::kLowPriceCeiling));
}

void setChoice(QButtonGroup* group, int id) {
    // An id with no button, such as a stored value outside the choices, leaves the group's current
    // check unchanged.
    if (QAbstractButton* b = group->button(id))
        b->setChecked(true);
}

}  // namespace

// The order of addTab sets each tab's index, the number showTab and tabChanged work with.
InvoiceOptionsForm::InvoiceOptionsForm(QWidget* parent) : QTabWidget(parent) {
    setObjectName(QStringLiteral("Zakladki"));
    addTab(layoutTab(), QStringLiteral("Układ"));
    addTab(informationTab(), QStringLiteral("Dodatkowe informacje"));
    addTab(printingTab(), QStringLiteral("Drukowanie"));
    addTab(signaturesTab(), QStringLiteral("Podpisy"));
    addTab(paymentsTab(), QStringLiteral("Płatności"));
    addTab(issuingTab(), QStringLiteral("Wystawianie"));
}

QWidget* InvoiceOptionsForm::layoutTab() {
    QWidget* tab = newTab(this, "TabUklad");
    // While editing, the layout lives only in the sheet; shownOptions reads it back with page().
    sheet = new PageSheet(tab);
    elements = new QComboBox(tab);
    elements->setObjectName(QStringLiteral("ComboElement"));
    elements->addItems(elementCaptions());
    auto* side = new QVBoxLayout;
    side->addWidget(elements);
    // Shown only for optional panels by the dialog; its state is the selected panel's printed
    // flag.
    present = check(tab, side, "CheckObecny", QStringLiteral("Obecny na wydruku"));

    // The position of the selected element and the arrows that move it.
    auto* position = new QGridLayout;
    // Pointers to the label and arrow members let one loop build both the X and the Y row and
    // still fill the right members.
    const QList<std::pair<QLabel**, std::array<QToolButton*, 2>*>> axes{{&labelX, &arrowsX},
                                                                        {&labelY, &arrowsY}};
    for (int row = 0; row < 2; ++row) {
        const QString axis = row == 0 ? QStringLiteral("X") : QStringLiteral("Y");
        *axes[row].first = new QLabel(tab);
        (*axes[row].first)->setObjectName(QStringLiteral("Label") + axis);
        auto* arrows = new QWidget(tab);
        arrows->setObjectName(QStringLiteral("UpDown") + axis);
        auto* pair = new QHBoxLayout(arrows);
        pair->setContentsMargins(0, 0, 0, 0);
        for (int i = 0; i < 2; ++i) {
            auto* arrow = tool(arrows, QStringLiteral("UpDown%1%2").arg(axis).arg(i), {}, {});
            // Button 0 is left or up and button 1 right or down, matching the -1 and +1 steps the
            // dialog gives them.
            arrow->setArrowType(row == 0 ? (i == 0 ? Qt::LeftArrow : Qt::RightArrow)
                                         : (i == 0 ? Qt::UpArrow : Qt::DownArrow));
            // A held arrow keeps sending clicks, so each repetition moves the panel one more step.
            arrow->setAutoRepeat(true);
            pair->addWidget(arrow);
            (*axes[row].second)[i] = arrow;
        }
        position->addWidget(new QLabel(axis + QLatin1Char(':'), tab), row, 0);
        position->addWidget(*axes[row].first, row, 1);
        position->addWidget(arrows, row, 2);
    }
    side->addLayout(position);

    side->addWidget(new QLabel(QStringLiteral("KLIKNIJ W CELU WYBRANIA"), tab));
    side->addWidget(new QLabel(QStringLiteral("UKŁADÓW DOMYŚLNYCH"), tab));
    auto* defaults = new QHBoxLayout;
    // Neither preset button is checkable; each click applies its layout anew.
    withoutLogo = tool(tab, QStringLiteral("SpeedButton1"), QStringLiteral("Bez logo"),
                       QStringLiteral("Bez logo"));
    withLogo = tool(tab, QStringLiteral("SpeedButton2"), QStringLiteral("Z logo"),
                    QStringLiteral("Z logo"));
    defaults->addWidget(withoutLogo);
    defaults->addWidget(withLogo);
    side->addLayout(defaults);

    programInfo = check(tab, side, "CheckReklama",
                        QStringLiteral("Umieść informacje o programie na dole strony"));
    gridLines = check(tab, side, "CheckSiatka", QStringLiteral("Drukuj linie siatki"));
    gridLines->setToolTip(QStringLiteral("Pionowe linie oddzielające kolumny"));
    recipientInfo = check(tab, side, "CheckInfo",
                          QStringLiteral("Drukuj tylko wtedy, gdy ogbiorca inny niż nabywca"));
    // Opens the column window; the dialog enables it only while the item list panel is selected.
    columns = new QPushButton(QStringLiteral("&Kolumny"), tab);
    columns->setObjectName(QStringLiteral("BKolumny"));
    side->addWidget(columns);
    side->addStretch();

    auto* all = new QHBoxLayout(tab);
    all->addWidget(sheet);
    all->addLayout(side);
    return tab;
}

QWidget* InvoiceOptionsForm::informationTab() {
    QWidget* tab = newTab(this, "TabDodatkowe");
    auto* all = new QVBoxLayout(tab);
    auto [placeBox, placeRows] = group(tab, QStringLiteral("Miejscowość"));
    place = edit(placeBox, "EditMiasto", InvoiceOptions::kPlaceLength);
    placeRows->addWidget(place);
    all->addWidget(placeBox);

    // Both fields are built the same way; only the second gets the row of document kinds.
    for (int f = 0; f < 2; ++f) {
        const QString n = QString::number(f + 1);
        auto [box, rows] = group(tab, QStringLiteral("Pole ") + n);
        fields[f] = new OptionMemoEdit(QStringLiteral("MemoPole") + n, box);
        auto* buttons = new QHBoxLayout;
        // Button ids 0, 1 and 2 are the FieldAlignment values, so checkedId converts straight to
        // the stored alignment.
        alignments[f] = new QButtonGroup(box);
        const std::array<std::pair<const char*, QString>, 3> kinds{
            {{"LeftB", QStringLiteral("Wyrównaj do lewej")},
             {"CenterB", QStringLiteral("Wyrównaj do środka")},
             {"RightB", QStringLiteral("Wyrównaj do prawej")}}};
        const std::array<QString, 3> marks{QStringLiteral("<"), QStringLiteral("="),
                                           QStringLiteral(">")};
        for (int a = 0; a < 3; ++a) {
            auto* b = tool(box, QString::fromLatin1(kinds[a].first) + n, marks[a], kinds[a].second);
            b->setCheckable(true);
            alignments[f]->addButton(b, a);
            buttons->addWidget(b);
            // A click re-aligns both memos at once, so the text shows the choice before anything
            // is saved.
            connect(b, &QToolButton::clicked, this, &InvoiceOptionsForm::applyFieldAlignments);
        }
        buttons->addStretch();
        rows->addLayout(buttons);
        rows->addWidget(fields[f]);
        if (f == 1) {
            auto* kindsRow = new QHBoxLayout;
            // The boxes follow the Field2Kind order, Invoice to Order, because field2On is indexed
            // by that enum.
            const std::array<std::pair<const char*, QString>, kField2KindCount> kindBoxes{
                {{"CheckFakt", QStringLiteral("Fakturze")},
                 {"CheckRach", QStringLiteral("Rachunku")},
                 {"CheckKor", QStringLiteral("Korekcie")},
                 {"CheckPro", QStringLiteral("Fakturze proforma")},
                 {"CheckZam", QStringLiteral("Zamówieniu")}}};
            for (int k = 0; k < kField2KindCount; ++k)
                field2Kinds[k] = check(box, kindsRow, kindBoxes[k].first, kindBoxes[k].second);
            rows->addLayout(kindsRow);
        }
        all->addWidget(box);
    }

    auto [logoBox, logoRows] = group(tab, QStringLiteral("Logo"));
    logo = new QLabel(logoBox);
    logo->setObjectName(QStringLiteral("DBImage"));
    logo->setFixedSize(46 * PageSheet::kScale * 2, 23 * PageSheet::kScale * 2);
    logo->setAlignment(Qt::AlignCenter);
    // These two buttons act on the store at once through the dialog, unlike the other controls
    // here, which are saved only with Ok.
    loadLogo = new QPushButton(QStringLiteral("&Wczytaj"), logoBox);
    loadLogo->setObjectName(QStringLiteral("BWczytaj"));
    deleteLogo = new QPushButton(QStringLiteral("&Usuń"), logoBox);
    deleteLogo->setObjectName(QStringLiteral("BUsun"));
    auto* logoRow = new QHBoxLayout;
    logoRow->addWidget(logo);
    logoRow->addWidget(loadLogo);
    logoRow->addWidget(deleteLogo);
    logoRow->addStretch();
    logoRows->addLayout(logoRow);
    all->addWidget(logoBox);
    all->addStretch();
    return tab;
}

QWidget* InvoiceOptionsForm::printingTab() {
    QWidget* tab = newTab(this, "TabDrukowanie");
    auto* all = new QVBoxLayout(tab);
    auto* titles = new QFormLayout;
    billTitle = edit(tab, "EditRachunek", InvoiceOptions::kTitleLength);
    receiptTitle = edit(tab, "EditParagon", InvoiceOptions::kTitleLength);
    titles->addRow(QStringLiteral("Tytuł rachunku"), billTitle);
    titles->addRow(QStringLiteral("Tytuł paragonu (niefiskalnego)"), receiptTitle);
    all->addLayout(titles);

    // Id 0 stands for false and id 1 for true in originalCopyOnAll; pageNumber below uses the same
    // encoding.
    originalCopy = shell::registers::addRadioChoices(
        tab, all,
        {{QStringLiteral("RadioOryKop1"),
          QStringLiteral("Napis Oryginał na pierwszym egzemplarzu, Kopia na pozostałych"), 0},
         {QStringLiteral("RadioOryKop2"),
          QStringLiteral("Napis Oryginał / Kopia na wszystkich egzemplarzach"), 1}});
    from2013 = check(tab, all, "CheckOryKop",
                     QStringLiteral("Drukuj napisy Oryginał / Kopia także na fakturach "
                                    "wystawianych od 2013 roku"));
    pageNumber = shell::registers::addRadioChoices(
        tab, all,
        {{QStringLiteral("RadioNumer1"),
          QStringLiteral("Pole z numerem strony tylko w przypadku dokumentów wielostronicowych"),
          0},
         {QStringLiteral("RadioNumer2"),
          QStringLiteral("Pole z numerem strony obecne nawet na jednostronicowym dokumencie"), 1}});

    auto* headers = new QHBoxLayout;
    // The group titles are the panels' captions, so they read the same as the element list.
    auto [seller, sellerRows] = group(tab, panelInfo(Panel::DaneW).caption);
    sellerHeader = check(seller, sellerRows, "CheckNagSprzedawca", QStringLiteral("Pisz nagłówek"));
    auto [buyer, buyerRows] = group(tab, panelInfo(Panel::DaneN).caption);
    buyerHeader = check(buyer, buyerRows, "CheckNagNabywca", QStringLiteral("Pisz nagłówek"));
    buyerCode =
        check(buyer, buyerRows, "CheckKodNabywcy", QStringLiteral("Kod klienta po nagłówku"));
    headers->addWidget(seller);
    headers->addWidget(buyer);
    all->addLayout(headers);

    taxIdAtBottom =
        check(tab, all, "CheckDolNIP", QStringLiteral("Drukuj NIP kontrahenta dosunięty"));
    daysToPay = check(tab, all, "CheckDni", QStringLiteral("Drukuj liczbę dni do daty płatności"));
    sameDeliveryDate = check(tab, all, "CheckDataDW",
                             QStringLiteral("Drukuj datę dostawy/wykonania także wtedy, gdy jest "
                                            "taka sama jak data wystawienia"));

    auto [words, wordRows] = group(tab, QStringLiteral("Nazwa waluty w zapisie słownym"));
    auto* units = new QHBoxLayout;
    currency = shell::registers::addRadioChoices(
        words, units,
        {{QStringLiteral("Radiozlzl"), QStringLiteral("złote/złotych"), 0},
         {QStringLiteral("RadiozlInna"), QStringLiteral("Inna:"), 1}});
    // The currency and subunit names share one length limit.
    currencyName = edit(words, "Editzl", InvoiceOptions::kCurrencyNameLength);
    units->addWidget(currencyName);
    wordRows->addLayout(units);
    auto* subunits = new QHBoxLayout;
    subunit = shell::registers::addRadioChoices(
        words, subunits,
        {{QStringLiteral("Radiogrgr"), QStringLiteral("grosze/groszy"), 0},
         {QStringLiteral("RadiogrInna"), QStringLiteral("Inna:"), 1}});
    subunitName = edit(words, "Editgr", InvoiceOptions::kCurrencyNameLength);
    subunits->addWidget(subunitName);
    // The third subunit choice joins the same group by hand with id 2, SubunitWords::Hundredths,
    // so it can sit after the name field in the row.
    auto* hundredths = new QRadioButton(QStringLiteral("xx/100"), words);
    hundredths->setObjectName(QStringLiteral("Radiogrxx"));
    subunit->addButton(hundredths, 2);
    subunits->addWidget(hundredths);
    wordRows->addLayout(subunits);
    all->addWidget(words);
    all->addStretch();
    return tab;
}

QWidget* InvoiceOptionsForm::signaturesTab() {
    QWidget* tab = newTab(this, "TabPodpisy");
    auto* all = new QHBoxLayout(tab);
    // Builds one side's box and assigns the two new memos through the referenced members, the
    // invoice one first.
    const auto side = [&](const QString& title, const char* invoiceName, const char* otherName,
                          OptionMemoEdit*& invoice, OptionMemoEdit*& other) {
        auto [box, rows] = group(tab, title);
        invoice = new OptionMemoEdit(QString::fromLatin1(invoiceName), box);
        other = new OptionMemoEdit(QString::fromLatin1(otherName), box);
        rows->addWidget(new QLabel(QStringLiteral("Na fakturze:"), box));
        rows->addWidget(invoice);
        rows->addWidget(new QLabel(QStringLiteral("Na rachunku:"), box));
        rows->addWidget(other);
        rows->addStretch();
        all->addWidget(box);
    };
    side(QStringLiteral("Sprzedawca"), "MemoWystawilF", "MemoWystawilR", sellerInvoice,
         sellerOther);
    side(QStringLiteral("Nabywca"), "MemoNabylF", "MemoNabylR", buyerInvoice, buyerOther);
    return tab;
}

QWidget* InvoiceOptionsForm::paymentsTab() {
    QWidget* tab = newTab(this, "TabPlatnosci");
    auto* all = new QVBoxLayout(tab);
    paymentForm = new QComboBox(tab);
    paymentForm->setObjectName(QStringLiteral("FormaPlat"));
    // Filled from the same lists the stored numbers index, so a combo index is the stored
    // paymentForm or settlement.
    paymentForm->addItems(InvoiceOptions::paymentForms());
    settlement = new QComboBox(tab);
    settlement->setObjectName(QStringLiteral("SposobZap"));
    settlement->addItems(InvoiceOptions::settlements());
    auto* lists = new QFormLayout;
    lists->addRow(QStringLiteral("Proponuj formę płatności"), paymentForm);
    lists->addRow(QStringLiteral("Proponuj sposób zapłaty"), settlement);
    all->addLayout(lists);
    offerPayment =
        check(tab, all, "CheckKP", QStringLiteral("Po wystawieniu pokaż okno zapłaty za dokument"));
    auto* when = new QHBoxLayout;
    // Zawsze is listed first but has id 1, so checkedId 1 means offerPaymentAlways whatever the
    // display order.
    offerAlways = shell::registers::addRadioChoices(
        tab, when,
        {{QStringLiteral("RadioZawsze"), QStringLiteral("Zawsze"), 1},
         {QStringLiteral("RadioTylkoGot"), QStringLiteral("Tylko gdy płatność gotówką"), 0}});
    all->addLayout(when);
    printPaymentDocument = check(tab, all, "DrukujDokZap",
                                 QStringLiteral("Potem drukuj dokument zapłaty gdy wybrano kasę"));
    all->addStretch();
    return tab;
}

QWidget* InvoiceOptionsForm::issuingTab() {
    QWidget* tab = newTab(this, "TabWystawianie");
    auto* all = new QVBoxLayout(tab);
    auto [may, mayRows] = group(tab, QStringLiteral("W czasie wystawiania  można "));
    nameChange =
        check(may, mayRows, "CheckWpisNazwy",
              QStringLiteral("Zmienić nazwę sprzedawanego towaru na inną niż w kartotece"));
    priceEntry = check(may, mayRows, "CheckWpisCeny", QStringLiteral("Wpisać cenę jednostkową"));
    valueEntry = check(may, mayRows, "CheckWpisWartosci",
                       QStringLiteral("Wpisać wartość towaru (wtedy program obliczy ilość na "
                                      "podstawie ceny jednostkowej)"));
    all->addWidget(may);

    auto [warn, warnRows] = group(tab, QStringLiteral("Program będzie otrzegał gdy "));
    auto* lowRow = new QHBoxLayout;
    lowPrice =
        check(warn, lowRow, "CheckNiskaCena", QStringLiteral("Cena sprzedaży jest mniejsza, niż"));
    lowPricePercent = new controls::TNumInp(warn);
    lowPricePercent->setObjectName(QStringLiteral("NiskaCena"));
    // At most three whole digits; no decimals are typed or shown.
    lowPricePercent->setDigits(3);
    lowPricePercent->setDecimals(0);
    lowPricePercent->setNumericType(controls::NumericType::Fixed);
    // Leaving the field brings the number within what the warning takes, rather than refusing.
    lowPricePercent->setValidate(false);
    lowPricePercent->setMaximumWidth(60);
    // On leaving, the field is rounded and clamped to the warning's limits, so it shows the number
    // that will be saved.
    connect(lowPricePercent, &controls::TNumInp::exited, this,
            [this] { lowPricePercent->setValue(lowPricePercentOf(lowPricePercent->value())); });
    lowRow->addWidget(lowPricePercent);
    lowRow->addWidget(new QLabel(QStringLiteral("% ceny zakupu"), warn));
    lowRow->addStretch();
    warnRows->addLayout(lowRow);
    sameSymbol = check(warn, warnRows, "CheckJest",
                       QStringLiteral("W dokumencie już jest pozycja o takim samym symbolu"));
    all->addWidget(warn);

    paymentDate = check(tab, all, "CheckDataPlat",
                        QStringLiteral("Zaznaczone pole '\"Drukuj datę płatności\""));
    paidInstead = check(tab, all, "CheckZaplacono",
                        QStringLiteral("Zaznaczone pole \"Drukuj 'zapłacono' zamiast daty "
                                       "płatności\""));
    saleMonth = check(tab, all, "CheckMiesSp",
                      QStringLiteral("Zaznaczone pole \"Drukuj miesiąc i rok sprzedaży\" (zamiast "
                                     "pełnej daty dostawy/wykonania)"));

    auto* modes = new QHBoxLayout;
    auto [invoiceBox, invoiceRows] = group(tab, QStringLiteral("Vat na fakturze liczony od cen"));
    // Ids are the PriceMode values, so the stored mode picks its button directly; the bill group
    // below does the same.
    invoicePrices = shell::registers::addRadioChoices(
        invoiceBox, invoiceRows,
        {{QStringLiteral("RadioNetto"), QStringLiteral("Netto"), static_cast<int>(PriceMode::Net)},
         {QStringLiteral("RadioBrutto"), QStringLiteral("Brutto"),
          static_cast<int>(PriceMode::Gross)}});
    auto [billBox, billRows] = group(tab, QStringLiteral("Do rachunku wstawiaj towary w cenie"));
    billPrices = shell::registers::addRadioChoices(
        billBox, billRows,
        {{QStringLiteral("RadioNettoR"), QStringLiteral("Netto"), static_cast<int>(PriceMode::Net)},
         {QStringLiteral("RadioBruttoR"), QStringLiteral("Brutto"),
          static_cast<int>(PriceMode::Gross)}});
    modes->addWidget(invoiceBox);
    modes->addWidget(billBox);
    all->addLayout(modes);

    beep = check(tab, all, "CheckBeep",
                 QStringLiteral("Dźwięk po wpisaniu symbolu lub kodu kreskowego towaru"));
    updateStock = check(tab, all, "CheckAktualizuj",
                        QStringLiteral("Zaznaczone pole \"Aktualizuj magazyn\""));
    issueWz = check(tab, all, "CheckWZ", QStringLiteral("Zaznaczone pole \"Wystaw WZ\""));
    reserve = check(tab, all, "CheckRezerwuj",
                    QStringLiteral("Zaznaczone pole \"Rezerwuj w magazynie\" (przy wpisywaniu "
                                   "zamówienia)"));
    all->addStretch();
    return tab;
}

void InvoiceOptionsForm::applyFieldAlignments() {
    // checkedId is -1 when no button is checked; max turns that into 0, Left.
    for (int f = 0; f < 2; ++f)
        fields[f]->setAlignment(
            qtAlignment(static_cast<FieldAlignment>(std::max(0, alignments[f]->checkedId()))));
}

void InvoiceOptionsForm::showOptions(const InvoiceOptions& o) {
    // Every shown value comes from the options object; only a radio group whose stored id has no
    // button keeps its previous check.
    sheet->setPage(o.layout);
    place->setText(o.place);
    billTitle->setText(o.billTitle);
    receiptTitle->setText(o.receiptTitle);
    const std::array<std::pair<OptionMemoEdit*, const OptionMemo*>, 6> memos{
        {{fields[0], &o.field1},
         {fields[1], &o.field2},
         {sellerInvoice, &o.sellerSignatureInvoice},
         {sellerOther, &o.sellerSignatureOther},
         {buyerInvoice, &o.buyerSignatureInvoice},
         {buyerOther, &o.buyerSignatureOther}}};
    for (const auto& [memo, value] : memos)
        memo->setPlainText(value->text());
    for (int f = 0; f < 2; ++f)
        setChoice(alignments[f], static_cast<int>(o.fieldAlignment[f]));
    // Runs after both groups are set, so the memos take the loaded alignments rather than the
    // earlier ones.
    applyFieldAlignments();
    for (int k = 0; k < kField2KindCount; ++k)
        field2Kinds[k]->setChecked(o.field2On[k]);

    setChoice(originalCopy, o.originalCopyOnAll ? 1 : 0);
    from2013->setChecked(o.originalCopyFrom2013);
    setChoice(pageNumber, o.pageNumberAlways ? 1 : 0);
    sellerHeader->setChecked(o.sellerHeader);
    buyerHeader->setChecked(o.buyerHeader);
    buyerCode->setChecked(o.buyerCodeAfterHeader);
    taxIdAtBottom->setChecked(o.taxIdAtBottom);
    daysToPay->setChecked(o.printDaysToPay);
    sameDeliveryDate->setChecked(o.printSameDeliveryDate);
    programInfo->setChecked(o.printProgramInfo);
    gridLines->setChecked(o.gridLines);
    recipientInfo->setChecked(o.recipientOnlyWhenOther);
    setChoice(currency, static_cast<int>(o.currencyWords));
    currencyName->setText(o.currencyName);
    setChoice(subunit, static_cast<int>(o.subunitWords));
    subunitName->setText(o.subunitName);

    // shownOptions turns a current index of -1, no item, into 0.
    paymentForm->setCurrentIndex(o.paymentForm);
    settlement->setCurrentIndex(o.settlement);
    offerPayment->setChecked(o.offerPayment);
    setChoice(offerAlways, o.offerPaymentAlways ? 1 : 0);
    printPaymentDocument->setChecked(o.printPaymentDocument);

    nameChange->setChecked(o.issuing.nameChangeAllowed);
    priceEntry->setChecked(o.issuing.priceEntryAllowed);
    valueEntry->setChecked(o.issuing.valueEntryAllowed);
    lowPrice->setChecked(o.issuing.warnLowPrice);
    // Shown as stored; the clamp runs only when the field is left or when shownOptions reads it.
    lowPricePercent->setValue(o.issuing.lowPricePercent);
    sameSymbol->setChecked(o.issuing.warnSameSymbol);
    beep->setChecked(o.issuing.beepOnQuickEntry);
    setChoice(invoicePrices, static_cast<int>(o.issuing.invoicePriceMode));
    setChoice(billPrices, static_cast<int>(o.issuing.billPriceMode));
    paymentDate->setChecked(o.printPaymentDate);
    paidInstead->setChecked(o.printPaidInstead);
    saleMonth->setChecked(o.printSaleMonth);
    updateStock->setChecked(o.updateStock);
    issueWz->setChecked(o.issueWz);
    reserve->setChecked(o.reserveStock);
}

InvoiceOptions InvoiceOptionsForm::shownOptions() const {
    // Starts from a default object and overwrites every field, so nothing of options_ carries over
    // and the dialog saves exactly what the controls show.
    InvoiceOptions o;
    o.layout = sheet->page();
    o.place = place->text();
    o.billTitle = billTitle->text();
    o.receiptTitle = receiptTitle->text();
    // fromText reads the field's LF-separated text back into lines.
    o.field1 = OptionMemo::fromText(fields[0]->toPlainText());
    o.field2 = OptionMemo::fromText(fields[1]->toPlainText());
    o.sellerSignatureInvoice = OptionMemo::fromText(sellerInvoice->toPlainText());
    o.sellerSignatureOther = OptionMemo::fromText(sellerOther->toPlainText());
    o.buyerSignatureInvoice = OptionMemo::fromText(buyerInvoice->toPlainText());
    o.buyerSignatureOther = OptionMemo::fromText(buyerOther->toPlainText());
    for (int f = 0; f < 2; ++f)
        o.fieldAlignment[f] = static_cast<FieldAlignment>(std::max(0, alignments[f]->checkedId()));
    for (int k = 0; k < kField2KindCount; ++k)
        o.field2On[k] = field2Kinds[k]->isChecked();

    o.originalCopyOnAll = originalCopy->checkedId() == 1;
    o.originalCopyFrom2013 = from2013->isChecked();
    o.pageNumberAlways = pageNumber->checkedId() == 1;
    o.sellerHeader = sellerHeader->isChecked();
    o.buyerHeader = buyerHeader->isChecked();
    o.buyerCodeAfterHeader = buyerCode->isChecked();
    o.taxIdAtBottom = taxIdAtBottom->isChecked();
    o.printDaysToPay = daysToPay->isChecked();
    o.printSameDeliveryDate = sameDeliveryDate->isChecked();
    o.printProgramInfo = programInfo->isChecked();
    o.gridLines = gridLines->isChecked();
    o.recipientOnlyWhenOther = recipientInfo->isChecked();
    o.currencyWords = static_cast<CurrencyWords>(std::max(0, currency->checkedId()));
    o.currencyName = currencyName->text();
    o.subunitWords = static_cast<SubunitWords>(std::max(0, subunit->checkedId()));
    o.subunitName = subunitName->text();

    // A combo with no current item gives -1, stored as 0.
    o.paymentForm = std::max(0, paymentForm->currentIndex());
    o.settlement = std::max(0, settlement->currentIndex());
    o.offerPayment = offerPayment->isChecked();
    o.offerPaymentAlways = offerAlways->checkedId() == 1;
    o.printPaymentDocument = printPaymentDocument->isChecked();

    o.issuing.nameChangeAllowed = nameChange->isChecked();
    o.issuing.priceEntryAllowed = priceEntry->isChecked();
    o.issuing.valueEntryAllowed = valueEntry->isChecked();
    o.issuing.warnLowPrice = lowPrice->isChecked();
    // Clamped here too, as the field may hold a typed value it was never left with.
    o.issuing.lowPricePercent = lowPricePercentOf(lowPricePercent->value());
    o.issuing.warnSameSymbol = sameSymbol->isChecked();
    o.issuing.beepOnQuickEntry = beep->isChecked();
    o.issuing.invoicePriceMode = static_cast<PriceMode>(std::max(0, invoicePrices->checkedId()));
    o.issuing.billPriceMode = static_cast<PriceMode>(std::max(0, billPrices->checkedId()));
    o.printPaymentDate = paymentDate->isChecked();
    o.printPaidInstead = paidInstead->isChecked();
    o.printSaleMonth = saleMonth->isChecked();
    o.updateStock = updateStock->isChecked();
    o.issueWz = issueWz->isChecked();
    o.reserveStock = reserve->isChecked();
    return o;
}

}  // namespace sales
