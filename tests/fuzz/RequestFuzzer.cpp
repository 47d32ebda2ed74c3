// Requests to a fresh game server, one to a line. The first byte of a line says what the rest is:
//   A, B  an action, a space and its parameters, from one of two players who are logged in
//   D     a whole batch from the first of them
//   N     that player's next name
//   T     a token, which is sealed and sent with an empty batch
//   W     a wait of one hour for each byte, squared
// After any other byte comes the body itself.

#include <algorithm>

#include "fuzz/Harness.h"
#include "server/TestPlayer.h"
#include "support/Doubles.h"

namespace {

using JsonBox::Object;

constexpr int kRankingRows = 10;

// With this many rivals, the two players decide between them whether the ranking overflows.
std::string content() {
    JsonBox::Value content = JsonBox::parse(R"({
        "giftCodes": [{"code": "GIFT", "gold": 1}, {"code": "MORE", "gold": 2}],
        "houseAds": [{"id": "ad", "picture": "ad.png", "link": "http://example.com/"}],
        "apps": [{"id": "app", "title": "T", "description": "D", "icon": "app.png", "link": "http://example.com/",
                  "reward": 3}],
        "update": {"version": 11, "need": 1}})");
    JsonBox::Array rivals;
    for (int rival = 1; rival < kRankingRows; ++rival) {
        rivals.emplace_back(Object{
            {"nick", std::to_string(rival)}, {"flag", "se"}, {"playTime", 60}, {"scores", Object{{"AC", rival}}}});
    }
    content["rivals"] = rivals;
    return content.toString();
}

void expectSoundReport(const Object& answer, const JsonBox::Value& score) {
    const JsonBox::Array& rows = answer["list"].getArray();
    const auto isMine = [](const JsonBox::Value& row) { return row["isme"].getBoolean(); };
    ASSERT_EQ(std::ranges::count_if(rows, isMine), 1);
    const JsonBox::Value& mine = *std::ranges::find_if(rows, isMine);
    EXPECT_EQ(mine["score"], score);
    EXPECT_EQ(mine["rank"], answer["myrank"]);
    EXPECT_EQ(std::ssize(rows), std::min(answer["alluser"].getInt(), kRankingRows));
    for (int row = 1; row < std::ssize(rows); ++row) {
        EXPECT_LT(rows[row - 1]["rank"].getInt(), rows[row]["rank"].getInt());
        EXPECT_GE(rows[row - 1]["score"].getInt(), rows[row]["score"].getInt());
    }
}

Object checkAnswer(const server::Command& command, const server::Service::CarryOut& carryOut) {
    const Object answer = carryOut();
    EXPECT_LE(answer["myrank"].getInt(), answer["alluser"].getInt());
    if (command.action == "getscores" && answer["state"] == "ok") {
        expectSoundReport(answer, command.param["score"]);
    }
    return answer;
}

void ask(TestPlayer& player, std::string_view line) {
    const std::size_t space = line.find(' ');
    player.ask(std::string(line.substr(0, space)), JsonBox::parse(line.substr(space + 1)).getObject());
}

}  // namespace

std::vector<std::string> fuzz::seeds() {
    const std::string batch = TestPlayer::batch({{"getweek"}, {"timestamp"}});
    return {"-" + TestPlayer().body(batch),
            "T" + TestPlayer().token(),
            "Agetweek\nD" + batch,
            R"(Astartscores {"type":"AC"}
Agetscores {"score":5}
Bstartscores {"type":"AC"}
Bgetscores {"score":0}
Wa week and more
Agetscores {"score":2147483647}
Bgetmaxscores {"type":"AC"}
Agetflagranks {"type":"AC"})",
            R"(NBea
Awritelog {"category":"c","log":"l"}
Ausegiftcode {"giftcode":"gift"}
Ausegiftcode {"giftcode":"MORE"})",
            R"(Aaddcpievent {"aid":"app","callback":"c"}
Agetcpilist {"limit":1}
Agetrequests {"category":"cpievent","autoremove":true}
Agetrequests {"category":"housead","limit":1}
Agetrequests {"category":"update"}
Aremoverequest {"rid":2})"};
}

void fuzz::run(std::string_view input) {
    static const std::string kContent = content();
    server::Seconds now = ManualClock::kStart;
    server::Service service({.content = kContent, .clock = [&] { return now; }, .commandFilter = checkAnswer});
    const auto send = [&](const std::string& body) {
        const server::Reply reply = service.answer(body);
        // 503 tells of more sign-ups at once than the server takes.
        EXPECT_TRUE(reply.status == 200 || reply.status == 400 || reply.status == 503) << reply.status;
        return reply;
    };
    TestPlayer ann{.transport = send};
    TestPlayer bob{.transport = send, .nick = "Bob", .flag = "kr"};
    while (!input.empty()) {
        std::string_view line = takeLine(input);
        const char kind = takeByte(line);
        const std::string rest(line);
        if (kind == 'A' || kind == 'B') {
            ask(kind == 'A' ? ann : bob, rest);
        } else if (kind == 'D') {
            send(ann.body(rest));
        } else if (kind == 'N') {
            ann.nick = rest;
        } else if (kind == 'T') {
            send("&token=" + TestPlayer::seal(rest) + "&command=" + TestPlayer::seal("{}"));
        } else if (kind == 'W') {
            now += std::ssize(rest) * std::ssize(rest) * server::kHour;
        } else {
            send(rest);
        }
    }
}
