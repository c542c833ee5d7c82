/*
 * Describes the cash book and the bank register once each, as function-local statics that a lambda
 * fills on the first call and that are returned by reference after that. Fields a book leaves
 * unset keep `Book`'s defaults; for example, the bank book has no cash report and no list help
 * topic. `kindForNewEntry` turns a list tab's index into the kind a new entry starts with.
 */
#include "cashbank/register/cashbank_book.h"

#include "cashbank/ledger.h"

namespace cashbank {

const Book& cashBook() {
    static const Book book = [] {
        Book b;
        b.listObjectName = QStringLiteral("TKasa");
        b.listCaption = QStringLiteral("Kasa");
        // The tab order must match `kindForNewEntry`: index 2 is the payment tab and index 3 the
        // opening balance tab.
        b.tabs = {{QStringLiteral("Wszystkie"), {}},
                  {QStringLiteral("Kasa przyjmie"), QStringLiteral("KP")},
                  {QStringLiteral("Kasa wyda"), QStringLiteral("KW")},
                  {QStringLiteral("Stan początkowy"), kOpeningKind}};
        b.rightSuffix = QStringLiteral("kasa");
        b.printDialogCaption = QStringLiteral("Drukowanie dokumentu kasowego");
        b.cashReport = true;
        b.printAfterNewEntry = true;
        b.listHelpTopic = 1070;
        b.editorObjectName = QStringLiteral("TNowaKasa");
        b.newCaption = QStringLiteral("Nowy dokument kasowy");
        b.editCaption =
            QStringLiteral("Edycja dokumentu (można zmienić tylko dane kontrahenta i tytuł)");
        // Ends in a space because the entry's number is appended to this caption.
        b.deleteCaption = QStringLiteral("Kasowanie dokumentu ");
        b.deleteCaptionNamesNumber = true;
        b.receiptKind = QStringLiteral("KP");
        b.paymentKind = QStringLiteral("KW");
        b.receiptChoice = QStringLiteral("&1 - Kasa Przyjmie");
        b.paymentChoice = QStringLiteral("&2 - Kasa Wyda");
        b.newHelpTopic = 1080;
        b.editHelpTopic = 1090;
        b.deleteHelpTopic = 1100;
        return b;
    }();
    return book;
}

const Book& bankBook() {
    static const Book book = [] {
        Book b;
        b.bank = true;
        b.listObjectName = QStringLiteral("TBank");
        b.listCaption = QStringLiteral("Bank");
        b.tabs = {{QStringLiteral("Wszystkie"), {}},
                  {QStringLiteral("Przychód"), QStringLiteral("BP")},
                  {QStringLiteral("Rozchód"), QStringLiteral("BR")},
                  {QStringLiteral("Stan początkowy"), kOpeningKind}};
        b.rightSuffix = QStringLiteral("bank");
        b.printDialogCaption = QStringLiteral("Drukowanie dokumentu bankowego");
        b.editorObjectName = QStringLiteral("TNowyBank");
        b.newCaption = QStringLiteral("Nowy dokument bankowy");
        b.editCaption = QStringLiteral(
            "Edycja dokumentu (można zmienić tylko dane kontrahenta, numer i tytuł)");
        // Without a trailing space, since the bank book does not append the number.
        b.deleteCaption = QStringLiteral("Kasowanie dokumentu");
        b.receiptKind = QStringLiteral("BP");
        b.paymentKind = QStringLiteral("BR");
        b.receiptChoice = QStringLiteral("&1 - Przychód");
        b.paymentChoice = QStringLiteral("&2 - Rozchód");
        // The cash editor offers an opening balance only when editing one.
        b.openingAlwaysOffered = true;
        b.typedNumber = true;
        b.accountChoice = true;
        b.newHelpTopic = 1120;
        b.editHelpTopic = 1130;
        b.deleteHelpTopic = 1140;
        return b;
    }();
    return book;
}

QString kindForNewEntry(const Book& book, int tab) {
    // Tab 0 ("all") and tab 1 both give the receipt kind, as does any index other than 2 or 3,
    // negative ones included.
    switch (tab) {
        case 2:
            return book.paymentKind;
        case 3:
            return kOpeningKind;
        default:
            return book.receiptKind;
    }
}

}  // namespace cashbank
