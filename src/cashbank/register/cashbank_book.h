#pragma once
// The cash book and the bank register are one register over `kasabank`, told apart by the
// `Kasa` values they show (the cash book 1, a bank account 10000 + its position). What differs
// between the two -- captions, tabs, kinds, rights, the typed or counted number, the print
// buttons, the help topics -- is described here once per book; the list window and the editor
// read it and hold no "if bank" of their own beyond what the description says.

#include <QList>
#include <QString>

namespace cashbank {

struct EntryTab {
    QString caption;
    QString kind;  // empty: every kind
};

struct Book {
    bool bank = false;

    // The list window.
    QString listObjectName;
    QString listCaption;
    QList<EntryTab> tabs;
    QString rightSuffix;  // Nowe_<suffix>, Zmiana_<suffix>, Kasowanie_<suffix>
    QString printDialogCaption;
    bool cashReport = false;  // "Drukowanie raportu kasowego"
    bool printAfterNewEntry = false;
    int listHelpTopic = 0;  // 0: none given

    // The editor.
    QString editorObjectName;
    QString newCaption;
    QString editCaption;
    QString deleteCaption;
    bool deleteCaptionNamesNumber = false;  // the entry's number follows the caption
    QString receiptKind, paymentKind;       // "KP"/"KW", "BP"/"BR"
    QString receiptChoice, paymentChoice;   // the radio buttons' texts
    bool openingAlwaysOffered = false;      // else only for an opening balance
    bool typedNumber = false;               // "&Nr dokumentu" typed by the user
    bool accountChoice = false;             // "&Bank/Konto"
    int newHelpTopic = 0, editHelpTopic = 0, deleteHelpTopic = 0;
};

const Book& cashBook();
const Book& bankBook();

// The kind a new entry starts with on list tab `tab`: receipts on the first two tabs, payments
// on the third, an opening balance on the fourth.
QString kindForNewEntry(const Book& book, int tab);

}  // namespace cashbank
