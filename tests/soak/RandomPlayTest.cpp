/*
 * Soaks the whole game in random play, one run for each seed. A player is drawn and saved before
 * the launch; then stretches of random play with faults alternate with a search for the way home
 * without them. The beforeFrame hook feeds the answers of the flaky server and the flaky Java into
 * the frames, and the totals of frames spent on each screen are printed at the end.
 */
#include <iostream>
#include <map>

#include "engine/device/UserDefaults.h"
#include "engine/scene/Director.h"
#include "fixture/GameTest.h"
#include "shell/state/Purse.h"
#include "soak/FlakyJava.h"
#include "soak/FlakyServer.h"
#include "soak/RandomPlayer.h"
#include "soak/Setting.h"
#include "soak/Sight.h"
#include "soak/WayHome.h"

namespace {

class RandomPlay : public GameTest, public testing::WithParamInterface<int> {
protected:
    // A newcomer, or a player of any wealth and level.
    void drawPlayer() {
        clock().advance(dice_.between(0, 1'000'000));
        if (dice_.oneIn(5)) {
            return;
        }
        NSDefault::setUserName(kPlayerName);
        NSDefault::setCountry("se");
        // The doubled 200,000 is drawn two times in five. INT_MAX leaves no room for a gain, and a
        // sum that wrapped around would show as a negative balance in playAtRandom.
        saveData->setKeyValue(savekey::kGold, dice_.pick<int>({0, 3000, 200'000, 200'000, INT_MAX}));
        saveData->setKeyValue(savekey::kExp, dice_.pick<int>({0, 5000, 1'000'000, INT_MAX}));
        saveData->setKeyValue(savekey::kHearts, dice_.pick<int>({0, 1, 5, 40}));
        if (dice_.oneIn(2)) {
            engine::UserDefaults::get().setText("FBuserID", "sample24");
        }
    }

    void playAtRandom(int frames) {
        setBehaving(false);
        for (; frames > 0 && !HasFailure(); --frames) {
            player_.act();
            step();
            const std::string name = sight::screenName();
            const bool ofRound = playInfo->runningGame || name == "GameOver";
            ++framesOn_[ofRound && playInfo->isTournament() ? name + "/tournament" : name];
            EXPECT_THAT(takeErrors(), testing::IsEmpty());
            EXPECT_GE(std::min({NSDefault::getGold(), NSDefault::getRuby(), purse::hearts(), purse::experience()}), 0)
                << NSDefault::getGold() << " gold, " << purse::hearts() << " hearts";
            takeDiagnostics();
        }
        // The search for the way home must not start with fingers down or the game in the
        // background.
        player_.stop();
    }

    void setBehaving(bool behaving) {
        flakyServer_.setBehaving(behaving);
        flakyJava_.setBehaving(behaving);
    }

    void beforeFrame() override {
        ++frame_;
        flakyServer_.beforeFrame();
        // The Java side's frame count stands still in the background, so its answers wait until
        // the game is back, while the server's delays run on.
        if (!engine::Director::get().isInBackground()) {
            flakyJava_.beforeFrame();
        }
    }

    void TearDown() override {
        if (HasFailure()) {
            std::cout << "seed " << seed_ << " failed in frame " << frame_ << " on " << sight::screenName() << '\n';
            screenshot("soak-" + std::to_string(seed_));
        }
        for (const auto& [name, frames] : framesOn_) {
            std::cout << "reached " << name << ' ' << frames << '\n';
        }
    }

    // Members are initialised in this order, and each fork takes a draw from dice_. Moving one of
    // them changes what a seed plays.
    const int seed_ = soakSetting("ARVENDAL_SOAK_SEED", GetParam());
    Dice dice_{static_cast<unsigned>(seed_)};
    FlakyServer flakyServer_{server(), dice_.fork()};
    FlakyJava flakyJava_{java(), dice_.fork()};
    RandomPlayer player_{*this, dice_.fork()};
    int frame_ = 0;
    std::map<std::string, int> framesOn_;
};

TEST_P(RandomPlay, BreaksNothingAndLeavesAWayToTheMainMenu) {
    drawPlayer();
    server().useDemoContent();
    launch();
    for (int framesLeft = soakSetting("ARVENDAL_SOAK_FRAMES", 5000); framesLeft > 0 && !HasFailure();) {
        // One stretch in four may last up to 20,000 frames, the others up to 1,500, but none
        // longer than what is left: with 5,000 left, a draw of 12,000 gives 5,000.
        const int stretch = std::min(framesLeft, dice_.between(1, dice_.oneIn(4) ? 20'000 : 1500));
        playAtRandom(stretch);
        framesLeft -= stretch;
        setBehaving(true);
        // After a failure the way home is not searched, so the screen that TearDown reports is the
        // one that failed.
        EXPECT_TRUE(HasFailure() || findWayHome(*this));
    }
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomPlay, testing::Values(1, 2, 3));

}  // namespace
