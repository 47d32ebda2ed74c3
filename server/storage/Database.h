#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

// The rows of a running query.
class Rows final {
public:
    explicit Rows(sqlite3_stmt* statement) : statement_(statement) {}

    void bind(int position, std::int64_t number);
    void bind(int position, std::string_view text);

    // Moves to the next row, the first one included.
    bool next();
    std::int64_t integer(int column) const;
    std::string text(int column) const;

private:
    struct Reset {
        void operator()(sqlite3_stmt* statement) const;
    };

    void check(int result) const;

    std::unique_ptr<sqlite3_stmt, Reset> statement_;
};

// An SQLite connection for one thread at a time. Every failure throws std::runtime_error.
class Database final {
public:
    // SQL must be a constant, so values can only ever reach it as bound parameters.
    struct Sql {
        consteval Sql(const char* constant) : text(constant) {}
        const char* text;
    };

    // Opens or creates the file; ":memory:" gives a database that ends with this object.
    // With `memoryFallback`, a disk that refuses a write fails nothing: a copy in memory takes over from the file, and
    // goes back to it whole once the disk takes a write again, or at the latest when this object is closed.
    explicit Database(const std::string& path, bool memoryFallback = false);
    // Closes it if that has not been done.
    ~Database();

    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Each statement is prepared once, so it cannot run again while its rows are being read.
    template <typename... Values>
    Rows query(Sql sql, const Values&... values) {
        Rows rows(prepare(sql));
        [[maybe_unused]] int position = 0;
        (rows.bind(++position, values), ...);
        return rows;
    }

    // The first column of the first row, or 0 when there is none.
    template <typename... Values>
    std::int64_t integer(Sql sql, const Values&... values) {
        Rows rows = query(sql, values...);
        return rows.next() ? rows.integer(0) : 0;
    }

    template <typename... Values>
    void run(Sql sql, const Values&... values) {
        query(sql, values...).next();
    }

    // Gives the id of the new row.
    template <typename... Values>
    std::int64_t insert(Sql sql, const Values&... values) {
        run(sql, values...);
        return lastRowId();
    }

    // Keeps all that `work` changes, or none of it when it throws. It is run again after a move to memory.
    // In memory, it first tries to go back to the file.
    void transact(const std::function<void()>& work);

    // In memory, tries to go back to the file as the next change would: for a server with no change to make meanwhile.
    void returnToFile();

    // In memory, tries at once to go back to the file, for a keeper who asks before letting the server go. Answers why
    // the file still lacks changes that the copy holds, as the system's error, or no error when it has them all.
    std::error_code keepInFile();

    // Takes a copy in memory back to the file, and says how that went. Answers false when changes that the copy holds
    // are lost. Nothing is to be asked of the database after this.
    bool close();

private:
    struct Close {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    using Connection = std::unique_ptr<sqlite3, Close>;

    static Connection open(const std::string& path);
    static void useLog(sqlite3* connection);
    void withFallback(const std::function<void()>& work);
    void moveToMemory();
    void copyAlone(sqlite3* memory);
    static Connection holdAlone(const std::string& path);
    void holdFile();
    void tryToGoBack();
    void copyBack();
    void letGo(bool forWantOfRoom);
    void goBack();
    void transactOnce(const std::function<void()>& work);
    sqlite3_stmt* prepare(Sql sql);
    void runScript(Sql script);
    void createTables();
    bool holdsUnsavedChanges() const;
    std::int64_t lastRowId() const;

    std::string path_;
    bool memoryFallback_;
    bool inMemory_ = false;
    Connection connection_;
    // In memory: the file, held alone, so that it can be read and written without room for a shared index. Not while
    // the disk refuses to write it for any reason but a lack of room.
    Connection file_;
    // How many rows the copy in memory had changed when the file last took it.
    std::int64_t copiedChanges_ = 0;
    // Why the disk last refused a write, while in memory.
    std::error_code refusal_;
    // The earliest moment for another copy back, after one that did not fit.
    std::chrono::steady_clock::time_point nextCopy_;
    std::map<std::string_view, std::unique_ptr<sqlite3_stmt, Close>> statements_;
};

}  // namespace server
