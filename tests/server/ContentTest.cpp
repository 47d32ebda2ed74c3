/*
 * Runs the server on a small content file and checks what players get from it: gift codes,
 * advertisements, update notices and rewards for visiting apps. The fixture starts the service
 * before each test, and the tests then speak to it as Ann or Bob through named requests. Much of
 * what is checked is state kept per player between requests, so the order of the calls within a
 * test matters. The last two tests look at the content itself, one at the complaints about broken
 * files and one at the demo file.
 */
#include "io/Files.h"
#include "server/ServiceFixture.h"

namespace {

using JsonBox::Array;
using JsonBox::Object;
using JsonBox::parse;
using JsonBox::Value;

constexpr const char* kContent = R"({
    "giftCodes": [{"code": "FIRST", "gold": 3000}, {"code": "Second", "gold": 50}],
    "houseAds": [{"id": "ad1", "picture": "1.png", "link": "http://ad/1"},
                 {"id": "ad2", "picture": "2.png", "link": "http://ad/2"}],
    "update": {"version": 12, "need": 5},
    "apps": [{"id": "a", "title": "A", "description": "Ay", "icon": "a.png", "link": "http://app/a", "reward": 100},
             {"id": "b", "title": "B", "description": "Be", "icon": "b.png", "link": "http://app/b", "reward": 250}]})";

class ServerContent : public ServiceFixture {
protected:
    ServerContent() { start({.content = kContent}); }

    // With autoRemove a request is gone once it has been listed, so asking again gives the next
    // one or an empty list. Without it the request stays until removerequest names its rid.
    static Array requests(TestPlayer& player, const char* category, bool autoRemove, int limit = 10) {
        return player.ask("getrequests", {{"category", category}, {"autoremove", autoRemove}, {"limit", limit}})["list"]
            .getArray();
    }
};

TEST_F(ServerContent, GrantsEachGiftCodeOnceAndOneAnHour) {
    struct Case {
        TestPlayer& player;
        int secondsLater;
        const char* code;
        int result, gold;
    };
    // The rows build on each other. " first " matches FIRST despite case and spaces, and a second
    // use by Ann gives 890 while Bob may still use it. Ann's repeated and unknown codes give 890
    // and 880 even within the hour, so those checks come before the hourly limit, which gives 870.
    for (const Case& c :
         {Case{ann_, 0, "", 880, 0}, Case{ann_, 0, " first ", 100, 3000}, Case{ann_, 0, "FIRST", 890, 0},
          Case{bob_, 0, "FIRST", 100, 3000}, Case{ann_, 0, "THIRD", 880, 0}, Case{ann_, 3599, "SECOND", 870, 0},
          Case{ann_, 1, "SECOND", 100, 50}}) {
        // The steps add up: 3599 seconds after Ann's gift is still too early, and one more makes
        // the full 3600 that lets SECOND through.
        now_ += c.secondsLater;
        EXPECT_EQ(c.player.ask("usegiftcode", {{"giftcode", c.code}}),
                  Value(Object{{"state", "ok"}, {"resultcode", c.result}, {"category", "gold"}, {"value", c.gold}}));
    }
}

TEST_F(ServerContent, ShowsEachAdvertisementOnceToEachPlayer) {
    EXPECT_EQ(requests(ann_, "housead", true, 1).at(0)["userdata"],
              parse(R"({"aid": "ad1", "image": "http://host/p/1.png", "storeid": "http://ad/1"})"));
    EXPECT_EQ(requests(ann_, "housead", true, 1).at(0)["userdata"]["aid"], "ad2");
    EXPECT_EQ(requests(ann_, "housead", true, 1), Array());
    // Ann's listing has used up nothing of Bob's: he still gets both advertisements at once.
    EXPECT_EQ(requests(bob_, "housead", true).size(), 2U);

    // An event for a house advertisement is accepted, but as ad1 is not among the apps it leaves
    // no reward to collect.
    EXPECT_EQ(ann_.ask("addcpievent", {{"aid", "ad1"}})["state"], "ok");
    EXPECT_EQ(requests(ann_, "cpievent", true), Array());
}

TEST_F(ServerContent, KeepsAnUpdateNoticeUntilItsOwnerRemovesIt) {
    const Value notice =
        ann_.ask("getrequests", {{"category", "update"}, {"autoremove", false}})["list"].getArray().at(0);
    EXPECT_EQ(notice["userdata"], parse(R"({"version": 12, "need": 5})"));
    // Bob sends the right rid, yet the notice stays, because only its owner's request removes it.
    bob_.ask("removerequest", {{"rid", notice["rid"]}});
    EXPECT_EQ(requests(ann_, "update", false).size(), 1U);
    ann_.ask("removerequest", {{"rid", notice["rid"]}});
    EXPECT_EQ(requests(ann_, "update", false), Array());
}

TEST_F(ServerContent, PaysForAVisitToAPromotedAppOnce) {
    // The reward is a number in the content but text in the answer, and the picture's bare file
    // name comes back as a full address.
    EXPECT_EQ(ann_.ask("getcpilist", {{"limit", 1}}), parse(R"({"state": "ok", "reward": false, "list": [{"id": "a",
        "title": "A", "descript": "Ay", "iconimg": "http://host/p/a.png", "store": "http://app/a", "reward": "100"}]})"));

    const Object visit{{"aid", "b"}, {"callback", "http://app/b"}};
    EXPECT_EQ(ann_.ask("addcpievent", visit)["callback"], "http://app/b");
    // The flag is true while a reward waits to be collected. Listing the cpievent requests below
    // takes that reward away, and the flag is false afterwards.
    EXPECT_EQ(ann_.ask("getcpilist", {{"limit", 1}})["reward"], true);
    EXPECT_EQ(requests(bob_, "cpievent", true), Array());
    EXPECT_EQ(requests(ann_, "cpievent", true).at(0)["userdata"]["reward"], "250");

    // The same visit again brings no second reward.
    ann_.ask("addcpievent", visit);
    EXPECT_EQ(requests(ann_, "cpievent", true), Array());
    const Value afterwards = ann_.ask("getcpilist", {{"limit", 3}});
    EXPECT_EQ(afterwards["reward"], false);
    // Room for three apps, but only one is listed: b has been visited, which leaves a.
    EXPECT_EQ(afterwards["list"].getArray().size(), 1U);
}

TEST_F(ServerContent, NamesTheSlipInABrokenFile) {
    // Each complaint names the path to the fault, with list positions counted from 0, so the
    // second of two equal codes is giftCodes[1].
    for (const auto& [text, complaint] :
         {std::pair{"{", "not a JSON object"},
          {R"({"giftcodes": []})", "giftcodes is not known"},
          {R"({"apps": {}})", "apps must be a list"},
          {R"({"giftCodes": [{"code": "A", "gold": "5"}]})", "giftCodes[0].gold must be a whole number"},
          {R"({"giftCodes": [{"code": "A", "gold": 5}, {"code": "A", "gold": 6}]})", "giftCodes[1].code is used twice"},
          {R"({"rivals": [{"nick": "R", "flag": "us", "playTime": 1, "scores": {"XX": 1}}]})",
           "scores.XX is not known"},
          {R"({"profilePictures": {"me": "../secret"}})", "profilePictures.me must be a file name"}}) {
        EXPECT_THAT([json = text] { server::Content::parse(json); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(complaint)));
    }
}

TEST_F(ServerContent, OfTheDemoFillsEveryRankingWithSamples) {
    // Starts the service again, so the demo content takes the place of what the constructor gave.
    start({.content = io::readFile(DEMO_CONTENT).value_or("")});
    for (const std::string_view game : server::kGames) {
        const Array rows = ann_.records(std::string(game))["list"].getArray();
        EXPECT_EQ(rows.size(), 10U) << game;
        for (const Value& row : rows) {
            EXPECT_THAT(row["nick"].getString(), testing::StartsWith("Sample "));
        }
    }
    EXPECT_EQ(ann_.ask("getflagranks", {{"type", "TORNAVEL"}})["list"].getArray().size(), 10U);
}

}  // namespace
