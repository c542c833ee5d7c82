#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "data/company_database.h"
#include "engine/database.h"
#include "engine/error.h"
#include "shell/mainwindow/companies.h"

using Result = shell::AddCompanyOutcome::Result;

TEST(Companies, SymbolsThatCouldEscapeTheDataFolderOrHideTheirNameAreRefused) {
    const QString bad[] = {
        u"."_qs, u".."_qs, u"../X"_qs, u"..\\X"_qs, u"a/b"_qs, u"A:"_qs, u"x*"_qs, u"q?"_qs,
        u"\"q\""_qs, u"a<b"_qs, u"a|b"_qs, u"dot."_qs, u"blank "_qs, u"tab\t"_qs,
        // Characters that show nothing, show something else, or turn the rest of the name round.
        u"a\u0085b"_qs,                        // a C1 control (next line)
        u"a\u0090b"_qs,                        // a C1 control the code page has no letter for
        u"\u202Eabc"_qs,                       // right-to-left override
        u"a\u200Eb"_qs,                        // left-to-right mark
        u"a\u2028b"_qs,                        // line separator
        u"\uFEFFabc"_qs,                       // byte order mark
        u"a\u200Bb"_qs,                        // zero-width space
        u"a\u00ADb"_qs,                        // soft hyphen, which the code page has
        u"a\u00A0b"_qs,                        // no-break space, which looks like a blank
        u"a\u0301"_qs,                         // a combining accent
        u"Firma\u4E2D"_qs, u"x\U0001F600"_qs,  // outside the code page
    };
    for (const QString& symbol : bad)
        EXPECT_FALSE(shell::isAcceptableCompanySymbol(symbol)) << symbol.toStdString();
    for (const QString& good : {u"ABC"_qs, u"Firma 2"_qs, u"Łódź-Bałuty"_qs, u".hidden"_qs,
                                u"a.b"_qs, u"A+B & C (2)"_qs, u"Żółw_§1 €"_qs, u"Straße"_qs})
        EXPECT_TRUE(shell::isAcceptableCompanySymbol(good)) << good.toStdString();

    QTemporaryDir dir;
    const auto outcome = shell::addCompany(dir.path(), "../X", {}, false);
    EXPECT_EQ(outcome.result, Result::BadFolderName);
    EXPECT_TRUE(outcome.message.startsWith(u"Nazwa firmy jest równocześnie nazwą katalogu"_qs));
    EXPECT_FALSE(QFile::exists(dir.filePath("X")));
}

TEST(Companies, AddCreatesTheFolderWithAllTablesAndTellsAboutExistingOnes) {
    QTemporaryDir dir;
    EXPECT_EQ(shell::addCompany(dir.path(), " \r\n", {}, true).message, "Brak nazwy firmy.");

    auto created = shell::addCompany(dir.path(), "Abc", {}, true);
    EXPECT_EQ(created.result, Result::Created);
    EXPECT_EQ(created.message,
              u"Firma Abc została założona.\rMożna ją wybrać klikając na pozycji "
              "'Wybierz firmę' w menu Administracja."_qs);
    const QString folder = shell::findCompanyFolder(dir.path(), "ABC");  // case ignored
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_TRUE(data::companyDatabasePresent(folder));
    EXPECT_EQ(shell::listCompanies(dir.path()), QStringList({"Abc"}));

    EXPECT_EQ(shell::addCompany(dir.path(), "ABC", {}, false).message,
              u"Firma o nazwie ABC już istnieje."_qs);
    EXPECT_EQ(shell::addCompany(dir.path(), "abc", folder, false).message,
              u"Firma o nazwie abc już istnieje i jest obecnie wybrana."_qs);
    EXPECT_EQ(shell::addCompany(dir.path(), "Nowa", folder, false).message,
              u"Firma Nowa została założona."_qs);

    // A plain file under DANE is listed as a company too.
    QFile stray(QDir(shell::dataFolder(dir.path())).filePath("notatka"));
    ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
    EXPECT_EQ(shell::listCompanies(dir.path()), QStringList({"Abc", "notatka", "Nowa"}));
}

TEST(Companies, CompanyWhoseTablesFailIsNotReportedAsCreatedNorLeftBehind) {
    QTemporaryDir dir;
    const auto failOnOpcjef = [](engine::Database& db, const engine::TableDef& def) {
        if (def.name == "opcjef")
            throw engine::Error(engine::Error::Code::Io, "disk full");
        db.createTable(def);
    };
    const auto outcome = shell::addCompany(dir.path(), "X", {}, false, failOnOpcjef);
    EXPECT_EQ(outcome.result, Result::TablesFailed);
    EXPECT_EQ(outcome.message,
              u"W czasie dostępu do bazy danych wystąpił niespodziewany błąd. "
              "Program należy zakończyć i uruchomić ponownie."_qs);
    EXPECT_FALSE(outcome.message.contains(u"została założona"_qs));
    // The folder it made goes again, so the symbol names no half-made company.
    EXPECT_TRUE(shell::listCompanies(dir.path()).isEmpty());

    // A folder that was there before stays, with whatever it held.
    const QString before = QDir(shell::dataFolder(dir.path())).filePath("Y");
    ASSERT_TRUE(QDir().mkpath(before));
    QFile note(QDir(before).filePath("notatka.txt"));
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    note.close();
    EXPECT_EQ(shell::addCompany(dir.path(), "Y", {}, false, failOnOpcjef).result,
              Result::TablesFailed);
    EXPECT_TRUE(QFile::exists(note.fileName()));
}

TEST(Companies, LinksInTheDataFolderAreNeitherCompaniesNorWrittenThrough) {
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    const QString data = shell::dataFolder(dir.path());
    ASSERT_EQ(shell::addCompany(dir.path(), "Wlasna", {}, false).result, Result::Created);
    // A company of another program folder, and an empty folder, linked into ours.
    ASSERT_EQ(shell::addCompany(elsewhere.path(), "Obca", {}, false).result, Result::Created);
    const QString foreign = shell::findCompanyFolder(elsewhere.path(), "Obca");
    const QString empty = elsewhere.filePath("pusty");
    ASSERT_TRUE(QDir().mkpath(empty));
    ASSERT_TRUE(QFile::link(foreign, QDir(data).filePath("Obca")));
    ASSERT_TRUE(QFile::link(empty, QDir(data).filePath("Pusta")));
    ASSERT_TRUE(QFile::link(elsewhere.filePath("nie-ma"), QDir(data).filePath("Znikla")));

    EXPECT_EQ(shell::listCompanies(dir.path()), QStringList({"Wlasna"}));
    EXPECT_TRUE(shell::findCompanyFolder(dir.path(), "obca").isEmpty());
    EXPECT_FALSE(shell::isCompanyFolder(QDir(data).filePath("Obca")));
    EXPECT_TRUE(shell::isCompanyFolder(QDir(data).filePath("Wlasna")));
    for (const char* symbol : {"Pusta", "Obca", "Znikla"})
        EXPECT_EQ(shell::addCompany(dir.path(), symbol, {}, false).result, Result::BadFolderName)
            << symbol;
    EXPECT_TRUE(QDir(empty).isEmpty());
    EXPECT_FALSE(QFile::exists(elsewhere.filePath("nie-ma")));
}
