#pragma once
// A counterparty catalog for tests of the pieces that ask for counterparties: a few
// counterparties by symbol, and the one the picker returns (or a cancelled picker).

#include <QMap>

#include "shell/choosers/counterparty_chooser.h"

namespace registerstest {

class FakeChooser : public shell::choosers::CounterpartyChooser {
  public:
    struct Entry {
        qint64 numer;
        qint64 kod;
        QString symbol;
        QString nazwa;
    };
    // ABC (number 1, version 10) and XYZ (number 2, version 20).
    FakeChooser() {
        entries = {{1, 10, QStringLiteral("ABC"), QStringLiteral("Alfa Sp. z o.o.\r\nOddział 2")},
                   {2, 20, QStringLiteral("XYZ"), QStringLiteral("Zeta")}};
    }

    shell::choosers::ChosenCounterparty chooseCounterparty(
        const shell::choosers::ChooseRequest& request) override {
        requests << request;
        shell::choosers::ChosenCounterparty result;
        result.symbol = request.symbolText;
        const Entry* found = nullptr;
        if (request.picker && !request.byKod) {
            found = picked;
        } else {
            for (const Entry& e : entries)
                if (request.byKod ? e.kod == request.kod : e.symbol == request.symbolText)
                    found = &e;
        }
        if (found) {
            result.ok = true;
            result.numer = found->numer;
            result.kod = found->kod;
            result.symbol = found->symbol;
            result.data.symbol = found->symbol;
            result.data.nazwa = found->nazwa;
            result.data.ulica = QStringLiteral("Polna 1");
            result.data.kod = QStringLiteral("00-950");
            result.data.miasto = QStringLiteral("Warszawa");
            result.data.nip = QStringLiteral("5260001246");
        } else if (!request.picker && request.clearOnFailure) {
            result.cleared = true;
            result.numer = result.kod = -1;
        }
        return result;
    }
    qint64 findCounterpartyBySymbol(const QString& symbol) override {
        for (const Entry& e : entries)
            if (e.symbol == symbol)
                return e.numer;
        return 0;
    }
    qint64 findCounterpartyByNIP(const QString&) override { return 0; }
    QString counterpartySymbol(qint64 numer) override {
        for (const Entry& e : entries)
            if (e.numer == numer)
                return e.symbol;
        return QString();
    }

    QList<Entry> entries;
    const Entry* picked = nullptr;  // none: the picker is cancelled
    QList<shell::choosers::ChooseRequest> requests;
};

}  // namespace registerstest
