/*
 * Loads one kasabank entry, with its counterparty and the invoices it settles, into a Voucher, and
 * draws it as a cash or bank voucher. loadVoucher reads the entry, turns an opening entry of a
 * bank register into kind "BS", and then fills in the counterparty from firmy and the settled
 * documents from plspec and faktury. drawVouchers places one or two vouchers on each sheet by
 * moving the printer's y origin, and draws each one with VoucherDrawing, which moves a y position
 * down the voucher. A settlement whose amounts do not match stops the whole print with false.
 */
#include "print/cash/cash_voucher.h"

#include <QHash>

#include "cashbank/ledger.h"
#include "common/amount_words.h"
#include "common/amounts.h"
#include "common/dates.h"
#include "common/text_utils.h"
#include "engine/table.h"
#include "print/engine/ry_printer.h"
#include "shell/company/company_data.h"
#include "shell/companydata/company_info.h"

namespace print::cash {

namespace {

constexpr int kLine = 400;
constexpr int kNormalSize = 40;
constexpr int kHeadingSize = 50;
constexpr int kAmountSize = 55;
constexpr int kRight = 18000;
constexpr int kSecondVoucherOffset = 14500;
// With kSecondVoucherOffset, the first voucher starts at y 1500 and the second at 16000.
constexpr int kFirstVoucherTop = 1500;
constexpr int kLeftMargin = 1800;

void openOn(engine::Table& t, const QString& index) {
    t.setIndexName(index);
    t.open();
}

QVariant key(qint64 value) {
    return QVariant::fromValue<qlonglong>(value);
}

// Always makes three name slots and two address slots so the drawing can index them. For a missing
// counterparty the slots stay blank, and the drawing skips blank slots.
void readCounterparty(engine::Database& db, qint64 version, Voucher& v) {
    v.counterpartyNames = QStringList(3);
    v.counterpartyAddress = QStringList(2);
    engine::Table firmy(db, QStringLiteral("firmy"));
    openOn(firmy, QStringLiteral("mainkod"));
    if (version <= 0 || !firmy.findKey({key(version)}))
        return;
    const QStringList names = shell::companydata::nameLinesFromText(
        firmy.fieldByName(QStringLiteral("Nazwa")).asString());
    for (int i = 0; i < names.size() && i < 3; ++i)
        v.counterpartyNames[i] = names.at(i);
    v.counterpartyAddress[0] = firmy.fieldByName(QStringLiteral("AUlica")).asString();
    // Trimming removes the stray space when the postcode or town is empty.
    v.counterpartyAddress[1] =
        (firmy.fieldByName(QStringLiteral("AKod")).asString() + QLatin1Char(' ') +
         firmy.fieldByName(QStringLiteral("APoczta")).asString())
            .trimmed();
}

// Reads every plspec line whose key is this entry's kod. gross stays unset when the invoice is not
// found in faktury.
void readSettledDocuments(engine::Database& db, qint64 kod, Voucher& v) {
    engine::Table lines(db, QStringLiteral("plspec"));
    openOn(lines, QStringLiteral("kodpl"));
    engine::Table faktury(db, QStringLiteral("faktury"));
    openOn(faktury, QStringLiteral("main"));
    lines.setRange({key(kod)}, {key(kod)});
    for (lines.first(); !lines.eof(); lines.next()) {
        SettledDocument d;
        d.paid = lines.fieldByName(QStringLiteral("Kwota")).asCurrency();
        d.remaining = lines.fieldByName(QStringLiteral("Zostaje")).asCurrency();
        if (faktury.findKey({key(lines.fieldByName(QStringLiteral("KodFaktury")).asInteger())}))
            d.gross = faktury.fieldByName(QStringLiteral("Brutto")).asCurrency();
        v.settled << d;
    }
}

// The writing position and style of one voucher being drawn.
class VoucherDrawing {
  public:
    VoucherDrawing(TRyPrinter& pr, const Voucher& v) : pr_(pr), v_(v) {}

    // Draws from the top down, with each step reading and moving y_. Returns false only when
    // settlement() rejects the amounts.
    bool draw(const CompanyBlock& company) {
        y_ = drawCompanyBlock(pr_, company) + 500;
        dateAndHeading();
        // Opening-balance kinds have no counterparty block.
        if (v_.kind != cashbank::kOpeningKind && v_.kind != QStringLiteral("BS"))
            counterparty();
        normal();
        pr_.textBox(0, y_, 10000, y_ + kLine, kAlignLeft, QStringLiteral("Tytułem:"));
        pr_.textBox(3000, y_, kRight, y_ + kLine, kAlignLeft, v_.title);
        y_ += 1000;
        // The settlement layout is used only for receipts, KP or BP, that have settled lines.
        // Every other voucher prints a single amount.
        const bool settles = (v_.kind == QStringLiteral("KP") || v_.kind == QStringLiteral("BP")) &&
                             !v_.settled.isEmpty();
        if (settles) {
            if (!settlement())
                return false;
        } else {
            plainAmount();
        }
        normal();
        pr_.textBox(0, y_, 10000, y_ + kLine, kAlignLeft, QStringLiteral("Słownie:"));
        pr_.textBoxWrapped(3000, y_, kRight, y_ + kLine, kLine, kAlignLeft,
                           common::amountInWords({}, {}, false, v_.amount));
        y_ += 1000;
        signatures();
        return true;
    }

  private:
    void normal(int size = kNormalSize) {
        pr_.setFontSize(size);
        pr_.boldOff();
    }
    void bold(int size) {
        pr_.setFontSize(size);
        pr_.boldOn();
    }
    void label(const QString& text) {
        normal();
        pr_.textBox(0, y_, 10000, y_ + kLine, kAlignLeft, text);
    }
    void amountRule(int right) {
        pr_.setPenWidth(10);
        pr_.horzLine(0, right, y_ + 500);
    }

    // Prints the date and, in parentheses, the time at the top right. The heading is drawn below
    // them, with "----" when the number is blank.
    void dateAndHeading() {
        normal();
        pr_.textBox(12500, 0, 14000, kLine, kAlignLeft, QStringLiteral("Data:"));
        pr_.textBox(14000, 0, kRight, kLine, kAlignRight,
                    common::formatDate(v_.at.date()) + QStringLiteral(" (") +
                        common::formatTime(v_.at.time()) + QLatin1Char(')'));
        bold(kHeadingSize);
        const QString number = common::isBlank(v_.numer) ? QStringLiteral("----") : v_.numer;
        pr_.textBox(9000, 1100, kRight, 1600, kAlignRight, voucherHeading(v_.kind) + number);
    }

    void counterparty() {
        normal();
        pr_.textBox(0, y_, 5000, y_ + kLine, kAlignLeft, QStringLiteral("Kontrahent:"));
        int line = y_;
        // Blank lines are skipped so the printed lines close up. y_ then moves to one line below
        // the last one drawn.
        const auto drawLines = [&](const QStringList& lines) {
            for (const QString& text : lines) {
                if (common::isBlank(text))
                    continue;
                pr_.textBox(3000, line, 15000, line + kLine, kAlignLeft, text);
                line += kLine;
            }
        };
        pr_.boldOn();
        drawLines(v_.counterpartyNames);
        pr_.boldOff();
        drawLines(v_.counterpartyAddress);
        y_ = line + kLine;
    }

    void plainAmount() {
        const QString kind = v_.kind;
        // KP and BP print as paid in, KW and BR as paid out, and any other kind as a balance.
        const QString text = kind == QStringLiteral("KP") || kind == QStringLiteral("BP")
                                 ? QStringLiteral("Wpłacono:")
                             : kind == QStringLiteral("KW") || kind == QStringLiteral("BR")
                                 ? QStringLiteral("Wypłacono:")
                                 : QStringLiteral("Stan:");
        label(text);
        bold(kAmountSize);
        pr_.textBox(3000, y_, kRight, y_ + kLine, kAlignLeft, common::formatAmount(v_.amount));
        amountRule(6000);
        y_ += 1000;
    }

    // For example, lines paying 100 and 50, leaving 20 and 0, against invoices of 120 and 50, need
    // an amount of 150. They print a document value of 170, 170 to pay, 150 paid and 20 remaining.
    bool settlement() {
        Currency paid, remaining, gross;
        bool allFound = true;
        for (const SettledDocument& d : v_.settled) {
            paid += d.paid;
            remaining += d.remaining;
            if (d.gross)
                gross += *d.gross;
            else
                allFound = false;
        }
        paid = paid.roundedToGrosze();
        remaining = remaining.roundedToGrosze();
        gross = gross.roundedToGrosze();
        // A receipt whose lines do not add up to it would print a settlement that lies.
        if (v_.amount.roundedToGrosze() != paid)
            return false;
        // The document value is shown only when every invoice was found, so a partial gross total
        // is never printed.
        if (allFound) {
            label(v_.settled.size() == 1 ? QStringLiteral("Wartość dokumentu:")
                                         : QStringLiteral("Wartość dokumentów:"));
            pr_.textBox(3000, y_, 7000, y_ + kLine, kAlignRight, common::formatAmount(gross));
            y_ += 900;
        }
        label(QStringLiteral("Do zapłaty:"));
        pr_.textBox(3000, y_, 7000, y_ + kLine, kAlignRight,
                    common::formatAmount(paid + remaining));
        y_ += 600;
        label(QStringLiteral("Kwota wpłacana:"));
        bold(kAmountSize);
        pr_.textBox(3000, y_, 7100, y_ + kLine, kAlignRight, common::formatAmount(paid));
        amountRule(7500);
        normal();
        pr_.textBox(9000, y_, kRight, y_ + kLine, kAlignLeft,
                    QStringLiteral("(Zostaje do zapłaty:"));
        pr_.textBox(10000, y_, 15000, y_ + kLine, kAlignRight,
                    common::formatAmount(remaining) + QLatin1Char(')'));
        y_ += 800;
        return true;
    }

    // The caption stands a little right of the dotted line under it.
    void signature(int dotsLeft, int right, const QString& caption) {
        pr_.textBox(dotsLeft + 300, y_, right, y_ + kLine, kAlignLeft, caption);
        pr_.textBox(dotsLeft, y_ + 1500, right, y_ + 2000, kAlignLeft,
                    QStringLiteral("............................."));
    }

    // Only cash vouchers get signature lines: KP gets "Wystawił", and KW gets both "Wystawił" and
    // "Odebrał".
    void signatures() {
        normal();
        if (v_.kind != QStringLiteral("KP") && v_.kind != QStringLiteral("KW"))
            return;
        signature(700, 10000, QStringLiteral("Wystawił:"));
        if (v_.kind == QStringLiteral("KW"))
            signature(9700, kRight, QStringLiteral("Odebrał:"));
    }

    TRyPrinter& pr_;
    const Voucher& v_;
    int y_ = 0;
};

}  // namespace

QString voucherHeading(const QString& kind) {
    static const QHash<QString, QString> headings = {
        {QStringLiteral("KP"), QStringLiteral("KP - Dowód wpłaty ")},
        {QStringLiteral("KW"), QStringLiteral("KW - Dowód wypłaty ")},
        {QStringLiteral("SP"), QStringLiteral("Stan początkowy kasy ")},
        {QStringLiteral("BP"), QStringLiteral("BP - Bankowy dowód przychodu nr ")},
        {QStringLiteral("BR"), QStringLiteral("BR - Bankowy dowód rozchodu nr ")},
        {QStringLiteral("BS"), QStringLiteral("Stan początkowy konta nr ")},
    };
    // An unknown kind gives an empty heading.
    return headings.value(kind);
}

std::optional<Voucher> loadVoucher(shell::company::CompanyData& company, qint64 kod) {
    engine::Database& db = company.database();
    engine::Table entries(db, QStringLiteral("kasabank"));
    openOn(entries, QStringLiteral("main"));
    // A kod of 0 or less, or a kod not in the table, gives no voucher.
    if (kod <= 0 || !entries.findKey({key(kod)}))
        return std::nullopt;
    Voucher v;
    v.kod = kod;
    v.kind = entries.fieldByName(QStringLiteral("Rodzaj")).asString();
    // The opening entry of a bank register is relabelled "BS", so it gets the bank heading and no
    // counterparty block.
    if (v.kind == cashbank::kOpeningKind &&
        cashbank::isBankRegister(
            static_cast<int>(entries.fieldByName(QStringLiteral("Kasa")).asInteger())))
        v.kind = QStringLiteral("BS");
    v.numer = entries.fieldByName(QStringLiteral("Numer")).asString();
    // Date and time come from separate fields and are combined into one value.
    v.at = QDateTime(common::dateOf(entries.fieldByName(QStringLiteral("Data")).asDateTime()),
                     common::timeOf(entries.fieldByName(QStringLiteral("Czas")).asDateTime()));
    v.title = entries.fieldByName(QStringLiteral("Tytul")).asString();
    v.amount = entries.fieldByName(QStringLiteral("Kwota")).asCurrency();
    readCounterparty(db, entries.fieldByName(QStringLiteral("KontrahentKod")).asInteger(), v);
    readSettledDocuments(db, kod, v);
    return v;
}

bool drawVouchers(TRyPrinter& pr, const Voucher& voucher, const CompanyBlock& company, int sheets,
                  bool twoPerSheet) {
    pr.setOriginX(kLeftMargin, 0);
    // Two vouchers per sheet are drawn only in portrait. Landscape always gets one.
    const int perSheet = twoPerSheet && !pr.landscape() ? 2 : 1;
    for (int sheet = 1; sheet <= sheets; ++sheet) {
        for (int j = 0; j < perSheet; ++j) {
            pr.setOriginY(j * kSecondVoucherOffset + kFirstVoucherTop, 0);
            // Stops at the first voucher that fails. Pages drawn before it stay in the document.
            if (!VoucherDrawing(pr, voucher).draw(company))
                return false;
        }
        // No blank page is added after the last sheet.
        if (sheet < sheets)
            pr.newPage();
    }
    return true;
}

}  // namespace print::cash
