#include <filesystem>

#include <linux/capability.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "events/records/RecordStore.h"
#include "fixture/GameTest.h"
#include "fixture/players/ClayPlayer.h"
#include "io/Files.h"
#include "shell/state/Purse.h"
#include "soak/Dice.h"
#include "soak/Setting.h"
#include "support/FullDisk.h"

namespace fs = std::filesystem;

namespace {

constexpr engine::Vec2 kGoldPlus{189, 303};
constexpr engine::Vec2 kHeartPlus{344, 303};
// At the rates of each shop's first pack.
constexpr int kGoldPerRuby = 1000;
constexpr int kGoldPerHeart = 1000;
constexpr int kStartingRubies = 500'000;
constexpr int kPatienceMilliseconds = 120'000;

class KilledGame : public GameTest {
protected:
    // Starts the game in a process of its own, and kills it at one of the first few steps of its saves.
    void killWhileShopping(bool forHearts) {
        const int watcher = inotify_init();
        inotify_add_watch(watcher, writableFolder().c_str(), IN_CREATE | IN_MODIFY | IN_MOVED_TO);
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            forHearts ? shopForEver(kHeartPlus, "shop_heart1.png") : shopForEver(kGoldPlus, "shop_gold1.png");
        }
        EXPECT_TRUE(awaitSaveSteps(watcher, dice_.between(20, 40)));
        kill(game, SIGKILL);
        int status = 0;
        waitpid(game, &status, 0);
        close(watcher);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended by itself";
    }

    [[noreturn]] void shopForEver(engine::Vec2 plus, const std::string& pack) {
        openHub();
        // The server of this process has not met the account of the one before, and the player is told so.
        if (screen::shows("alert.png")) {
            tapText("OK");
        }
        tap(plus);
        wait(1);
        while (!HasFailure()) {
            tapPicture(pack);
            tapText("OK");
        }
        _exit(EXIT_FAILURE);
    }

    static bool awaitSaveSteps(int watcher, int steps) {
        alignas(inotify_event) std::array<char, 4096> events{};
        for (pollfd waiting{watcher, POLLIN, 0}; steps > 0 && poll(&waiting, 1, kPatienceMilliseconds) > 0;) {
            const ssize_t size = read(watcher, events.data(), events.size());
            for (ssize_t next = 0; next < size;) {
                const auto& event = *reinterpret_cast<const inotify_event*>(events.data() + next);
                steps -= event.len > 0 && std::string_view(event.name).starts_with("RVDATA") ? 1 : 0;
                next += static_cast<ssize_t>(sizeof event + event.len);
            }
        }
        return steps <= 0;
    }

    static int storedWorth() {
        return storedInt(savekey::kGold) + storedInt(savekey::kRuby) * kGoldPerRuby +
               storedInt(savekey::kHearts) * kGoldPerHeart;
    }

    Dice dice_{1};
};

// Shopping only moves worth about, so any balance between the old one and the new one shows as a loss or a gain.
TEST_F(KilledGame, NextStartsWithTheBalanceOfBeforeOrAfterAPurchase) {
    NSDefault::setUserName(kPlayerName);
    saveData->setKeyValue(savekey::kGold, 100'000'000);
    saveData->setKeyValue(savekey::kRuby, kStartingRubies);
    saveData->setKeyValue(savekey::kHearts, purse::kFullHearts);
    const int worth = storedWorth();
    const int kills = soakSetting("ARVENDAL_SOAK_KILLS", 12);
    for (int kill = 0; kill < kills; ++kill) {
        killWhileShopping(kill % 2 == 1);
        ASSERT_EQ(storedWorth(), worth) << "after kill " << kill;
        ASSERT_EQ(storedText(savekey::kUserName), kPlayerName);
    }
    EXPECT_LT(storedInt(savekey::kRuby), kStartingRubies);
    EXPECT_GT(storedInt(savekey::kHearts), purse::kFullHearts);
}

// Root too has to heed the permissions meanwhile, on this thread.
class ReadOnlyFolder final {
public:
    explicit ReadOnlyFolder(std::string path) : path_(std::move(path)) {
        fs::permissions(path_, fs::perms::owner_write, fs::perm_options::remove);
        syscall(SYS_capget, &header_, powers_.data());
        auto fewer = powers_;
        fewer[0].effective &= ~(1U << CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &header_, fewer.data());
    }
    ~ReadOnlyFolder() {
        syscall(SYS_capset, &header_, powers_.data());
        fs::permissions(path_, fs::perms::owner_write, fs::perm_options::add);
    }

private:
    std::string path_;
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> powers_{};
};

class BadDisk : public GameTest {
protected:
    template <class Trouble>
    void expectToPlayARoundOn(const auto&... arguments) {
        openHub();
        const auto oldSave = io::readFile(writableFolder() + "RVDATA");
        {
            const Trouble trouble(arguments...);
            // The player is told at the first change that cannot be saved, closes the alert, and is not told again.
            purse::addGold(0);
            step();
            tapText("OK");
            startFromHub(gamecode::kClay);
            ClayPlayer player(*this);
            playRound(player);
            awaitGameOver();
        }
        EXPECT_GT(AKSaveData.getMaxScore(), 0);
        EXPECT_EQ(io::readFile(writableFolder() + "RVDATA"), oldSave);
        using namespace testing;
        EXPECT_THAT(takeErrors(), AllOf(Not(IsEmpty()), Each(StartsWith("file failure"))));

        purse::addGold(1);
        EXPECT_EQ(storedInt(AKSaveData.bestKey), AKSaveData.getMaxScore());
    }
};

TEST_F(BadDisk, ThatIsFullStopsNoRoundAndKeepsTheOldSave) {
    expectToPlayARoundOn<FullDisk>(rlim_t{40});
}

TEST_F(BadDisk, ThatIsReadOnlyStopsNoRoundAndKeepsTheOldSave) {
    expectToPlayARoundOn<ReadOnlyFolder>(writableFolder());
}

}  // namespace
