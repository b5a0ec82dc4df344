#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace localserver {

/// An SQLite file. Values only ever travel as bound parameters; every failure throws.
class Database {
public:
    using Value = std::variant<std::int64_t, std::string>;
    using Row = std::vector<std::string>;

    explicit Database(const std::string& path);

    std::vector<Row> run(const std::string& sql, const std::vector<Value>& values = {});
    /// The first column of the first row.
    std::optional<std::string> first(const std::string& sql, const std::vector<Value>& values = {});
    int lastInsertedId() const;

    /// Rolls back unless it is committed.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        ~Transaction();
        void commit();

    private:
        Database& database_;
    };

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* prepare(const std::string& sql);
    [[noreturn]] void fail() const;

    std::unique_ptr<sqlite3, Closer> connection_;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Closer>> statements_;
};

}  // namespace localserver
