#include "storage/Database.h"

#include <cerrno>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include <sqlite3.h>
#include <sys/statvfs.h>

#include "storage/FileSystem.h"
#include "storage/Schema.h"

namespace server {
namespace {

// How long to wait for another program, such as a backup, to let go of the file.
constexpr int kBusyTimeoutMs = 2000;

// A copy back that does not fit costs as much as the database, so the disk is given this long before the next.
constexpr std::chrono::seconds kCopyBackDelay{5};

// Writes a page of the file, with the version that every file of ours has already.
constexpr Database::Sql kProbe = "BEGIN IMMEDIATE; PRAGMA user_version = 1; COMMIT";
static_assert(kSchemaVersion == 1, "the probe writes the schema's version");

// A write that the disk refused, for want of room or for another reason, such as having turned read-only; `code` is
// the system's error.
struct DiskError final : std::runtime_error {
    DiskError(const std::string& reason, bool full, int code)
        : runtime_error(reason), full(full), code(code, std::generic_category()) {}
    bool full;
    std::error_code code;
};

// In one write, so that it is not cut by a line that another thread writes to the same pipe.
void say(const std::string& line) {
    std::cerr << "arvendal-server: " + line + '\n';
}

void sayBack(const std::string& path) {
    say(path + " can be written again, and holds all that was kept in memory");
}

int lastError(sqlite3_file* file) {
    int error = 0;
    if (file != nullptr && file->pMethods != nullptr && file->pMethods->xFileControl != nullptr) {
        file->pMethods->xFileControl(file, SQLITE_FCNTL_LAST_ERRNO, &error);
    }
    return error;
}

// SQLite gives the system's error of a failed commit only to the file that failed: the database or its log.
int systemError(sqlite3* connection) {
    if (const int error = sqlite3_system_errno(connection); error != 0) {
        return error;
    }
    sqlite3_file* file = nullptr;
    sqlite3_file_control(connection, "main", SQLITE_FCNTL_FILE_POINTER, static_cast<void*>(&file));
    if (const int error = lastError(file); error != 0) {
        return error;
    }
    file = nullptr;
    sqlite3_file_control(connection, "main", SQLITE_FCNTL_JOURNAL_POINTER, static_cast<void*>(&file));
    return lastError(file);
}

bool meansFull(int error) {
    return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

// A file that cannot be made keeps no error of the system: SQLite then tries to open it for reading, which fails
// otherwise. The disk tells whether it has room for another file.
bool hasNoRoomFor(const char* file) {
    if (file == nullptr || *file == '\0') {
        return false;
    }
    const std::filesystem::path folder = std::filesystem::path(file).parent_path();
    struct statvfs disk = {};
    return ::statvfs(folder.empty() ? "." : folder.c_str(), &disk) == 0 &&
           ((disk.f_blocks != 0 && disk.f_bavail == 0) || (disk.f_files != 0 && disk.f_favail == 0));
}

// A full disk, or a quota or a limit on the size of files, often shows as an input or output error, and one without
// room for another file as a file that cannot be opened, such as the log or the index beside the database.
bool isFull(sqlite3* connection) {
    switch (sqlite3_errcode(connection)) {
        case SQLITE_FULL:
            return true;
        case SQLITE_IOERR:
            return meansFull(systemError(connection));
        case SQLITE_CANTOPEN:
            return meansFull(systemError(connection)) || hasNoRoomFor(sqlite3_db_filename(connection, "main"));
        default:
            return false;
    }
}

[[noreturn]] void fail(sqlite3* connection) {
    const bool full = isFull(connection);
    const std::string reason = full ? "the disk is full" : sqlite3_errmsg(connection);
    const int code = sqlite3_errcode(connection);
    if (full || code == SQLITE_IOERR || code == SQLITE_READONLY) {
        const int system = systemError(connection);
        throw DiskError(reason, full, system != 0 ? system : full ? ENOSPC : code == SQLITE_READONLY ? EROFS : EIO);
    }
    throw std::runtime_error(reason);
}

void execute(sqlite3* connection, Database::Sql script) {
    if (sqlite3_exec(connection, script.text, nullptr, nullptr, nullptr) != SQLITE_OK) {
        fail(connection);
    }
}

// SQLite's online backup, whole, in one step.
void copy(sqlite3* from, sqlite3* to) {
    sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
    const bool copied = backup != nullptr && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
    sqlite3_backup_finish(backup);
    // A file that the source cannot open, such as its log, fails the copy as it would fail the destination.
    if (!copied && sqlite3_errcode(to) == SQLITE_CANTOPEN && hasNoRoomFor(sqlite3_db_filename(from, "main"))) {
        throw DiskError("the disk is full", true, ENOSPC);
    }
    if (!copied) {
        fail(to);
    }
}

// Throws as a change would when the disk refuses the write.
void probe(sqlite3* connection) {
    try {
        execute(connection, kProbe);
    } catch (const std::runtime_error&) {
        if (sqlite3_get_autocommit(connection) == 0) {
            sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        throw;
    }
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
        useLog(connection_.get());
    });
} catch (const std::runtime_error& error) {
    throw std::runtime_error("cannot use the database " + path + ": " + error.what());
}

Database::~Database() {
    close();
}

bool Database::close() {
    if (!inMemory_) {
        statements_.clear();
        connection_.reset();
        return true;
    }
    inMemory_ = false;
    try {
        copyBack();
        sayBack(path_);
        return true;
    } catch (const std::runtime_error& error) {
        const bool unsaved = holdsUnsavedChanges();
        say(std::string(error.what()) + (unsaved ? "; what was kept in memory is lost" : "; nothing was lost") +
            ", and " + path_ + " is as it was before");
        return !unsaved;
    }
}

void Database::returnToFile() {
    if (inMemory_) {
        tryToGoBack();
    }
}

std::error_code Database::keepInFile() {
    if (inMemory_) {
        nextCopy_ = {};
        tryToGoBack();
    }
    return inMemory_ && holdsUnsavedChanges() ? refusal_ : std::error_code();
}

void Database::transact(const std::function<void()>& work) {
    if (inMemory_) {
        tryToGoBack();
    }
    withFallback([&] { transactOnce(work); });
}

Database::Connection Database::open(const std::string& path) {
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, fileSystem());
    Connection connection(handle);
    if (result != SQLITE_OK) {
        // Without the file, there is nothing that a copy in memory could hold for it.
        if (sqlite3_errcode(handle) == SQLITE_CANTOPEN && hasNoRoomFor(path.c_str())) {
            throw std::runtime_error("the disk is full");
        }
        fail(handle);
    }
    sqlite3_busy_timeout(handle, kBusyTimeoutMs);
    return connection;
}

// A write-ahead log, flushed to the disk at each commit: what the server has answered survives a power cut, and not
// only the death of the process.
void Database::useLog(sqlite3* connection) {
    execute(connection, "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
}

void Database::withFallback(const std::function<void()>& work) {
    try {
        work();
    } catch (const DiskError& error) {
        if (!memoryFallback_ || inMemory_) {
            throw;
        }
        refusal_ = error.code;
        moveToMemory();
        say(std::string(error.what()) + "; going on in memory until " + path_ + " can be written again");
        work();
    }
}

// The connection in use can most often still read, from a disk that is full or has turned read-only.
void Database::moveToMemory() {
    Connection memory = open(":memory:");
    statements_.clear();
    try {
        copy(connection_.get(), memory.get());
    } catch (const std::runtime_error&) {
        copyAlone(memory.get());
    }
    // The file's connection goes here, so that the file can be held alone.
    connection_ = std::move(memory);
    copiedChanges_ = 0;
    inMemory_ = true;
    if (!file_) {
        try {
            holdFile();
        } catch (const std::runtime_error&) {
            // It is tried again before each change.
            return;
        }
    }
}

// A connection that holds the file alone reads it without a shared index, for which a full disk may have no room.
void Database::copyAlone(sqlite3* memory) {
    connection_.reset();
    try {
        Connection alone = holdAlone(path_);
        copy(alone.get(), memory);
        if (sqlite3_db_readonly(alone.get(), "main") == 0) {
            file_ = std::move(alone);
        }
    } catch (const std::runtime_error&) {
        // The next change tries it all again.
        connection_ = open(path_);
        useLog(connection_.get());
        throw;
    }
}

Database::Connection Database::holdAlone(const std::string& path) {
    Connection file = open(path);
    // The lock is taken at the first read, and kept.
    execute(file.get(),
            "PRAGMA locking_mode = EXCLUSIVE; PRAGMA synchronous = FULL; SELECT count(*) FROM sqlite_schema");
    return file;
}

// In memory the file is held alone, so that it can be read and written without room for a shared index; but not a
// file that may only be read, which could not be written once the disk lets it.
void Database::holdFile() {
    Connection file = holdAlone(path_);
    if (sqlite3_db_readonly(file.get(), "main") != 0) {
        throw DiskError(sqlite3_errstr(SQLITE_READONLY), false, EROFS);
    }
    file_ = std::move(file);
}

// A cheap write tells whether the disk has room again before the whole copy is tried. It may fit in room that the log
// holds already, on a disk that is still full: then the copy fails, and waits for the next try.
void Database::tryToGoBack() {
    const auto now = std::chrono::steady_clock::now();
    if (now < nextCopy_) {
        return;
    }
    try {
        if (!file_) {
            holdFile();
        }
        probe(file_.get());
    } catch (const DiskError& error) {
        refusal_ = error.code;
        letGo(error.full);
        return;
    } catch (const std::runtime_error&) {
        return;
    }
    // Memory still holds it all when the copy fails; the file is tried again later.
    try {
        goBack();
    } catch (const DiskError& error) {
        refusal_ = error.code;
        nextCopy_ = now + kCopyBackDelay;
    } catch (const std::runtime_error&) {
        nextCopy_ = now + kCopyBackDelay;
    }
}

// The copy is on the disk once it is committed. Closing the file folds its log into it, or leaves the log for the
// next to open it.
void Database::copyBack() {
    if (!file_) {
        holdFile();
    }
    try {
        copy(connection_.get(), file_.get());
    } catch (const DiskError& error) {
        letGo(error.full);
        throw;
    }
    copiedChanges_ = sqlite3_total_changes64(connection_.get());
    file_.reset();
}

// A disk that refuses a write for another reason than a lack of room, as one that has turned read-only, may be
// repaired and mounted again; the file there is reached only by opening it anew.
void Database::letGo(bool forWantOfRoom) {
    if (!forWantOfRoom) {
        file_.reset();
    }
}

void Database::goBack() {
    copyBack();
    Connection reopened = open(path_);
    useLog(reopened.get());
    statements_.clear();
    connection_ = std::move(reopened);
    inMemory_ = false;
    sayBack(path_);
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
        if (sqlite3_prepare_v2(connection_.get(), sql.text, -1, &prepared, nullptr) != SQLITE_OK) {
            fail(connection_.get());
        }
        statement.reset(prepared);
    }
    return statement.get();
}

void Database::runScript(Sql script) {
    execute(connection_.get(), script);
}

void Database::createTables() {
    if (integer("SELECT count(*) FROM sqlite_schema") == 0) {
        runScript(kSchema);
    }
    if (integer("PRAGMA user_version") != kSchemaVersion) {
        throw std::runtime_error("it was not made by this version of the server");
    }
    runScript(kAdditions);
}

bool Database::holdsUnsavedChanges() const {
    return sqlite3_total_changes64(connection_.get()) > copiedChanges_;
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
