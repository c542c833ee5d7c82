/*
 * Forwards the database's change notifications as the changed signal, adding the listener on
 * construction and removing it on destruction.
 */
#include "shell/company/data_changes.h"

#include "engine/database.h"

namespace shell::company {

DataChanges::DataChanges(engine::Database& db, QObject* parent)
    : QObject(parent),
      db_(db),
      listener_(db.addChangeListener([this](const QStringList& tables) { emit changed(tables); })) {
}

DataChanges::~DataChanges() {
    db_.removeChangeListener(listener_);
}

}  // namespace shell::company
