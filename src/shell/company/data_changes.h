#pragma once
// Open lists learn that data changed: one announcement after every transaction that wrote
// records, with the tables it wrote, so that each list can read itself again when it shows one
// of them.

#include <QObject>
#include <QStringList>

namespace engine {
class Database;
}

namespace shell::company {

class DataChanges : public QObject {
    Q_OBJECT
  public:
    // Listens to `db` until destroyed; `db` must outlive it.
    explicit DataChanges(engine::Database& db, QObject* parent = nullptr);
    ~DataChanges() override;

  signals:
    void changed(const QStringList& tables);

  private:
    engine::Database& db_;
    int listener_;
};

}  // namespace shell::company
