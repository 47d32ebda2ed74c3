/*
 * Redeems gift codes through the dialog and checks the gold, the text left in the field and the
 * messages. The set-up gives the server two codes and the save 5000 gold before the dialog opens.
 * From there redeem enters a code, sends it and steps once, while the server's clock, failures and
 * altered answers decide what comes back.
 */
#include <climits>

#include "engine/ui/TextField.h"
#include "fixture/PanelTest.h"

using namespace engine;

class GiftCodes : public PanelTest {
protected:
    void SetUp() override {
        server().setContent(R"({"giftCodes": [{"code": "ONE", "gold": 3000}, {"code": "TWO", "gold": 50}]})");
        saveData->setKeyValue(savekey::kGold, 5000);
        openHub();
        openGiftCode();
    }

    // Dereferences what the search finds, so a dialog with its field has to be on the screen.
    static TextField& field() { return *screen::find<TextField>(); }

    void redeem(const std::string& code) {
        // A refused code may stay in the field, and the next one must not be typed onto it.
        field().setText("");
        tap(screen::centreOf(field()));
        type(code);
        tapPicture("giftcode_ok.png");
        step();
    }
};

TEST_F(GiftCodes, PayTheirGoldAndExplainEachRefusal) {
    screenshot("shop-gift-code");
    redeem("WRONG");
    screenshot("shop-gift-code-refused");
    dismiss(english("invalidgiftcode"));
    EXPECT_EQ(field().text(), "WRONG");

    redeem("ONE");
    expectGold(8000);
    EXPECT_FALSE(screen::shows("alert.png"));
    EXPECT_EQ(field().text(), "");

    // TWO is a good code, but comes within an hour of ONE. One second past the hour, ONE is
    // refused for having been used instead.
    redeem("TWO");
    dismiss(english("giftperhour"));
    EXPECT_EQ(field().text(), "");

    server().setClockAhead(3601);
    redeem("ONE");
    dismiss(english("alreadyusegift"));
    EXPECT_EQ(field().text(), "");
    expectGold(8000);
}

TEST_F(GiftCodes, BlockTouchesUntilTheAnswerAndCanBeTriedAgainAfterAFailure) {
    server().setHolding(true);
    server().setDown(true);
    redeem("ONE");
    // With the answer held back, the touch on cancel must not reach the dialog.
    open("giftcode_cancel.png");
    EXPECT_TRUE(screen::shows("giftcode_back.png"));

    server().setHolding(false);
    dismiss("Network error, try again");
    server().setDown(false);
    // Sent again without typing, so the code has outlived the failure; 5000 + 3000 shows that the
    // failed attempt did not use it up.
    tapPicture("giftcode_ok.png");
    step();
    expectGold(8000);
}

TEST_F(GiftCodes, OddAnswersNeitherTakeGoldNorOverflowItNorLeaveTheBlockerUp) {
    struct Case {
        const char* answer;
        int gold;
        const char* field;
    };
    // The first three answers are no gold gift, and the code stays. The others are, so the field
    // is emptied even where the value is unusable. Gold carries over from case to case, so the one
    // that fills it to INT_MAX comes last.
    for (const Case& c : {Case{R"({"resultcode": 100, "category": "ruby", "value": 9})", 5000, "X"},
                          {R"({"resultcode": 101, "category": "gold", "value": 9})", 5000, "X"},
                          {R"({"resultcode": "100", "category": [], "value": {}})", 5000, "X"},
                          {R"({"resultcode": 100, "category": "gold", "value": "9"})", 5000, ""},
                          {R"({"resultcode": 100, "category": "gold", "value": -9000})", 5000, ""},
                          {R"({"resultcode": 100, "category": "gold", "value": 1e30})", INT_MAX, ""}}) {
        SCOPED_TRACE(c.answer);
        server().tamper("usegiftcode", [text = c.answer](JsonBox::Object& answer) {
            answer = JsonBox::parse(text).getObject();
            // Set after the parsed object has replaced the whole answer, which would otherwise
            // drop it.
            answer["state"] = "ok";
        });
        redeem("X");
        expectGold(c.gold);
        EXPECT_EQ(field().text(), c.field);
        EXPECT_FALSE(screen::shows("alert.png"));
    }
    open("giftcode_cancel.png");
    EXPECT_FALSE(screen::shows("giftcode_back.png"));
}

TEST_F(GiftCodes, StopTakingKeysWhenTheDialogLeavesAndKeepWhatWasTyped) {
    tap(screen::centreOf(field()));
    type("HALF");
    openGiftCode();
    EXPECT_FALSE(field().isOpen());
    EXPECT_TRUE(screen::reads("HALF"));
}
