/*
 * Tests CounterpartyRules without any window. New and Edit saves go through the saveNew and
 * saveEdit helpers with a fixed today's date, and the fixture records the messages and supplies
 * the answers to questions. Results are read back from the "firmy" table and its versions. The
 * tests cover numbering, new versions on document-data changes, normalising NIP, PESEL and REGON,
 * the order of the save checks, account check digits, delete outcomes that depend on referencing
 * documents, filter expressions, option storage and mode rights.
 */
#include "catalogs/counterparties/counterparty_rules.h"

#include "catalogs/counterparties/counterparty_fixture.h"
#include "shell/company/write_helpers.h"

namespace {

using namespace catalogs::counterparties;
using counterpartytest::CounterpartyTest;
using shell::registers::EditorMode;

// A fixed day is passed to every save, so the results never depend on the clock.
const QDate kToday(2026, 12, 11);

// A record that passes every check: name, full address and customer flag. firma is set only when a
// NIP is given, because a business without a NIP is refused.
CounterpartyData sample(const QString& symbol, const QString& nip = {}) {
    CounterpartyData d;
    d.symbol = symbol;
    d.nazwa = QStringLiteral("Firma ") + symbol;
    d.ulica = QStringLiteral("Polna 1");
    d.kod = QStringLiteral("00-950");
    d.miasto = QStringLiteral("Warszawa");
    d.nip = nip;
    d.firma = !nip.isEmpty();
    d.odbiorca = true;
    return d;
}

class RulesTest : public CounterpartyTest {
  protected:
    void SetUp() override {
        CounterpartyTest::SetUp();
        rules_ = std::make_unique<CounterpartyRules>(*company_);
    }
    // New mode takes kod 0 and an empty loaded record.
    CounterpartyRules::Saved saveNew(const CounterpartyData& d) {
        return rules_->save(d, EditorMode::New, 0, {}, options_, QStringLiteral("Nowy kontrahent"),
                            kToday);
    }
    // `loaded` is what the editor read and `changed` is what it saves. Comparing the two decides
    // whether a new version is written.
    CounterpartyRules::Saved saveEdit(qint64 kod, const CounterpartyData& loaded,
                                      const CounterpartyData& changed) {
        return rules_->save(changed, EditorMode::Edit, kod, loaded, options_,
                            QStringLiteral("Zmiana danych kontrahenta"), kToday);
    }
    std::unique_ptr<CounterpartyRules> rules_;
    // Default options; individual tests switch fields on before saving.
    CounterpartyOptions options_;
};

TEST_F(RulesTest, NumbersStartAtOneAndCountOnEvenAfterTheHighestIsDeleted) {
    EXPECT_EQ(rules_->nextNumber(), 1);
    // Numbers 1-6 with versions Kod 1-6; number 7 with Kod 10 superseded and Kod 15 current;
    // the records in between come and go so that the versions get those Kod values.
    QList<qint64> fillers;
    // Kod 1 to 6 get numbers 1 to 6. Kod 10 is number 7 with Last false and Kod 15 is number 7
    // with Last true. Kod 7, 8, 9 and 11 to 14 are fillers with number 100 + kod, deleted below.
    for (int kod = 1; kod <= 15; ++kod) {
        const bool filler = kod > 6 && kod != 10 && kod != 15;
        add("firmy", {{"Numer", kod <= 6 ? kod : (filler ? 100 + kod : 7)},
                      {"Last", kod != 10},
                      {"Symbol", QStringLiteral("S%1").arg(kod)},
                      {"Odb", 1}});
    }
    {
        engine::Table t(company_->database(), "firmy");
        t.open();
        t.setIndexName("mainkod");
        // Deletes the fillers by Kod through "mainkod", so that only numbers 1 to 7 remain.
        for (int kod = 7; kod <= 14; ++kod)
            if (kod != 10 && t.findKey({kod}))
                t.deleteRecord();
    }
    // The highest number left is 7, so the next one is 8.
    EXPECT_EQ(rules_->nextNumber(), 8);
    // Kod 15 has no documents, so it is removed outright.
    EXPECT_EQ(rules_->remove(15), DeleteOutcome::Deleted);
    // With its current version gone, number 7 no longer has a symbol.
    EXPECT_EQ(rules_->symbolOf(7), QString());
    EXPECT_EQ(versions(7).size(), 1);  // the superseded version stays
    const auto saved = saveNew(sample("NOWY"));
    ASSERT_TRUE(saved.saved) << messages_.last().toStdString();
    // Still 8, not 7: the number of the deleted highest counterparty is not handed out again.
    EXPECT_EQ(saved.numer, 8);
}

TEST_F(RulesTest, DocumentDataChangesMakeANewVersionOtherChangesDoNot) {
    struct Case {
        const char* name;
        std::function<void(CounterpartyData&)> change;
        bool newVersion;
    };
    // Phone, discount and notes are rewritten in place. Address, account and transfer name make a
    // new version, so the invoice keeps the data it was written with.
    const QList<Case> cases = {
        {"phone only", [](CounterpartyData& d) { d.tel1 = "22 111 22 33"; }, false},
        {"discount and notes",
         [](CounterpartyData& d) {
             d.rabat = engine::Currency::fromWhole(5);
             d.uwagi = "stały klient";
         },
         false},
        // The joined texts of the two fields stay equal: only a field-by-field comparison sees it.
        {"text moved from postal code to street",
         [](CounterpartyData& d) {
             // "Polna 1" + "00-950" and "Polna 10" + "0-950" both join to "Polna 100-950".
             d.ulica = "Polna 10";
             d.kod = "0-950";
         },
         true},
        {"bank account", [](CounterpartyData& d) { d.konto = "12 1234"; }, true},
        {"transfer-form name", [](CounterpartyData& d) { d.krotkaNazwa = "Krótka"; }, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Symbols K1 to K5 are saved in turn and get numbers 1 to 5.
        const CounterpartyData loaded = sample(QStringLiteral("K%1").arg(++n));
        const auto first = saveNew(loaded);
        ASSERT_TRUE(first.saved);
        // An invoice written for the first version shows its data through its Kod.
        add("faktury", {{"Nabywca", first.numer}, {"NabywcaKod", first.kod}});
        CounterpartyData changed = loaded;
        c.change(changed);
        const auto second = saveEdit(first.kod, loaded, changed);
        ASSERT_TRUE(second.saved) << messages_.last().toStdString();
        EXPECT_EQ(second.numer, first.numer);
        const QList<QVariantMap> all = versions(first.numer);
        ASSERT_EQ(all.size(), c.newVersion ? 2 : 1);
        // In either case the newest version is marked Last and carries the Kod the save returned.
        EXPECT_TRUE(all.last()["Last"].toBool());
        EXPECT_EQ(all.last()["Kod"].toLongLong(), second.kod);
        if (c.newVersion) {
            EXPECT_NE(second.kod, first.kod);
            // The old version is kept with Last false and its original address.
            EXPECT_FALSE(all.first()["Last"].toBool());
            EXPECT_EQ(all.first()["Kod"].toLongLong(), first.kod);
            EXPECT_EQ(all.first()["AUlica"].toString(), "Polna 1");
            EXPECT_EQ(all.first()["AKod"].toString(), "00-950");
        } else {
            // No new version: the same Kod was rewritten.
            EXPECT_EQ(second.kod, first.kod);
        }
    }
    // "K3" was the third one saved, and findBySymbol returns its number after the edit.
    EXPECT_EQ(rules_->findBySymbol("K3"), 3);
}

TEST_F(RulesTest, TaxNumbersAreStoredInTheirShortForms) {
    struct Case {
        QString typed;
        QString stored;
        QString question;  // empty: none
    };
    // Shared end of the three "probably wrong" questions.
    const QString tail = " prawdopodobnie nie jest prawidłowy. Czy chcesz go zmienić?";
    // A NIP with a valid check is kept as typed, in either form. Eleven digits, with or without
    // "pesel" in any case and spaces, become "PESEL:" followed by the digits. Nine digits become
    // "REGON: " followed by the digits. A failing check keeps the text as typed and asks the
    // question.
    const QList<Case> cases = {
        {"123-456-32-18", "123-456-32-18", {}},
        {"PL1234563218", "PL1234563218", {}},
        {"44051401359", "PESEL:44051401359", {}},
        {"440514 01359", "PESEL:44051401359", {}},
        {"pesel 440514 01359", "PESEL:44051401359", {}},
        {" PESEL:44051401359", "PESEL:44051401359", {}},
        {"123456785", "REGON: 123456785", {}},
        {"123 456 785", "REGON: 123456785", {}},
        {"regon: 123 456 785", "REGON: 123456785", {}},
        {"123-456-32-19", "123-456-32-19", "Numer NIP" + tail},
        {"pesel 44051401358", "pesel 44051401358", "Numer PESEL" + tail},
        {"Regon 123456786", "Regon 123456786", "Numer REGON" + tail},
        {"", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const NipNormalisation n = normaliseNip(c.typed);
        EXPECT_EQ(n.nip, c.stored);
        EXPECT_EQ(n.question.value_or(QString()), c.question);
        // The longest stored form, "PESEL:" plus 11 digits, is 17 characters.
        EXPECT_LE(n.nip.size(), 17);
    }
    // Through the save: "Nie" keeps the doubtful text, "Tak" goes back to the field.
    messages_.answers = {shell::Answer::No};
    ASSERT_TRUE(saveNew(sample("A", "12345")).saved);
    // "Tak" refuses the save and sends the focus back to "NIP".
    messages_.answers = {shell::Answer::Ok};
    const auto refused = saveNew(sample("B", "54321"));
    EXPECT_FALSE(refused.saved);
    EXPECT_EQ(refused.field, "NIP");
    ASSERT_TRUE(saveNew(sample("C", "440514 01359")).saved);
    // "C" gets number 2 because the refused "B" wrote nothing.
    EXPECT_EQ(rules_->findByNip("PESEL:44051401359"), 2);  // "B" took no number
}

TEST_F(RulesTest, TheFirstFailingCheckStopsTheSaveWithItsMessageAndField) {
    // Gives the duplicate cases an existing symbol and NIP to collide with.
    ASSERT_TRUE(saveNew(sample("ISTNIEJE", "1234563218")).saved);
    struct Case {
        const char* name;
        std::function<void(CounterpartyData&)> change;
        QString message;
        QString field;
    };
    // Each case breaks one more rule than it is named for, so only the earlier check's message may
    // appear. The name is checked before the address, the address before the symbol, and the
    // symbol before the customer/supplier flags. Whitespace and CRLF count as empty.
    const QList<Case> cases = {
        {"blank name before missing address and symbol",
         [](CounterpartyData& d) {
             d.nazwa = " \r\n ";
             d.ulica = d.kod = d.miasto = d.symbol = "";
         },
         "Brak nazwy kontrahenta.", "Nazwa"},
        {"no address before missing symbol",
         [](CounterpartyData& d) {
             d.ulica = d.kod = d.miasto = " ";
             d.symbol = "";
         },
         "Brak adresu kontrahenta.", "Ulica"},
        {"four name lines", [](CounterpartyData& d) { d.nazwa = "a\r\nb\r\nc\r\nd"; },
         "Za długa nazwa - więcej niż 3 linie.", "Nazwa"},
        {"twenty-one note lines",
         [](CounterpartyData& d) { d.uwagi = QStringList(21, "x").join("\r\n"); },
         "Za długa informacja - więcej niż 20 linii.", "Info"},
        {"no symbol",
         [](CounterpartyData& d) {
             d.symbol = "  ";
             d.odbiorca = false;
         },
         "Brak symbolu kontrahenta.", "Symbol"},
        {"neither customer nor supplier", [](CounterpartyData& d) { d.odbiorca = false; },
         "Nie zaznaczono żadnego z pól Dostawca / Odbiorca.", "CheckOdbiorca"},
        {"business without NIP",
         [](CounterpartyData& d) {
             d.firma = true;
             d.nip = "";
         },
         "Firmy muszą mieć wpisany NIP (ewentualnie REGON lub PESEL).\rWpisz odpowiedni numer, "
         "lub usuń zaznaczenie z pola Firma.",
         "NIP"},
        {"NIP of another counterparty", [](CounterpartyData& d) { d.nip = "1234563218"; },
         "W bazie jest już kontrahent o identycznym numerze NIP.\rWpisz właściwy numer lub "
         "pozostaw puste pole. (Wtedy\rpole Firma nie może być zaznaczone.)",
         "NIP"},
        {"symbol of another counterparty", [](CounterpartyData& d) { d.symbol = "istnieje"; },
         "W bazie jest już firma o podanym symbolu.\rWpisz coś innego.", "Symbol"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages_.shown.clear();
        CounterpartyData d = sample("NOWY");
        c.change(d);
        const auto outcome = saveNew(d);
        EXPECT_FALSE(outcome.saved);
        EXPECT_EQ(outcome.field, c.field);
        // Exactly one message per case, titled with the title passed to save.
        ASSERT_EQ(messages_.shown.size(), 1);
        EXPECT_EQ(messages_.last(), c.message);
        EXPECT_EQ(messages_.shown.last().title, "Nowy kontrahent");
    }
    // Only "ISTNIEJE" was written, so the next number is 2.
    EXPECT_EQ(rules_->nextNumber(), 2);  // nothing was written
    // A business without NIP cannot be saved, a private person can.
    CounterpartyData person = sample("OSOBA");
    person.firma = false;
    EXPECT_TRUE(saveNew(person).saved);
    // The edited counterparty's own symbol and NIP are no duplicates.
    const auto own = rules_->findBySymbol("ISTNIEJE");
    engine::Table t(company_->database(), "firmy");
    t.open();
    t.setIndexName("fsymbol");
    // The "fsymbol" key takes a true flag ahead of the symbol.
    ASSERT_TRUE(t.findKey({true, "ISTNIEJE"}));
    const CounterpartyData loaded = readCounterparty(t);
    CounterpartyData changed = loaded;
    changed.tel1 = "123";
    // An edit that keeps its own symbol and NIP is not a duplicate of itself; the phone change
    // writes no new version.
    EXPECT_TRUE(saveEdit(t.fieldByName("Kod").asInteger(), loaded, changed).saved);
    EXPECT_EQ(rules_->findBySymbol("ISTNIEJE"), own);
}

TEST_F(RulesTest, SameNipWithTheOptionIsAQuestion) {
    // With the option on, a repeated NIP becomes a question instead of a refusal.
    options_.sameNipAllowed = true;
    ASSERT_TRUE(saveNew(sample("A", "1234563218")).saved);
    // "Tak" means typing another number, so nothing is saved.
    messages_.answers = {shell::Answer::Ok};  // "Tak": type another number
    EXPECT_FALSE(saveNew(sample("B", "1234563218")).saved);
    EXPECT_EQ(messages_.last(),
              "W bazie jest już kontrahent o identycznym numerze NIP.\rCzy "
              "chcesz wpisać inny numer?");
    // The message was shown as a question, not as a notice.
    EXPECT_TRUE(messages_.shown.last().question);
    messages_.answers = {shell::Answer::No};
    // "Nie" accepts the repeated NIP and saves.
    EXPECT_TRUE(saveNew(sample("B", "1234563218")).saved);
}

TEST_F(RulesTest, AnAccountWithWrongCheckDigitsIsAQuestionAfterTheNip) {
    const QString accountQuestion =
        "Numer konta prawdopodobnie nie jest prawidłowy. Czy chcesz go zmienić?";
    // Differs from VALID only by the "PL" prefix and its last digit, which breaks the check.
    const QString wrong = "PL61 1090 1014 0000 0712 1981 2875";
    struct Case {
        const char* symbol;
        QString nip;
        QString konto;
        QList<shell::Answer> answers;
        QStringList questions;
        bool saved;
    };
    // Numbers without a country prefix and foreign IBANs are both accepted. A wrong check asks a
    // question. In BOTH the NIP question comes first and is answered "Nie"; the account question
    // then gets "Tak", so the save stops at "Konto".
    const QList<Case> cases = {
        {"VALID", "", "61 1090 1014 0000 0712 1981 2874", {}, {}, true},
        {"FOREIGN", "", "DE89 3704 0044 0532 0130 00", {}, {}, true},
        {"CHANGE", "", wrong, {shell::Answer::Ok}, {accountQuestion}, false},
        {"KEEP", "", wrong, {shell::Answer::No}, {accountQuestion}, true},
        {"BOTH",
         "12345",
         wrong,
         {shell::Answer::No, shell::Answer::Ok},
         {"Numer NIP prawdopodobnie nie jest prawidłowy. Czy chcesz go zmienić?", accountQuestion},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.symbol);
        messages_.shown.clear();
        messages_.answers = c.answers;
        CounterpartyData d = sample(c.symbol, c.nip);
        d.konto = c.konto;
        const auto outcome = saveNew(d);
        EXPECT_EQ(messages_.texts(), c.questions);
        EXPECT_EQ(outcome.saved, c.saved);
        if (!c.saved) {
            EXPECT_EQ(outcome.field, "Konto");
            // A refused save leaves no record with that symbol.
            EXPECT_EQ(rules_->findBySymbol(c.symbol), 0);
            continue;
        }
        engine::Table t(company_->database(), "firmy");
        t.open();
        t.setIndexName("fsymbol");
        ASSERT_TRUE(t.findKey({true, QString::fromLatin1(c.symbol)}));
        // The account is stored as typed, with its spaces.
        EXPECT_EQ(readCounterparty(t).konto, c.konto);  // as typed
    }
}

TEST_F(RulesTest, DeletingDependsOnTheDocumentsThatNameTheCounterparty) {
    struct Case {
        const char* name;
        QString table;
        QString field;
        DeleteOutcome outcome;
    };
    // A document naming the counterparty in one of these main roles refuses the delete. Naming it
    // only as invoice recipient, invoice payer or warehouse recipient retires it. No document
    // deletes it.
    const QList<Case> cases = {
        {"cash or bank payment", "kasabank", "Kontrahent", DeleteOutcome::Refused},
        {"invoice buyer", "faktury", "Nabywca", DeleteOutcome::Refused},
        {"warehouse document", "magazynowe", "Kontrahent", DeleteOutcome::Refused},
        {"purchase supplier", "zakupy", "Kontrahent", DeleteOutcome::Refused},
        {"transfer", "przelewy", "NumerFirmy", DeleteOutcome::Refused},
        {"invoice recipient only", "faktury", "Odbiorca", DeleteOutcome::Retired},
        {"invoice payer only", "faktury", "Platnik", DeleteOutcome::Retired},
        {"warehouse recipient only", "magazynowe", "OdbiorcaDostawca", DeleteOutcome::Retired},
        {"no document", "", "", DeleteOutcome::Deleted},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages_.shown.clear();
        const QString symbol = QStringLiteral("D%1").arg(++n);
        const auto saved = saveNew(sample(symbol));
        ASSERT_TRUE(saved.saved);
        if (!c.table.isEmpty())
            add(c.table, {{c.field, saved.numer}});
        EXPECT_EQ(rules_->remove(saved.kod), c.outcome);
        const QList<QVariantMap> left = versions(saved.numer);
        switch (c.outcome) {
            case DeleteOutcome::Refused:
                EXPECT_EQ(messages_.texts(), QStringList{kDeleteRefusedMessage});
                EXPECT_EQ(rules_->findBySymbol(symbol), saved.numer);
                break;
            case DeleteOutcome::Retired:
                EXPECT_TRUE(messages_.shown.isEmpty());
                EXPECT_EQ(rules_->findBySymbol(symbol), 0);
                ASSERT_EQ(left.size(), 1);
                // Retiring keeps the row but clears Last, so the symbol is no longer found.
                EXPECT_FALSE(left.first()["Last"].toBool());
                break;
            default:
                EXPECT_TRUE(messages_.shown.isEmpty());
                // A plain delete removes every version.
                EXPECT_TRUE(left.isEmpty());
        }
    }
}

// Each pattern without a leading '*' gets one and quotes are doubled. The city goes to APoczta,
// and the phone expands to Tel1, Tel2 and Fax. Conditions follow the dialog's order. None wraps
// the or-joined list in not. Patterns of only '*' and whitespace drop out, and if every pattern
// drops out the result is empty.
TEST(FilterExpression, PatternsBecomeConditionsInTheDialogsOrder) {
    struct Case {
        FilterPatterns patterns;
        FilterMode mode;
        QString expression;
    };
    FilterPatterns kowal;
    kowal.nazwa = "kowal";
    FilterPatterns several;
    several.nazwa = "*Kowal";
    several.miasto = "O'Neil";
    several.telefon = "22";
    several.email = "*@";
    FilterPatterns empty;
    empty.nazwa = " * \r\n";
    empty.symbol = "***";
    const QString severalText =
        "(Nazwa='*Kowal')%1(APoczta='*O''Neil')%1((Tel1='*22') or (Tel2='*22') or (Fax='*22'))"
        "%1(EMail='*@')";
    const QList<Case> cases = {
        {kowal, FilterMode::All, "(Nazwa='*kowal')"},
        {kowal, FilterMode::None, "not ((Nazwa='*kowal'))"},
        {several, FilterMode::All, severalText.arg(" and ")},
        {several, FilterMode::Any, severalText.arg(" or ")},
        {several, FilterMode::None, "not (" + severalText.arg(" or ") + ")"},
        {empty, FilterMode::All, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(filterExpression(c.patterns, c.mode), c.expression);
}

TEST_F(RulesTest, OptionsReadTheirDefaultsAndKeepWhatWasSaved) {
    // Read from an options table where nothing has been saved, so every value is a default.
    CounterpartyOptions fresh = CounterpartyOptions::load(company_->TableOpcje);
    EXPECT_FALSE(fresh.symbolFromName);
    EXPECT_TRUE(fresh.firma);
    EXPECT_FALSE(fresh.sameNipAllowed);
    EXPECT_EQ(fresh.priceLevel, 0);
    EXPECT_FALSE(fresh.odbiera);
    EXPECT_EQ(fresh.osobaPan, "Pan");
    CounterpartyOptions changed;
    changed.symbolFromName = true;
    changed.firma = false;
    changed.sameNipAllowed = true;
    changed.priceLevel = 2;
    changed.odbiera = true;
    changed.osobaPan = "Pani";
    // The options are saved inside a write transaction.
    ASSERT_TRUE(company_->writer().saveInTransaction(
        [&] { ASSERT_TRUE(changed.save(company_->TableOpcje)); }));
    // Loading again returns every value that was saved.
    const CounterpartyOptions read = CounterpartyOptions::load(company_->TableOpcje);
    EXPECT_TRUE(read.symbolFromName);
    EXPECT_FALSE(read.firma);
    EXPECT_TRUE(read.sameNipAllowed);
    EXPECT_EQ(read.priceLevel, 2);
    EXPECT_TRUE(read.odbiera);
    EXPECT_EQ(read.osobaPan, "Pani");
}

TEST_F(RulesTest, ARefusedRightStopsTheEditorWithTheRightsMessage) {
    // Only the delete right is refused.
    addUser({"Kasowanie_firma"});
    EXPECT_TRUE(shell::registers::requireModeRight(*session_, EditorMode::New, "firma"));
    EXPECT_TRUE(shell::registers::requireModeRight(*session_, EditorMode::Edit, "firma"));
    // New and Edit pass without any message.
    EXPECT_TRUE(messages_.shown.isEmpty());
    // Delete is refused with the rights message.
    EXPECT_FALSE(shell::registers::requireModeRight(*session_, EditorMode::Delete, "firma"));
    EXPECT_EQ(messages_.last(), "Nie masz uprawnień do wykonania tej czynności.");
}

}  // namespace
