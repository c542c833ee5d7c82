/*
 * Maps InvoiceOptions to and from the settings store. Two tables, kFlags and kMemos, pair each
 * member pointer with its subgroup and key name. load and save walk the same tables, so adding a
 * flag or text block takes one table row. load gives every value its own default when absent and
 * cuts or clamps what it finds to its field's limits. save writes in a fixed order and returns
 * false at the first failed write, leaving the later values unwritten. Text blocks pass through
 * OptionMemo, which keeps lines split on "\r".
 */
#include "sales/options/invoice_options.h"

#include "common/text_utils.h"
#include "data/settings_store.h"

namespace sales {
namespace {

const QString kInvoice = QStringLiteral("Faktura");
const QString kBill = QStringLiteral("Rachunek");
const QString kReceipt = QStringLiteral("Paragon");
const QString kTexts = QStringLiteral("Napisy");
const QString kNumbering = QStringLiteral("Numeracja");
const QString kLayout = QStringLiteral("Układ");
const QString kPayments = QStringLiteral("Płatności");
const QString kIssuing = QStringLiteral("Wystawianie");
const QString kPanels = QStringLiteral("Panele");
const QString kCoordinates = QStringLiteral("Współrzędne");
const QString kVisible = QStringLiteral("Widoczne");
const QString kTitle = QStringLiteral("Tytuł");
const QString kPlace = QStringLiteral("Miasto");
const QString kAlignment = QStringLiteral("Wyrównanie pól");
const QString kField2Kinds = QStringLiteral("Gdzie pole 2");
const QString kForm = QStringLiteral("Forma");
const QString kSettlement = QStringLiteral("Sposób");
const QString kCurrency = QStringLiteral("WalutaZł");
const QString kCurrencyName = QStringLiteral("WalutaZłNazwa");
const QString kSubunit = QStringLiteral("WalutaGr");
const QString kSubunitName = QStringLiteral("WalutaGrNazwa");
const QString kNo = QStringLiteral("Nie");

// How an absent flag reads: as a default of the store's flag reader, or checked unless it was
// switched off ("Nie" exactly; any other text checks it).
enum class Absent { False, True, UnlessNo };

// subgroup refers to one of the namespace constants above. They are defined earlier in this file,
// so they are built before the table that refers to them.
struct Flag {
    bool InvoiceOptions::*member;
    Absent absent;
    const QString& subgroup;
    QString name;
    // The key says the opposite of the member.
    bool inverted = false;
};

// printPaymentDate is stored under "Nie drukuj daty płatności" with inverted set. A stored true
// therefore loads as false, and save writes the negation back.
const Flag kFlags[]{
    {&InvoiceOptions::originalCopyOnAll, Absent::False, kNumbering,
     QStringLiteral("Napis Oryginał/Kopia")},
    {&InvoiceOptions::originalCopyFrom2013, Absent::False, kTexts, QStringLiteral("Oryginał 2013")},
    {&InvoiceOptions::pageNumberAlways, Absent::False, kNumbering, QStringLiteral("Numer strony")},
    {&InvoiceOptions::sellerHeader, Absent::UnlessNo, kTexts, QStringLiteral("Napis Sprzedawca")},
    {&InvoiceOptions::buyerHeader, Absent::UnlessNo, kTexts, QStringLiteral("Napis Nabywca")},
    {&InvoiceOptions::buyerCodeAfterHeader, Absent::False, kTexts, QStringLiteral("Kod nabywcy")},
    {&InvoiceOptions::taxIdAtBottom, Absent::False, kTexts, QStringLiteral("NIP na dole")},
    {&InvoiceOptions::printDaysToPay, Absent::UnlessNo, kTexts, QStringLiteral("Drukuj Dni")},
    {&InvoiceOptions::printSameDeliveryDate, Absent::True, kTexts,
     QStringLiteral("Data dostawy/wykonania")},
    {&InvoiceOptions::printProgramInfo, Absent::UnlessNo, kTexts, QStringLiteral("Reklama")},
    {&InvoiceOptions::gridLines, Absent::False, kLayout, QStringLiteral("Linie siatki")},
    {&InvoiceOptions::recipientOnlyWhenOther, Absent::False, kLayout, QStringLiteral("Pole info")},
    {&InvoiceOptions::offerPayment, Absent::False, kTexts, QStringLiteral("Wystaw KP")},
    {&InvoiceOptions::offerPaymentAlways, Absent::False, kTexts, QStringLiteral("Zawsze KP")},
    {&InvoiceOptions::printPaymentDocument, Absent::True, kIssuing,
     QStringLiteral("Drukuj dokument zapłaty")},
    {&InvoiceOptions::printPaymentDate, Absent::False, kTexts,
     QStringLiteral("Nie drukuj daty płatności"), true},
    {&InvoiceOptions::printPaidInstead, Absent::False, kTexts, QStringLiteral("Drukuj zapłacono")},
    {&InvoiceOptions::printSaleMonth, Absent::False, kTexts,
     QStringLiteral("Drukuj datę sprzedaży")},
    {&InvoiceOptions::updateStock, Absent::True, kIssuing, QStringLiteral("Aktualizuj magazyn")},
    {&InvoiceOptions::issueWz, Absent::True, kIssuing, QStringLiteral("Wystaw WZ")},
    {&InvoiceOptions::reserveStock, Absent::True, kIssuing, QStringLiteral("Rezerwuj w magazynie")},
};

// Every memo key lives in group "Faktura", subgroup "Napisy"; only the name differs.
struct Memo {
    OptionMemo InvoiceOptions::*member;
    QString name;
};

const Memo kMemos[]{
    {&InvoiceOptions::field1, QStringLiteral("Pole 1")},
    {&InvoiceOptions::field2, QStringLiteral("Pole 2")},
    {&InvoiceOptions::sellerSignatureInvoice, QStringLiteral("WystawiłF")},
    {&InvoiceOptions::sellerSignatureOther, QStringLiteral("WystawiłR")},
    {&InvoiceOptions::buyerSignatureInvoice, QStringLiteral("NabyłF")},
    {&InvoiceOptions::buyerSignatureOther, QStringLiteral("NabyłR")},
};

// In the stored field-2 text, "T" at position i turns field 2 on for kind i; any other letter
// turns it off. save writes "N" for off.
constexpr QChar kField2Letters[2]{u'N', u'T'};

// A list position stored as a number; absent, not a number or beyond the list: the first.
int listPosition(data::SettingsStore& store, const QString& name, qsizetype count) {
    // Example: with the 10 payment forms, a stored 12 or −1 gives 0, "Gotówka".
    const qint64 n = store.readNumberSetting(kInvoice, kPayments, name);
    return n >= 0 && n < count ? static_cast<int>(n) : 0;
}

// The choice stored as a number; another number (or none) leaves `current` as it is.
template <typename Choice>
Choice choiceOf(data::SettingsStore& store, const QString& name, int count, Choice current) {
    // Unlike listPosition, an out-of-range value keeps the member's current default instead of
    // forcing 0.
    const qint64 n = store.readNumberSetting(kInvoice, kIssuing, name);
    return n >= 0 && n < count ? static_cast<Choice>(n) : current;
}

// Left for 0 and -1 (and for anything unreadable), then centre and right.
FieldAlignment alignmentOf(const QString& code) {
    // "1" gives centre and "2" right; any other text, numeric or not, gives Left.
    bool ok = false;
    const int n = code.toInt(&ok);
    return ok && (n == 1 || n == 2) ? static_cast<FieldAlignment>(n) : FieldAlignment::Left;
}

}  // namespace

// Drops "\n", so "\r\n" pairs become single "\r" breaks, then keeps at most kMaxLines lines. The
// padding is undone by trimming trailing blank lines, though one line always stays. Example:
// "a\r\nb" gives lines "a", "b"; an empty text gives one empty line.
OptionMemo OptionMemo::fromStored(const QString& stored) {
    QString text = stored;
    text.remove(u'\n');
    OptionMemo memo;
    memo.lines = text.split(u'\r').mid(0, kMaxLines);
    while (memo.lines.size() < kMaxLines)
        memo.lines.append(QString());
    while (memo.lines.size() > 1 && common::isBlank(memo.lines.back()))
        memo.lines.removeLast();
    return memo;
}

// Passes the text through common::memoText, the same conversion stored() applies, so typed text
// splits into lines as stored text does.
OptionMemo OptionMemo::fromText(const QString& text) {
    return fromStored(common::memoText(text));
}

QString OptionMemo::stored() const {
    return common::memoText(text());
}

InvoiceOptions InvoiceOptions::load(data::SettingsStore& store) {
    InvoiceOptions o;
    const QString coordinates = store.readSetting(kInvoice, kCoordinates, kPanels);
    const QString visibility = store.readSetting(kInvoice, kVisible, kPanels);
    // The panel layout is applied only when both coordinates and visibility are stored; either one
    // alone leaves the default layout.
    if (!coordinates.isEmpty() && !visibility.isEmpty()) {
        o.layout.applyCoordinates(coordinates);
        o.layout.applyVisibility(visibility);
    }

    // The place is cut to kPlaceLength even when a longer text was stored.
    o.place = store.readSetting(kInvoice, kTexts, kPlace).left(kPlaceLength);
    // Bill and receipt titles live in their own groups; an empty title keeps the member's default.
    for (const auto& [member, group] : {std::pair{&InvoiceOptions::billTitle, &kBill},
                                        std::pair{&InvoiceOptions::receiptTitle, &kReceipt}}) {
        const QString title = store.readSetting(*group, kTexts, kTitle);
        if (!title.isEmpty())
            o.*member = title.left(kTitleLength);
    }
    for (const Memo& m : kMemos) {
        // An empty text cannot be told from an absent one: both print the default block.
        const QString stored = store.readSetting(kInvoice, kTexts, m.name);
        if (!stored.isEmpty())
            o.*m.member = OptionMemo::fromStored(stored);
    }
    // Two numbers separated by a space, e.g. "1 2" (field 1 centred, field 2 right); a missing
    // part reads as empty and so as Left.
    const QStringList alignment = store.readSetting(kInvoice, kTexts, kAlignment).split(u' ');
    for (int i = 0; i < 2; ++i)
        o.fieldAlignment[i] = alignmentOf(alignment.value(i));
    const QString kinds = store.readSetting(kInvoice, kTexts, kField2Kinds);
    // A text of any other length, an absent one included, leaves field2On at its defaults.
    if (kinds.size() == kField2KindCount)
        for (int i = 0; i < kField2KindCount; ++i)
            o.field2On[i] = kinds.at(i) == kField2Letters[1];

    // UnlessNo flags compare the raw text with "Nie"; the others take readFlagSetting with their
    // absent default. Comparing with inverted flips the inverted keys.
    for (const Flag& f : kFlags) {
        bool value =
            f.absent == Absent::UnlessNo
                ? store.readSetting(kInvoice, f.subgroup, f.name) != kNo
                : store.readFlagSetting(f.absent == Absent::True, kInvoice, f.subgroup, f.name);
        o.*f.member = value != f.inverted;
    }

    o.paymentForm = listPosition(store, kForm, paymentForms().size());
    o.settlement = listPosition(store, kSettlement, settlements().size());
    // currencyWords has 2 valid stored values and subunitWords 3.
    o.currencyWords = choiceOf(store, kCurrency, 2, o.currencyWords);
    o.subunitWords = choiceOf(store, kSubunit, 3, o.subunitWords);
    o.currencyName = store.readSetting(kInvoice, kIssuing, kCurrencyName).left(kCurrencyNameLength);
    o.subunitName = store.readSetting(kInvoice, kIssuing, kSubunitName).left(kCurrencyNameLength);
    o.issuing = IssuingOptions::load(store);
    return o;
}

// Writes stop at the first failure. Bill and receipt titles are stored without trailing blanks.
bool InvoiceOptions::save(data::SettingsStore& store) const {
    if (!store.writeSetting(kInvoice, kCoordinates, kPanels, layout.coordinatesText()) ||
        !store.writeSetting(kInvoice, kVisible, kPanels, layout.visibilityText()) ||
        !store.writeSetting(kInvoice, kTexts, kPlace, place) ||
        !store.writeSetting(kBill, kTexts, kTitle, common::trimRightBlank(billTitle)) ||
        !store.writeSetting(kReceipt, kTexts, kTitle, common::trimRightBlank(receiptTitle)))
        return false;
    for (const Memo& m : kMemos)
        if (!store.writeSetting(kInvoice, kTexts, m.name, (this->*m.member).stored()))
            return false;
    // Example: field2On {true, false} is stored as "TN".
    QString kinds;
    for (bool on : field2On)
        kinds += kField2Letters[on ? 1 : 0];
    if (!store.writeSetting(kInvoice, kTexts, kAlignment,
                            QStringLiteral("%1 %2")
                                .arg(static_cast<int>(fieldAlignment[0]))
                                .arg(static_cast<int>(fieldAlignment[1]))) ||
        !store.writeSetting(kInvoice, kTexts, kField2Kinds, kinds))
        return false;
    // Stores member != inverted, the same expression load uses to read it back.
    for (const Flag& f : kFlags)
        if (!store.writeFlagSetting(kInvoice, f.subgroup, f.name, (this->*f.member) != f.inverted))
            return false;
    // The issuing options are written last, only after every other write succeeded.
    return store.writeNumberSetting(kInvoice, kPayments, kForm, paymentForm) &&
           store.writeNumberSetting(kInvoice, kPayments, kSettlement, settlement) &&
           store.writeNumberSetting(kInvoice, kIssuing, kCurrency,
                                    static_cast<int>(currencyWords)) &&
           store.writeSetting(kInvoice, kIssuing, kCurrencyName, currencyName) &&
           store.writeNumberSetting(kInvoice, kIssuing, kSubunit, static_cast<int>(subunitWords)) &&
           store.writeSetting(kInvoice, kIssuing, kSubunitName, subunitName) && issuing.save(store);
}

// paymentForm stores a position in this list, so the order of the entries fixes what each stored
// number means.
const QStringList& InvoiceOptions::paymentForms() {
    static const QStringList forms{
        QStringLiteral("Gotówka"),
        QStringLiteral("Przelew"),
        QStringLiteral("Przelew 7 dni"),
        QStringLiteral("Przelew 14 dni"),
        QStringLiteral("Czek"),
        QStringLiteral("Pobranie"),
        QStringLiteral("Karta kred."),
        QStringLiteral("Kompensata"),
        QStringLiteral("Przedpłata na konto"),
        QStringLiteral("Inna"),
    };
    return forms;
}

// settlement stores a position in this list, read back by listPosition with the list size as
// bound.
const QStringList& InvoiceOptions::settlements() {
    static const QStringList ways{QStringLiteral("Do kasy firmy (KP)"),
                                  QStringLiteral("Poprzez bank"), QStringLiteral("Poza ewidencją")};
    return ways;
}

}  // namespace sales
