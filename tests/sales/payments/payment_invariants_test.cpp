// Random payments, back-dated entries and deletes against what must always hold: every balance
// is what walking its register from the start gives, every document's paid amount is the sum
// of its payment lines (unless it was paid outside the records), and no cash number is held
// twice or can be given again. A failure names its seed; ROLVANM_PAYMENT_SEED repeats the run.

#include <gtest/gtest.h>

#include <QSet>

#include <random>

#include "payment_fixture.h"

using namespace paymenttest;
using cashbank::bankRegister;
using cashbank::kCashRegister;

namespace {

// A created document, keyed by Kod and by its table; kod * 2 + purchase folds both into the one
// key paidOutside_ stores.
struct Document {
    qint64 kod = 0;
    bool purchase = false;
};

class PaymentInvariants : public PaymentTest {
  protected:
    unsigned seed() {
        // A set ROLVANM_PAYMENT_SEED is read as a decimal number so a failed run can be repeated;
        // otherwise each run seeds from random_device.
        if (const char* fixed = std::getenv("ROLVANM_PAYMENT_SEED"))
            return static_cast<unsigned>(std::strtoul(fixed, nullptr, 10));
        return std::random_device{}();
    }

    // Returns 0 to below - 1, so below must be at least 1.
    int pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }
    // An amount of 0,01 up to `cap`, in grosze.
    Currency amountUpTo(Currency cap) {
        // One grosz is 100 units here, so cap.units() / 100 counts whole grosze; the floor of 1
        // keeps the result at least 0,01.
        const int64_t grosze = std::max<int64_t>(1, cap.units() / 100);
        return Currency::fromUnits(100 *
                                   std::uniform_int_distribution<int64_t>(1, grosze)(random_));
    }
    // Some moment of the first twenty days of March 2024, to the second.
    QDateTime someMoment() {
        // Days 1 to 20 of March, any hour, minute and second.
        return QDateTime(QDate(2024, 3, 1 + pick(20)), QTime(pick(24), pick(60), pick(60)));
    }

    Currency linesOf(const Document& d) {
        engine::Table t(db(), QStringLiteral("plspec"));
        t.setIndexName(QStringLiteral("kodf"));
        t.open();
        // Lines of a document are found by the key paymentLineKey builds from Kod and table, over
        // the "kodf" index.
        const qint64 key = payments::paymentLineKey(d.kod, d.purchase);
        t.setRange({key}, {key});
        Currency sum;
        for (t.first(); !t.isEmpty() && !t.eof(); t.next())
            sum += t.fieldByName(QStringLiteral("Kwota")).asCurrency();
        return sum;
    }
    QList<qint64> entryKods() {
        QList<qint64> out;
        for (const Entry& e : entries())
            out << e.kod;
        return out;
    }

    void payOne() {
        const Document d = documents_.at(pick(documents_.size()));
        PaymentDraft draft = draftFor(d.kod, d.purchase);
        // A draft with nothing positive to pay is skipped, not saved.
        if (draft.amount() <= Currency())
            return;
        const PaymentForm forms[] = {PaymentForm::Cash, PaymentForm::Cash, PaymentForm::Bank,
                                     PaymentForm::OutsideRecords};
        draft.setForm(forms[pick(4)]);
        // Now and then more than is due, for change.
        draft.setAmount(amountUpTo(draft.amount() + Currency::fromWhole(pick(3) == 0 ? 20 : 0)));
        PaymentInput input;
        // Account 0 or 1, the two that setAccounts(2) creates.
        input.bankAccount = pick(2);
        input.bankNumber = QStringLiteral("WB/%1").arg(pick(1000));
        if (pick(2) == 0)
            input.at = someMoment();
        ASSERT_EQ(save(draft, input).outcome, PaymentSaveResult::Outcome::Saved);
        if (draft.form() == PaymentForm::OutsideRecords)
            paidOutside_.insert(d.kod * 2 + d.purchase);
    }

    // The unpaid invoices of the customer, paid in full at once in a random order.
    void paySeveral() {
        QList<PayableDocument> unpaid;
        for (const Document& d : documents_) {
            const PayableDocument p = document(d.kod, d.purchase);
            // Only sales with a positive gross that are not fully paid are gathered.
            if (!d.purchase && p.gross > Currency() && p.paid < p.gross)
                unpaid << p;
        }
        if (unpaid.size() < 2)
            return;
        PaymentDraft draft = PaymentDraft::forSeveral(unpaid, false);
        // Choosing a random index among the ones left until none remain fixes a random paying
        // order; each choice must return no value.
        while (!draft.leftUnpaid().isEmpty())
            ASSERT_FALSE(draft.choose(pick(draft.leftUnpaid().size())).has_value());
        draft.setForm(pick(2) == 0 ? PaymentForm::Cash : PaymentForm::Bank);
        // The draft's own total is set as the amount, so every chosen invoice is paid in full.
        draft.setAmount(draft.amount());
        PaymentInput input;
        input.bankNumber = QStringLiteral("WB-Z");
        input.at = someMoment();
        // Applies the same filter again, so save() can get a fresh list of unpaid sales.
        const auto reselect = [this] {
            QList<PayableDocument> again;
            for (const Document& d : documents_) {
                const PayableDocument p = document(d.kod, d.purchase);
                if (!d.purchase && p.gross > Currency() && p.paid < p.gross)
                    again << p;
            }
            return again;
        };
        ASSERT_EQ(save(draft, input, reselect).outcome, PaymentSaveResult::Outcome::Saved);
    }

    void bookByHand() {
        const int registers[] = {kCashRegister, bankRegister(0), bankRegister(1)};
        const int kasa = registers[pick(3)];
        const QString kinds[] = {cashbank::receiptKind(kasa), cashbank::paymentKind(kasa),
                                 cashbank::kOpeningKind};
        // One draw in ten picks the opening kind, otherwise receipt or payment. The amount is 1 +
        // pick(50000) / 100, so 1.00 to 500.99, and the number runs R/0 to R/99.
        book(kasa, kinds[pick(10) == 0 ? 2 : pick(2)], someMoment(),
             QString::number(1 + pick(50000) / 100.0, 'f', 2).toLatin1().constData(),
             QStringLiteral("R/%1").arg(pick(100)));
    }

    void removeSomeEntry() {
        const QList<qint64> kods = entryKods();
        if (!kods.isEmpty())
            remove(kods.at(pick(kods.size())));
    }

    void checkInvariants() {
        for (int kasa : {kCashRegister, bankRegister(0), bankRegister(1)})
            ASSERT_TRUE(ledgertest::wrongBalances(db(), kasa).isEmpty()) << "register " << kasa;
        for (const Document& d : documents_) {
            if (paidOutside_.contains(d.kod * 2 + d.purchase))
                continue;
            ASSERT_EQ(paidOf(d.kod, d.purchase).zaplacono, linesOf(d))
                << (d.purchase ? "purchase " : "sale ") << d.kod;
        }
        // Only the cash register's NrKol numbers are checked, read over the "kdata" index.
        QSet<qint64> numbers;
        qint64 highest = 0;
        engine::Table t(db(), QStringLiteral("kasabank"));
        t.setIndexName(QStringLiteral("kdata"));
        t.open();
        t.setRange({kCashRegister}, {kCashRegister});
        for (t.first(); !t.isEmpty() && !t.eof(); t.next()) {
            const qint64 n = t.fieldByName(QStringLiteral("NrKol")).asInteger();
            ASSERT_FALSE(numbers.contains(n)) << "cash number " << n << " held twice";
            numbers.insert(n);
            highest = std::max(highest, n);
        }
        // The next number the counter gives must lie above every number in use.
        ASSERT_GT(cashCounter(), highest) << "the counter would give a number in use";
    }

    std::mt19937 random_;
    QList<Document> documents_;
    QSet<qint64> paidOutside_;
};

}  // namespace

TEST_F(PaymentInvariants, HoldAfterEveryStepOfARandomDay) {
    const unsigned runSeed = seed();
    SCOPED_TRACE(testing::Message() << "ROLVANM_PAYMENT_SEED=" << runSeed);
    random_.seed(runSeed);
    // Two bank accounts are needed because payOne picks account 0 or 1.
    setAccounts(2);
    const std::pair<const char*, const char*> sales[] = {
        {"F", "100"}, {"F", "250.55"}, {"R", "80.10"}, {"P", "19.99"}, {"K", "-50"}, {"F", "1200"}};
    for (const auto& [kind, gross] : sales)
        documents_ << Document{sale(kind, gross), false};
    for (const char* gross : {"300", "45.45", "-20"})
        documents_ << Document{purchase("FV", gross), true};

    for (int step = 0; step < 250; ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        // Out of ten draws: four pay one document, one pays several, two book by hand, three
        // remove an entry.
        switch (pick(10)) {
            case 0:
            case 1:
            case 2:
            case 3:
                payOne();
                break;
            case 4:
                paySeveral();
                break;
            case 5:
            case 6:
                bookByHand();
                break;
            default:
                removeSomeEntry();
                break;
        }
        // Helpers fail through ASSERT, which returns only from the helper, so the run is stopped
        // here once a fatal failure is recorded.
        if (HasFatalFailure())
            return;
        checkInvariants();
        if (HasFatalFailure())
            return;
    }
}
