/*
 * These tests write values through the global saveData, load them again with createJSON as a
 * restart would, and look at the files left in the writable folder. Some start from a file that is
 * damaged, oversized or missing, others break a save by killing a child process or by limiting the
 * size of files. The rule behind them is that a save leaves either the old or the new content, and
 * that an unreadable file is kept under another name. The last tests use the counters and waiting
 * times that NSDefault stores in the same place.
 */
#include <array>
#include <csignal>
#include <filesystem>
#include <random>

#include <sys/wait.h>
#include <unistd.h>

#include "foundation/save/NSDefault.h"
#include "foundation/save/SaveData.h"
#include "io/Files.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

class SaveStore : public EngineTest {
protected:
    // saveData is shared by the whole program, so loading here drops what an earlier test left in
    // memory. Where no file exists yet, this also leaves the "read fail" message that one test
    // below expects.
    SaveStore() { saveData->createJSON(); }

    std::string contentOf(const std::string& file) { return io::readFile(writableFolder() + file).value_or("<none>"); }

    // The order is whatever the file system gives, so a test that expects several names must not
    // depend on it.
    std::vector<std::string> files() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(writableFolder())) {
            names.push_back(entry.path().filename());
        }
        return names;
    }

    static void startWithFile(const std::string& text) {
        testF(text);
        saveData->createJSON();
    }

    // Counts up in a child process, which reports each finished save and is killed a moment after the first. Answers
    // the last count reported.
    static int countUntilKilled(useconds_t moment) {
        std::array<int, 2> reports{};
        EXPECT_EQ(pipe(reports.data()), 0);
        const pid_t child = fork();
        if (child < 0) {
            ADD_FAILURE() << "cannot fork";
            return 0;
        }
        if (child == 0) {
            close(reports[0]);
            // The child begins with the parent's store as it was at the fork. What it changes in
            // memory stays in the child, so the parent sees it only after loading the file.
            int count = saveData->getValue("count", 0);
            do {
                // Saves first and reports afterwards. A kill between the two leaves a file that is
                // one ahead of the last report, which is why the caller also accepts saved + 1.
                saveData->setKeyValue("count", ++count);
            } while (write(reports[1], &count, sizeof count) > 0);
            // Leaves without running the exit handlers and flushing the buffers inherited from the
            // parent test process.
            _exit(EXIT_FAILURE);
        }
        // The parent must close its own writing end, or the last loop would wait forever instead
        // of reaching the end of the pipe.
        close(reports[1]);
        int reported = 0;
        // Waits for the first finished save, so the kill cannot come before there is a count to
        // compare.
        EXPECT_GT(read(reports[0], &reported, sizeof reported), 0);
        usleep(moment);
        // This signal cannot be caught, so the child gets no chance to finish or tidy up.
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // Empties the pipe. At its end read returns 0 and leaves reported untouched, so the last
        // count stays in it.
        while (read(reports[0], &reported, sizeof reported) > 0) {
        }
        close(reports[0]);
        return reported;
    }
};

TEST_F(SaveStore, KeepsValuesAcrossARestartInAFileOfHexadecimalTexts) {
    EXPECT_EQ(saveData->getValue("only read", 5), 5);
    saveData->setKeyValue("number", -12);
    saveData->setKeyValue("name", "김 \"Kim\"");
    saveData->setKeyValue("cleared", "something");
    saveData->setKeyValue("cleared", "");

    const JsonBox::Value file = JsonBox::parse(contentOf("RVDATA"));
    // Names and values are both stored as encoded text, numbers included. The same text has to
    // give the same code each time, or a name could not be found again.
    EXPECT_EQ(file[stringEnc("number")].getString(), stringEnc("-12"));
    EXPECT_THAT(stringEnc("nine long"), testing::MatchesRegex("[0-9A-F]{32}"));
    // Asking for an absent name leaves a member in the file, but not the default: after the
    // restart the answer is the 6 given then, not the earlier 5.
    EXPECT_TRUE(file.getObject().contains(stringEnc("only read")));

    saveData->createJSON();
    EXPECT_EQ(saveData->getValue("number", 0), -12);
    EXPECT_EQ(saveData->getValue("name", ""), "김 \"Kim\"");
    // A text that is no number reads as 0. The default is for names without a value, and a value
    // set to an empty text counts as one of those.
    EXPECT_EQ(saveData->getValue("name", 7), 0);
    EXPECT_EQ(saveData->getValue("cleared", "default"), "default");
    EXPECT_EQ(saveData->getValue("only read", 6), 6);
}

TEST_F(SaveStore, ReadsAMemberThatIsNotHexadecimalAsAbsent) {
    const std::string nine = stringEnc("9");
    // Digits of an odd count, letters beyond F and members that are no text at all each give the
    // default. The good member beside them must stay readable.
    for (const JsonBox::Value& member : JsonBox::Array{nine + "0", nine + "ZZ", "", 9, nullptr, JsonBox::Array{nine}}) {
        startWithFile(
            JsonBox::Value(JsonBox::Object{{stringEnc("bad"), member}, {stringEnc("good"), nine}}).toString());
        EXPECT_EQ(saveData->getValue("bad", 5), 5) << member;
        EXPECT_EQ(saveData->getValue("good", 5), 9);
    }
}

TEST_F(SaveStore, IsWhollyOldOrWhollyNewWhenTheProcessIsKilledWhileSaving) {
    // A large value makes each save take longer, so that more of the kills fall into the middle of
    // one.
    const std::string ballast(20'000, 'x');
    saveData->setKeyValue("ballast", ballast);
    // The fixed seed gives the same waiting times, from 0 to 1999 microseconds, in each run. When
    // the kill strikes within a save still varies.
    std::mt19937 random(1);
    for (int round = 0; round < 40; ++round) {
        const int saved = countUntilKilled(random() % 2000);
        // Takes over what the child has saved, so the next round counts on from there.
        saveData->createJSON();
        ASSERT_THAT(saveData->getValue("count", -1), testing::AnyOf(saved, saved + 1));
        // Compared inside ASSERT_TRUE so that a failure does not print 20,000 characters twice.
        ASSERT_TRUE(saveData->getValue("ballast", "") == ballast);
        // Whatever a cut-off save left beside the file has to be gone once the store is loaded.
        ASSERT_THAT(files(), ElementsAre("RVDATA"));
    }
}

TEST_F(SaveStore, KeepsTheOldFileWhereverAWriteFailsAndCatchesUpWithTheNextChange) {
    // Said once, and again only once a write has gone through.
    const std::string failure = "file failure: " + writableFolder() + "RVDATA: File too large";
    for (int time = 0; time < 2; ++time) {
        saveData->setKeyValue("gold", 1);
        const std::string old = contentOf("RVDATA");
        // Tries each size at which the disk could fill up, from nothing to one byte less than the
        // file needs.
        for (rlim_t room = 0; room < old.size(); ++room) {
            {
                // The limit ends with the inner block, before the messages and the file are
                // checked.
                const FullDisk disk(room);
                saveData->setKeyValue("gold", 2 + time);
            }
            // Just the first of the failures in a row is reported. The second pass reports again,
            // because writes have gone through in between.
            const std::vector<std::string> said = room == 0 ? std::vector{failure} : std::vector<std::string>();
            ASSERT_EQ(takeErrors(), said) << room;
            ASSERT_EQ(contentOf("RVDATA"), old);
        }
        EXPECT_THAT(files(), ElementsAre("RVDATA"));

        // Changing another value writes the whole store, and with it the gold that could not be
        // saved before.
        saveData->setKeyValue("rubies", 3);
        saveData->createJSON();
        EXPECT_EQ(saveData->getValue("gold", 0), 2 + time);
    }
}

TEST_F(SaveStore, SetsEachDamagedFileAsideWhenLoadedAndSaysWhereItWent) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"AB": "C)", "RVDATA.damaged"}, {"[1]", "RVDATA.damaged2"}, {std::string(64, '\0'), "RVDATA.damaged3"}};
    for (const auto& [text, keptAs] : cases) {
        startWithFile(text);
        EXPECT_THAT(takeErrors(), ElementsAre("cannot read " + writableFolder() + "RVDATA; kept it as " + keptAs));
        EXPECT_EQ(contentOf(keptAs), text);
        EXPECT_EQ(saveData->getValue("gold", 5), 5);
        // Saving after the loss has to work at once, and neither save may touch the file that was
        // set aside.
        saveData->setKeyValue("gold", 6);
        saveData->setKeyValue("gold", 7);
        saveData->createJSON();
        EXPECT_EQ(saveData->getValue("gold", 5), 7);
    }
    // Checked again after the loop, since a later damaged file must not replace an earlier one.
    // The names count up instead.
    for (const auto& [text, keptAs] : cases) {
        EXPECT_EQ(contentOf(keptAs), text);
    }
    EXPECT_EQ(files().size(), cases.size() + 1);
}

// Reading it whole would stall the start and take as much memory, so even a file that would read as a store is set
// aside unread.
TEST_F(SaveStore, SetsAsideUnreadAFileFarLargerThanAnySave) {
    // 17 * 1,048,576 = 17,825,792 bytes.
    constexpr std::size_t kFarTooLarge = std::size_t{17} << 20U;
    const std::string store = JsonBox::Value(JsonBox::Object{{stringEnc("gold"), stringEnc("9")},
                                                             {"padding", std::string(kFarTooLarge, 'A')}})
                                  .toString();
    startWithFile(store);
    EXPECT_THAT(takeErrors(), ElementsAre("cannot read " + writableFolder() + "RVDATA; kept it as RVDATA.damaged"));
    EXPECT_EQ(contentOf("RVDATA.damaged"), store);
    // The file holds a readable 9 for gold, so the default of 5 shows that it was not used.
    EXPECT_EQ(saveData->getValue("gold", 5), 5);
}

TEST_F(SaveStore, SetsAsideWhatCannotBeReadButNotAMissingOrEmptyFile) {
    // Comes from the load in the fixture. A missing file is mentioned but is not an error, and
    // nothing is set aside.
    EXPECT_THAT(takeDiagnostics(), ElementsAre("read fail: " + writableFolder() + "RVDATA"));
    saveData->setKeyValue("gold", 1);
    // An empty file and an empty object both count as a store without values.
    for (const char* empty : {"", "{}"}) {
        startWithFile(empty);
        EXPECT_EQ(saveData->getValue("gold", 5), 5);
        saveData->setKeyValue("gold", 1);
    }
    EXPECT_THAT(files(), ElementsAre("RVDATA"));

    // Unlike a file without permissions, a folder cannot be read by root either.
    fs::remove(writableFolder() + "RVDATA");
    fs::create_directory(writableFolder() + "RVDATA");
    saveData->createJSON();
    // The folder itself has been renamed, which frees the name for the next save.
    EXPECT_THAT(files(), UnorderedElementsAre("RVDATA.damaged"));
    EXPECT_THAT(takeErrors(), ElementsAre(testing::EndsWith("RVDATA; kept it as RVDATA.damaged")));
    saveData->setKeyValue("gold", 2);
    EXPECT_THAT(files(), UnorderedElementsAre("RVDATA", "RVDATA.damaged"));
}

TEST_F(SaveStore, StartsANewPlayerWithGoldAndRubiesAndCountsUnderTheStoredNames) {
    EXPECT_EQ(NSDefault::getGold(), 5000);
    EXPECT_EQ(NSDefault::getRuby(), 5);
    const std::vector<std::pair<void (*)(), const char*>> counters{
        {NSDefault::incGoldMedal, "S_GOLD"},     {NSDefault::incSilverMedal, "S_SILVER"},
        {NSDefault::incCopperMedal, "S_COPPER"}, {NSDefault::incTop10Medal, "S_TOP10"},
        {NSDefault::incArcherCount, "AC_COUNT"}, {NSDefault::incClayCount, "AK_COUNT"},
        {NSDefault::incBasketCount, "BS_COUNT"}, {NSDefault::incHurdleCount, "HW_COUNT"}};
    for (const auto& [increment, key] : counters) {
        increment();
        // Two calls from an absent value tell adding one from merely storing 1.
        increment();
        EXPECT_EQ(saveData->getValue(key, 0), 2) << key;
    }
    saveData->setKeyValue("S_GOLD", INT_MAX);
    // The counter stays at the largest int, as adding to it would overflow.
    NSDefault::incGoldMedal();
    EXPECT_EQ(saveData->getValue("S_GOLD", 0), INT_MAX);
}

TEST_F(SaveStore, MakesAFriendDueAgainOnlyAfterTheWholeInterval) {
    constexpr int kDay = 86'400;
    NSDefault::setIsSendable("42");
    // Nothing was ever stored for "43", so it is due at once. Sending and inviting have separate
    // names in the store, so sending to "42" does not delay an invitation.
    EXPECT_TRUE(NSDefault::getIsSendable("43", kDay));
    EXPECT_TRUE(NSDefault::getIsInvitable("42", kDay));
    clock().advance(1);
    NSDefault::setIsInvitable("42");
    EXPECT_EQ(saveData->getValue("42", 0), ManualClock::kStart);
    EXPECT_EQ(saveData->getValue("INVITE42", 0), ManualClock::kStart + 1);

    // Now 1 + 86,399 = 86,400 seconds have passed since the sending, exactly the interval, and
    // that is not yet enough. One second more makes it due, while the invitation, recorded a
    // second later, follows a second later.
    clock().advance(kDay - 1);
    EXPECT_FALSE(NSDefault::getIsSendable("42", kDay));
    clock().advance(1);
    EXPECT_TRUE(NSDefault::getIsSendable("42", kDay));
    EXPECT_FALSE(NSDefault::getIsInvitable("42", kDay));
    clock().advance(1);
    EXPECT_TRUE(NSDefault::getIsInvitable("42", kDay));
}

}  // namespace
