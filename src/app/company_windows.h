#pragma once
// The windows that belong to the open company: made when a company opens, connected to the
// main window's commands, and dropped when it closes. This is the one place that knows every
// subsystem's windows, so that the shell below them knows none.

#include <QList>
#include <QObject>

#include <functional>
#include <memory>

#include "shell/mainwindow/main_window.h"

namespace shell {
class Program;
}
namespace sales {
class TFaktury;
class TOpcjeFak;
class TOpcjeNum;
}  // namespace sales
namespace shell::companydata {
class TDaneFirmy;
}
namespace catalogs::counterparties {
class TFirmy;
}
namespace catalogs::goods {
class TGrupy;
class TMarze;
class TStawkiVAT;
class TOpcjeTowaru;
class TTowary;
}  // namespace catalogs::goods
namespace warehouse {
class TMagazynowe;
}
namespace purchases {
class TOpcjeZakupu;
class TZakupy;
}  // namespace purchases
namespace cashbank {
class TKasa;
class TBank;
}  // namespace cashbank
namespace print {
class QtPrinterDevice;
}
namespace print::cash {
struct CashPrinting;
}

class CompanyWindows : public QObject {
  public:
    explicit CompanyWindows(shell::Program& program);
    ~CompanyWindows() override;

  private:
    void open();
    // The sales document kinds of the company's kind of seller: the sales list's tabs and the
    // items of the menu "Dokument".
    void showSalesKinds();
    // The cash book and the bank register, the payment window, and the ways between them and
    // the documents paid.
    void openCashAndBank();
    // The printouts behind the registers' print buttons.
    void connectPrinting();
    // "Ustawienia drukarki": the set-up of the program's printer.
    void setUpPrinter(QWidget* parent);
    // Connects a command of the main window for as long as the company is open.
    void handle(shell::TMainFoRolvan::Command command, std::function<void()> handler);
    void close();

    shell::Program& program_;
    // The program's printer, kept with its settings from one printout to the next.
    std::unique_ptr<print::QtPrinterDevice> printer_;
    QList<shell::TMainFoRolvan::Command> handled_;
    std::unique_ptr<sales::TOpcjeNum> numbering_;
    std::unique_ptr<sales::TOpcjeFak> invoiceOptions_;
    std::unique_ptr<shell::companydata::TDaneFirmy> companyData_;
    std::unique_ptr<catalogs::counterparties::TFirmy> counterparties_;
    std::unique_ptr<catalogs::goods::TGrupy> groups_;
    std::unique_ptr<catalogs::goods::TMarze> margins_;
    std::unique_ptr<catalogs::goods::TStawkiVAT> vatRates_;
    std::unique_ptr<catalogs::goods::TOpcjeTowaru> goodsOptions_;
    std::unique_ptr<catalogs::goods::TTowary> goods_;
    std::unique_ptr<purchases::TOpcjeZakupu> purchaseOptions_;
    std::unique_ptr<purchases::TZakupy> purchases_;
    std::unique_ptr<warehouse::TMagazynowe> warehouse_;
    std::unique_ptr<sales::TFaktury> sales_;
    std::unique_ptr<cashbank::TKasa> cash_;
    std::unique_ptr<cashbank::TBank> bank_;
    std::unique_ptr<print::cash::CashPrinting> cashPrinting_;
};
