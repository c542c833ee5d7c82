#include "company_parts.h"

#include "cashbank/cashbank_tables.h"
#include "catalogs/counterparties/counterparty_tables.h"
#include "catalogs/goods/goods_tables.h"
#include "purchases/purchase_tables.h"
#include "sales/documents/sales_tables.h"
#include "shell/company/company_data.h"
#include "transfers/transfer_tables.h"
#include "warehouse/warehouse_tables.h"

void addCompanyParts(shell::company::CompanyData& company) {
    // Catalogs before the documents that look into them; what a part reads of a later part's
    // tables it opens when every part has opened (and upgraded) its own.
    company.addPart<catalogs::counterparties::CounterpartyTables>();
    company.addPart<catalogs::goods::GoodsTables>();
    company.addPart<sales::SalesTables>();
    company.addPart<warehouse::WarehouseTables>();
    company.addPart<purchases::PurchaseTables>();
    company.addPart<transfers::TransferTables>();
    company.addPart<cashbank::CashBankTables>();
}
