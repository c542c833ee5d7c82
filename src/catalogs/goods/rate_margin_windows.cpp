/*
 * Sets up the two list windows over the rate and margin tables and opens their editors. Both share
 * PercentListWindow, which holds a right name and an add test handed in by the concrete window.
 * mayOpen consults these before showEditor runs the matching editor.
 */
#include "catalogs/goods/rate_margin_windows.h"

#include <QAbstractButton>

#include "catalogs/goods/goods_tables.h"
#include "catalogs/goods/rate_margin_editors.h"
#include "shell/company/company_data.h"

namespace catalogs::goods {

using shell::registers::Column;

namespace {

const Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

shell::registers::RegisterWindow::Declaration listDeclaration(const char* objectName,
                                                              const QString& caption) {
    // Both lists turn navigation off and set deleteKey to 0; only their columns and captions
    // differ.
    shell::registers::RegisterWindow::Declaration d;
    d.objectName = QString::fromLatin1(objectName);
    d.caption = caption;
    d.navigation = false;
    d.deleteKey = 0;
    return d;
}

shell::registers::RegisterWindow::Declaration ratesDeclaration() {
    auto d = listDeclaration("TStawkiVAT", QStringLiteral("Stawki VAT"));
    // The name column is "Stawka" here but "Nazwa" for margins. These are the same fields that
    // rates() and margins() use when they write and check for duplicates.
    d.columns = {Column{QStringLiteral("Stawka"), QStringLiteral("Nazwa"), 70},
                 Column{QStringLiteral("Wartosc"), QStringLiteral("Wartość"), 70, kRight},
                 Column{QStringLiteral("SWWKU"), QStringLiteral("PKWiU"), 110},
                 Column{QStringLiteral("Aktywna"), QStringLiteral("Aktywna"), 60}};
    d.add = {{}, QStringLiteral("Nowa stawka")};
    d.edit = {{}, QStringLiteral("Edycja danych")};
    return d;
}

shell::registers::RegisterWindow::Declaration marginsDeclaration() {
    auto d = listDeclaration("TMarze", QStringLiteral("Marże"));
    d.columns = {Column{QStringLiteral("Nazwa"), QStringLiteral("Nazwa"), 90},
                 Column{QStringLiteral("Wartosc"), QStringLiteral("Wartość"), 70, kRight},
                 Column{QStringLiteral("Aktywna"), QStringLiteral("Aktywna"), 60}};
    d.add = {{}, QStringLiteral("Nowa marża")};
    d.edit = {{}, QStringLiteral("Edycja marży")};
    return d;
}

}  // namespace

PercentListWindow::PercentListWindow(engine::Table& browse, shell::company::CompanyData& company,
                                     shell::registers::Rights& rights,
                                     const Declaration& declaration, const QString& right,
                                     std::function<bool()> mayAdd, QWidget* parent)
    : DictionaryWindow(browse, company, rights, declaration, QStringLiteral("main"), parent),
      right_(right),
      mayAdd_(std::move(mayAdd)) {
    // Prices and documents refer to every entry there ever was.
    button(QStringLiteral("DeleteB"))->hide();
}

bool PercentListWindow::mayOpen(EditorMode mode) {
    switch (mode) {
        case EditorMode::New:
            // The right is checked first. mayAdd_ opens the table and may show the full message,
            // so it runs only for a user who holds the right.
            return session().requireRight(right_) && mayAdd_();
        case EditorMode::Edit:
            return session().requireRight(right_);
        // Any other mode is refused.
        default:
            return false;
    }
}

// The lambda keeps a reference to `company`, so the company must outlive the window.
TStawkiVAT::TStawkiVAT(shell::company::CompanyData& company, shell::registers::Rights& rights,
                       QWidget* parent)
    : PercentListWindow(
          company.part<GoodsTables>().TableStawki, company, rights, ratesDeclaration(),
          QStringLiteral("Stawki_VAT"), [&company] { return mayAddRate(company); }, parent) {}

TStawkiVAT::EditorResult TStawkiVAT::showEditor(EditorMode mode) {
    // runEditor builds a TNowaStawka for `mode`; the margin window differs only in the editor
    // type.
    return runEditor<TNowaStawka>(mode);
}

TMarze::TMarze(shell::company::CompanyData& company, shell::registers::Rights& rights,
               QWidget* parent)
    : PercentListWindow(
          company.part<GoodsTables>().TableMarze, company, rights, marginsDeclaration(),
          QStringLiteral("Marze"), [&company] { return mayAddMargin(company); }, parent) {}

TMarze::EditorResult TMarze::showEditor(EditorMode mode) {
    return runEditor<TNowaMarza>(mode);
}

}  // namespace catalogs::goods
