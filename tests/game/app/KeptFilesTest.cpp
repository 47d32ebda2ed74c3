#include "fixture/GameTest.h"
#include "foundation/save/NSDefault.h"
#include "io/Files.h"
#include "shell/app/ProgressKeeper.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// A player who starts the game from a menu sees no terminal, so what was set aside is told in the game too.
class KeptFiles : public GameTest {
protected:
    std::string folder() const { return writableFolder().substr(0, writableFolder().size() - 1); }

    std::string setAside(const std::string& file) const {
        return "cannot read " + writableFolder() + file + "; kept it as " + file + ".damaged";
    }

    void write(const std::string& file, const std::string& text) const {
        ASSERT_TRUE(io::replaceFile(writableFolder() + file, text));
    }

    void closeTheAlert() {
        tapText("OK");
        wait(1);
    }
};

TEST_F(KeptFiles, ThatOneStartSetAsideAreToldTogetherOnce) {
    write("RVDATA", "not a save");
    write("defaults.json", "[1]");
    java().returns("setAsideFiles", "device-id\tdevice-id.damaged\n");
    launch();
    const std::string told =
        "device-id, RVDATA and defaults.json could not be read. They are kept, not overwritten, in " + folder() + ".";
    ASSERT_TRUE(runUntil([&] { return screen::reads(told); }, 2));
    EXPECT_THAT(takeErrors(), ElementsAre(setAside("RVDATA"), setAside("defaults.json")));
    // The sign-up form came anew, and so would its scene's successor: the alert stays until it is closed.
    closeTheAlert();
    EXPECT_FALSE(screen::reads(told));
    EXPECT_THAT(screen::sprites("alert.png"), IsEmpty());
    EXPECT_THAT(java().calls("setAsideFiles"), SizeIs(1));
}

TEST_F(KeptFiles, ThatOneIsNamedWithWhereItIsKept) {
    write("RVDATA", "not a save");
    launch();
    ASSERT_TRUE(runUntil(
        [&] {
            return screen::reads("RVDATA could not be read. It is kept, not overwritten, as RVDATA.damaged in " +
                                 folder() + ".");
        },
        2));
    EXPECT_THAT(takeErrors(), ElementsAre(setAside("RVDATA")));
}

TEST_F(KeptFiles, AreNotToldOnASoundStart) {
    openHub();
    EXPECT_THAT(screen::sprites("alert.png"), IsEmpty());
}

// The server knows none of the account that the settings name, and gives a new one.
TEST_F(KeptFiles, ThatHeldAnAccountBeforeItChangedAreToldWhenItChanges) {
    write("defaults.json", R"({"KESTRAND_AUID": "an account from elsewhere"})");
    NSDefault::setUserName("Ingrid");
    launch();
    ASSERT_TRUE(runUntilArrived([&] {
        return screen::reads("Your account has changed. The old one is kept as defaults.json.kept in " + folder() +
                             ".");
    }));
    EXPECT_THAT(io::readFile(writableFolder() + "defaults.json.kept").value_or(""),
                testing::HasSubstr(R"("KESTRAND_AUID": "an account from elsewhere")"));
    EXPECT_THAT(takeErrors(), ElementsAre("kept " + writableFolder() +
                                          "defaults.json as defaults.json.kept before a change loses what it holds"));
}

// A value of another kind than the game writes there is no account, and is not told as one.
TEST_F(KeptFiles, ThatHeldSettingsThatCouldNotBeUsedAreToldSo) {
    write("defaults.json", R"({"KESTRAND_NICK": 5})");
    openHub();
    EXPECT_TRUE(
        screen::reads("Some settings could not be used. They are kept as defaults.json.kept in " + folder() + "."));
    EXPECT_THAT(takeErrors(), ElementsAre(testing::HasSubstr("as defaults.json.kept before a change loses")));
}

// The Java side sets its file aside again when the game has it written again and finds it damaged.
TEST_F(KeptFiles, ThatTheJavaSideSetAsideLaterAreToldThen) {
    openHub();
    java().returns("setAsideFiles", "device-id\tdevice-id.damaged\n");
    wait(1);
    EXPECT_FALSE(screen::shows("alert.png")) << "asked before the Java side wrote anything again";
    EXPECT_TRUE(ProgressKeeper::get().saveBeforeQuitting([](const std::string&) { return false; }));
    ASSERT_TRUE(runUntil([&] {
        return screen::reads("device-id could not be read. It is kept, not overwritten, as device-id.damaged in " +
                             folder() + ".");
    }));
}

}  // namespace
