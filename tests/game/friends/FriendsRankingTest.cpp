/*
 * Drives the friends ranking of the hub from login to row buttons, with the test giving the
 * answers of the social network and altering those of the server. Calls to the Java side stay open
 * until a test answers them by their key, which allows late, repeated, foreign and malformed
 * answers. Moving the clock by hand covers the daily limits and the countdown of the week.
 */
#include <climits>

#include "BuildSettings.h"
#include "fixture/PanelTest.h"
#include "foundation/widgets/VBTableViewCell.h"
#include "services/facebook/FBConnector.h"
#include "services/facebook/FBSprite.h"
#include "shell/navigation/HubEntry.h"
#include "support/Texts.h"

using engine::Node;
using engine::Vec2;
using JsonBox::Object;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class FriendsRanking : public PanelTest {
protected:
    static constexpr const char* kSend = "facebook_heartsend.png";
    static constexpr const char* kInvite = "facebook_heartplus.png";

    void showFriends(const JsonBox::Array& friends, const std::string& myName = "Me") {
        openHub();
        openFriends();
        logIn(friends, myName);
    }

    // The label's parent is its row, and the point is the button's place within it. The result is
    // a world position, so it holds only until the list scrolls.
    static Vec2 buttonOf(const std::string& name) { return screen::label(name)->parent()->worldPoint({205, 18}); }

    static bool rowShows(const std::string& name, const std::string& picture) {
        const Node* row = screen::label(name)->parent();
        // Climbs from each sprite with that picture until it meets the row or runs out of parents.
        // In the latter case node is null, which never equals the row.
        return std::ranges::any_of(screen::sprites(picture), [row](const Node* node) {
            while (node && node != row) {
                node = node->parent();
            }
            return node == row;
        });
    }

    // Answers the latest call of that method; earlier ones stay open.
    void answer(const std::string& method, const JsonBox::Value& value) {
        java().answerValue(java().lastCall(method).key(), value);
        step();
    }

    static Object done(const std::string& id) { return {{"error", 0}, {"id", id}}; }
};

TEST_F(FriendsRanking, OffersTheLoginAgainWhenItFails) {
    openHub();
    openFriends();
    screenshot("friends-login");
    // An error number, an error text and no object at all each count as a failed login and bring
    // the button back.
    for (const JsonBox::Value& failure : JsonBox::Array{Object{{"error", 1}}, Object{{"error", "denied"}}, nullptr}) {
        tapPicture("facebook_login.png");
        EXPECT_FALSE(screen::shows("facebook_login.png"));
        java().answerLogin(java().lastCall("fb_login").key(), failure);
        dismiss(english("fail_facebook"));
    }
    EXPECT_THAT(java().calls("fb_getscores"), IsEmpty());

    logIn({});
    EXPECT_FALSE(screen::shows("facebook_login.png"));
    EXPECT_THAT(server().logged("facebook"), ElementsAre("로그인실패", "로그인실패", "로그인실패", "로그인성공"));
}

TEST_F(FriendsRanking, LogsAKnownPlayerInAndCountsTheWaitingRequests) {
    // With the user already known, the hub starts the login by itself and no button is tapped.
    FBConnector::get()->setUser(kMyId);
    openHub();
    EXPECT_TRUE(screen::shows("loading.png"));
    EXPECT_FALSE(screen::shows("facebook_login.png"));
    screenshot("friends-logging-in");

    java().answerLogin(java().lastCall("fb_login").key(), Object{{"user", user(kMyId, "Me")}, {"error", 0}});
    java().answerArray(java().calls("fb_getrequest").at(0).key(), JsonBox::Array(12, Object{}));
    java().answerArray(java().lastCall("fb_getscores").key(), {friendScore(kMyId, "Me", 0)});
    step();
    screenshot("friends-alone");
    EXPECT_FALSE(screen::shows("loading.png"));
    EXPECT_TRUE(screen::reads("Me"));
    EXPECT_TRUE(screen::shows("facebook_new.png"));
    EXPECT_TRUE(screen::reads("12"));

    // Opening another panel and coming back asks for the requests again. An answer that is no
    // array has to clear the earlier 12.
    open("main_mini_countryrank.png");
    openFriends();
    answer("fb_getrequest", "no array");
    EXPECT_FALSE(screen::shows("facebook_new.png"));
    EXPECT_FALSE(screen::reads("12"));
}

TEST_F(FriendsRanking, ShowsPlacesScoresAndPicturesAndScrollsWithoutPressingAButton) {
    Object pictures;
    JsonBox::Array friends{friendScore("sample1", "가나다라마바사아", 9'876'543),
                           friendScore("sample2", "Maximiliane Wolfeschlegelsteinhausen-Bergerdorff", 1'234'567),
                           friendScore("sample3", "Ada", 765'400), friendScore(kMyId, "Me", 88'000)};
    // Scores fall from 895 to 782, and the last two friends have -1, which stands for someone who
    // can be invited and has no place.
    for (int i = 5; i <= 120; ++i) {
        friends.push_back(
            friendScore("sample" + std::to_string(i), "Pal " + std::to_string(i), i < 119 ? 900 - i : -1));
    }
    for (int i = 1; i <= 5; ++i) {
        pictures["sample" + std::to_string(i)] = "demo_friend" + std::to_string(i) + ".png";
    }
    server().setContent(JsonBox::Value(Object{{"profilePictures", pictures}}).toString());
    showFriends(friends);
    // The fifth placeholder belongs to Pal 5. A picture is added as its child when it has arrived.
    ASSERT_TRUE(runUntilArrived([] { return !screen::all<FBSprite>().at(4)->children().empty(); }));
    screenshot("friends-top");

    EXPECT_TRUE(rowShows("가나다라마바사아", "main_facebook_gold.png"));
    EXPECT_THAT(screen::textsIn("facebook_gold.fnt"), ElementsAre("9876543"));
    EXPECT_THAT(screen::textsIn("facebook_silver.fnt"), ElementsAre("1234567"));
    EXPECT_TRUE(rowShows("Ada", "facebook_bronzeback.png"));
    EXPECT_TRUE(rowShows("Me", "facebook_list2.png"));
    EXPECT_FALSE(rowShows("Me", kSend));
    EXPECT_FALSE(rowShows("Me", "facebook_heartsendwait.png"));
    // The first three places show medals instead of a number.
    EXPECT_THAT(screen::textsIn("facebook_count.fnt"), ElementsAre("4", "5", "6"));

    // Each swipe starts where a button was at first, so a drag that counted as a press would send
    // a heart.
    const Vec2 start = buttonOf("Pal 5");
    for (int swipe = 0; swipe < 40 && !screen::reads("Pal 120"); ++swipe) {
        drag(start, start + Vec2{0, 140}, 20);
    }
    wait(1);
    screenshot("friends-bottom");
    EXPECT_THAT(java().calls("fb_sendRequest"), IsEmpty());
    EXPECT_TRUE(rowShows("Pal 120", kInvite));
    EXPECT_FALSE(rowShows("Pal 118", kInvite));
    EXPECT_THAT(screen::textsIn("facebook_count.fnt"), testing::IsSupersetOf({"118", "-", "-"}));
}

TEST_F(FriendsRanking, KeepsEachPictureNoLargerThanItsPlaceNeeds) {
    constexpr engine::Color kInk{200, 40, 90, 255};
    struct Case {
        const char* user;
        engine::PixelSize sent;
        engine::PixelSize kept;
        Vec2 drawn;
    };
    // Pictures are shrunk to fit 50 pixels but not enlarged, then drawn at 0.66 of that. 400 x 100
    // becomes 50 x 12.5, rounded up to 13, and is drawn 13 * 0.66 = 8.58 high; 40 x 30 keeps its
    // size.
    const std::vector<Case> cases{{"ordinary", {50, 50}, {50, 50}, {33, 33}},
                                  {"huge", {4096, 4096}, {50, 50}, {33, 33}},
                                  {"wide", {400, 100}, {50, 13}, {33, 8.58F}},
                                  {"small", {40, 30}, {40, 30}, {26.4F, 19.8F}}};
    Object pictures;
    JsonBox::Array friends;
    for (const Case& c : cases) {
        servePicture(std::string(c.user) + ".png", c.sent, kInk);
        pictures[c.user] = std::string(c.user) + ".png";
        friends.push_back(friendScore(c.user, c.user, 10));
    }
    server().setContent(JsonBox::Value(Object{{"profilePictures", pictures}}).toString());
    showFriends(friends);
    const auto pictureOf = [](const std::string& user) -> const engine::Sprite* {
        for (const FBSprite* placeholder : screen::all<FBSprite>()) {
            // A placeholder without children is still waiting for its picture, so it counts as not
            // found.
            if (placeholder->url().ends_with("/" + user + "/picture?type=square") && !placeholder->children().empty()) {
                return dynamic_cast<const engine::Sprite*>(placeholder->children().front().get());
            }
        }
        return nullptr;
    };
    ASSERT_TRUE(runUntilArrived(
        [&] { return std::ranges::all_of(cases, [&](const Case& c) { return pictureOf(c.user) != nullptr; }); }));
    step();
    screenshot("friends-pictures-of-every-size");

    for (const Case& c : cases) {
        const engine::Sprite& picture = *pictureOf(c.user);
        const engine::Image& kept = picture.texture()->image();
        EXPECT_EQ(kept.width, c.kept.width) << c.user;
        EXPECT_EQ(kept.height, c.kept.height) << c.user;
        const engine::Rect drawn = screen::boundsOf(picture);
        EXPECT_NEAR(drawn.width, c.drawn.x, 0.01) << c.user;
        EXPECT_NEAR(drawn.height, c.drawn.y, 0.01) << c.user;
        EXPECT_EQ(pixelAt(screen::centreOf(picture)), kInk) << c.user;
    }
}

TEST_F(FriendsRanking, SurvivesEntriesOfTheWrongType) {
    showFriends({friendScore("a", "Huge", 1e30), friendScore("b", "Text", "12"), Object{}, Object{{"user", 5}},
                 friendScore("c", std::string(50'000, 'W') + "\n", INT_MIN)});
    screenshot("friends-odd");
    // A score beyond the range of int is held at its largest value, and the text "12" is not read
    // as a number.
    EXPECT_THAT(screen::textsIn("facebook_gold.fnt"), ElementsAre("2147483647"));
    EXPECT_THAT(screen::textsIn("facebook_silver.fnt"), ElementsAre("0"));
    EXPECT_THAT(screen::texts(), testing::Contains(testing::MatchesRegex(R"(W{5,30}\.\.\.)")));
}

// Names come from the social network, of any length and in any script.
TEST_F(FriendsRanking, KeepsEachNameBetweenThePictureAndTheButton) {
    // Besides plain long names there are one letter under 9,999 combining accents, right-to-left
    // text, and zero-width spaces. The accents and the spaces add hardly any width, so a limit on
    // width alone would let them through.
    const std::vector<std::string> names{"Ann",
                                         std::string(96, 'W'),
                                         repeated("한", 32),
                                         "A" + repeated("\u0301", 9'999),
                                         repeated("\u05E9", 10'000),
                                         "Ann" + repeated("\u200B", 10'000)};
    JsonBox::Array friends;
    for (std::size_t i = 0; i < names.size(); ++i) {
        friends.push_back(friendScore("pal" + std::to_string(i), names[i], 900 - static_cast<int>(i)));
    }
    showFriends(friends);
    screenshot("friends-long-names");

    // Leaves room for taller scripts, but not for a pile of accents or a name broken into many
    // lines.
    const float tallest = 2 * screen::boundsOf(*screen::label("Ann")).height;
    const std::vector<VBTableViewCell*> rows = screen::all<VBTableViewCell>();
    ASSERT_EQ(rows.size(), names.size());
    for (const VBTableViewCell* row : rows) {
        const auto* name = dynamic_cast<engine::Label*>(screen::childAt(*row, {76, 25}));
        ASSERT_NE(name, nullptr);
        SCOPED_TRACE(name->text());
        const engine::Rect bounds = screen::boundsOf(*name);
        EXPECT_LE(bounds.x + bounds.width, screen::boundsOf(*screen::childAt(*row, {205, 18})).x);
        EXPECT_LE(bounds.height, tallest);
        // Every name but the plain one has to be cut, even the one that looks like "Ann" followed
        // by nothing.
        EXPECT_EQ(name->text().ends_with("..."), name->text() != "Ann");
    }
}

TEST_F(FriendsRanking, SendsEachFriendOneHeartADay) {
    const JsonBox::Array friends{friendScore("a", "Ann", 9), friendScore("b", "Bob", 8)};
    showFriends(friends, "100%s %n");
    // Both the player's name and the translated text contain format signs. Only the first %s is
    // replaced by the name; the other signs have to arrive unchanged.
    java().returns("getUTF8String", "%d%% from %s, %s%n");

    tap(buttonOf("Bob"));
    // The first request is still unanswered, so this tap sends nothing.
    tap(buttonOf("Bob"));
    ASSERT_THAT(java().calls("fb_sendRequest"), SizeIs(1));
    EXPECT_THAT(java().lastCall("fb_sendRequest").arguments,
                ElementsAre("b", "%d%% from 100%s %n, %s%n", "HEART", testing::_));

    // An error, another friend's id and an empty answer all leave the heart unsent. The button
    // stays, and the next tap sends a new request.
    for (const JsonBox::Value& other : JsonBox::Array{Object{{"error", 3}, {"id", "b"}}, done("stranger"), nullptr}) {
        answer("fb_sendRequest", other);
        EXPECT_THAT(screen::sprites(kSend), SizeIs(2));
        tap(buttonOf("Bob"));
    }
    answer("fb_sendRequest", done("b"));
    screenshot("friends-heart-sent");
    EXPECT_TRUE(rowShows("Ann", kSend));
    EXPECT_FALSE(rowShows("Bob", kSend));
    // The first tap and the three after the failed answers; the tap during the open request is not
    // logged.
    EXPECT_THAT(server().logged("facebook"), testing::Contains("하트보냄").Times(4));

    // The steps add up: 86,390 seconds are just short of a day, and 10 more complete it.
    for (const auto& [secondsLater, sendable] : {std::pair{86'390, false}, {10, true}}) {
        clock().advance(secondsLater);
        enterHub(INIT_MODE::StartUp);
        step(3);
        java().answerArray(java().lastCall("fb_getscores").key(), friends);
        wait(1);
        EXPECT_EQ(rowShows("Bob", kSend), sendable);
    }
}

TEST_F(FriendsRanking, EarnsAHeartForEachInvitationAndUsesTheDialogSparingly) {
    saveData->setKeyValue(savekey::kHearts, 4);
    showFriends({friendScore("a", "Ann", -1), friendScore("b", "Bob", -1), friendScore("c", "Cy", -1)});

    tap(buttonOf("Ann"));
    answer("fb_sendInvite", Object{{"error", 1}, {"id", "a"}});
    expectHearts(4);
    tap(buttonOf("Ann"));
    tap(buttonOf("Ann"));
    EXPECT_THAT(java().calls("fb_sendInvite"), SizeIs(2));
    EXPECT_THAT(java().lastCall("fb_sendInvite").arguments,
                ElementsAre("a", "Arvendal", english("together"), settings::kInviteLink, settings::kInvitePictureLink,
                            testing::_));
    answer("fb_sendInvite", done("a"));
    // The same answer a second time earns no second heart, so the count goes from 4 to 5.
    answer("fb_sendInvite", done("a"));
    expectHearts(5);
    EXPECT_FALSE(rowShows("Ann", kInvite));
    EXPECT_FALSE(NSDefault::getIsInvitable("a", 86'400));

    // Ann's invitation opened the dialog. 34,555 seconds later Bob's goes out as a plain request,
    // and after another 34,561 Cy's uses the dialog again. Both kinds earn a heart once confirmed.
    clock().advance(34'555);
    tap(buttonOf("Bob"));
    EXPECT_THAT(java().lastCall("fb_sendRequest").arguments,
                ElementsAre("b", english("together"), "INVITE", testing::_));
    answer("fb_sendRequest", done("b"));
    expectHearts(6);

    clock().advance(34'561);
    tap(buttonOf("Cy"));
    EXPECT_EQ(java().lastCall("fb_sendInvite").text(0), "c");
}

TEST_F(FriendsRanking, CountsTheWeekDownAndAsksOnceForTheNext) {
    server().tamper("getweek", [](Object& answer) { answer["lefttime"] = 3725; });
    openHub();
    openFriends();
    // Moves to five seconds after the week's time was taken, so 3725 - 5 = 3720 seconds are left,
    // which reads 01:02:00.
    clock().advance(static_cast<double>(playInfo->weekTime + 5 - clock().wallSeconds()));
    step();
    EXPECT_TRUE(screen::reads("01:02:00"));

    server().tamper("getweek", [](Object& answer) { answer = {{"state", "ok"}, {"week", 77}, {"lefttime", 36'000}}; });
    const std::size_t asked = server().received("getweek").size();
    // Goes one second past the end of the week, which makes the panel ask for the next one.
    clock().advance(3721);
    step(3);
    EXPECT_TRUE(screen::reads("10:00:00"));
    EXPECT_EQ(playInfo->week, 77);

    // An answer that is out of date at once earns one more request, a minute later, and so does a failure.
    server().tamper("getweek", [first = true](Object& answer) mutable {
        // exchange yields true for the first answer and false from then on: "ok" with no time
        // left, then errors.
        answer = {{"state", std::exchange(first, false) ? "ok" : "error"}, {"week", 77}, {"lefttime", -1}};
    });
    clock().advance(36'001);
    wait(2);
    clock().advance(60);
    wait(2);
    // One request at the end of each of the two weeks and one a minute after the answer that was
    // out of date.
    EXPECT_THAT(server().received("getweek"), SizeIs(asked + 3));
    // Half a minute after the failure is too soon; the second half below completes the minute.
    clock().advance(30);
    wait(2);
    EXPECT_THAT(server().received("getweek"), SizeIs(asked + 3));
    EXPECT_EQ(playInfo->week, 77);

    server().tamper("getweek", [](Object& answer) { answer = {{"state", "ok"}, {"week", 78}, {"lefttime", 36'000}}; });
    clock().advance(30);
    wait(2);
    EXPECT_THAT(server().received("getweek"), SizeIs(asked + 4));
    EXPECT_EQ(playInfo->week, 78);
    EXPECT_TRUE(screen::reads("09:59:58"));
}

// An answer that leaves no time, or hardly any, might be given again at once.
TEST_F(FriendsRanking, AsksForTheNextWeekNoSoonerThanAMinuteAfterAnAnswer) {
    server().tamper("getweek", [](Object& answer) { answer["lefttime"] = -5; });
    openHub();
    wait(20);
    EXPECT_THAT(server().received("getweek"), SizeIs(2)) << "the hub's and the panel's, both before any answer";

    for (const JsonBox::Value& leftTime :
         {JsonBox::Value(-5), JsonBox::Value(0), JsonBox::Value(1), JsonBox::Value("soon"), JsonBox::Value()}) {
        SCOPED_TRACE(leftTime.toString());
        server().tamper("getweek", [leftTime](Object& answer) { answer["lefttime"] = leftTime; });
        // Each round of the loop begins shortly after the last answer of the one before, so the 61
        // seconds are needed to get a new request.
        const std::size_t asked = server().received("getweek").size();
        clock().advance(61);
        ASSERT_TRUE(runUntil([&] { return server().received("getweek").size() > asked; }));
        step();
        // 58 seconds and the one waited stay under a minute, even where the answer left one second
        // or none. The 2 seconds below go past it.
        clock().advance(58);
        wait(1);
        EXPECT_THAT(server().received("getweek"), SizeIs(asked + 1));
        clock().advance(2);
        step(2);
        EXPECT_THAT(server().received("getweek"), SizeIs(asked + 2));
    }
}

// A failed week on one panel must not keep the next hub's panel from asking.
TEST_F(FriendsRanking, ANewPanelAsksForTheWeekAfterAnEarlierOneFailed) {
    server().tamper("getweek", [](Object& answer) { answer = {{"state", "error"}}; });
    openHub();
    wait(2);
    enterRound(gamecode::kArchery);
    server().tamper("getweek", [](Object& answer) { answer = {{"state", "ok"}, {"week", 78}, {"lefttime", 36'000}}; });
    enterHubAfterRound();
    awaitGameOver();
    // More than a minute after the failure a request is due, so only something kept from the
    // earlier panel could hold it back.
    clock().advance(61);
    wait(2);
    EXPECT_EQ(playInfo->week, 78);
}
