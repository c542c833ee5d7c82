#pragma once
// Values of records in and out of SQLite statements; private to the engine.

#include <sqlite3.h>

#include "engine/cell.h"

namespace engine {

void bindCell(sqlite3_stmt* stmt, int position, const Cell& c);
Cell readCell(sqlite3_stmt* stmt, int column);

}  // namespace engine
