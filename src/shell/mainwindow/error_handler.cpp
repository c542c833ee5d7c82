/*
 * Turns the error texts that reach the application into what the user is told and whether the
 * program must end. `reactionToError` matches the start of the text against known texts of the
 * lower layers. `handleUncaughtError` acts on the result: it stays silent, shows the message, or
 * shows it and then ends the program.
 */
#include "shell/mainwindow/error_handler.h"

#include <QCoreApplication>
#include <QThread>

#include "messages/messages.h"

namespace shell {
namespace {

// Error texts of the lower layers that have a message of their own.
const QString kInvalidInput = QStringLiteral("Invalid input value.  Use");
const QString kPrinterNotSupported = QStringLiteral("Operation not supported on selected printer");
const QString kNoDefaultPrinter = QStringLiteral("There is no default printer");
const QString kCannotFocus = QStringLiteral("Cannot focus a");
// A PDF file that could not be written (a full disk, a folder without the right to write): the
// user's to mend, not a fault to report.
const QString kPdfNotWritten = QStringLiteral("Nie udało się zapisać pliku PDF.");

}  // namespace

// The prefixes are tried in this order and the first match wins. A text matching none gets the
// general report, which quotes the whole text between its lines (joined with `\r`). Only the
// connection-lost prefix sets `endProgram`.
ErrorReaction reactionToError(const QString& errorText) {
    if (errorText.startsWith(kInvalidInput))
        return {QStringLiteral("Wpisz poprawną wartość lub wciśnij Esc w celu anulowania zmian."), false};
    if (errorText.startsWith(kPrinterNotSupported))
        return {QStringLiteral("System operacyjny zgłosił błąd sterownika drukarki. Jeśli drukowanie się\r"
                               "nie zacznie, należy zrestartować Windows i uruchomić program ponownie."),
                false};
    if (errorText.startsWith(kConnectionLostError))
        return {QStringLiteral(
                    "Brak komunikacji z serwerem. Program zostanie zakończony.\r"
                    "Upewnij się, że serwer jest aktywny i uruchom program ponownie.\r"
                    "Jeżeli problem będzie się powtarzał przy działającym serwerze,\r"
                    "należy zwiększyć parametry czasowe sprawdzania obecności klientów\r"
                    "w oknie konfiguracji serwera."),
                true};
    if (errorText.startsWith(kNoDefaultPrinter))
        return {QStringLiteral(
                    "Program nie może drukować, gdyż system Windows zgłasza brak drukarki\r"
                    "domyślnej. Być może nie zainstalowano jeszcze żadnej drukarki.\r"
                    "Po usunięciu problemu spróbuj ponownie wydrukować dokument."),
                false};
    // A focus error gets an empty message, which `handleUncaughtError` takes to mean "tell
    // nothing".
    if (errorText.startsWith(kCannotFocus)) return {QString(), false};
    // The PDF text is shown as it is, without the request to report it, since the user can mend
    // the cause.
    if (errorText.startsWith(kPdfNotWritten)) return {kPdfNotWritten, false};
    return {QStringLiteral("W czasie działania programu wystąpił następujący błąd:\r") + errorText +
                QStringLiteral("\rProsimy o przesłanie treści powyższego komunikatu wraz z dokładnym "
                               "opisem okoliczności\rna adres ") +
                kSupportAddress +
                QStringLiteral("\rPozwoli to na szybkie usunięcie przyczyny błędu w następnej wersji "
                               "programu."),
            false};
}

void handleUncaughtError(const QString& errorText) {
    const ErrorReaction r = reactionToError(errorText);
    // Silent errors only pause the calling thread for 10 ms; no message is shown.
    if (r.message.isEmpty()) {
        QThread::msleep(10);
        return;
    }
    showMessage(r.message);
    // The exit is requested only after `showMessage` returns, so the user sees why the program
    // ends.
    if (r.endProgram) QCoreApplication::exit(1);
}

}  // namespace shell
