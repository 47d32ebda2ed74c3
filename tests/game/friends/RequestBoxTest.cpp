/*
 * Plays the postbox of friends' requests against a scripted Java side that answers when a test
 * tells it to. SetUp stores four hearts, logs in and opens the box, which leaves an fb_getrequest
 * call waiting. From there the order is fixed: deliver() answers that call with the rows, accept()
 * taps a row's button, and answer() replies to the latest fb_removeRequest. Hearts are expected to
 * rise with a good reply, not with the tap.
 */
#include "fixture/PanelTest.h"

using JsonBox::Object;
using testing::SizeIs;

class RequestBox : public PanelTest {
protected:
    static constexpr const char* kAccept = "facebook_heartplus.png";
    static constexpr const char* kEmptyNote = "No hearts are waiting for you.";

    void SetUp() override {
        saveData->setKeyValue(savekey::kHearts, 4);
        openHub();
        openFriends();
        logIn({});
        open("main_postbox.png");
    }

    static JsonBox::Value request(const std::string& id, const std::string& sender) {
        return Object{{"id", id}, {"from", user(sender, sender)}};
    }

    void deliver(const JsonBox::Array& requests) {
        java().answerArray(java().lastCall("fb_getrequest").key(), requests);
        step();
    }

    void accept(int row) { tap(screen::centreOf(*screen::sprites(kAccept).at(row))); }

    void answer(const JsonBox::Value& value) {
        java().answerValue(java().lastCall("fb_removeRequest").key(), value);
        step();
    }
};

TEST_F(RequestBox, GivesOneHeartForEachAcceptedRequest) {
    EXPECT_TRUE(screen::shows("loading.png"));
    deliver({request("r1", "가나다라마바사아"), request("r2", "Bob"), request("r2", "Bobby"),
             request("r3", "Maximiliane Wolfeschlegelsteinhausen")});
    screenshot("friends-inbox");
    EXPECT_FALSE(screen::shows("loading.png"));
    EXPECT_FALSE(screen::reads(kEmptyNote));

    accept(1);
    // The second tap comes while the first removal is unanswered and must not send another.
    accept(1);
    EXPECT_THAT(java().calls("fb_removeRequest"), SizeIs(1));
    EXPECT_EQ(java().lastCall("fb_removeRequest").text(0), "r2");
    answer(Object{{"error", 0}, {"id", "r2"}});
    // A repeated reply adds nothing: 4 hearts become 5, not 6, and Bobby's row stays although it
    // has the same id.
    answer(Object{{"error", 0}, {"id", "r2"}});
    expectHearts(5);
    EXPECT_FALSE(screen::reads("Bob"));
    EXPECT_TRUE(screen::reads("Bobby"));

    // With Bob gone the rows are r1, Bobby and r3, so index 2 is r3. Its heart must count even
    // though the box is closed before the reply.
    accept(2);
    open("main_font_back.png");
    EXPECT_TRUE(screen::shows("main_facebook_back.png"));
    answer(Object{{"error", 0}, {"id", "r3"}});
    expectHearts(6);
}

TEST_F(RequestBox, KeepsARequestWhoseAcceptanceFailed) {
    deliver({request("r1", "Ann")});
    // The next pass taps row 0 again, so each failure has to leave the row in place and its button
    // working.
    for (const JsonBox::Value& failure : JsonBox::Array{Object{{"error", 2}, {"id", "r1"}}, "garbage", nullptr}) {
        accept(0);
        answer(failure);
        expectHearts(4);
    }
    accept(0);
    answer(Object{{"error", 0}, {"id", "r1"}});
    expectHearts(5);
    EXPECT_TRUE(screen::reads(kEmptyNote));
}

TEST_F(RequestBox, IsEmptyWhenTheAnswerIsNoList) {
    java().answerValue(java().lastCall("fb_getrequest").key(), request("r1", "Ann"));
    step();
    screenshot("friends-inbox-empty");
    EXPECT_FALSE(screen::shows("loading.png"));
    EXPECT_FALSE(screen::shows(kAccept));
    EXPECT_TRUE(screen::reads(kEmptyNote));
}
