// Ten good players on a real arvendal-server while other clients misbehave: refused clients that go on sending,
// clients that never read a large picture, thousands of nearly whole requests, and a flood of idle connections; then
// eight clients that store all they can. Prints one row of the benchmarks' table for each figure, and fails when a goal
// is missed. tools/server-load runs it.

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Table.h"
#include "base/ScratchFolder.h"
#include "io/Files.h"
#include "server/Loopback.h"
#include "server/TestPlayer.h"

namespace {

using namespace std::chrono_literals;

constexpr int kGoodPlayers = 10;
constexpr auto kPlayersPace = 100ms;
constexpr double kMegabyte = 1 << 20;

// A running arvendal-server, ended as its input closes.
class Server final {
public:
    // On a database file of its own unless told.
    explicit Server(std::vector<std::string> options, rlim_t descriptors = 0) {
        if (std::ranges::find(options, "--database") == options.end()) {
            options.insert(options.end(), {"--database", folder_ / "server.db"});
        }
        std::array<int, 2> input{};
        std::array<int, 2> output{};
        if (::pipe2(input.data(), O_CLOEXEC) != 0 || ::pipe2(output.data(), O_CLOEXEC) != 0) {
            throw std::runtime_error("cannot make pipes");
        }
        std::vector<std::string> arguments{SERVER_PROGRAM, "--exit-with-stdin", "--port", "0"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        id_ = ::fork();
        if (id_ == 0) {
            if (descriptors != 0) {
                const rlimit limit{.rlim_cur = descriptors, .rlim_max = descriptors};
                ::setrlimit(RLIMIT_NOFILE, &limit);
            }
            ::dup2(input[0], STDIN_FILENO);
            ::dup2(output[1], STDOUT_FILENO);
            std::vector<char*> argv;
            for (std::string& argument : arguments) {
                argv.push_back(argument.data());
            }
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(input[0]);
        ::close(output[1]);
        input_ = input[1];
        std::string line;
        for (char c = 0; ::read(output[0], &c, 1) == 1 && c != '\n';) {
            line += c;
        }
        ::close(output[0]);
        if (!line.starts_with("listening on ")) {
            throw std::runtime_error("the server did not start: " + line);
        }
        port_ = std::stoi(line.substr(line.rfind(':') + 1));
    }

    ~Server() { end(); }

    // Closes its input and waits for it to end.
    void end() {
        if (input_ >= 0) {
            ::close(std::exchange(input_, -1));
            int status = 0;
            ::waitpid(id_, &status, 0);
        }
    }

    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    int port() const { return port_; }

    double residentMegabytes() const {
        std::ifstream status("/proc/" + std::to_string(id_) + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmRSS:")) {
                return std::stod(line.substr(line.find_first_of("0123456789"))) / 1024;
            }
        }
        return 0;
    }

    double unsentMegabytes() const { return static_cast<double>(loopback::unsentOnPort(port_)) / kMegabyte; }

    // The database file with its log.
    double databaseMegabytes() const {
        double bytes = 0;
        for (const char* name : {"server.db", "server.db-wal"}) {
            std::error_code ignored;
            const auto size = std::filesystem::file_size(folder_ / name, ignored);
            bytes += ignored ? 0 : static_cast<double>(size);
        }
        return bytes / kMegabyte;
    }

private:
    const ScratchFolder folder_;
    pid_t id_ = 0;
    int input_ = -1;
    int port_ = 0;
};

// The good players, each on a thread of its own: a sign-up, then a round and a ranking every 100 ms.
class GoodPlayers final {
public:
    explicit GoodPlayers(int port) {
        for (int index = 0; index < kGoodPlayers; ++index) {
            threads_.emplace_back([this, port, index](const std::stop_token& stop) { play(port, index, stop); });
        }
    }

    // Stops them, and gives the time that each request took.
    std::vector<Seconds> stop() {
        threads_.clear();
        return times_;
    }

    int failures() const { return failures_; }

private:
    void play(int port, int index, const std::stop_token& stop) {
        const auto timed = [this, port](const std::string& body) {
            const auto start = Clock::now();
            server::Reply reply = loopback::post(port, body, std::chrono::seconds(5));
            const std::scoped_lock lock(mutex_);
            times_.push_back(Clock::now() - start);
            failures_ += reply.status == 200 ? 0 : 1;
            return reply;
        };
        TestPlayer player{.transport = timed, .nick = "Good" + std::to_string(index)};
        player.ask("timestamp");
        for (int round = 0; !stop.stop_requested(); ++round) {
            const auto next = Clock::now() + kPlayersPace;
            if (player.play(round)["state"] != "ok" || player.records()["state"] != "ok") {
                const std::scoped_lock lock(mutex_);
                ++failures_;
            }
            std::this_thread::sleep_until(next);
        }
    }

    std::mutex mutex_;
    std::vector<Seconds> times_;
    std::atomic<int> failures_ = 0;
    std::vector<std::jthread> threads_;
};

bool allMet = true;

void goal(const std::string& what, double figure, const std::string& unit, double most, const std::string& goalText) {
    const bool met = figure <= most;
    allMet = allMet && met;
    table::row(what, table::text(figure) + " " + unit, "", goalText, met);
}

// Players alone, to compare with. Both runs keep the database in memory, so that what they compare is the connections'
// handling, not the disk's flushes.
Seconds quietP99() {
    const Server server({"--database", ":memory:"});
    GoodPlayers players(server.port());
    std::this_thread::sleep_for(10s);
    const std::vector<Seconds> times = players.stop();
    table::note("Ten players alone: median, 99th percentile",
                table::text(median(times)) + ", " + table::text(percentile(times, 0.99)));
    return percentile(times, 0.99);
}

// Refused at once, then sending 64 kB blocks as fast as the server takes them, and again once it has hung up: half
// after a head that states a body of a gigabyte, half after a head that never ends.
void refusedSenders(Seconds quiet) {
    constexpr int kSenders = 64;
    const Server server({"--database", ":memory:"});
    GoodPlayers players(server.port());
    const std::string block(65536, 'x');
    const std::array<std::string, 2> heads{loopback::kBatchHead + "Content-Length: 1000000000\r\n\r\n",
                                           loopback::kBatchHead + "X: "};
    std::vector<pollfd> senders;
    for (int index = 0; index < kSenders; ++index) {
        senders.push_back({.fd = -1, .events = POLLOUT, .revents = 0});
    }
    const auto until = Clock::now() + 10s;
    std::size_t connections = 0;
    while (Clock::now() < until) {
        for (std::size_t index = 0; index < senders.size(); ++index) {
            pollfd& sender = senders[index];
            if (sender.fd < 0) {
                sender.fd = loopback::connectTo(server.port(), SOCK_NONBLOCK);
                ++connections;
                std::this_thread::sleep_for(1ms);
                ::send(sender.fd, heads[index % 2].data(), heads[index % 2].size(), MSG_NOSIGNAL);
            } else if ((sender.revents & (POLLERR | POLLHUP)) != 0 ||
                       ((sender.revents & POLLOUT) != 0 &&
                        ::send(sender.fd, block.data(), block.size(), MSG_NOSIGNAL) < 0 && errno != EAGAIN)) {
                ::close(sender.fd);
                sender.fd = -1;
            }
        }
        ::poll(senders.data(), senders.size(), 10);
    }
    const std::vector<Seconds> times = players.stop();
    std::ranges::for_each(senders, [](const pollfd& sender) { ::close(sender.fd); });
    const Seconds p99 = percentile(times, 0.99);
    const Seconds most = std::max(Seconds(0.05), 3 * quiet);
    table::note("64 refused senders: their connections in 10 s", std::to_string(connections));
    table::row("Ten players beside 64 refused senders: 99th percentile", table::text(p99),
               table::text(p99 / quiet) + " × alone", "≤ 3 × or 50 ms", p99 <= most);
    allMet = allMet && p99 <= most;
    goal("Ten players beside 64 refused senders: failed requests", players.failures(), "", 0, "none");
}

// Each asks for a 4 MB picture and reads none of it, and stays connected after it is let go.
void nonReaders() {
    constexpr int kReaders = 100;
    const ScratchFolder folder;
    io::replaceFile(folder / "ad.png", std::string(4 << 20, 'p'));
    io::replaceFile(folder / "content.json",
                    R"({"houseAds": [{"id": "ad", "picture": "ad.png", "link": "http://ad"}]})");
    const Server server({"--pictures", folder.path(), "--content", folder / "content.json"});
    GoodPlayers players(server.port());
    std::vector<int> readers;
    const std::string request = "GET /pictures/ad.png HTTP/1.1\r\nHost: arena\r\n\r\n";
    for (int index = 0; index < kReaders; ++index) {
        readers.push_back(loopback::connectTo(server.port(), SOCK_NONBLOCK, 4096));
        std::this_thread::sleep_for(1ms);
        ::send(readers.back(), request.data(), request.size(), MSG_NOSIGNAL);
    }
    std::this_thread::sleep_for(5s);
    table::note("100 non-readers of a 4 MB picture: unsent while held", table::text(server.unsentMegabytes()) + " MB");
    // Let go at 10 s of reading nothing; measured 15 s after that.
    std::this_thread::sleep_for(5s + 1s + 15s);
    goal("100 non-readers of a 4 MB picture: unsent 15 s after they are let go", server.unsentMegabytes(), "MB", 16,
         "≤ 16 MB");
    players.stop();
    goal("Ten players beside 100 non-readers: failed requests", players.failures(), "", 0, "none");
    std::ranges::for_each(readers, ::close);
}

// Each sends all of a 64 kB batch but its last byte, and waits.
void nearlyWholeRequests() {
    constexpr int kClients = 4000;
    const Server server({});
    GoodPlayers players(server.port());
    std::this_thread::sleep_for(1s);
    const double start = server.residentMegabytes();
    const std::string request = loopback::kBatchHead + "Content-Length: 65536\r\n\r\n" + std::string(65535, 'x');
    std::vector<pollfd> clients;
    std::vector<std::size_t> sent;
    for (int index = 0; index < kClients; ++index) {
        clients.push_back({.fd = loopback::connectTo(server.port(), SOCK_NONBLOCK), .events = POLLOUT, .revents = 0});
        sent.push_back(0);
    }
    double most = start;
    const auto until = Clock::now() + 10s;
    while (Clock::now() < until) {
        ::poll(clients.data(), clients.size(), 100);
        for (std::size_t index = 0; index < clients.size(); ++index) {
            pollfd& client = clients[index];
            if ((client.revents & POLLOUT) != 0 && sent[index] < request.size()) {
                const ssize_t count =
                    ::send(client.fd, request.data() + sent[index], request.size() - sent[index], MSG_NOSIGNAL);
                sent[index] += count > 0 ? static_cast<std::size_t>(count) : 0;
            }
            client.events = sent[index] < request.size() ? POLLOUT : 0;
        }
        most = std::max(most, server.residentMegabytes());
    }
    std::ranges::for_each(clients, [](const pollfd& client) { ::close(client.fd); });
    goal("4,000 nearly whole 64 kB requests: growth of the server", most - start, "MB", 64, "≤ 64 MB");
    std::this_thread::sleep_for(30s);
    goal("4,000 nearly whole 64 kB requests: above its start 30 s after they go", server.residentMegabytes() - start,
         "MB", 16, "≤ 16 MB");
    players.stop();
    goal("Ten players beside 4,000 nearly whole requests: failed requests", players.failures(), "", 0, "none");
}

// The server at 1,024 descriptors; 3,000 idle connections, each opened again as soon as it is let go. A late asker
// waits 100 ms after it connects before it asks.
void idleFlood() {
    constexpr int kIdle = 3000;
    const Server server({}, 1024);
    GoodPlayers players(server.port());
    std::atomic<int> lateAnswered = 0;
    std::atomic<int> lateAsked = 0;
    std::jthread late([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            const int socket = loopback::connectTo(server.port());
            std::this_thread::sleep_for(100ms);
            const std::string request = "GET /nothing HTTP/1.1\r\n\r\n";
            const timeval patience{.tv_sec = 5, .tv_usec = 0};
            ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
            ::send(socket, request.data(), request.size(), MSG_NOSIGNAL);
            std::array<char, 64> answer{};
            ++lateAsked;
            lateAnswered += ::read(socket, answer.data(), answer.size()) > 0 ? 1 : 0;
            ::close(socket);
        }
    });
    std::vector<pollfd> idle;
    for (int index = 0; index < kIdle; ++index) {
        idle.push_back({.fd = loopback::connectTo(server.port(), SOCK_NONBLOCK), .events = POLLIN, .revents = 0});
    }
    std::size_t reopened = 0;
    const auto until = Clock::now() + 10s;
    while (Clock::now() < until) {
        ::poll(idle.data(), idle.size(), 10);
        for (pollfd& connection : idle) {
            if (connection.revents != 0) {
                ::close(connection.fd);
                connection.fd = loopback::connectTo(server.port(), SOCK_NONBLOCK);
                ++reopened;
            }
        }
    }
    late = {};
    players.stop();
    std::ranges::for_each(idle, [](const pollfd& connection) { ::close(connection.fd); });
    table::note("3,000 idle connections at 1,024 descriptors: reopened in 10 s", std::to_string(reopened));
    table::note("3,000 idle connections: late askers answered",
                std::to_string(lateAnswered) + " of " + std::to_string(lateAsked));
    goal("Ten players beside 3,000 idle connections: failed requests", players.failures(), "", 0, "none");
}

// What a client may store at most, as server/README.md gives it.
constexpr std::size_t kDeviceBytes = 512;
constexpr std::size_t kLogCategoryBytes = 32;
constexpr std::size_t kLogBytes = 256;
constexpr int kLogsKept = 50;
constexpr int kCommandsInABatch = 32;

// One of the clients that store all they can: each new account that the server makes is filled with the longest
// log, a round in every game, all that the content offers and a new flag; once no account may be made, the last one
// is written on.
class Storer final {
public:
    Storer(int port, int index) : port_(port), index_(index) {}

    void run(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            if (signUp()) {
                fill();
            } else {
                writeOn();
            }
        }
    }

    int signUps() const { return signUps_; }
    int refusedSignUps() const { return refused_; }
    int requests() const { return requests_; }

private:
    TestPlayer newcomer() {
        const std::string number = std::to_string(index_) + "-" + std::to_string(signUps_ + refused_);
        return {.transport = [this](const std::string& body) { return send(body); },
                .nick = std::string(200, 'n'),
                .flag = "zzz",
                .device = std::string(kDeviceBytes - number.size(), 'd') + number};
    }

    server::Reply send(const std::string& body) {
        ++requests_;
        return loopback::post(port_, body, std::chrono::seconds(5));
    }

    bool signUp() {
        TestPlayer candidate = newcomer();
        if (candidate.send({})["tokenUpdate"] != "ok") {
            ++refused_;
            return false;
        }
        ++signUps_;
        player_ = std::move(candidate);
        return true;
    }

    void fill() {
        for (int written = 0; written < kLogsKept; written += kCommandsInABatch) {
            writeLogs();
        }
        playEveryGame();
        takeOffers();
        changeFlag();
    }

    // More of the same on an account that is full already, which leaves it as large as it was.
    void writeOn() {
        if (!player_) {
            return;
        }
        switch (requests_ % 3) {
            case 0:
                return writeLogs();
            case 1:
                return playEveryGame();
            default:
                return changeFlag();
        }
    }

    void writeLogs() {
        const std::string log(kLogBytes, 'l');
        const std::vector<server::Command> batch(
            kCommandsInABatch, {"writelog", {{"category", std::string(kLogCategoryBytes, 'c')}, {"log", log}}});
        player_->send(batch);
    }

    void playEveryGame() {
        std::vector<server::Command> batch;
        for (int round = 0; round < kCommandsInABatch / 2; ++round) {
            const std::string game(server::kGames.at(static_cast<std::size_t>(round) % server::kGames.size()));
            batch.push_back({"startscores", {{"type", game}}});
            batch.push_back({"getscores", {{"score", requests_ * 100 + round}}});
        }
        player_->send(batch);
    }

    void takeOffers() {
        std::vector<server::Command> batch;
        for (const char* category : {"housead", "update", "cpievent"}) {
            batch.push_back({"getrequests", {{"category", category}}});
        }
        for (const char* app : {"sample-app-1", "sample-app-2", "sample-app-3"}) {
            batch.push_back({"addcpievent", {{"aid", app}}});
        }
        for (const char* code : {"SAMPLE", "WELCOME", "CHAMPION"}) {
            batch.push_back({"usegiftcode", {{"giftcode", code}}});
        }
        player_->send(batch);
    }

    // Three letters, another at each request.
    void changeFlag() {
        int number = requests_;
        player_->flag.clear();
        for (int letter = 0; letter < 3; ++letter, number /= 26) {
            player_->flag += static_cast<char>('a' + number % 26);
        }
        player_->send({{"timestamp"}});
    }

    int port_;
    int index_;
    std::optional<TestPlayer> player_;
    int signUps_ = 0;
    int refused_ = 0;
    int requests_ = 0;
};

// Eight clients store all that the protocol lets them for ten seconds, on a server with the demo's content.
void largestStores() {
    constexpr int kStorers = 8;
    Server server({"--content", CONTENT_FILE});
    const double start = server.databaseMegabytes();
    std::vector<Storer> storers;
    for (int index = 0; index < kStorers; ++index) {
        storers.emplace_back(server.port(), index);
    }
    {
        std::vector<std::jthread> threads;
        for (Storer& storer : storers) {
            threads.emplace_back([&storer](const std::stop_token& stop) { storer.run(stop); });
        }
        std::this_thread::sleep_for(10s);
    }
    const double grown = server.databaseMegabytes() - start;
    server.end();
    const double folded = server.databaseMegabytes() - start;
    int requests = 0;
    int signUps = 0;
    int refused = 0;
    for (const Storer& storer : storers) {
        requests += storer.requests();
        signUps += storer.signUps();
        refused += storer.refusedSignUps();
    }
    table::note("8 clients storing all they can for 10 s: requests, sign-ups, sign-ups refused",
                std::to_string(requests) + ", " + std::to_string(signUps) + ", " + std::to_string(refused));
    goal("8 clients storing all they can for 10 s: growth of the database and its log", grown, "MB", 8, "≤ 8 MB");
    table::note("8 clients storing all they can for 10 s: growth of the database once the server has ended",
                table::text(folded) + " MB");
}

}  // namespace

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);
    // Thousands of connections at once, on this side as on the server's.
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &limit);

    std::cout << "| Measure | Figure | Ratio | Goal | |\n|---|---:|---|---|---|\n";
    // A word runs only the runs that have it in their names.
    const std::string only = argc > 1 ? argv[1] : "";
    const auto wanted = [&](const char* name) { return std::string_view(name).find(only) != std::string_view::npos; };
    if (wanted("refused")) {
        refusedSenders(quietP99());
    }
    if (wanted("nonreaders")) {
        nonReaders();
    }
    if (wanted("nearlywhole")) {
        nearlyWholeRequests();
    }
    if (wanted("idle")) {
        idleFlood();
    }
    if (wanted("stores")) {
        largestStores();
    }
    return allMet ? EXIT_SUCCESS : EXIT_FAILURE;
}
