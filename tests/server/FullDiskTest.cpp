/*
 * Checks how the database and the service behave while the disk refuses writes, and what ends up
 * in the file afterwards. A refusal lasts as long as the object that causes it, so the inner
 * blocks mark when the disk fails and when it works again. Meanwhile the standard error is
 * captured, and the tests compare the exact lines said at each move to memory and back. The file's
 * content is read through a second database, which does not see what the first keeps in memory.
 */
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <variant>

#include "base/ScratchFolder.h"
#include "server/RefusedWrites.h"
#include "server/ServiceFixture.h"
#include "storage/Database.h"
#include "support/FullDisk.h"

namespace {

using testing::ElementsAre;

// What is said on the standard error while it lives.
class SaidLines final {
public:
    // The stream said_ must be declared ahead of before_, because its buffer is used while before_
    // is being set.
    SaidLines() : before_(std::cerr.rdbuf(said_.rdbuf())) {}
    SaidLines(const SaidLines&) = delete;
    SaidLines& operator=(const SaidLines&) = delete;
    // Without this, std::cerr would go on writing to a buffer that no longer exists.
    ~SaidLines() { std::cerr.rdbuf(before_); }

    // Gives the lines said since the last call, so that each step of a test can be checked by
    // itself.
    std::vector<std::string> take() {
        std::vector<std::string> lines;
        for (std::string line; std::getline(said_, line);) {
            lines.push_back(line);
        }
        // Reading to the end leaves the stream in a failed state, in which the next call would
        // read nothing; str then drops the lines already taken.
        said_.clear();
        said_.str("");
        return lines;
    }

private:
    std::stringstream said_;
    std::streambuf* before_;
};

class DatabaseOnAFullDisk : public testing::Test {
protected:
    static void add(server::Database& database, const std::string& nick) {
        database.transact([&] { database.run("INSERT INTO accounts (nick) VALUES (?)", nick); });
    }

    // The inner query sorts by id, so the names come in the order they were added, as in "Ann
    // Bob".
    static std::string nicks(server::Database& database) {
        std::string text;
        database.transact([&] {
            server::Rows rows =
                database.query("SELECT group_concat(nick, ' ') FROM (SELECT nick FROM accounts ORDER BY id)");
            text = rows.next() ? rows.text(0) : "";
        });
        return text;
    }

    static std::string nicksIn(const std::string& file) {
        server::Database database(file);
        return nicks(database);
    }

    static std::string toMemory(const std::string& file, const std::string& reason = "the disk is full") {
        return "arvendal-server: " + reason + "; going on in memory until " + file + " can be written again";
    }

    static std::string lost(const std::string& file, const std::string& reason) {
        return "arvendal-server: " + reason + "; what was kept in memory is lost, and " + file + " is as it was before";
    }

    static std::string back(const std::string& file) {
        return "arvendal-server: " + file + " can be written again, and holds all that was kept in memory";
    }

    const ScratchFolder folder_;
    // Built from folder_, which therefore has to be declared first.
    const std::string file_ = folder_ / "db";
    SaidLines said_;
};

// A disk that refuses writes, for want of room or because it has failed or turned read-only.
struct Refusal {
    const char* label;
    // The refusal starts when this is called, not when the table is built, and ends when the
    // returned object is destroyed.
    std::function<std::variant<FullDisk, RefusedWrites>()> make;
    std::string reason;
    // Why the file cannot take the copy at the end.
    std::string reasonAtTheEnd;
};

// The objects are built in place inside the variant, so neither type has to be copied or moved.
// The two kinds of RefusedWrites differ in errno but lead to the same message.
const Refusal kRefusals[] = {
    {"full", [] { return std::variant<FullDisk, RefusedWrites>(std::in_place_type<FullDisk>, 0); }, "the disk is full",
     "the disk is full"},
    {"read-only", [] { return std::variant<FullDisk, RefusedWrites>(std::in_place_type<RefusedWrites>, EROFS); },
     "disk I/O error", "disk I/O error"},
    {"failing", [] { return std::variant<FullDisk, RefusedWrites>(std::in_place_type<RefusedWrites>, EIO); },
     "disk I/O error", "disk I/O error"},
};

TEST_F(DatabaseOnAFullDisk, KeepsWritesInMemoryUntilTheDiskTakesOneAndThenHasThemAllInTheFile) {
    server::Database database(file_, true);
    add(database, "Ann");
    std::string expected = "Ann";
    // One database goes through the refusals in turn, so it must be able to leave the file and
    // return repeatedly. After the first round the file holds "Ann full full2 full3".
    for (const Refusal& refusal : kRefusals) {
        SCOPED_TRACE(refusal.label);
        const std::string nick = refusal.label;
        {
            const auto disk = refusal.make();
            add(database, nick);
            add(database, nick + "2");
            EXPECT_EQ(nicks(database), expected + " " + nick + " " + nick + "2");
        }
        // Two changes were made during the refusal, but the move to memory is told once.
        EXPECT_THAT(said_.take(), ElementsAre(toMemory(file_, refusal.reason)));
        // This change is the first after the disk works again, and it brings the earlier ones back
        // to the file with it.
        add(database, nick + "3");
        EXPECT_THAT(said_.take(), ElementsAre(back(file_)));
        expected += " " + nick + " " + nick + "2 " + nick + "3";
        EXPECT_EQ(nicksIn(file_), expected);
    }
}

TEST_F(DatabaseOnAFullDisk, GoesBackToTheFileWhenAskedWithNoChangeToMake) {
    server::Database database(file_, true);
    add(database, "Ann");
    {
        const FullDisk disk(0);
        add(database, "Bob");
        // The disk is still full here, so this try fails without a line of its own; only the call
        // after the block reports the return.
        database.returnToFile();
    }
    EXPECT_THAT(said_.take(), ElementsAre(toMemory(file_)));
    database.returnToFile();
    EXPECT_THAT(said_.take(), ElementsAre(back(file_)));
    EXPECT_EQ(nicksIn(file_), "Ann Bob");
}

TEST_F(DatabaseOnAFullDisk, TakesWhatIsInMemoryToTheFileWhenClosedIfTheDiskTakesItThenAndSaysWhetherItDid) {
    for (const Refusal& refusal : kRefusals) {
        for (const bool takenAtTheEnd : {true, false}) {
            SCOPED_TRACE(std::string(refusal.label) + (takenAtTheEnd ? ", then written" : ", to the end"));
            const std::string file = folder_ / (refusal.label + std::string(takenAtTheEnd ? "-written" : "-refused"));
            auto database = std::make_unique<server::Database>(file, true);
            add(*database, "Ann");
            bool closed = false;
            {
                const auto disk = refusal.make();
                add(*database, "Bob");
                // Closing inside the block meets the refusal, closing after it does not. That is
                // the only difference between the two runs.
                if (!takenAtTheEnd) {
                    closed = database->close();
                }
            }
            if (takenAtTheEnd) {
                closed = database->close();
            }
            // Destroying a database that is already closed must say nothing more, as exactly two
            // lines are expected.
            database.reset();
            EXPECT_EQ(closed, takenAtTheEnd);
            EXPECT_THAT(said_.take(), ElementsAre(toMemory(file, refusal.reason),
                                                  takenAtTheEnd ? back(file) : lost(file, refusal.reasonAtTheEnd)));
            EXPECT_EQ(nicksIn(file), takenAtTheEnd ? "Ann Bob" : "Ann");
        }
    }
}

// What a killed server committed is in its log, and needs a shared index, for which a full disk has no room.
TEST_F(DatabaseOnAFullDisk, GoesOnInMemoryWithTheLogThatAKilledServerLeft) {
    const std::string killed = folder_ / "killed";
    {
        server::Database database(file_);
        add(database, "Ann");
        add(database, "Bob");
        // Copied while the database is still open, since SQLite normally folds the log into the
        // file and deletes it when the last connection closes. The shared index is left out, so it
        // has to be made anew.
        for (const char* part : {"", "-wal"}) {
            std::filesystem::copy_file(file_ + part, killed + part);
        }
    }
    std::unique_ptr<server::Database> database;
    {
        const FullDisk disk(0);
        database = std::make_unique<server::Database>(killed, true);
        add(*database, "Cy");
    }
    EXPECT_EQ(nicks(*database), "Ann Bob Cy");
    database.reset();
    EXPECT_THAT(said_.take(), ElementsAre(toMemory(killed), back(killed)));
    EXPECT_EQ(nicksIn(killed), "Ann Bob Cy");
}

// The probe fits, the copy does not: memory keeps it all.
TEST_F(DatabaseOnAFullDisk, LosesNothingWhenACopyBackDoesNotFit) {
    constexpr rlim_t kRoom = 256 * 1024;
    // Four times 256 KiB is 1 MiB, so the row cannot fit while the limit stands, though small
    // writes can.
    const std::string bulk(4 * kRoom, 'x');
    auto database = std::make_unique<server::Database>(file_, true);
    add(*database, "Ann");
    {
        const FullDisk disk(kRoom);
        database->transact([&] { database->run("INSERT INTO accounts (nick, device) VALUES ('Big', ?)", bulk); });
        add(*database, "Bob");
    }
    database.reset();
    EXPECT_THAT(said_.take(), ElementsAre(toMemory(file_), back(file_)));
    EXPECT_EQ(nicksIn(file_), "Ann Big Bob");
}

// Counts the bytes that SQLite writes to its files in this process while it lives.
class WrittenBytes final {
public:
    WrittenBytes() {
        // The counter is static and outlives the object, so each new one has to start it from
        // zero.
        count_ = 0;
        set("write", reinterpret_cast<sqlite3_syscall_ptr>(+[](int file, const void* bytes, size_t size) {
                return counted(::write(file, bytes, size));
            }));
        set("pwrite", reinterpret_cast<sqlite3_syscall_ptr>(+[](int file, const void* bytes, size_t size, off_t at) {
                return counted(::pwrite(file, bytes, size, at));
            }));
        set("pwrite64",
            reinterpret_cast<sqlite3_syscall_ptr>(+[](int file, const void* bytes, size_t size, off64_t at) {
                return counted(::pwrite64(file, bytes, size, at));
            }));
    }
    WrittenBytes(const WrittenBytes&) = delete;
    WrittenBytes& operator=(const WrittenBytes&) = delete;
    // With a null name SQLite puts back its own versions of the calls that were replaced.
    ~WrittenBytes() { system()->xSetSystemCall(system(), nullptr, nullptr); }

    static std::size_t count() { return count_; }

private:
    static sqlite3_vfs* system() { return sqlite3_vfs_find("unix"); }
    static void set(const char* name, sqlite3_syscall_ptr call) { system()->xSetSystemCall(system(), name, call); }

    // A failed write returns -1, which would become a huge number as an unsigned size, so it
    // counts as 0. The result is passed on unchanged for SQLite to act on.
    static ssize_t counted(ssize_t written) {
        count_ += static_cast<std::size_t>(std::max<ssize_t>(written, 0));
        return written;
    }

    // Static because SQLite takes plain function pointers, which cannot carry an object along.
    static inline std::size_t count_ = 0;
};

// A copy back that does not fit writes as much as the disk takes, so another is tried only a while later, however
// many changes come meanwhile.
TEST_F(DatabaseOnAFullDisk, TriesACopyBackThatDoesNotFitOnlyNowAndThen) {
    constexpr rlim_t kRoom = 256 * 1024;
    const std::string bulk(4 * kRoom, 'x');
    auto database = std::make_unique<server::Database>(file_, true);
    add(*database, "Ann");
    std::string expected = "Ann Big";
    {
        const FullDisk disk(kRoom);
        database->transact([&] { database->run("INSERT INTO accounts (nick, device) VALUES ('Big', ?)", bulk); });
        // Counting starts only once the big row is in memory, so the failed first try to store it
        // is left out.
        const WrittenBytes written;
        // If each of the 20 changes filled the 256 KiB again, 5 MiB would be written, far above
        // the 512 KiB allowed below.
        for (int change = 0; change < 20; ++change) {
            const std::string nick = "P" + std::to_string(change);
            add(*database, nick);
            expected += " " + nick;
        }
        // What one copy back writes, not one for each change.
        EXPECT_LT(WrittenBytes::count(), 2 * kRoom);
    }
    database.reset();
    EXPECT_THAT(said_.take(), ElementsAre(toMemory(file_), back(file_)));
    EXPECT_EQ(nicksIn(file_), expected);
}

TEST_F(DatabaseOnAFullDisk, SaysSoAtTheStart) {
    // Declared outside the block so that the database outlives the full disk and can return to the
    // file when it is reset.
    auto database = std::unique_ptr<server::Database>();
    {
        const FullDisk disk(0);
        EXPECT_THAT(
            [this] { server::Database{file_}; },
            testing::ThrowsMessage<std::runtime_error>("cannot use the database " + file_ + ": the disk is full"));
        // Opened and closed at once with nothing changed, so its parting line says that nothing
        // was lost rather than that memory was.
        server::Database{file_, true};
        database = std::make_unique<server::Database>(file_, true);
        add(*database, "Ann");
        EXPECT_EQ(nicks(*database), "Ann");
    }
    database.reset();
    const std::string unchanged =
        "arvendal-server: the disk is full; nothing was lost, and " + file_ + " is as it was before";
    EXPECT_THAT(said_.take(), ElementsAre(toMemory(file_), unchanged, toMemory(file_), back(file_)));
    EXPECT_EQ(nicksIn(file_), "Ann");
}

using ServerOnAFullDisk = ServiceFixture;

TEST_F(ServerOnAFullDisk, FailsRequestsOrIfAskedKeepsThemInMemoryUntilTheDiskHasRoomAgain) {
    const ScratchFolder folder;
    const std::string file = folder / "db";
    start({.database = file});
    ann_.play(700);
    {
        const FullDisk disk(0);
        // Without the fallback a play on a full disk gets a null answer.
        EXPECT_TRUE(ann_.play(800).isNull());
    }
    start({.database = file, .memoryFallback = true});
    {
        const FullDisk disk(0);
        ann_.play(900);
        EXPECT_EQ(rowsOf(ann_.records()), "1 *Ann 900");
    }
    // The first change after the disk has room, which can take Ann's 900 back to the file along
    // with Bob's 500.
    bob_.play(500);
    // A new start without the fallback shows that both scores are in the file.
    start({.database = file});
    EXPECT_EQ(rowsOf(ann_.records()), "1 *Ann 900, 2 Bob 500");
}

}  // namespace
