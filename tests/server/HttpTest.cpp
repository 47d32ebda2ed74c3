#include <fstream>
#include <future>
#include <optional>
#include <sstream>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/resource.h>

#include "base/ScratchFolder.h"
#include "http/Connection.h"
#include "http/GameServer.h"
#include "io/Files.h"
#include "server/Loopback.h"
#include "server/TestPlayer.h"

namespace {

using server::GameServer;

// Some of these hold more than two thousand connections, where a desktop session gives a process 1,024 descriptors
// unless it asks for more, up to the hard limit, as a server program does.
const bool kDescriptorsRaised = [] {
    rlimit descriptors{};
    ::getrlimit(RLIMIT_NOFILE, &descriptors);
    descriptors.rlim_cur = descriptors.rlim_max;
    return ::setrlimit(RLIMIT_NOFILE, &descriptors) == 0;
}();

// A server whose content names one picture, the folder's ad.png.
GameServer::Options servingAd(const ScratchFolder& folder) {
    return {.pictures = folder.path(),
            .service = {.content = R"({"houseAds": [{"id": "ad", "picture": "ad.png", "link": "http://ad"}]})"}};
}

TEST(ServerHttp, RanksPlayersWhoReportAtTheSameTime) {
    const GameServer gameServer({});
    std::vector<std::jthread> players;
    for (const int best : {100, 200, 300, 400, 500, 600}) {
        players.emplace_back([&gameServer, best] {
            TestPlayer player{.transport = loopback::to(gameServer.port()), .nick = "P"};
            for (int score = best - 10; score <= best; ++score) {
                EXPECT_THAT(rowsOf(player.play(score)), testing::HasSubstr("*P " + std::to_string(score)));
            }
        });
    }
    players.clear();
    EXPECT_EQ(rowsOf(TestPlayer{loopback::to(gameServer.port())}.records()),
              "1 P 600, 2 P 500, 3 P 400, 4 P 300, 5 P 200, 6 P 100");
}

TEST(ServerHttp, ServesOnAfterOversizedAndBrokenRequests) {
    const GameServer gameServer({});
    const int port = gameServer.port();
    TestPlayer ann{loopback::to(port)};
    ann.play(100);
    const std::string report = ann.body(TestPlayer::batch({{"getscores", {{"score", 999}}}}));
    std::string oversized = report + "&padding=";
    oversized.resize(0x10001, 'x');

    EXPECT_EQ(loopback::post(port, oversized).status, 413);
    EXPECT_EQ(loopback::post(port, "garbage").status, 400);
    for (const std::string& request :
         {loopback::kBatchHead + "Transfer-Encoding: chunked\r\n\r\n10001\r\n" + oversized + "\r\n0\r\n\r\n",
          std::string("POST /command/3/other HTTP/1.1\r\nContent-Length: 0\r\n\r\n"),
          std::string("\x01\xFF\r\n\r\n")}) {
        EXPECT_NE(loopback::roundTrip(port, request).status, 200) << request.substr(0, 40);
    }
    EXPECT_EQ(rowsOf(ann.records()), "1 *Ann 100");
}

// Clients that send a byte a second, half of them into their heads and half into a body larger than any batch.
class Tricklers final {
public:
    Tricklers(int port, int count) {
        for (int index = 0; index < count; ++index) {
            sockets_.push_back(loopback::connectTo(port, SOCK_NONBLOCK));
        }
        trickle_ = std::jthread([this](const std::stop_token& stop) {
            for (int second = 0; !stop.stop_requested(); ++second) {
                for (std::size_t index = 0; index < sockets_.size(); ++index) {
                    const std::string head =
                        index % 2 == 0 ? "P"
                                       : (second == 0 ? loopback::kBatchHead + "Content-Length: 100000\r\n\r\n" : "x");
                    ::send(sockets_[index], head.data(), head.size(), MSG_NOSIGNAL);
                }
                std::this_thread::sleep_for(std::chrono::seconds(1));
            }
        });
    }

    ~Tricklers() {
        trickle_ = {};
        std::ranges::for_each(sockets_, ::close);
    }

    Tricklers(const Tricklers&) = delete;
    Tricklers& operator=(const Tricklers&) = delete;

private:
    std::vector<int> sockets_;
    std::jthread trickle_;
};

TEST(ServerHttp, AnswersAPlayerWhileHundredsOfClientsTrickleAndAfterThey) {
    const GameServer gameServer({});
    // Far less than a trickler's request could take, far more than a player's takes.
    TestPlayer player{loopback::to(gameServer.port(), std::chrono::seconds(5))};
    {
        const Tricklers tricklers(gameServer.port(), 200);
        for (int second = 0; second < 8; ++second) {
            EXPECT_EQ(player.ask("timestamp")["state"], "ok") << second;
            std::this_thread::sleep_for(std::chrono::seconds(1));
        }
    }
    EXPECT_EQ(player.ask("timestamp")["state"], "ok");
}

TEST(ServerHttp, ServesThePicturesThatTheContentNamesAndNoOtherFile) {
    const ScratchFolder folder;
    for (const char* name : {"ad.png", "face.png", "secret.png"}) {
        ASSERT_TRUE(io::replaceFile(folder / name, name));
    }
    const GameServer gameServer({.pictures = folder.path(), .service = {.content = R"({
        "houseAds": [{"id": "ad", "picture": "ad.png", "link": "http://ad"}],
        "profilePictures": {"friend": "face.png", "lost": "lost.png"}})"}});
    const int port = gameServer.port();

    JsonBox::Value ads = TestPlayer{loopback::to(port)}.ask("getrequests", {{"category", "housead"}});
    EXPECT_EQ(ads["list"].getArray().at(0)["userdata"]["image"], "http://arena:81/pictures/ad.png");
    EXPECT_EQ(loopback::get(port, "/pictures/ad.png").body, "ad.png");
    EXPECT_EQ(loopback::get(port, "/pictures/ad.png=s76-c").body, "ad.png");
    EXPECT_EQ(loopback::get(port, "/friend/picture?type=square").body, "face.png");
    for (const char* path : {"/", "/picture", "/pictures/", "/pictures/secret.png", "/pictures/ad.png/../secret.png",
                             "/pictures/..%2F..%2Fetc/passwd", "/secret.png/picture", "/lost/picture"}) {
        EXPECT_EQ(loopback::get(port, path).status, 404) << path;
    }
}

// Whatever part a request asks for, the answer is the whole, never more: the game asks for no parts.
TEST(ServerHttp, AnswersWholeWhateverRangeIsAskedFor) {
    const ScratchFolder folder;
    const std::string picture(1000, 'p');
    ASSERT_TRUE(io::replaceFile(folder / "ad.png", picture));
    const GameServer gameServer(servingAd(folder));
    const int port = gameServer.port();
    std::string many = "bytes=0-";
    for (int range = 1; range < 2700; ++range) {
        many += ",0-";
    }
    for (const std::string& range : {many, std::string("bytes=0-0"), std::string("bytes=-1,0-1,2-"),
                                     std::string("bytes=5000-"), std::string("bytes=x-y")}) {
        for (const char* name : {"Range: ", "range:", "RANGE:\t"}) {
            const std::string head = std::string(name) + range + "\r\n";
            const server::Reply reply =
                loopback::roundTrip(port, "GET /pictures/ad.png HTTP/1.1\r\n" + head + "Host: arena\r\n\r\n");
            EXPECT_EQ(reply.status, 200) << head.substr(0, 40);
            EXPECT_EQ(reply.body.size(), picture.size()) << head.substr(0, 40);
            EXPECT_TRUE(reply.body == picture) << head.substr(0, 40);
        }
    }
    const std::string batch = TestPlayer{}.body(TestPlayer::batch({{"timestamp", {}}}));
    for (const std::string& range : {std::string("bytes=0-0"), many}) {
        const server::Reply reply =
            loopback::roundTrip(port, loopback::kBatchHead + "Range: " + range +
                                          "\r\nContent-Length: " + std::to_string(batch.size()) + "\r\n\r\n" + batch);
        EXPECT_EQ(reply.status, 200) << range.substr(0, 40);
        EXPECT_TRUE(reply.body.ends_with('#')) << reply.body.substr(0, 80);
    }
}

// Reads until the server hangs up or resets the connection.
std::string readToEnd(int socket) {
    std::string text;
    std::array<char, 65536> chunk{};
    for (ssize_t count = 0; (count = ::read(socket, chunk.data(), chunk.size())) > 0;) {
        text.append(chunk.data(), static_cast<std::size_t>(count));
    }
    return text;
}

// A client that sends more after its request, before it has read the answer, still gets all of it: the answer is
// larger than the buffers on its way, so the server is still writing when the rest comes.
TEST(ServerHttp, WritesTheWholeAnswerToAClientThatSendsMoreAfterItsRequest) {
    const ScratchFolder folder;
    std::string picture(8 << 20, 'p');
    picture.replace(picture.size() - 3, 3, "end");
    ASSERT_TRUE(io::replaceFile(folder / "ad.png", picture));
    const GameServer gameServer(servingAd(folder));
    const std::string request = "GET /pictures/ad.png HTTP/1.1\r\nHost: arena\r\n\r\n";
    for (const std::string& more : {std::string("\r\n"), request}) {
        for (int round = 0; round < 10; ++round) {
            const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            const int small = 8192;
            ::setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
            const sockaddr_in address{.sin_family = AF_INET,
                                      .sin_port = htons(static_cast<std::uint16_t>(gameServer.port())),
                                      .sin_addr = {htonl(INADDR_LOOPBACK)}};
            ASSERT_EQ(::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
            ::send(socket, request.data(), request.size(), MSG_NOSIGNAL);
            // The answer has begun, so the request has been read and the rest is left unread.
            pollfd answering{.fd = socket, .events = POLLIN, .revents = 0};
            ASSERT_EQ(::poll(&answering, 1, 10000), 1);
            ::send(socket, more.data(), more.size(), MSG_NOSIGNAL);
            const std::string answer = readToEnd(socket);
            ::close(socket);
            const std::size_t headEnd = answer.find("\r\n\r\n");
            ASSERT_NE(headEnd, std::string::npos) << round;
            EXPECT_EQ(answer.size() - headEnd - 4, picture.size()) << more.size() << " " << round;
            EXPECT_TRUE(answer.ends_with("end")) << more.size() << " " << round;
        }
    }
}

// A socket that asks for the picture and reads so little that the answer stays in the server's hands.
int askWithoutReading(int port) {
    constexpr int kSmall = 4096;
    const int socket = loopback::connectTo(port, 0, kSmall);
    const std::string request = "GET /pictures/ad.png HTTP/1.1\r\nHost: arena\r\n\r\n";
    ::send(socket, request.data(), request.size(), MSG_NOSIGNAL);
    return socket;
}

// The memory that this process holds now.
std::size_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    std::size_t resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

// Far more clients than there are workers ask for a picture larger than the buffers on its way and read none of it.
// Players are answered at once all the same, all the answers send one copy of the file, and those clients are let go
// once they have read nothing for long.
TEST(ServerHttp, AnswersPlayersWhileClientsLeaveALargePictureUnreadAndLetsThoseGo) {
    const ScratchFolder folder;
    const std::string picture(8 << 20, 'p');
    ASSERT_TRUE(io::replaceFile(folder / "ad.png", picture));
    const GameServer gameServer(servingAd(folder));
    const std::size_t before = residentBytes();
    std::vector<int> readers;
    for (int reader = 0; reader < 64; ++reader) {
        readers.push_back(askWithoutReading(gameServer.port()));
    }
    // Each has its answer begun, and so has had its request taken by a worker.
    for (const int reader : readers) {
        pollfd answering{.fd = reader, .events = POLLIN, .revents = 0};
        ASSERT_EQ(::poll(&answering, 1, 10000), 1);
    }
    // Far less than a copy for each of them.
    EXPECT_LT(residentBytes() - before, readers.size() / 4 * picture.size());
    const auto start = std::chrono::steady_clock::now();
    TestPlayer player{loopback::to(gameServer.port(), std::chrono::seconds(5))};
    for (int request = 0; request < 20; ++request) {
        const auto asked = std::chrono::steady_clock::now();
        EXPECT_EQ(player.ask("timestamp")["state"], "ok") << request;
        EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(1)) << request;
    }

    std::this_thread::sleep_until(start + server::Connection::kPatience + std::chrono::seconds(2));
    // They are reset, so the kernel holds nothing more to send them, though they are still connected.
    EXPECT_LT(loopback::unsentOnPort(gameServer.port()), 1 << 20);
    for (const int reader : readers) {
        const std::string answer = readToEnd(reader);
        ::close(reader);
        EXPECT_TRUE(answer.starts_with("HTTP/1.1 200")) << answer.substr(0, 40);
        EXPECT_LT(answer.size(), picture.size());
    }
}

// A client that reads a large picture slowly but steadily gets all of it, however much longer than the server's
// patience the whole takes.
TEST(ServerHttp, WritesTheWholeAnswerToASteadySlowReader) {
    const ScratchFolder folder;
    const std::string picture(1300 << 10, 'p');
    ASSERT_TRUE(io::replaceFile(folder / "ad.png", picture));
    const GameServer gameServer(servingAd(folder));
    const int reader = askWithoutReading(gameServer.port());
    const auto start = std::chrono::steady_clock::now();
    std::string answer;
    std::array<char, 16384> chunk{};
    for (ssize_t count = 0; (count = ::read(reader, chunk.data(), chunk.size())) > 0;) {
        answer.append(chunk.data(), static_cast<std::size_t>(count));
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
    }
    ::close(reader);
    EXPECT_GT(std::chrono::steady_clock::now() - start, server::Connection::kPatience);
    EXPECT_EQ(answer.size() - answer.find("\r\n\r\n") - 4, picture.size());
}

// A client that reads a picture far larger than the buffers on its way, slowly for longer than the server's patience,
// gets all of it: the server is still writing it when that time is up.
TEST(ServerHttp, WritesTheWholeAnswerToAClientThatReadsSlowlyWhileItIsWritten) {
    const ScratchFolder folder;
    std::string picture(16 << 20, 'p');
    picture.replace(picture.size() - 3, 3, "end");
    ASSERT_TRUE(io::replaceFile(folder / "ad.png", picture));
    const GameServer gameServer(servingAd(folder));
    const int reader = askWithoutReading(gameServer.port());
    const auto start = std::chrono::steady_clock::now();
    // Some 200 kB a second, a few MB in all, then the rest at once.
    std::string answer;
    std::array<char, 4096> chunk{};
    while (std::chrono::steady_clock::now() - start < server::Connection::kPatience + std::chrono::seconds(1)) {
        const ssize_t count = ::read(reader, chunk.data(), chunk.size());
        if (count <= 0) {
            break;
        }
        answer.append(chunk.data(), static_cast<std::size_t>(count));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    answer += readToEnd(reader);
    ::close(reader);
    EXPECT_EQ(answer.size() - answer.find("\r\n\r\n") - 4, picture.size());
    EXPECT_TRUE(answer.ends_with("end"));
}

// While every worker is held, the largest requests come in far beyond what may wait: those beyond it are told at once
// to come again, and those that waited are answered once the workers are free.
TEST(ServerHttp, TellsRequestsBeyondWhatMayWaitToComeAgainAtOnce) {
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    const GameServer gameServer({.requestFilter = [released](const std::string&, const GameServer::Answer&) {
        released.wait();
        return server::Reply{.status = 200, .body = "waited"};
    }});
    const std::string body(65000, 'x');
    const std::string request =
        loopback::kBatchHead + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    std::vector<int> clients;
    for (int client = 0; client < 600; ++client) {
        clients.push_back(loopback::connectTo(gameServer.port()));
        ::send(clients.back(), request.data(), request.size(), MSG_NOSIGNAL);
    }

    // Far less than the workers are held for.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    std::vector<pollfd> waiting;
    for (const int client : clients) {
        waiting.push_back({.fd = client, .events = POLLIN, .revents = 0});
    }
    std::size_t refused = 0;
    while (std::chrono::steady_clock::now() < until) {
        ::poll(waiting.data(), waiting.size(), 100);
        for (pollfd& client : waiting) {
            if (client.revents != 0) {
                const std::string answer = readToEnd(client.fd);
                EXPECT_TRUE(answer.starts_with("HTTP/1.1 503")) << answer.substr(0, 40);
                EXPECT_THAT(answer, testing::HasSubstr("\r\nRetry-After: "));
                ::close(client.fd);
                client.fd = -1;
                ++refused;
            }
        }
    }
    // The queue holds 16 MB at most, and there are far fewer workers than the rest.
    EXPECT_GE(refused, 600 - (16 << 20) / body.size() - 200);
    EXPECT_LT(refused, clients.size());

    release.set_value();
    for (const pollfd& client : waiting) {
        if (client.fd >= 0) {
            const std::string answer = readToEnd(client.fd);
            EXPECT_TRUE(answer.starts_with("HTTP/1.1 200")) << answer.substr(0, 40);
            EXPECT_TRUE(answer.ends_with("waited"));
            ::close(client.fd);
        }
    }
}

TEST(ServerHttp, TellsNewPlayersBeyondWhatItTakesAtOnceToComeAgain) {
    const GameServer gameServer({.service = {.clock = [] { return server::Seconds{1'704'067'200}; }}});
    const std::string signUp = TestPlayer().body(TestPlayer::batch({}));
    const std::string request =
        loopback::kBatchHead + "Content-Length: " + std::to_string(signUp.size()) + "\r\n\r\n" + signUp;
    std::string answer;
    for (int newcomer = 0; newcomer <= 50 && !answer.starts_with("HTTP/1.1 503"); ++newcomer) {
        const int socket = loopback::connectTo(gameServer.port());
        ::send(socket, request.data(), request.size(), MSG_NOSIGNAL);
        answer = readToEnd(socket);
        ::close(socket);
    }
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 503")) << answer.substr(0, 40);
    EXPECT_THAT(answer, testing::HasSubstr("\r\nRetry-After: 1\r\n"));
}

// What requests hold is given back as each ends: far more than the bound passes through, and the server answers as
// before.
TEST(ServerHttp, AnswersAsBeforeAfterFarMoreBytesThanItMayHoldAtOnce) {
    const GameServer gameServer({});
    TestPlayer player{loopback::to(gameServer.port(), std::chrono::seconds(5))};
    player.ask("timestamp");
    const std::string large = player.body(TestPlayer::batch({{"writelog", {{"padding", std::string(40000, 'x')}}}}));
    for (int request = 0; request < 400; ++request) {
        ASSERT_EQ(loopback::post(gameServer.port(), large, std::chrono::seconds(5)).status, 200) << request;
    }
    EXPECT_EQ(player.ask("timestamp")["state"], "ok");
}

// One that goes on sending, after its answer or after it was refused, does not keep its connection for long.
TEST(ServerHttp, EndsTheConnectionOfAClientThatKeepsSendingAfterItsAnswer) {
    const GameServer gameServer({});
    const std::string block(65536, 'x');
    for (const std::string& request :
         {std::string("GET /nothing HTTP/1.1\r\n\r\n"), loopback::kBatchHead + "Content-Length: 1000000000\r\n\r\n"}) {
        const int socket = loopback::connectTo(gameServer.port(), SOCK_NONBLOCK);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ::send(socket, request.data(), request.size(), MSG_NOSIGNAL);
        const auto start = std::chrono::steady_clock::now();
        std::string answer;
        std::array<char, 4096> chunk{};
        // The server's end of the answer comes first; the connection has ended when it is reset.
        bool answered = false;
        bool ended = false;
        std::size_t sent = 0;
        while (!ended && std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
            const ssize_t taken = ::send(socket, block.data(), block.size(), MSG_NOSIGNAL);
            sent += static_cast<std::size_t>(std::max<ssize_t>(taken, 0));
            ended = taken < 0 && errno != EAGAIN;
            pollfd waiting{.fd = socket, .events = answered ? short{0} : short{POLLIN}, .revents = 0};
            if (!ended && ::poll(&waiting, 1, 10) == 1) {
                const ssize_t count = answered ? -1 : ::read(socket, chunk.data(), chunk.size());
                answered = count == 0;
                ended = count < 0 && errno != EAGAIN;
                answer.append(chunk.data(), static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
            }
        }
        ::close(socket);
        EXPECT_TRUE(answer.starts_with("HTTP/1.1 404") || answer.starts_with("HTTP/1.1 413")) << answer;
        EXPECT_TRUE(ended);
        EXPECT_LT(std::chrono::steady_clock::now() - start, server::Connection::kLinger + std::chrono::seconds(3));
        // What the server reads before it resets the connection, with what the buffers on the way hold, is far less
        // than such a client sends in that time.
        EXPECT_LT(sent, 8 * server::Connection::kMostReadAfter);
    }
}

// Clients refused at once go on sending, a little at a time: more of them than the server holds at once. A player is
// answered all the same, and each of them is let go soon after its refusal.
TEST(ServerHttp, LetsGoOfRefusedClientsThatKeepSendingSlowlyAndAnswersAPlayerMeanwhile) {
    const GameServer gameServer({});
    constexpr int kClients = 1100;
    const std::string tooLarge = loopback::kBatchHead + "Content-Length: 1000000000\r\n\r\n";
    const std::string malformed = "garbage\r\n";
    std::vector<int> clients;
    for (int client = 0; client < kClients; ++client) {
        clients.push_back(loopback::connectTo(gameServer.port()));
        const std::string& request = client % 2 == 0 ? tooLarge : malformed;
        ::send(clients.back(), request.data(), request.size(), MSG_NOSIGNAL);
    }
    const auto start = std::chrono::steady_clock::now();
    TestPlayer player{loopback::to(gameServer.port(), std::chrono::seconds(5))};
    EXPECT_EQ(player.ask("timestamp")["state"], "ok");

    // A byte each, every tenth of a second, far less than the server reads after a refusal; a send fails once the
    // server has let the connection go.
    std::vector<bool> ended(clients.size());
    for (auto sending = start; std::ranges::count(ended, false) > 0 &&
                               sending - start < server::Connection::kLinger + std::chrono::seconds(3);
         sending = std::chrono::steady_clock::now()) {
        for (std::size_t client = 0; client < clients.size(); ++client) {
            ended[client] =
                ended[client] || (::send(clients[client], "x", 1, MSG_NOSIGNAL | MSG_DONTWAIT) < 0 && errno != EAGAIN);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(std::ranges::count(ended, false), 0);
    std::ranges::for_each(clients, ::close);
}

// Beyond the connections that it may hold, the server lets go of those that have sent nothing, the longest idle
// first, and answers the players.
TEST(ServerHttp, AnswersPlayersBeyondTheConnectionsThatItMayHoldByLettingTheLongestIdleGo) {
    const GameServer gameServer({});
    constexpr int kIdle = 1200;
    std::vector<int> idle;
    for (int connection = 0; connection < kIdle; ++connection) {
        idle.push_back(loopback::connectTo(gameServer.port()));
    }
    TestPlayer player{loopback::to(gameServer.port(), std::chrono::seconds(5))};
    EXPECT_EQ(player.ask("timestamp")["state"], "ok");
    // The first ones are let go, and the last are held.
    const auto hungUp = [](int socket) {
        pollfd waiting{.fd = socket, .events = POLLIN, .revents = 0};
        return ::poll(&waiting, 1, 1000) == 1;
    };
    EXPECT_TRUE(hungUp(idle.front()));
    EXPECT_FALSE(hungUp(idle.back()));
    std::ranges::for_each(idle, ::close);
}

// Heads that state bodies larger than the game sends, which then come slowly, hold only part of what arriving and
// waiting bodies may hold: those beyond it are told to come again, and a player is answered all the same.
TEST(ServerHttp, LeavesRoomForPlayersBesideLargeBodiesThatComeSlowly) {
    const GameServer gameServer({});
    const std::string head = loopback::kBatchHead + "Content-Length: 65536\r\n\r\n";
    std::vector<int> slow;
    std::size_t refused = 0;
    for (int client = 0; client < 300; ++client) {
        slow.push_back(loopback::connectTo(gameServer.port()));
        ::send(slow.back(), head.data(), head.size(), MSG_NOSIGNAL);
    }
    // Far less than a request's time to arrive.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    for (const int client : slow) {
        pollfd waiting{.fd = client, .events = POLLIN, .revents = 0};
        if (::poll(&waiting, 1, 0) == 1) {
            const std::string answer = readToEnd(client);
            EXPECT_TRUE(answer.starts_with("HTTP/1.1 503")) << answer.substr(0, 40);
            ++refused;
        }
    }
    // 12 of the 16 MB.
    EXPECT_EQ(refused, 300 - (12 << 20) / 65536);
    TestPlayer player{loopback::to(gameServer.port(), std::chrono::seconds(5))};
    EXPECT_EQ(player.ask("timestamp")["state"], "ok");
    std::ranges::for_each(slow, ::close);
}

// A few bytes at a time, as the slowest client sends them, each in a packet of its own; then the client reads.
server::Reply inPieces(int port, const std::string& request, std::size_t piece = 1) {
    const int socket = loopback::connectTo(port);
    const int on = 1;
    ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    for (std::size_t at = 0; at < request.size(); at += piece) {
        const std::string_view part = std::string_view(request).substr(at, piece);
        ::send(socket, part.data(), part.size(), MSG_NOSIGNAL);
    }
    std::string answer = readToEnd(socket);
    ::close(socket);
    if (answer.starts_with("HTTP/1.1 100 ")) {
        answer.erase(0, answer.find("\r\n\r\n") + 4);
    }
    const std::size_t headEnd = answer.find("\r\n\r\n");
    if (headEnd == std::string::npos) {
        return {.status = 0};
    }
    return {.status = std::stoi(answer.substr(answer.find(' '))), .body = answer.substr(headEnd + 4)};
}

// However its bytes come, a request ends where its framing says, and what follows it is not taken for its own.
TEST(ServerHttp, FramesEachRequestHoweverItsBytesArrive) {
    const GameServer gameServer({});
    const int port = gameServer.port();
    const std::string batch = TestPlayer{}.body(TestPlayer::batch({{"timestamp", {}}}));
    const std::string length = std::to_string(batch.size());
    const std::string half = std::to_string(batch.size() / 2);
    const std::string rest = std::to_string(batch.size() - batch.size() / 2);
    const std::string next = "GET /next";
    for (const std::string& request : {
             loopback::kBatchHead + "content-length:  " + length + " \r\n\r\n" + batch,
             "\r\n\r\n" + loopback::kBatchHead + "Expect: 100-continue\r\nContent-Length: " + length + "\r\n\r\n" +
                 batch,
             loopback::kBatchHead + "Transfer-Encoding: chunked\r\n\r\n" +
                 (std::ostringstream() << std::hex << batch.size() / 2).str() + ";x=y\r\n" +
                 batch.substr(0, batch.size() / 2) + "\r\n" +
                 (std::ostringstream() << std::hex << batch.size() - batch.size() / 2).str() + "\r\n" +
                 batch.substr(batch.size() / 2) + "\r\n0\r\nTrailer: t\r\n\r\n",
         }) {
        const server::Reply reply = inPieces(port, request + next);
        EXPECT_EQ(reply.status, 200) << request.substr(0, 120);
        EXPECT_TRUE(reply.body.ends_with('#')) << request.substr(0, 120);
    }
    EXPECT_EQ(inPieces(port, "GET / HTTP/1.1\r\n\r\n" + next).status, 404);
    EXPECT_EQ(inPieces(port, "POST / HTTP/1.1\r\nContent-Length: 0\r\n\r\n" + next).status, 404);
}

// Each is refused as soon as it shows, or once its head has ended, not once its time is up.
TEST(ServerHttp, RefusesWhatIsTooLargeOrCannotBeFramedAtOnce) {
    const GameServer gameServer({});
    const int port = gameServer.port();
    struct Case {
        std::string request;
        int status;
    };
    const std::string head = loopback::kBatchHead;
    const std::string chunked = head + "Transfer-Encoding: chunked\r\n\r\n";
    for (const Case& c : {
             Case{head + "Content-Length: 65537\r\n\r\n", 413},
             Case{chunked + "8000\r\n" + std::string(0x8000, 'x') + "\r\n8001\r\n" + std::string(0x8001, 'x'), 413},
             Case{head + "X: " + std::string(16384, 'x'), 431},
             Case{std::string(16384, '\r') + "\r\n", 431},
             Case{head + "Content-Length: -1\r\n\r\n", 400},
             Case{head + "Content-Length: 5\r\nContent-Length: 6\r\n\r\n", 400},
             Case{head + "Transfer-Encoding: gzip\r\n\r\n", 400},
             Case{chunked + "z\r\n", 400},
             Case{chunked + "1\r\nab\r\n0\r\n\r\n", 400},
             Case{"GET / HTTP/1.1\n", 400},
             Case{head + "Host: a\nX: b", 400},
             Case{"\nGET / HTTP/1.1\r\n\r\n", 400},
             Case{"GET / HTTP/1.1 \r\n\r\n", 400},
             Case{"GET /pictures/ad.png HTres/ad.png HTTP/1.1\r\nHost: a\r\n", 400},
             // No blank may stand between a field's name and its colon.
             Case{"GET /pictures/ad.png HTTP/1.1\r\nRange \t: bytes=0-0\r\n\r\n", 400},
             Case{"\x01\xFF\r\n", 400},
         }) {
        const auto start = std::chrono::steady_clock::now();
        // The largest go a kilobyte at a time, which a busy machine still reads well within the time a request has.
        const std::size_t piece = c.request.size() > 1000 ? 1024 : 1;
        EXPECT_EQ(inPieces(port, c.request, piece).status, c.status)
            << testing::PrintToString(c.request.substr(c.request.size() - std::min<std::size_t>(c.request.size(), 60)));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    }
}

TEST(ServerHttp, AnswersHeadsOfOlderOrLooserFramingAtOnce) {
    const ScratchFolder folder;
    ASSERT_TRUE(io::replaceFile(folder / "ad.png", "ad.png"));
    const GameServer gameServer(servingAd(folder));
    const int port = gameServer.port();
    struct Case {
        const char* request;
        int status;
        const char* body;
    };
    // Far less than the time that a head may take to arrive.
    const auto patience = std::chrono::seconds(5);
    for (const Case& c : {Case{"\r\nGET /pictures/ad.png HTTP/1.1\r\n\r\n", 200, "ad.png"},
                          Case{"HEAD /pictures/ad.png HTTP/1.1\r\n\r\n", 200, ""},
                          Case{"HEAD /pictures/other.png HTTP/1.1\r\n\r\n", 404, ""},
                          Case{"GET /pictures/ad.png HTTP/1.1\n\n", 400, ""},
                          Case{"GET /pictures/ad.png HTTP/1.1\r\nHost: arena\n\n", 400, ""},
                          Case{"GET /pictures/ad.png\r\n", 400, ""}}) {
        const server::Reply reply = loopback::roundTrip(port, c.request, patience);
        EXPECT_EQ(reply.status, c.status) << c.request;
        EXPECT_EQ(reply.body, c.body) << c.request;
    }
    const int socket = loopback::connectTo(port);
    const std::string head = "HEAD /pictures/ad.png HTTP/1.1\r\n\r\n";
    ::send(socket, head.data(), head.size(), MSG_NOSIGNAL);
    const std::string answer = readToEnd(socket);
    EXPECT_THAT(answer, testing::HasSubstr("\r\nContent-Length: 6\r\n"));
    EXPECT_THAT(answer, testing::Not(testing::HasSubstr("Accept-Ranges: bytes")));
    ::close(socket);
}

TEST(ServerHttp, HoldsItsPortAloneAndCanRestartOnItAtOnce) {
    const ScratchFolder folder;
    std::optional<GameServer> gameServer(GameServer::Options{.service = {.database = folder / "db"}});
    const GameServer::Options again{.port = gameServer->port(), .service = {.database = folder / "db"}};
    TestPlayer ann{loopback::to(again.port)};
    ann.ask("startscores", {{"type", "AC"}});
    EXPECT_THROW(GameServer({.port = again.port}), std::runtime_error);

    for (int restart = 0; restart < 10; ++restart) {
        gameServer.emplace(again);
    }
    EXPECT_EQ(rowsOf(ann.report(100)), "1 *Ann 100");
}

}  // namespace
