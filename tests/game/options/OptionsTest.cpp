/*
 * Opens the options panel from the hub, changes name, flag and sound there, and checks screen,
 * save, audio and server after each change. One test ends a child process abruptly and then starts
 * the game in the parent, to show that changes are written when made and not at exit. Touches on
 * the panel go through tapPanel, which needs the panel to be on the screen.
 */
#include <cstdlib>

#include "engine/ui/TextField.h"
#include "fixture/GameTest.h"
#include "services/server/Kestrand.h"

using namespace engine;

class Options : public GameTest {
protected:
    void openOptions() {
        openHub();
        tapPicture("main_option.png");
        wait(0.7F);
    }

    // The point is in the panel picture's own units, so the constants below hold wherever the
    // panel stands.
    void tapPanel(Vec2 point) { tap(screen::sprite("option_back.png")->worldPoint(point)); }

    static constexpr Vec2 kName{150, 209};
    static constexpr Vec2 kEffects{109, 132};
    static constexpr Vec2 kMusic{213, 132};
};

TEST_F(Options, ChangeNameAndFlagForTheStoreAndTheServer) {
    openOptions();
    screenshot("options");
    tapPicture("se.png");
    // The header is gone while the flags are up for choice, and is there again once one is picked.
    EXPECT_EQ(playInfo->header, nullptr);
    tapPicture("br.png");
    EXPECT_NE(playInfo->header, nullptr);
    EXPECT_TRUE(screen::shows("br.png"));
    EXPECT_EQ(storedText(savekey::kCountry), "br");
    EXPECT_EQ(kestrand->getFlag(), "br");

    tapPanel(kName);
    // Added to the stored name: "Tester|2" has eight units, just within the limit, and the bar is
    // stored as an underscore.
    type("|2");
    tapPicture("main_exit.png");
    wait(0.7F);
    EXPECT_FALSE(screen::shows("option_back.png"));
    EXPECT_EQ(storedText(savekey::kUserName), "Tester_2");
    EXPECT_EQ(kestrand->getNick(), "Tester_2");
}

TEST_F(Options, StayUntilTheNameIsValidAndStopTakingKeysWhenTheyLeave) {
    openOptions();
    tapPanel(kName);
    // "Tester123" has nine units, one too many, so the panel stays and the old name is kept. The
    // single backspace further down makes it eight.
    type("123");
    tapPicture("main_start.png");
    wait(0.7F);
    EXPECT_TRUE(screen::shows("option_back.png"));
    EXPECT_TRUE(screen::reads(english("nick_length")));
    EXPECT_EQ(storedText(savekey::kUserName), kPlayerName);
    tapText("ok");

    tapPanel(kName);
    Keyboard::get().receiver()->backspace();
    tapPicture("main_start.png");
    wait(0.7F);
    EXPECT_TRUE(screen::shows("gameselect_back.png"));
    EXPECT_EQ(Keyboard::get().receiver(), nullptr);
}

TEST_F(Options, SwitchMusicAndEffectsAtOnceAndForGood) {
    openOptions();
    tapPanel(kMusic);
    EXPECT_EQ(audio().music, "");
    // Forgets the clicks so far, so that the count below covers this one tap.
    audio().effects.clear();
    tapPanel(kEffects);
    EXPECT_EQ(audio().timesPlayed("select.mp3"), 1) << "turning the effects off still clicks";
    EXPECT_EQ(screen::sprites("sound_off.png").size(), 2U);
    EXPECT_EQ(storedInt(savekey::kMusic), 0);
    EXPECT_EQ(storedInt(savekey::kEffects), 0);

    tapPanel(kMusic);
    EXPECT_EQ(audio().music, "RetroSpace.mp3");
    // Still one: with the effects off, this tap made no click.
    EXPECT_EQ(audio().timesPlayed("select.mp3"), 1);
}

TEST_F(Options, AreAllThereAfterARestart) {
    // A process of its own, which shares only the writable folder and ends without warning.
    const auto earlierRun = [this] {
        openOptions();
        tapPanel(kMusic);
        tapPanel(kEffects);
        tapPicture("se.png");
        tapPicture("br.png");
        tapPanel(kName);
        type("한글");
        tapPicture("main_exit.png");
        // Leaves without running destructors or exit handlers, so only what is already written
        // survives. The exit code carries failed expectations to the parent, which would not see
        // them otherwise.
        std::_Exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    };
    // The statement runs in a child process, so nothing that it changes in memory reaches the
    // launch below.
    ASSERT_EXIT(earlierRun(), testing::ExitedWithCode(EXIT_SUCCESS), "");

    launch();
    ASSERT_TRUE(runUntil([] { return screen::shows("main_start.png"); }));
    wait(0.7F);
    // The test server of this process has not met the earlier one's account, and the player is told so.
    tapText("OK");
    tapPicture("main_option.png");
    wait(0.7F);
    EXPECT_TRUE(screen::reads("Tester한글"));
    EXPECT_TRUE(screen::shows("br.png"));
    EXPECT_EQ(screen::sprites("sound_off.png").size(), 2U);
    EXPECT_EQ(audio().music, "");
    EXPECT_THAT(audio().effects, testing::IsEmpty());
    EXPECT_EQ(kestrand->getNick(), "Tester한글");
    EXPECT_EQ(kestrand->getFlag(), "br");
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("before a change loses what it holds")));
}

TEST_F(Options, StartSilentWhenStoredSoAndShowNoFlagForAnUnknownCountry) {
    // Written before the game opens, so that the very first sound already has to obey them.
    saveData->setKeyValue(savekey::kMusic, 0);
    saveData->setKeyValue(savekey::kEffects, 0);
    NSDefault::setUserName(kPlayerName);
    NSDefault::setCountry("atlantis");
    openOptions();
    EXPECT_EQ(audio().music, "");
    EXPECT_THAT(audio().effects, testing::IsEmpty());
    EXPECT_FALSE(screen::shows("unknown_flag.png"));
    tapPanel({127, 175});
    EXPECT_TRUE(screen::shows("option_back.png"));
}

TEST_F(Options, OpenTheReviewPageOnlyOnYes) {
    openOptions();
    tapPicture("option_ilikeit.png");
    screenshot("options-review");
    tapText("NO");
    // The first answer must leave no call behind, or the count of one after YES would not hold.
    EXPECT_THAT(java().calls("showReview"), testing::IsEmpty());
    tapPicture("option_ilikeit.png");
    tapText("YES");
    EXPECT_EQ(java().calls("showReview").size(), 1U);
    EXPECT_EQ(storedInt(savekey::kReview), 1);
}
