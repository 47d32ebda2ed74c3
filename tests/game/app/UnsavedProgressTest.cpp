#include <filesystem>
#include <optional>

#include "engine/device/UserDefaults.h"
#include "engine/scene/Director.h"
#include "fixture/GameTest.h"
#include "foundation/save/NSDefault.h"
#include "io/Files.h"
#include "json/JsonBox.h"
#include "shell/app/ProgressKeeper.h"
#include "shell/state/GameCodes.h"
#include "shell/state/Purse.h"
#include "support/FullDisk.h"

using engine::Director;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// A disk that takes no more: the save's draft cannot grow past its first byte.
class UnsavedProgress : public GameTest {
protected:
    UnsavedProgress() { server().start(); }

    std::string folder() const { return writableFolder().substr(0, writableFolder().size() - 1); }

    std::string told(const std::string& key) const {
        std::string text = english(key);
        text.replace(text.find("%s"), 2, folder());
        return english("diskfull") + ' ' + text;
    }

    std::string failure(const std::string& file = "RVDATA") const {
        return "file failure: " + writableFolder() + file + ": File too large";
    }

    std::string storedAccount() const {
        return JsonBox::parse(io::readFile(writableFolder() + "defaults.json").value_or(""))["KESTRAND_AUID"]
            .getString();
    }

    static bool quitAtOnce(const std::string& /*line*/) { return false; }
    static bool neverAsked(const std::string& line) { throw std::logic_error("asked: " + line); }

    // Charges a heart as the disk fills, past the tutorial.
    void startAFullRound() {
        saveData->setKeyValue(savekey::kArcheryStarts, 6);
        openHub();
        chooseGame(gamecode::kArchery);
        disk_.emplace(0);
        tapPicture("main_start.png");
        ASSERT_TRUE(runUntil([] { return playInfo->runningGame != nullptr; })) << "the round never started";
    }

    std::optional<FullDisk> disk_;
};

TEST_F(UnsavedProgress, IsToldOnceWithTheRoundHeldStillAndReachesTheDiskSoonAfterRoomComesBack) {
    startAFullRound();

    ASSERT_TRUE(runUntil([&] { return screen::reads(told("savefail")); }, 2));
    EXPECT_TRUE(Director::get().isPaused()) << "the round ran on under the alert";
    // Every change and every few seconds the save is tried again, and not told again.
    wait(10);
    EXPECT_THAT(screen::sprites("alert.png"), SizeIs(1));
    EXPECT_EQ(storedInt(savekey::kHearts, purse::kFullHearts), purse::kFullHearts);
    EXPECT_THAT(takeErrors(), ElementsAre(failure()));

    disk_.reset();
    screenshot("unsaved-progress");
    wait(2.5F);
    EXPECT_EQ(storedInt(savekey::kHearts, purse::kFullHearts), purse::kFullHearts - 1);
    EXPECT_THAT(takeErrors(), ElementsAre());
}

// A player who leaves the game to free room, where it runs no frames, still has their progress written.
TEST_F(UnsavedProgress, IsWrittenInTheBackgroundToo) {
    startAFullRound();
    goToBackground();
    EXPECT_TRUE(Director::get().hasWorkInBackground());
    disk_.reset();
    const auto turnInTheBackground = [this] {
        clock().advance(1);
        Director::get().tickInBackground();
        return storedInt(savekey::kHearts, purse::kFullHearts) == purse::kFullHearts - 1;
    };
    EXPECT_TRUE(turnInTheBackground() || turnInTheBackground() || turnInTheBackground());
    // With nothing left to save, the game sleeps there.
    EXPECT_FALSE(Director::get().hasWorkInBackground());
    EXPECT_THAT(takeErrors(), ElementsAre(failure()));
}

TEST_F(UnsavedProgress, IsTriedOnceMoreOnQuittingAndThenForAsLongAsThePlayerAsks) {
    startAFullRound();

    std::vector<std::string> asked;
    const auto askTwice = [&](const std::string& line) {
        asked.push_back(line);
        return asked.size() < 2;
    };
    EXPECT_FALSE(ProgressKeeper::get().saveBeforeQuitting(askTwice));
    EXPECT_THAT(asked, ElementsAre(told("savequit"), told("savequit")));
    EXPECT_THAT(takeErrors(), ElementsAre(failure(), told("savequit")));

    const auto freeRoom = [&](const std::string& /*line*/) {
        disk_.reset();
        return true;
    };
    EXPECT_TRUE(ProgressKeeper::get().saveBeforeQuitting(freeRoom));
    EXPECT_THAT(takeErrors(), ElementsAre(told("savequit")));
    EXPECT_EQ(storedInt(savekey::kHearts, purse::kFullHearts), purse::kFullHearts - 1);
    EXPECT_TRUE(
        ProgressKeeper::get().saveBeforeQuitting([](const std::string&) -> bool { throw std::logic_error("asked"); }));
}

// The account that the server gives a new player is as much theirs as their progress, and is kept in the same way.
TEST_F(UnsavedProgress, KeepsTheAccountAsTheProgressIsAndClosesTheAlertOnceAllIsOnTheDisk) {
    NSDefault::setUserName("Ingrid");
    disk_.emplace(0);
    launch();
    const auto account = [] { return engine::UserDefaults::get().text("KESTRAND_AUID"); };
    ASSERT_TRUE(runUntilArrived([&] { return !account().empty(); }));
    ASSERT_TRUE(runUntil([&] { return screen::reads(told("savefail")); }, 2));
    // The hub may have saved progress too by then.
    EXPECT_THAT(takeErrors(), Contains(failure("defaults.json")));
    EXPECT_FALSE(ProgressKeeper::get().saveBeforeQuitting(quitAtOnce));
    std::ignore = takeErrors();

    disk_.reset();
    wait(2.5F);
    EXPECT_EQ(storedAccount(), account());
    EXPECT_THAT(screen::sprites("alert.png"), IsEmpty()) << "the alert stayed after all was saved";
    EXPECT_TRUE(ProgressKeeper::get().saveBeforeQuitting(neverAsked));
}

// Each file is tried whatever becomes of another: here the disk has room again for the small settings, not yet for the
// save.
TEST_F(UnsavedProgress, WritesTheAccountWhileTheSaveStillDoesNotFit) {
    constexpr rlim_t kRoomForTheSettings = 4096;
    NSDefault::setUserName("Ingrid");
    disk_.emplace(0);
    launch();
    const auto account = [] { return engine::UserDefaults::get().text("KESTRAND_AUID"); };
    ASSERT_TRUE(runUntilArrived([&] { return !account().empty(); }));
    // Beyond the room that comes back, which the settings fit in many times.
    saveData->setKeyValue("notes", std::string(2 * kRoomForTheSettings, 'n'));
    ASSERT_FALSE(saveData->isSaved());
    std::ignore = takeErrors();

    disk_.emplace(kRoomForTheSettings);
    EXPECT_FALSE(ProgressKeeper::get().saveBeforeQuitting(quitAtOnce));
    EXPECT_EQ(storedAccount(), account());
    EXPECT_THAT(takeErrors(), ElementsAre(told("savequit")));
}

// A desktop's Java side keeps the device's id in the same folder.
TEST_F(UnsavedProgress, WaitsForTheFilesOfTheJavaSideAndSaysWhyTheyAreNotWritten) {
    java().returns("keepFiles", "No space left on device");
    openHub();
    ASSERT_TRUE(runUntil([&] { return screen::reads(told("savefail")); }, 2));
    const std::size_t asked = java().calls("keepFiles").size();
    wait(4.5F);
    EXPECT_EQ(java().calls("keepFiles").size(), asked + 2) << "not asked again every two seconds";
    EXPECT_FALSE(ProgressKeeper::get().saveBeforeQuitting(quitAtOnce));
    EXPECT_THAT(takeErrors(), ElementsAre(told("savequit")));

    java().returns("keepFiles", "");
    wait(2.5F);
    EXPECT_THAT(screen::sprites("alert.png"), IsEmpty());
    EXPECT_TRUE(ProgressKeeper::get().saveBeforeQuitting(neverAsked));
}

// Nothing fails while the folder is gone if nothing changes, so the game looks at its files as it ends.
TEST_F(UnsavedProgress, WritesAgainAsTheGameEndsTheFilesThatWentWithTheirFolder) {
    openHub();
    const std::string account = storedAccount();
    ASSERT_FALSE(account.empty());
    const int gold = storedInt(savekey::kGold);
    const std::filesystem::path folder = writableFolder();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory(folder);
    const std::size_t asked = java().calls("keepFiles").size();

    EXPECT_TRUE(ProgressKeeper::get().saveBeforeQuitting(neverAsked));
    EXPECT_EQ(storedAccount(), account);
    EXPECT_EQ(storedInt(savekey::kGold), gold);
    EXPECT_EQ(java().calls("keepFiles").size(), asked + 1);
}

}  // namespace
