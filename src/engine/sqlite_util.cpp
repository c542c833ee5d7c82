/*
 * Wraps the SQLite C API for the engine. Failing result codes become engine Error exceptions,
 * sorted into Busy, Corrupt or Io. Statement owns one prepared statement, finalizes it when
 * destroyed and hands ownership over on move. The remaining helpers run one-off SQL and quote
 * identifiers.
 */
#include "engine/sqlite_util.h"

namespace engine {

void throwSqlite(sqlite3* db, int rc, const QString& context) {
    // Extended codes keep the primary code in the low byte. For example, 517 & 0xff gives 5, which
    // is SQLITE_BUSY, so an extended busy code is still reported as Busy.
    const int primary = rc & 0xff;
    // Without a connection there is no message to read, so only the numeric code is reported.
    const QString detail = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::number(rc);
    const QString message = context.isEmpty() ? detail : context + QStringLiteral(": ") + detail;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        throw Error(Error::Code::Busy, message);
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB)
        throw Error(Error::Code::Corrupt, message);
    throw Error(Error::Code::Io, message);
}

Statement::Statement(sqlite3* db, const QString& sql) : db_(db) {
    const QByteArray u = sql.toUtf8();
    const int rc =
        sqlite3_prepare_v2(db, u.constData(), static_cast<int>(u.size()), &stmt_, nullptr);
    if (rc != SQLITE_OK)
        throwSqlite(db, rc, sql);
}

Statement::~Statement() {
    if (stmt_)
        sqlite3_finalize(stmt_);
}

// The statement this object already holds is finalized first. The other object's pointer is then
// nulled so that its destructor does not finalize the statement a second time.
Statement& Statement::operator=(Statement&& o) noexcept {
    if (this != &o) {
        if (stmt_)
            sqlite3_finalize(stmt_);
        db_ = o.db_;
        stmt_ = o.stmt_;
        o.stmt_ = nullptr;
    }
    return *this;
}

bool Statement::step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // The code is kept before the reset, which ends the failed run so that the statement can be
    // stepped again.
    const int code = rc;
    sqlite3_reset(stmt_);
    throwSqlite(db_, code, QString());
}

void Statement::reset() {
    sqlite3_reset(stmt_);
    // Bindings are cleared as well, so a parameter that the next use leaves unbound reads as NULL
    // rather than the previous value.
    sqlite3_clear_bindings(stmt_);
}

void Statement::bindText(int pos, const QString& v) {
    const QByteArray u = v.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, because u is destroyed when this function
    // returns.
    sqlite3_bind_text(stmt_, pos, u.constData(), static_cast<int>(u.size()), SQLITE_TRANSIENT);
}

QString Statement::columnText(int col) const {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, col));
    // The length comes from sqlite3_column_bytes, so embedded NULs are kept. A SQL NULL gives a
    // null pointer with zero bytes, which becomes an empty string.
    return QString::fromUtf8(p, sqlite3_column_bytes(stmt_, col));
}

void execSql(sqlite3* db, const QString& sql) {
    char* err = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        // SQLite's own error text is freed unread. The message comes from sqlite3_errmsg instead,
        // with only the first 200 characters of the SQL as context.
        sqlite3_free(err);
        throwSqlite(db, rc, sql.left(200));
    }
}

QString quoteIdent(const QString& name) {
    QString q = name;
    // Embedded double quotes are doubled, so a"b becomes "a""b".
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

}  // namespace engine
