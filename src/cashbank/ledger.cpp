/*
 * Keeps each register's stored balances right while entries are written and deleted, working only
 * through a private set of cursors opened on construction. Their indexes are `kdata` for register
 * order, `krdata` for finding opening balances, `main` for `Kod` and documents, and `kodpl` for
 * payment lines. `append` writes at the end of the register and, if the entry falls before the
 * newest one, rewrites its balance and shifts the stretch after it. `remove` and
 * `recomputeBalances` follow the same pattern. `openingAfter` finds the stretch's end first,
 * because it moves the shared register cursor that `standOn` then places on the entry.
 */
#include "cashbank/ledger.h"

#include <optional>
#include <tuple>

#include "common/clock.h"
#include "data/settings_store.h"
#include "engine/datetime.h"
#include "engine/error.h"
#include "engine/table.h"
#include "sales/numbering/numbering.h"
#include "sales/numbering/numbering_options.h"
#include "shell/company/calculations.h"
#include "shell/company/company_data.h"

namespace cashbank {

using engine::Table;

namespace {

const QString kKod = QStringLiteral("Kod");
const QString kKasa = QStringLiteral("Kasa");
const QString kRodzaj = QStringLiteral("Rodzaj");
const QString kData = QStringLiteral("Data");
const QString kCzas = QStringLiteral("Czas");
const QString kNrKol = QStringLiteral("NrKol");
const QString kKwota = QStringLiteral("Kwota");
const QString kPoOperacji = QStringLiteral("PoOperacji");
const QString kZaplacono = QStringLiteral("Zaplacono");
const QString kNie = QStringLiteral("NIE");

// Times of day are kept as fractions of a day, as the date of the day before the epoch's.
const QDate kTimeEpoch(1899, 12, 30);

// `Data` and `Czas` are separate fields. Only the date part of the first and the time part of the
// second are used.
QDateTime entryTime(Table& t) {
    return QDateTime(engine::dateOf(t.fieldByName(kData).asDateTime()),
                     engine::timeOf(t.fieldByName(kCzas).asDateTime()));
}

// Built once on first use. Receipts `KP` and `BP` add, payments `KW` and `BR` subtract.
const Table::SignedAmount& signedAmounts() {
    static const Table::SignedAmount amounts{kKwota,
                                             kRodzaj,
                                             {QStringLiteral("KP"), QStringLiteral("BP")},
                                             {QStringLiteral("KW"), QStringLiteral("BR")}};
    return amounts;
}

// False for `SP` and for any kind outside the four above.
bool isMovement(const QString& kind) {
    return signedAmounts().adding.contains(kind) || signedAmounts().subtracting.contains(kind);
}

}  // namespace

QString receiptKind(int kasa) {
    return isBankRegister(kasa) ? QStringLiteral("BP") : QStringLiteral("KP");
}

QString paymentKind(int kasa) {
    return isBankRegister(kasa) ? QStringLiteral("BR") : QStringLiteral("KW");
}

// For example, before 100.00 and `KW` 30.00 give 70.00, while `SP` 50.00 gives 50.00 whatever the
// balance before.
Currency balanceAfter(const QString& kind, Currency before, Currency amount) {
    if (signedAmounts().adding.contains(kind))
        return before + amount;
    if (signedAmounts().subtracting.contains(kind))
        return before - amount;
    return amount;
}

bool PaymentLine::purchase() const {
    return kodFaktury >= shell::company::kPurchaseOrTransferOffset;
}

QString deleteLinkedQuestion(const QList<PaymentLine>& lines) {
    if (lines.isEmpty())
        return {};
    // Only the first line's `KodFaktury` picks the word, even if the lines mix sales and
    // purchases.
    const QString word = lines.first().kodFaktury < shell::company::kPurchaseOrTransferOffset + 1
                             ? QStringLiteral("sprzedaży.")
                             : QStringLiteral("zakupu.");
    if (lines.size() == 1)
        return QStringLiteral("Usuwana pozycja jest powiązana z dokumentem ") + word +
               QStringLiteral(
                   "\rSkasowanie spowoduje aktualizację kwoty w polu ZAPŁACONO\ri zaznaczenie "
                   "dokumentu jako niezapłacony.\rCzy chcesz kontynuować?");
    return QStringLiteral("Usuwana pozycja jest powiązana z dokumentami ") + word +
           QStringLiteral(
               "\rSkasowanie spowoduje aktualizację kwot w polach ZAPŁACONO\ri zaznaczenie "
               "dokumentów jako niezapłacone.\rCzy chcesz kontynuować?");
}

struct Ledger::Cursors {
    explicit Cursors(engine::Database& database) : db(database) {
        byTime.setIndexName(QStringLiteral("kdata"));
        byKind.setIndexName(QStringLiteral("krdata"));
        byKod.setIndexName(QStringLiteral("main"));
        lines.setIndexName(QStringLiteral("kodpl"));
        sales.setIndexName(QStringLiteral("main"));
        purchases.setIndexName(QStringLiteral("main"));
        for (Table* t : {&byTime, &byKind, &byKod, &lines, &sales, &purchases})
            t->open();
    }

    // The register of `kasa`, in the order of its balances.
    Table& registerOf(int kasa) {
        // Always the same `byTime` cursor, so each call replaces the range that the previous
        // caller set.
        byTime.setRange({kasa}, {kasa});
        return byTime;
    }

    // Where entry `kod` stands in its register; nothing when there is no such entry.
    struct Place {
        int kasa = 0;
        double data = 0;
        double czas = 0;
        qint64 kod = 0;
        // Ordered like the `kdata` key, so `standOn` can find the entry with `findKey`.
        QVariantList key() const { return {kasa, data, czas, kod}; }
    };
    static Place placeOf(Table& t) {
        return {static_cast<int>(t.fieldByName(kKasa).asInteger()),
                t.fieldByName(kData).asDateTime(), t.fieldByName(kCzas).asDateTime(),
                qint64{t.fieldByName(kKod).asInteger()}};
    }
    // On success `byKod` is left on the entry, and `recomputeBalances` then reads its kind and
    // amount from there.
    std::optional<Place> find(qint64 kod) {
        if (!byKod.findKey({kod}))
            return std::nullopt;
        return placeOf(byKod);
    }

    // The register on the entry, which must be there.
    Table& standOn(const Place& place) {
        Table& t = registerOf(place.kasa);
        if (!t.findKey(place.key()))
            throw engine::Error(engine::Error::Code::NoRecord,
                                QStringLiteral("kasabank %1 left its register").arg(place.kod));
        return t;
    }

    // The register's next opening balance after the entry, where its stretch of balances ends;
    // an invalid mark when there is none.
    Table::KeyMark openingAfter(const Place& place) {
        // The range keeps only `SP` entries of this register. `Kod` + 1 stops an opening balance
        // from being taken as the end of its own stretch.
        byKind.setRange({place.kasa, kOpeningKind}, {place.kasa, kOpeningKind});
        byKind.findNearest({place.kasa, kOpeningKind, place.data, place.czas, place.kod + 1});
        if (byKind.isEmpty())
            return {};
        const Place opening = placeOf(byKind);
        // Treats a cursor left on an opening at or before the entry as no opening after it.
        if (std::tuple(opening.data, opening.czas, opening.kod) <=
            std::tuple(place.data, place.czas, place.kod))
            return {};
        // Moves `byTime` onto the opening, so callers must call this before `standOn` puts it on
        // the entry.
        return standOn(opening).keyMark();
    }

    // The balance before the entry the register stands on (0 before the first); the register
    // stays there.
    Currency balanceBefore(Table& t) {
        const Table::KeyMark mark = t.keyMark();
        // Steps to the record before the entry and reads its balance. With no record before, the
        // balance is 0.
        if (!t.moveFrom(mark, false))
            return {};
        const Currency before = t.fieldByName(kPoOperacji).asCurrency();
        // Steps forward again, back onto the entry.
        t.moveFrom(t.keyMark(), true);
        return before;
    }

    engine::Database& db;
    Table byTime{db, QStringLiteral("kasabank")};
    Table byKind{db, QStringLiteral("kasabank")};
    Table byKod{db, QStringLiteral("kasabank")};
    Table lines{db, QStringLiteral("plspec")};
    Table sales{db, QStringLiteral("faktury")};
    Table purchases{db, QStringLiteral("zakupy")};
};

Ledger::Ledger(shell::company::CompanyData& company)
    : c_(std::make_unique<Cursors>(company.database())), company_(company) {}

Ledger::~Ledger() = default;

LastEntry Ledger::lastEntry(int kasa) {
    Table& t = c_->registerOf(kasa);
    LastEntry out;
    if (t.isEmpty())
        return out;
    // Under `kdata` within the register's range, the last record is the newest by (`Data`, `Czas`,
    // `Kod`).
    t.last();
    out.exists = true;
    out.balance = t.fieldByName(kPoOperacji).asCurrency();
    out.at = entryTime(t);
    out.nrKol = t.fieldByName(kNrKol).asInteger();
    return out;
}

WrittenEntry Ledger::append(const NewEntry& entry) {
    const LastEntry last = lastEntry(entry.kasa);
    const QDate date = entry.at.date();
    // Milliseconds are dropped, so the stored time and the comparison with `last.at` below both
    // work in whole seconds.
    const QTime time =
        QTime(entry.at.time().hour(), entry.at.time().minute(), entry.at.time().second());
    WrittenEntry out;
    if (isBankRegister(entry.kasa)) {
        // For example, a newest count of 41 gives 42, and an empty account starts at 1.
        out.nrKol = last.nrKol + 1;
        out.numer = entry.number;
    } else {
        data::SettingsStore store(company_.TableOpcje);
        const QDate lastDate = last.at.date();
        // Cash entries take their count from the cash-document counter, using both the new date
        // and the newest entry's date, then format it with the counter's template.
        out.nrKol = sales::nextNumber(store, sales::kCashCounter, -1, date, lastDate, false);
        sales::NumberingOptions numbering;
        numbering.loadTemplates(store);
        out.numer =
            sales::numberTextAtSave({}, {}, numbering.templates.value(sales::kCashCounter),
                                    out.nrKol, numbering.mode, date, lastDate, common::today());
    }
    // Any kind that is not a receipt or payment is stored with both counterparty fields set to 0.
    const bool opening = !isMovement(entry.kind);

    Table& t = c_->byTime;
    t.append();
    t.fieldByName(kKasa).setInteger(entry.kasa);
    t.fieldByName(kRodzaj).setString(entry.kind);
    t.fieldByName(kNrKol).setInteger(out.nrKol);
    t.fieldByName(QStringLiteral("Numer")).setString(out.numer);
    t.fieldByName(kData).setDateTime(engine::toDateTime(date));
    // The time is stored on the epoch date, so only its fraction of a day carries meaning.
    t.fieldByName(kCzas).setDateTime(engine::toDateTime(kTimeEpoch, time));
    t.fieldByName(kKwota).setCurrency(entry.amount);
    // Right only when the entry is the newest one; the block below corrects it otherwise.
    t.fieldByName(kPoOperacji).setCurrency(balanceAfter(entry.kind, last.balance, entry.amount));
    t.fieldByName(QStringLiteral("Tytul")).setString(entry.title);
    t.fieldByName(QStringLiteral("Kontrahent")).setInteger(opening ? 0 : entry.counterpartyNumber);
    t.fieldByName(QStringLiteral("KontrahentKod"))
        .setInteger(opening ? 0 : entry.counterpartyVersion);
    t.post();
    // `Kod` is read back only after `post`.
    out.kod = t.fieldByName(kKod).asInteger();

    out.balance = t.fieldByName(kPoOperacji).asCurrency();

    // Written before the newest entry: its balance follows the entry before it, and the
    // balances after it, up to the next opening balance, move by as much as that changed the
    // balance there. As every write keeps the stored balances right, this is what walking the
    // register from its start would give, for the cost of one statement.
    if (last.exists && QDateTime(date, time) < last.at) {
        // The entry was just posted, so `find` is dereferenced without a check. For example, with
        // a balance of 50 before it, a `KP` of 20 is stored as 70 instead of the newest balance
        // plus 20, and each later balance up to the next `SP` rises by 20.
        const Cursors::Place place = *c_->find(out.kod);
        const Table::KeyMark end = c_->openingAfter(place);
        Table& r = c_->standOn(place);
        const Currency before = c_->balanceBefore(r);
        out.balance = balanceAfter(entry.kind, before, entry.amount);
        r.edit();
        r.fieldByName(kPoOperacji).setCurrency(out.balance);
        r.post();
        r.addToStretch(kPoOperacji, out.balance - before, end);
    }
    return out;
}

void Ledger::recomputeBalances(qint64 kod) {
    const std::optional<Cursors::Place> place = c_->find(kod);
    // An unknown `kod` changes nothing.
    if (!place)
        return;
    const QString kind = c_->byKod.fieldByName(kRodzaj).asString();
    const Currency amount = c_->byKod.fieldByName(kKwota).asCurrency();
    const Table::KeyMark end = c_->openingAfter(*place);
    Table& t = c_->standOn(*place);
    // A receipt or payment starts from the balance before it, while an opening balance starts from
    // its own amount.
    const Currency start = isMovement(kind) ? c_->balanceBefore(t) : amount;
    t.writeRunningTotal(kPoOperacji, start, signedAmounts(), end);
}

QList<PaymentLine> Ledger::paymentLines(qint64 kod) {
    Table& t = c_->lines;
    t.setRange({kod}, {kod});
    QList<PaymentLine> out;
    // One line per `plspec` row of the entry, in `kodpl` order.
    for (t.first(); !t.eof(); t.next())
        out.append({t.fieldByName(kKod).asInteger(),
                    t.fieldByName(QStringLiteral("KodFaktury")).asInteger(),
                    t.fieldByName(kKwota).asCurrency()});
    return out;
}

bool Ledger::remove(qint64 kod) {
    Table& entry = c_->byKod;
    if (!entry.findKey({kod}))
        return false;
    // Read before anything changes, while `byKod` still stands on the entry.
    const qint64 nrKol = entry.fieldByName(kNrKol).asInteger();
    const Cursors::Place place = Cursors::placeOf(entry);
    for (const PaymentLine& line : paymentLines(kod)) {
        Table& document = line.purchase() ? c_->purchases : c_->sales;
        const qint64 documentKod = line.purchase()
                                       ? line.kodFaktury - shell::company::kPurchaseOrTransferOffset
                                       : line.kodFaktury;
        // A line whose document is gone is skipped, and its amount is not subtracted anywhere.
        if (!document.findKey({documentKod}))
            continue;
        document.edit();
        // For example, `Zaplacono` 300 with a line of 100 becomes 200. The document is marked
        // `NIE` whatever amount remains.
        document.fieldByName(kZaplacono)
            .setCurrency(document.fieldByName(kZaplacono).asCurrency() - line.amount);
        document
            .fieldByName(line.purchase() ? QStringLiteral("Zaplacony")
                                         : QStringLiteral("Zaplacona"))
            .setString(kNie);
        document.post();
    }
    Table& lines = c_->lines;
    lines.setRange({kod}, {kod});
    // Deletes the first line of the range until the range is empty.
    while (!lines.isEmpty()) {
        lines.first();
        lines.deleteRecord();
    }

    // Only the cash register has a counter to return a number to. Bank numbers were typed by the
    // user.
    if (place.kasa == kCashRegister) {
        data::SettingsStore store(company_.TableOpcje);
        sales::giveNumberBack(company_.database(), store, sales::kCashCounter, nrKol, kod,
                              sales::cashDocuments());
    }
    // The balances after it, up to the next opening balance, lose what it changed.
    const Table::KeyMark end = c_->openingAfter(place);
    Table& r = c_->standOn(place);
    const Currency before = c_->balanceBefore(r);
    // The shift is the balance before minus the entry's own balance. For example, 50 before and 70
    // after moves each later balance by -20.
    r.addToStretch(kPoOperacji, before - r.fieldByName(kPoOperacji).asCurrency(), end);
    c_->byKod.findKey({kod});
    // The entry goes last, because `openingAfter`, `standOn` and `balanceBefore` above need it in
    // place.
    c_->byKod.deleteRecord();
    return true;
}

}  // namespace cashbank
