#pragma once
// Choosing a counterparty, as the document editors, registers and transfer forms ask for it.
// The counterparty catalog answers; callers know this interface only, not the catalog's
// windows.

#include <QString>
#include <QStringList>

#include "engine/currency.h"

namespace shell::choosers {

// A counterparty's data as the editor shows it and documents print it.
struct CounterpartyData {
    QString symbol;
    QString nazwa;  // lines separated by CR LF
    QString ulica;
    QString kod;
    QString miasto;
    QString nip;
    bool firma = true;
    int priceLevel = 0;  // list position 0..2 ("Ceny 1".."Ceny 3")
    engine::Currency rabat;
    bool dostawca = false;
    bool odbiorca = true;
    QString telKier, tel1, tel2, fax, osobaPan, osoba, email;
    bool odbiera = false;
    QString krotkaNazwa;
    bool adresWNazwie = false;  // "Zawierają adres"
    QString bank, konto;
    QString uwagi;
};

// What an editor asks of the chooser.
struct ChooseRequest {
    bool picker = true;  // open the catalog; false: look up silently
    bool byKod = false;  // find the version `kod` (of an existing document)
    qint64 kod = 0;
    bool clearOnFailure = false;  // a failed silent lookup empties the outputs
    QString symbolText;           // the editor's symbol box
};

// The chosen version, from which the editors fill their labels.
struct ChosenCounterparty {
    bool ok = false;
    bool cleared = false;  // a failed silent lookup with clearing: numer and kod are -1
    qint64 numer = 0;
    qint64 kod = 0;
    bool firma = false;
    QString symbol;  // for the symbol box (unchanged after a cancelled picker)
    CounterpartyData data;

    // Document layout: the lines of the name (three, empty when missing) and "code city".
    QStringList nameLines() const;
    QString postCodeAndCity() const;
    // Transfer-form layout: the short name (or the full name when it is blank or asked for),
    // and the address lines, empty when the short name already holds the address.
    QString transferName(bool fullNames) const;
    QString transferStreet() const;
    QString transferPostCodeAndCity() const;
    // The received-by text of documents.
    QString receivedBy() const;
};

class CounterpartyChooser {
  public:
    virtual ~CounterpartyChooser() = default;
    // Picks a counterparty in the catalog, or looks one up silently. The catalog window keeps
    // its own tab, order and filter: a choice changes nothing the user set there.
    virtual ChosenCounterparty chooseCounterparty(const ChooseRequest& request) = 0;
    // The number of the current version with exactly this symbol (or NIP), or 0.
    virtual qint64 findCounterpartyBySymbol(const QString& symbol) = 0;
    virtual qint64 findCounterpartyByNIP(const QString& nip) = 0;
    // The symbol of the current version of a number, or empty.
    virtual QString counterpartySymbol(qint64 numer) = 0;
};

}  // namespace shell::choosers
