#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "base/ScratchFolder.h"
#include "io/Files.h"
#include "server/Loopback.h"
#include "server/TestPlayer.h"
#include "support/FullDisk.h"

namespace {

// A running arvendal-server, with both of its outputs in one pipe.
class Program final {
public:
    explicit Program(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {SERVER_PROGRAM, "--exit-with-stdin"});
        std::vector<char*> argv(arguments.size() + 1);
        std::ranges::transform(arguments, argv.begin(), [](std::string& argument) { return argument.data(); });
        EXPECT_EQ(::pipe2(input_.data(), O_CLOEXEC) | ::pipe2(output_.data(), O_CLOEXEC), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input_[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output_[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output_[1], STDERR_FILENO);
        const int error = posix_spawn(&id_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0) {
            throw std::runtime_error("cannot start " SERVER_PROGRAM);
        }
        ::close(input_[0]);
        ::close(output_[1]);
    }

    ~Program() {
        closeInput();
        ::close(output_[0]);
    }

    std::string readLine() {
        std::string line;
        for (char c = 0; ::read(output_[0], &c, 1) == 1 && c != '\n';) {
            line += c;
        }
        return line;
    }

    int readPort() { return portIn(readLine()); }

    // Passes over any lines before it, such as one that the server goes on in memory.
    int readPortPastWarnings() {
        std::string line;
        while (!(line = readLine()).empty() && !line.starts_with("listening on ")) {
        }
        return portIn(line);
    }

    void writeLine(const std::string& line) const {
        const std::string bytes = line + '\n';
        EXPECT_EQ(::write(input_[1], bytes.data(), bytes.size()), std::ssize(bytes));
    }

    pid_t id() const { return id_; }
    void closeInput() { ::close(std::exchange(input_[1], -1)); }
    void signal(int number) const { ::kill(id_, number); }

    // Waits for the end. Gives -1 when a signal brought it.
    int exitCode() const {
        int status = 0;
        ::waitpid(id_, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    static int portIn(const std::string& line) {
        EXPECT_THAT(line, testing::MatchesRegex("listening on http://127\\.0\\.0\\.1:[0-9]+/"));
        return std::stoi("0" + line.substr(line.rfind(':') + 1));
    }

    pid_t id_ = 0;
    std::array<int, 2> input_{};
    std::array<int, 2> output_{};
};

// The most memory that the process has held at once, in kilobytes.
long peakKilobytes(pid_t id) {
    std::ifstream status("/proc/" + std::to_string(id) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            return std::stol(line.substr(line.find_first_of("0123456789")));
        }
    }
    return -1;
}

// Runs a shell command, and gives its exit status.
int shell(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A small ext4 of 1 kB blocks, as mkfs makes one of 16 MB, in an image file of its own, mounted while this lives, in a
// folder that it empties. Mounting needs root.
class OwnDisk final {
public:
    explicit OwnDisk(const ScratchFolder& folder) : folder_(folder.path()) {
        mounted_ =
            shell("cd '" + folder_ + "' && truncate -s 16M image && mkfs.ext4 -q -b 1024 image && mkdir on cut &&" +
                  " mount -o loop,errors=remount-ro image on 2>/dev/null") == 0;
    }
    OwnDisk(const OwnDisk&) = delete;
    OwnDisk& operator=(const OwnDisk&) = delete;
    // However the test ends, nothing stays mounted.
    ~OwnDisk() { shell("umount -ql '" + folder_ + "/on' '" + folder_ + "/cut' 2>/dev/null"); }

    bool mounted() const { return mounted_; }
    std::string operator/(const std::string& name) const { return folder_ + "/on/" + name; }

    // Fills it to the last block but for so many, with a file that grows each time.
    void fillAllBut(std::uintmax_t bytes) const {
        const std::string fill = *this / "fill";
        shell("dd if=/dev/zero of='" + fill + "' bs=1k oflag=append conv=notrunc 2>/dev/null");
        std::filesystem::resize_file(fill, std::filesystem::file_size(fill) - bytes);
    }

    // Makes the file system meet an error, after which it turns read-only.
    bool turnReadOnly() const {
        const std::string device = "$(basename \"$(findmnt -n -o SOURCE '" + folder_ + "/on')\")";
        return shell("echo 1 >/sys/fs/ext4/" + device + "/trigger_fs_error 2>/dev/null") == 0;
    }

    // Repairs it and mounts it again, writable, which the system does only for a file system that nothing holds.
    bool repair() const {
        return shell("cd '" + folder_ + "' && umount on && { e2fsck -fy image >/dev/null 2>&1; [ $? -le 1 ]; } &&" +
                     " mount -o loop image on") == 0;
    }

    // What would be on the disk after a power cut, now: a copy of the image, made at once, without waiting for the
    // system to write anything out. Gives where it is mounted.
    std::string cutPower() const {
        EXPECT_EQ(shell("cd '" + folder_ + "' && cp --sparse=always image cut-image && mount -o loop cut-image cut"),
                  0);
        return folder_ + "/cut/";
    }

private:
    std::string folder_;
    bool mounted_ = false;
};

class ServerProgram : public testing::Test {
protected:
    // Kills the server outright, and gives the player's records as a new server on the same database has them.
    std::string recordsAfterAKill(Program& program, TestPlayer& player) const {
        program.signal(SIGKILL);
        EXPECT_EQ(program.exitCode(), -1);
        Program next({"--port", "0", "--database", database_});
        player.transport = loopback::to(next.readPort());
        return rowsOf(player.records());
    }

    ScratchFolder folder_;
    const std::string database_ = folder_ / "db";
};

TEST_F(ServerProgram, KeepsAnAnsweredScoreThroughAKillAndEndsCleanlyWhenTold) {
    Program first({"--port", "0", "--database", database_});
    TestPlayer ann{loopback::to(first.readPort())};
    EXPECT_EQ(ann.play(700)["state"], "ok");
    first.signal(SIGKILL);
    EXPECT_EQ(first.exitCode(), -1);

    Program second({"--port", "0", "--database", database_});
    ann.transport = loopback::to(second.readPort());
    EXPECT_EQ(rowsOf(ann.records()), "1 *Ann 700");
    second.signal(SIGTERM);
    EXPECT_EQ(second.exitCode(), 0);
}

// The end of the server is the last chance for what it kept in memory, and its status tells whether that was lost.
TEST_F(ServerProgram, KeepsTheRoundsPlayedOnAFullDiskInItsFileOnceThereIsRoomAgainOrEndsAsAFailure) {
    for (const bool roomAtTheEnd : {true, false}) {
        SCOPED_TRACE(roomAtTheEnd ? "room at the end" : "full to the end");
        const std::string database = folder_ / (roomAtTheEnd ? "room" : "full");
        Program first({"--port", "0", "--database", database, "--memory-fallback"});
        TestPlayer ann{loopback::to(first.readPort())};
        TestPlayer bob{.transport = ann.transport, .nick = "Bob"};
        EXPECT_EQ(ann.play(700)["state"], "ok");
        const auto end = [&first] {
            first.closeInput();
            return first.exitCode();
        };
        int status = 0;
        {
            const FullDisk disk(0, first.id());
            EXPECT_EQ(ann.play(900)["state"], "ok");
            EXPECT_EQ(bob.play(500)["state"], "ok");
            if (!roomAtTheEnd) {
                status = end();
            }
        }
        if (roomAtTheEnd) {
            status = end();
        }
        EXPECT_EQ(status, roomAtTheEnd ? 0 : 3);
        EXPECT_EQ(first.readLine(),
                  "arvendal-server: the disk is full; going on in memory until " + database + " can be written again");
        EXPECT_EQ(first.readLine(), roomAtTheEnd ? "arvendal-server: " + database +
                                                       " can be written again, and holds all that was kept in memory"
                                                 : "arvendal-server: the disk is full; what was kept in memory is "
                                                   "lost, and " +
                                                       database + " is as it was before");

        Program second({"--port", "0", "--database", database});
        ann.transport = loopback::to(second.readPort());
        EXPECT_EQ(rowsOf(ann.records()), roomAtTheEnd ? "1 *Ann 900, 2 Bob 500" : "1 *Ann 700");
    }
}

// Once the disk has room again, what the server kept in memory goes back to the file within seconds, though nobody asks
// anything: a server killed then has lost nothing that it answered.
TEST_F(ServerProgram, PutsWhatItKeptInMemoryBackInItsFileSoonAfterTheDiskHasRoomAgain) {
    Program first({"--port", "0", "--database", database_, "--memory-fallback"});
    TestPlayer ann{loopback::to(first.readPort())};
    EXPECT_EQ(ann.play(700)["state"], "ok");
    {
        const FullDisk disk(0, first.id());
        EXPECT_EQ(ann.play(900)["state"], "ok");
    }
    EXPECT_THAT(first.readLine(), testing::HasSubstr("going on in memory"));
    const auto roomAgain = std::chrono::steady_clock::now();
    EXPECT_EQ(first.readLine(),
              "arvendal-server: " + database_ + " can be written again, and holds all that was kept in memory");
    EXPECT_LT(std::chrono::steady_clock::now() - roomAgain, std::chrono::seconds(4));
    EXPECT_EQ(recordsAfterAKill(first, ann), "1 *Ann 900");
}

// Whoever started the server asks, before letting it go, that all it answered be in its file: the server tries at once,
// and says whether it holds everything there or why not.
TEST_F(ServerProgram, TellsItsKeeperWhetherAllThatItAnsweredIsInItsFile) {
    Program first({"--port", "0", "--database", database_, "--memory-fallback"});
    TestPlayer ann{loopback::to(first.readPort())};
    EXPECT_EQ(ann.play(700)["state"], "ok");
    first.writeLine("keep");
    EXPECT_EQ(first.readLine(), "kept");
    {
        const FullDisk disk(0, first.id());
        EXPECT_EQ(ann.play(900)["state"], "ok");
        EXPECT_THAT(first.readLine(), testing::HasSubstr("going on in memory"));
        first.writeLine("keep");
        EXPECT_EQ(first.readLine(), "not kept: " + std::generic_category().message(EFBIG));
    }
    // A line that is not the keeper's is passed over.
    first.writeLine("keep it all");
    first.writeLine("keep");
    EXPECT_EQ(first.readLine(),
              "arvendal-server: " + database_ + " can be written again, and holds all that was kept in memory");
    EXPECT_EQ(first.readLine(), "kept");
    EXPECT_EQ(recordsAfterAKill(first, ann), "1 *Ann 900");
}

// While the server stood still, more idle connections came than it keeps, and one complete request, before them or
// after: the request is answered, and idle ones go.
TEST_F(ServerProgram, AnswersACompleteRequestAmongMoreIdleConnectionsThanItKeeps) {
    rlimit before{};
    ::getrlimit(RLIMIT_NOFILE, &before);
    const rlimit few{256, before.rlim_max};
    ::setrlimit(RLIMIT_NOFILE, &few);
    Program program({"--port", "0", "--database", database_});
    ::setrlimit(RLIMIT_NOFILE, &before);
    const int port = program.readPort();
    const std::string status = "/proc/" + std::to_string(program.id()) + "/stat";

    for (const bool completeFirst : {true, false}) {
        SCOPED_TRACE(completeFirst ? "first" : "last");
        program.signal(SIGSTOP);
        // Stopped in all its threads.
        while (io::readFile(status).value_or("").find(") T ") == std::string::npos) {
            std::this_thread::yield();
        }
        const auto sendComplete = [port] {
            const int socket = loopback::connectTo(port);
            const std::string request = "GET /nothing HTTP/1.1\r\n\r\n";
            ::send(socket, request.data(), request.size(), MSG_NOSIGNAL);
            return socket;
        };
        const int complete = completeFirst ? sendComplete() : -1;
        std::vector<int> idle;
        for (int index = 0; index < 200; ++index) {
            idle.push_back(loopback::connectTo(port, SOCK_NONBLOCK));
        }
        // All of them are in the queue before the server takes the first.
        for (const int socket : idle) {
            pollfd connected{.fd = socket, .events = POLLOUT, .revents = 0};
            ASSERT_EQ(::poll(&connected, 1, 10000), 1);
        }
        const int answered = completeFirst ? complete : sendComplete();
        program.signal(SIGCONT);

        const timeval patience{.tv_sec = 30, .tv_usec = 0};
        ::setsockopt(answered, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        std::array<char, 64> answer{};
        const ssize_t count = ::recv(answered, answer.data(), answer.size(), 0);
        EXPECT_THAT(std::string(answer.data(), static_cast<std::size_t>(std::max<ssize_t>(count, 0))),
                    testing::StartsWith("HTTP/1.1 404"));
        ::close(answered);
        std::ranges::for_each(idle, ::close);
    }
}

TEST_F(ServerProgram, ServesItsContentUntilItsInputCloses) {
    Program program({"--port", "0", "--database", database_, "--content", DEMO_CONTENT});
    EXPECT_EQ(TestPlayer{loopback::to(program.readPort())}.ask("usegiftcode", {{"giftcode", "SAMPLE"}})["value"], 3000);
    program.closeInput();
    EXPECT_EQ(program.exitCode(), 0);
}

TEST_F(ServerProgram, AnswersAPictureAskedForInThousandsOfPartsWithNoMoreThanItsWholeAndLittleMemory) {
    Program program({"--port", "0", "--database", database_, "--content", DEMO_CONTENT});
    const int port = program.readPort();
    const std::string path = "/pictures/demo_ad.png";
    const std::size_t whole = loopback::get(port, path).body.size();
    ASSERT_GT(whole, 10000U);
    const long before = peakKilobytes(program.id());
    std::string ranges = "bytes=0-";
    for (int range = 1; range < 2700; ++range) {
        ranges += ",0-";
    }
    const server::Reply reply =
        loopback::roundTrip(port, "GET " + path + " HTTP/1.1\r\nHost: arena\r\nRange: " + ranges + "\r\n\r\n");
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body.size(), whole);
    EXPECT_LT(peakKilobytes(program.id()) - before, 20000);
}

TEST_F(ServerProgram, SaysInOneLineWhyItCannotStart) {
    const std::string notes = folder_ / "notes";
    ASSERT_TRUE(io::replaceFile(notes, "neither JSON nor a database"));
    struct Case {
        std::vector<std::string> arguments;
        const char* complaint;
    };
    for (const Case& c :
         {Case{{"--port", "70000", "--database", database_}, "--port"}, Case{{"--port", "0"}, "--database is required"},
          Case{{"--port", "0", "--database", folder_ / "missing/db"}, "missing/db"},
          Case{{"--port", "0", "--database", notes}, "not a database"},
          Case{{"--port", "0", "--database", database_, "--content", notes}, "not a JSON object"}}) {
        Program program(c.arguments);
        program.closeInput();
        EXPECT_THAT(program.readLine(), testing::HasSubstr(c.complaint));
        EXPECT_EQ(program.readLine(), "");
        EXPECT_GT(program.exitCode(), 0);
    }
}

// SQLite maps the shared index beside the database, and on blocks smaller than a page it leaves holes in it, which a
// write cannot fill on a full disk. Each start makes the index anew, with a little more room left each time.
TEST_F(ServerProgram, NeverDiesOfAFullDiskOfSmallBlocks) {
    const ScratchFolder scratch;
    const OwnDisk disk(scratch);
    if (!disk.mounted()) {
        GTEST_SKIP() << "a disk of its own needs root";
    }
    const std::string database = disk / "server.db";
    TestPlayer ann;
    {
        Program first({"--port", "0", "--database", database});
        ann.transport = loopback::to(first.readPort());
        EXPECT_EQ(ann.play(700)["state"], "ok");
        first.closeInput();
        EXPECT_EQ(first.exitCode(), 0);
    }
    for (int room = 0; room <= 40; room += 2) {
        SCOPED_TRACE(std::to_string(room) + " kB left");
        disk.fillAllBut(room * 1024);
        Program program({"--port", "0", "--database", database, "--memory-fallback"});
        ann.transport = loopback::to(program.readPortPastWarnings());
        EXPECT_EQ(ann.play(room)["state"], "ok");
        program.closeInput();
        EXPECT_GE(program.exitCode(), 0);
    }
}

// An ext4 that has turned read-only after an error stays so until it has been repaired and mounted again, which needs
// the server to have let go of it.
TEST_F(ServerProgram, GoesOnInMemoryWhenItsDiskTurnsReadOnlyAndWritesItAllOnceTheDiskIsMountedAgain) {
    const ScratchFolder scratch;
    const OwnDisk disk(scratch);
    if (!disk.mounted()) {
        GTEST_SKIP() << "a disk of its own needs root";
    }
    const std::string database = disk / "server.db";
    Program first({"--port", "0", "--database", database, "--memory-fallback"});
    TestPlayer ann{loopback::to(first.readPort())};
    TestPlayer bob{.transport = ann.transport, .nick = "Bob"};
    EXPECT_EQ(ann.play(700)["state"], "ok");
    if (!disk.turnReadOnly()) {
        GTEST_SKIP() << "the system cannot make a file system fail";
    }
    EXPECT_EQ(ann.play(900)["state"], "ok");
    EXPECT_EQ(bob.play(500)["state"], "ok");
    EXPECT_EQ(first.readLine(),
              "arvendal-server: disk I/O error; going on in memory until " + database + " can be written again");
    ASSERT_TRUE(disk.repair());
    EXPECT_EQ(bob.play(600)["state"], "ok");
    EXPECT_EQ(first.readLine(),
              "arvendal-server: " + database + " can be written again, and holds all that was kept in memory");
    first.closeInput();
    EXPECT_EQ(first.exitCode(), 0);

    Program second({"--port", "0", "--database", database});
    ann.transport = loopback::to(second.readPort());
    EXPECT_EQ(rowsOf(ann.records()), "1 *Ann 900, 2 Bob 600");
    second.closeInput();
    EXPECT_EQ(second.exitCode(), 0);
}

// What the server has answered is on the disk: a new player's account and a round's result, and what it kept in memory
// once it has said that the file holds it.
TEST_F(ServerProgram, KeepsWhatItAnsweredThroughAPowerCut) {
    for (const bool throughMemory : {false, true}) {
        SCOPED_TRACE(throughMemory ? "put back from memory" : "answered");
        const ScratchFolder scratch;
        const OwnDisk disk(scratch);
        if (!disk.mounted()) {
            GTEST_SKIP() << "a disk of its own needs root";
        }
        Program first({"--port", "0", "--database", disk / "server.db", "--memory-fallback"});
        TestPlayer ann{loopback::to(first.readPort())};
        TestPlayer bob{.transport = ann.transport, .nick = "Bob"};
        EXPECT_EQ(ann.play(700)["state"], "ok");
        if (throughMemory) {
            {
                const FullDisk full(0, first.id());
                EXPECT_EQ(bob.play(500)["state"], "ok");
            }
            // The copy goes back before this is answered.
            ann.records();
            EXPECT_THAT(first.readLine(), testing::HasSubstr("going on in memory"));
            EXPECT_THAT(first.readLine(), testing::HasSubstr("can be written again"));
        }
        first.signal(SIGSTOP);
        const std::string cut = disk.cutPower();
        first.signal(SIGKILL);
        EXPECT_EQ(first.exitCode(), -1);

        Program second({"--port", "0", "--database", cut + "server.db"});
        const std::string secret = ann.secret;
        ann.transport = loopback::to(second.readPort());
        EXPECT_EQ(rowsOf(ann.records()), throughMemory ? "1 *Ann 700, 2 Bob 500" : "1 *Ann 700");
        EXPECT_EQ(ann.secret, secret);
        second.closeInput();
        EXPECT_EQ(second.exitCode(), 0);
    }
}

}  // namespace
