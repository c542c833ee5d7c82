#pragma once
// TNowaPozycja, the line editor of sales and warehouse documents: "Nowa pozycja w dokumencie"
// for a new line, "Edycja pozycji dokumentu" for a line of the table. LineEntry prices and
// checks; this window shows the line after every field left, lets the options decide what may
// be typed (what may not is yellow), and puts the focus where a check refused.
//
// A document editor prepares it (PrepareNewLine or PrepareLine), shows it with exec() and on
// QDialog::Accepted takes LineValues(). Quick entry prepares it and calls acceptUnshown(); when
// that refuses, the editor may still exec() it for the user to put the line right.

#include <QDialog>
#include <QList>

#include <functional>

#include "sales/lines/line_entry.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace controls {
class TNumInp;
}
namespace shell::choosers {
class GoodsChooser;
}

namespace sales {

class TNowaPozycja : public QDialog {
    Q_OBJECT
  public:
    // The company's tables must be open; `goods` picks another item for "&Towary".
    TNowaPozycja(shell::company::CompanyData& company, const IssuingOptions& options,
                 shell::choosers::GoodsChooser& goods, QWidget* parent = nullptr);

    // The current version of goods `goodsNumber` as a new line; false when there are no such
    // goods.
    bool PrepareNewLine(qint64 goodsNumber, Currency quantity, Currency discount,
                        const LineTerms& terms);
    // A line of the document's table, to be changed.
    void PrepareLine(const DocumentLine& line, const LineTerms& terms);
    // Accepts the prepared line as "&Zapisz" would, without showing the window; false when a
    // check refused (its message has been shown and the focus waits on its field).
    bool acceptUnshown();
    // The line as accepted.
    const DocumentLine& LineValues() const { return accepted_; }

    const LineEntry& entry() const { return entry_; }

  public slots:
    void ZapiszClick();
    void TowaryClick();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    controls::TNumInp* numberField(const QString& name, int digits, int decimals);
    // A number field and the amount of the line it shows.
    struct EntryField {
        controls::TNumInp* field;
        std::function<Currency()> shown;
        std::function<bool(Currency)> take;  // false: the entry refused it
    };

    void showPrepared();
    // Every amount as the line has it, but the field `keep`.
    void showAmounts(const controls::TNumInp* keep = nullptr);
    // Gives the entry what the field shows when the line has something else.
    bool take(const EntryField& f);
    void fieldLeft(controls::TNumInp* field);
    void tellRefused();
    // Takes what every field shows, as leaving them would (the focused one still being typed
    // in included); false when one was refused, which has the focus then.
    bool takeFields();
    bool takeAcceptance(const LineEntry::Acceptance& result);
    void focusField(const QString& name);

    LineEntry entry_;
    shell::choosers::GoodsChooser& goods_;
    DocumentLine accepted_;
    QList<EntryField> fields_;
    // A field left with a value the entry refused, until the user is told.
    controls::TNumInp* refused_ = nullptr;

    QLineEdit *Symbol, *PKWiU, *VAT, *Dostepne;
    QPlainTextEdit* Nazwa;
    QWidget* priceHolder_;
    QLabel *Jm, *CenaLabel, *WartoscLabel, *WartoscInnaLabel, *DostepneLabel;
    controls::TNumInp *Ilosc, *Cena, *Rabat, *CenaPoRabacie, *Wartosc, *WartoscInna;
    QPushButton *Zapisz, *Towary, *Anuluj;
};

}  // namespace sales
