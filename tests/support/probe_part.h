#pragma once
// A part of the tests: cursors on whichever company tables a test names, opened in the part's
// turn (with or without the upgrade steps) or after every part, and a hook that runs as the
// part's turn begins.

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "engine/table.h"
#include "shell/company/company_data.h"
#include "shell/company/table_part.h"

namespace companytest {

enum class OpenAs { InTurn, Upgrading, AfterParts };

class ProbePart : public shell::company::TablePart {
  public:
    explicit ProbePart(shell::company::CompanyData& company) : db_(company.database()) {}

    // A cursor of this part on `table`, with the field list the program relies on.
    engine::Table& add(const QString& table, OpenAs how = OpenAs::InTurn) {
        cursors_.push_back({std::make_unique<engine::Table>(db_, table), how});
        shell::company::declareCompanyTable(*cursors_.back().table, QString());
        return *cursors_.back().table;
    }

    std::function<void(shell::company::TableOpening&)> onOpen;

    void open(shell::company::TableOpening& opening) override {
        if (onOpen)
            onOpen(opening);
        for (const Cursor& c : cursors_) {
            switch (c.how) {
                case OpenAs::InTurn:
                    c.table->open();
                    break;
                case OpenAs::Upgrading:
                    opening.openUpgrading(*c.table);
                    break;
                case OpenAs::AfterParts:
                    opening.openAfterParts(*c.table);
                    break;
            }
        }
    }

    QList<engine::Table*> tables() override {
        QList<engine::Table*> all;
        for (const Cursor& c : cursors_)
            all << c.table.get();
        return all;
    }

  private:
    struct Cursor {
        std::unique_ptr<engine::Table> table;
        OpenAs how;
    };
    engine::Database& db_;
    std::vector<Cursor> cursors_;
};

// Parts of distinct types, so that one company can hold several and find each.
template <int N>
class Probe : public ProbePart {
  public:
    using ProbePart::ProbePart;
};

}  // namespace companytest
