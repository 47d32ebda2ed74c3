#include "storage/Database.h"

#include <iostream>
#include <stdexcept>

#include <sqlite3.h>

#include "storage/Schema.h"

namespace server {
namespace {

// How long to wait for another program, such as a backup, to let go of the file.
constexpr int kBusyTimeoutMs = 2000;

struct DiskError final : std::runtime_error {
    using runtime_error::runtime_error;
};

[[noreturn]] void fail(sqlite3* connection) {
    const int code = sqlite3_errcode(connection);
    if (code == SQLITE_FULL || code == SQLITE_IOERR || code == SQLITE_READONLY) {
        throw DiskError(sqlite3_errmsg(connection));
    }
    throw std::runtime_error(sqlite3_errmsg(connection));
}

}  // namespace

void Rows::bind(int position, std::int64_t number) {
    check(sqlite3_bind_int64(statement_.get(), position, number));
}

void Rows::bind(int position, std::string_view text) {
    // A null pointer would bind NULL.
    const char* bytes = text.empty() ? "" : text.data();
    // NOLINTNEXTLINE(performance-no-int-to-ptr): SQLITE_TRANSIENT is such a cast.
    check(sqlite3_bind_text64(statement_.get(), position, bytes, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

bool Rows::next() {
    const int result = sqlite3_step(statement_.get());
    check(result);
    return result == SQLITE_ROW;
}

std::int64_t Rows::integer(int column) const {
    return sqlite3_column_int64(statement_.get(), column);
}

std::string Rows::text(int column) const {
    const unsigned char* bytes = sqlite3_column_text(statement_.get(), column);
    return {bytes, bytes + sqlite3_column_bytes(statement_.get(), column)};
}

void Rows::check(int result) const {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
        fail(sqlite3_db_handle(statement_.get()));
    }
}

void Rows::Reset::operator()(sqlite3_stmt* statement) const {
    sqlite3_reset(statement);
}

Database::Database(const std::string& path, bool memoryFallback) try
    : path_(path), memoryFallback_(memoryFallback), connection_(open(path)) {
    withFallback([this] {
        transactOnce([this] { createTables(); });
        // With a write-ahead log a commit survives the death of the process without waiting for the disk.
        runScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    });
} catch (const std::runtime_error& error) {
    throw std::runtime_error("cannot use the database " + path + ": " + error.what());
}

void Database::transact(const std::function<void()>& work) {
    withFallback([&] { transactOnce(work); });
}

Database::Connection Database::open(const std::string& path) {
    sqlite3* handle = nullptr;
    const int result = sqlite3_open(path.c_str(), &handle);
    Connection connection(handle);
    if (result != SQLITE_OK) {
        fail(handle);
    }
    sqlite3_busy_timeout(handle, kBusyTimeoutMs);
    return connection;
}

void Database::withFallback(const std::function<void()>& work) {
    try {
        work();
    } catch (const DiskError& error) {
        if (!memoryFallback_) {
            throw;
        }
        moveToMemory();
        std::cerr << "arvendal-server: " << error.what() << "; nothing more is saved in " << path_ << '\n';
        work();
    }
}

void Database::moveToMemory() {
    // A connection that has the file to itself can read it without room on the disk for a shared index.
    statements_.clear();
    connection_ = open(path_);
    runScript("PRAGMA locking_mode = EXCLUSIVE");

    Connection copy = open(":memory:");
    sqlite3_backup* backup = sqlite3_backup_init(copy.get(), "main", connection_.get(), "main");
    const bool copied = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
    sqlite3_backup_finish(backup);
    if (!copied) {
        fail(copy.get());
    }
    connection_ = std::move(copy);
    memoryFallback_ = false;
}

void Database::transactOnce(const std::function<void()>& work) {
    run("BEGIN IMMEDIATE");
    try {
        work();
        run("COMMIT");
    } catch (...) {
        // After some failures, a full disk among them, SQLite has rolled back already.
        if (sqlite3_get_autocommit(connection_.get()) == 0) {
            run("ROLLBACK");
        }
        throw;
    }
}

sqlite3_stmt* Database::prepare(Sql sql) {
    auto& statement = statements_[sql.text];
    if (!statement) {
        sqlite3_stmt* prepared = nullptr;
        if (sqlite3_prepare_v2(connection_.get(), sql.text.data(), -1, &prepared, nullptr) != SQLITE_OK) {
            fail(connection_.get());
        }
        statement.reset(prepared);
    }
    return statement.get();
}

void Database::runScript(Sql script) {
    if (sqlite3_exec(connection_.get(), script.text.data(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        fail(connection_.get());
    }
}

void Database::createTables() {
    if (integer("SELECT count(*) FROM sqlite_schema") == 0) {
        runScript(kSchema);
    }
    if (integer("PRAGMA user_version") != kSchemaVersion) {
        throw std::runtime_error("it was not made by this version of the server");
    }
}

std::int64_t Database::lastRowId() const {
    return sqlite3_last_insert_rowid(connection_.get());
}

void Database::Close::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void Database::Close::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

}  // namespace server
