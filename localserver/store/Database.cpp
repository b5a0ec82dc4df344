/*
 * Runs SQL on one SQLite connection and returns each row as strings. `run` takes a statement from
 * a cache keyed by its SQL text, binds the values, steps through the rows and resets it for the
 * next use. Errors surface as exceptions, and a `Transaction` on the stack undoes the work when
 * one passes through it.
 */
#include "localserver/store/Database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace localserver {
namespace {

constexpr int kBusyTimeoutMs = 2000;

void bindValue(sqlite3_stmt* statement, int index, const Database::Value& value) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the value need not outlive the call.
    if (const auto* text = std::get_if<std::string>(&value))
        sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    else
        sqlite3_bind_int64(statement, index, std::get<std::int64_t>(value));
}

Database::Row readRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        // NULL becomes an empty string. The explicit byte count keeps text with embedded zero
        // bytes whole.
        row.emplace_back(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
    }
    return row;
}

}  // namespace

// SQLite will not close a connection with open statements; the cache is declared after the
// connection and so is destroyed first.
void Database::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void Database::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::string& path) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(path.c_str(), &connection);
    // Taken over before the check, because a failed open usually still leaves a handle to close.
    connection_.reset(connection);
    if (status != SQLITE_OK)
        throw std::runtime_error("cannot open " + path + ": " + sqlite3_errstr(status));

    // Waits up to two seconds for another connection's lock before a statement fails.
    sqlite3_busy_timeout(connection, kBusyTimeoutMs);
    // A commit then survives the death of the process without waiting for the disk.
    run("PRAGMA journal_mode = WAL");
    run("PRAGMA synchronous = NORMAL");
}

std::vector<Database::Row> Database::run(const std::string& sql, const std::vector<Value>& values) {
    sqlite3_stmt* statement = prepare(sql);
    // SQLite numbers parameters from 1. Old bindings survive a reset, so pass a value for every
    // placeholder.
    int index = 0;
    for (const auto& value : values)
        bindValue(statement, ++index, value);

    std::vector<Row> rows;
    while (sqlite3_step(statement) == SQLITE_ROW)
        rows.push_back(readRow(statement));
    // The loop ends on success and failure alike; the reset reports which, and frees the statement
    // for reuse.
    if (sqlite3_reset(statement) != SQLITE_OK)
        fail();
    return rows;
}

// No row gives nullopt, whereas a NULL in the first row gives an empty string.
std::optional<std::string> Database::first(const std::string& sql, const std::vector<Value>& values) {
    auto rows = run(sql, values);
    if (rows.empty())
        return std::nullopt;
    return std::move(rows.front().front());
}

int Database::lastInsertedId() const {
    return static_cast<int>(sqlite3_last_insert_rowid(connection_.get()));
}

sqlite3_stmt* Database::prepare(const std::string& sql) {
    // A failed prepare leaves a null entry, so the next call tries again.
    auto& cached = statements_[sql];
    if (!cached) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(connection_.get(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
            fail();
        cached.reset(statement);
    }
    return cached.get();
}

void Database::fail() const {
    throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(connection_.get()));
}

Database::Transaction::Transaction(Database& database) : database_(database) {
    // Takes the write lock now, so a conflict shows before any work is done. Transactions cannot
    // nest.
    database_.run("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() {
    sqlite3* connection = database_.connection_.get();
    // Autocommit is off only while a transaction is open, so nothing happens after a commit or
    // SQLite's own rollback. Errors are ignored, as a destructor must not throw.
    if (!sqlite3_get_autocommit(connection))
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::commit() {
    database_.run("COMMIT");
}

}  // namespace localserver
