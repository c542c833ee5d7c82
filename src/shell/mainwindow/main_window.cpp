/*
 * Builds the main window as a small fixed tool bar: a menu bar and a row of picture buttons, each
 * tied to a `Command`. Menu actions and buttons do no work of their own. Both look up `handlers_`
 * when used, and the owner fills that map through `setHandler`. `refreshEnabled` derives every
 * enabled state from three things: whether a handler exists, `companyOpen_` and
 * `mayBrowseTransfers_`. Each setter of these calls it again. A user's close request becomes the
 * `closeRequested` signal, and the window closes only while `closingAllowed_` is set.
 */
#include "shell/mainwindow/main_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QRandomGenerator>
#include <QTimer>
#include <QToolButton>

#include "shell/dialogs/window_titles.h"
#include "shell/mainwindow/panel_icons.h"

namespace shell {
namespace {

using C = TMainFoRolvan::Command;

// Commands that need an open company (the rest work at any time).
bool needsCompany(C c) {
    // Every command not listed falls to `default` and counts as needing a company, so a new
    // command is disabled until a company is open.
    switch (c) {
        case C::Users:
        case C::OwnPassword:
        case C::Backup:
        case C::Restore:
        case C::AddCompany:
        case C::ChooseCompany:
        case C::ChangeUser:
        case C::EndOfWork:
        case C::Preferences:
        case C::AlwaysOnTop:
        case C::About:
            return false;
        default:
            return true;
    }
}

}  // namespace

// `buildMenu` must run before `buildToolPanel`, because the button hints are read from the menu
// actions. When `refreshEnabled` runs here, only `AlwaysOnTop` has a handler (it is set in
// `buildMenu`). Every other action and button therefore starts disabled.
TMainFoRolvan::TMainFoRolvan(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("MainFoRolvan"));
    setWindowTitle(kProgramTitle);
    buildMenu();
    buildToolPanel();
    // A fixed tool bar: it can be minimised, not resized or maximised.
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    // The size is fixed at whatever the menu and the button row ask for.
    adjustSize();
    setFixedSize(sizeHint());
    move(0, 0);
    refreshEnabled();
}

// Creates a menu action and registers it in `actions_` under its command; a second action for the
// same command would replace the first there. The handler is looked up when the action is
// triggered, not when it is connected. A handler set later through `setHandler` therefore takes
// effect without a new connection, and a missing handler makes the trigger do nothing.
QAction* TMainFoRolvan::addCommand(QMenu* menu, const QString& caption, Command command) {
    QAction* a = menu->addAction(caption);
    actions_.insert(command, a);
    connect(a, &QAction::triggered, this, [this, command] {
        if (auto h = handlers_.value(command))
            h();
    });
    return a;
}

void TMainFoRolvan::buildMenu() {
    QMenu* admin = menuBar()->addMenu(QStringLiteral("&Administracja"));
    addCommand(admin, QStringLiteral("&Użytkownicy"), C::Users);
    addCommand(admin, QStringLiteral("Z&miana swojego hasła"), C::OwnPassword);
    // Kept in a member so that `setRightsVisibility` can hide the whole submenu.
    archiveMenu_ = admin->addMenu(QStringLiteral("&Archiwum"));
    addCommand(archiveMenu_, QStringLiteral("&Wykonaj kopię zapasową"), C::Backup);
    addCommand(archiveMenu_, QStringLiteral("&Odtwórz dane z kopii zapasowej"), C::Restore);
    addCommand(admin, QStringLiteral("&Dodaj nową firmę..."), C::AddCompany);
    addCommand(admin, QStringLiteral("&Wybierz firmę..."), C::ChooseCompany);
    addCommand(admin, QStringLiteral("&Przerwa w pracy / zmiana użytkownika"), C::ChangeUser);
    admin->addSeparator();
    addCommand(admin, QStringLiteral("&Koniec pracy"), C::EndOfWork);

    documentMenu_ = menuBar()->addMenu(QStringLiteral("&Dokument"));
    addCommand(documentMenu_, QStringLiteral("&Faktura VAT"), C::NewInvoice);
    addCommand(documentMenu_, QStringLiteral("F&aktura proforma"), C::NewProforma);
    addCommand(documentMenu_, QStringLiteral("&Rachunek"), C::NewBill);
    addCommand(documentMenu_, QStringLiteral("Parago&n"), C::NewReceipt);
    addCommand(documentMenu_, QStringLiteral("&Zamówienie od klienta"), C::NewOrder);
    QMenu* warehouse = documentMenu_->addMenu(QStringLiteral("&Magazyn"));
    addCommand(warehouse, QStringLiteral("&Sprzedaż (WZ)"), C::NewWZ);
    addCommand(warehouse, QStringLiteral("&Dostawa (PZ)"), C::NewPZ);
    addCommand(warehouse, QStringLiteral("&Przychód"), C::NewPW);
    addCommand(warehouse, QStringLiteral("&Rozchód"), C::NewRW);
    documentMenu_->addSeparator();
    addCommand(documentMenu_, QStringLiteral("&Przelew"), C::NewTransfer);
    addCommand(documentMenu_, QStringLiteral("Wpłata &na rachunek"), C::NewDeposit);
    addCommand(documentMenu_, QStringLiteral("Przelew/wpłata ZU&S"), C::NewZusTransfer);
    addCommand(documentMenu_, QStringLiteral("Przelew p&odatkowy"), C::NewTaxTransfer);
    documentMenu_->addSeparator();
    addCommand(documentMenu_, QStringLiteral("&KP"), C::NewKP);
    addCommand(documentMenu_, QStringLiteral("K&W"), C::NewKW);
    addCommand(documentMenu_, QStringLiteral("Zak&up"), C::NewPurchase);
    documentMenu_->addSeparator();
    addCommand(documentMenu_, QStringLiteral("Zapisz plik &JPK_VAT"), C::JpkVat);
    addCommand(documentMenu_, QStringLiteral("Zapisz plik JPK_FA"), C::JpkFa);

    catalogMenu_ = menuBar()->addMenu(QStringLiteral("&Kartoteki"));
    addCommand(catalogMenu_, QStringLiteral("&Bank"), C::ListBank);
    addCommand(catalogMenu_, QStringLiteral("K&asa"), C::ListCash);
    addCommand(catalogMenu_, QStringLiteral("&Kontrahenci"), C::ListCounterparties);
    addCommand(catalogMenu_, QStringLiteral("&Przelewy"), C::ListTransfers);
    addCommand(catalogMenu_, QStringLiteral("&Sprzedaż"), C::ListSales);
    addCommand(catalogMenu_, QStringLiteral("&Dokumenty magazynowe"), C::ListWarehouse);
    addCommand(catalogMenu_, QStringLiteral("&Towary/usługi"), C::ListGoods);
    addCommand(catalogMenu_, QStringLiteral("&Zakupy"), C::ListPurchases);
    catalogMenu_->addSeparator();
    addCommand(catalogMenu_, QStringLiteral("&Grupy towarowe"), C::ListGroups);
    addCommand(catalogMenu_, QStringLiteral("&Marże"), C::ListMargins);
    addCommand(catalogMenu_, QStringLiteral("Płat&nicy"), C::ListPayers);
    addCommand(catalogMenu_, QStringLiteral("Stawki &VAT"), C::ListVatRates);
    catalogMenu_->addSeparator();
    addCommand(catalogMenu_, QStringLiteral("&Remanent"), C::Stocktaking);

    optionsMenu_ = menuBar()->addMenu(QStringLiteral("&Opcje"));
    addCommand(optionsMenu_, QStringLiteral("&Dane firmy"), C::CompanyData);
    addCommand(optionsMenu_, QStringLiteral("&Faktura i rachunek"), C::InvoiceOptions);
    addCommand(optionsMenu_, QStringLiteral("&Numeracja / kopie"), C::Numbering);
    addCommand(optionsMenu_, QStringLiteral("K&ontrahenci"), C::CounterpartyOptions);
    addCommand(optionsMenu_, QStringLiteral("&Towary i usługi"), C::GoodsOptions);
    addCommand(optionsMenu_, QStringLiteral("Z&akupy"), C::PurchaseOptions);
    optionsMenu_->addSeparator();
    addCommand(optionsMenu_, QStringLiteral("&Preferencje"), C::Preferences);
    addCommand(optionsMenu_, QStringLiteral("&Kreator danych firmy"), C::Wizard);
    // The action is checkable, so its handler can read the new state from `isChecked()`.
    QAction* onTop =
        addCommand(optionsMenu_, QStringLiteral("&Zawsze na wierzchu"), C::AlwaysOnTop);
    onTop->setCheckable(true);
    // Installed directly rather than through `setHandler`, so this command always has a handler.
    // Changing a window flag on a visible top-level window hides it, so `show()` brings it back.
    handlers_.insert(C::AlwaysOnTop, [this, onTop] {
        setWindowFlag(Qt::WindowStaysOnTopHint, onTop->isChecked());
        show();
    });

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Pomoc"));
    addCommand(help, QStringLiteral("&O programie"), C::About);
}

void TMainFoRolvan::buildToolPanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PanelRolvan"));
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(1);
    struct ButtonDef {
        const char* name;
        QString caption;
        Command command;
        PanelPicture picture;
    };
    // Each entry ties a button's object name, caption and picture to the command it runs. Every
    // command used here also has a menu action from `buildMenu`.
    const ButtonDef defs[] = {
        {"ButKontra", QStringLiteral("Kontrahenci"), C::ListCounterparties,
         PanelPicture::Counterparties},
        {"ButTowary", QStringLiteral("Towary/Usługi  "), C::ListGoods, PanelPicture::Goods},
        {"ButMagazyn", QStringLiteral("Magazyn"), C::ListWarehouse, PanelPicture::Warehouse},
        {"ButSprzed", QStringLiteral("Sprzedaż"), C::ListSales, PanelPicture::Sales},
        {"ButPrzel", QStringLiteral("Przelewy"), C::ListTransfers, PanelPicture::Transfers},
        {"AboutB", QString(), C::About, PanelPicture::About},
        {"ButKoniec", QStringLiteral("Koniec"), C::EndOfWork, PanelPicture::EndOfWork},
    };
    QSize common;
    for (const ButtonDef& d : defs) {
        auto* b = new QToolButton(panel);
        b->setObjectName(QLatin1String(d.name));
        b->setText(d.caption);
        b->setIcon(panelIcon(d.picture));
        b->setIconSize(QSize(32, 32));
        b->setAutoRaise(true);
        // The picture-only button is laid out like the others, so that its picture stands in
        // line with theirs.
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        // The hint names the menu command the button stands for.
        b->setToolTip(actions_.value(d.command)->iconText());
        const Command command = d.command;
        // Same dispatch as the menu actions: the handler is found at click time.
        connect(b, &QToolButton::clicked, this, [this, command] {
            if (auto h = handlers_.value(command))
                h();
        });
        buttons_.insert(command, b);
        row->addWidget(b);
        // `common` collects the largest size hint of all buttons.
        common = common.expandedTo(b->sizeHint());
    }
    // All buttons get one size, at least 72 wide. For example, widest hints of 64×56 give 72×56
    // for every button, while 80×60 stays 80×60.
    common = common.expandedTo(QSize(72, 0));
    // This runs after the loop, so every button takes the final common size.
    for (QToolButton* b : std::as_const(buttons_))
        b->setFixedSize(common);
    // A tiny spot that blinks now and then: the program is alive.
    eye_ = new QWidget(panel);
    eye_->setObjectName(QStringLiteral("Oko"));
    eye_->setFixedSize(2, 2);
    eye_->setAutoFillBackground(true);
    QPalette p = eye_->palette();
    p.setColor(QPalette::Window, Qt::black);
    eye_->setPalette(p);
    row->addWidget(eye_, 0, Qt::AlignBottom);
    setCentralWidget(panel);

    // Ticks every 200 ms for the whole life of the window.
    eyeTimer_ = new QTimer(this);
    eyeTimer_->setInterval(200);
    connect(eyeTimer_, &QTimer::timeout, this, &TMainFoRolvan::blinkEye);
    eyeTimer_->start();
}

// For the first 100 ticks, about 20 s, only the counter grows. After that, a hidden eye reappears
// on the next tick (200 ms later). A visible one hides with a chance of 1 in 300 per tick, that is
// once a minute on average, and stays hidden for a single tick.
void TMainFoRolvan::blinkEye() {
    if (eyeTicks_ < 100) {
        ++eyeTicks_;
        return;
    }
    if (!eye_->isVisible()) {
        eye_->show();
        return;
    }
    if (QRandomGenerator::global()->bounded(300) == 0)
        eye_->hide();
}

// An empty function removes the handler, which disables that command's action and button. A
// non-empty one replaces any earlier handler.
void TMainFoRolvan::setHandler(Command command, std::function<void()> handler) {
    if (handler)
        handlers_.insert(command, std::move(handler));
    else
        handlers_.remove(command);
    refreshEnabled();
}

// Each part is added only when non-empty. For example, "jan" and "abc" give the program title
// followed by " - jan - ABC". The user ident keeps its case; the symbol is upper-cased.
void TMainFoRolvan::updateTitle(const QString& userIdent, const QString& companySymbol) {
    QString title = kProgramTitle;
    if (!userIdent.isEmpty())
        title += QStringLiteral(" - ") + userIdent;
    if (!companySymbol.isEmpty())
        title += QStringLiteral(" - ") + companySymbol.toUpper();
    setWindowTitle(title);
}

// `mayBrowseTransfers_` is shared with `setRightsVisibility`, and whichever of the two runs last
// sets it.
void TMainFoRolvan::setCompanyControlsEnabled(bool companyOpen, bool mayBrowseTransfers) {
    companyOpen_ = companyOpen;
    mayBrowseTransfers_ = mayBrowseTransfers;
    refreshEnabled();
}

// The archive submenu stays visible while either of its two commands is allowed. The transfer list
// is both hidden and, through `mayBrowseTransfers_`, disabled.
void TMainFoRolvan::setRightsVisibility(bool addCompanies, bool backup, bool restore,
                                        bool browseTransfers) {
    actions_.value(C::AddCompany)->setVisible(addCompanies);
    archiveMenu_->menuAction()->setVisible(backup || restore);
    actions_.value(C::Backup)->setVisible(backup);
    actions_.value(C::Restore)->setVisible(restore);
    actions_.value(C::ListTransfers)->setVisible(browseTransfers);
    mayBrowseTransfers_ = browseTransfers;
    refreshEnabled();
}

// Whole menus follow `companyOpen_`. A disabled menu cannot be opened, whatever the state of the
// actions inside it.
void TMainFoRolvan::refreshEnabled() {
    documentMenu_->setEnabled(companyOpen_);
    catalogMenu_->setEnabled(companyOpen_);
    optionsMenu_->setEnabled(companyOpen_);
    for (auto it = actions_.cbegin(); it != actions_.cend(); ++it) {
        // An action is enabled only if it has a handler, and either needs no company or a company
        // is open. The transfer list additionally needs `mayBrowseTransfers_`.
        bool on = handlers_.contains(it.key()) && (!needsCompany(it.key()) || companyOpen_);
        if (it.key() == C::ListTransfers)
            on = on && mayBrowseTransfers_;
        it.value()->setEnabled(on);
    }
    // Buttons follow the same rule, so a button and its menu action are always enabled alike.
    for (auto it = buttons_.cbegin(); it != buttons_.cend(); ++it) {
        bool on = handlers_.contains(it.key()) && (!needsCompany(it.key()) || companyOpen_);
        if (it.key() == C::ListTransfers)
            on = on && mayBrowseTransfers_;
        it.value()->setEnabled(on);
    }
}

// Until closing is allowed, a user's attempt to close is refused and passed on as
// `closeRequested`, so the owner decides whether to end the work.
void TMainFoRolvan::closeEvent(QCloseEvent* event) {
    if (closingAllowed_) {
        event->accept();
        return;
    }
    event->ignore();
    emit closeRequested();
}

}  // namespace shell
