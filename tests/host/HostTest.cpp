#include <cstdio>
#include <filesystem>

#include <sys/stat.h>
#include <sys/wait.h>

#include "engine/device/Device.h"
#include "engine/device/UserDefaults.h"
#include "foundation/save/SaveData.h"
#include "io/Files.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

using testing::HasSubstr;

namespace {

struct Outcome {
    int status;
    std::string output;
};

// Runs a shell command with no display and no sound card. Its error output counts as output.
Outcome run(const std::string& command) {
    const std::string script =
        "exec 2>&1; unset DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR SDL_VIDEODRIVER JAVA_TOOL_OPTIONS;"
        "export SDL_AUDIODRIVER=dummy; cd '" BUILD_DIRECTORY "';" +
        command;
    FILE* const pipe = popen(script.c_str(), "r");
    std::string output;
    for (int byte = 0; (byte = std::fgetc(pipe)) != EOF;) {
        output += static_cast<char>(byte);
    }
    return {WEXITSTATUS(pclose(pipe)), output};
}

void expectRefusal(const std::string& command, const std::string& reason) {
    const auto [status, output] = run(command);
    EXPECT_NE(status, 0) << command;
    EXPECT_THAT(output, testing::MatchesRegex("arvendal: [^\n]*\n")) << command;
    EXPECT_THAT(output, HasSubstr(reason)) << command;
}

class Host : public EngineTest {
public:
    std::string game(const std::string& subfolder = "") {
        return "./java -Darvendal.data='" + writableFolder() + subfolder + "' -jar arvendal-host.jar";
    }

    // The checks draw through OpenGL with no display, as a player's window draws. Answers what the check said.
    std::string check(const std::string& name) {
        const auto [status, output] =
            run("SDL_VIDEODRIVER=offscreen timeout 120 ./java -Xcheck:jni -cp "
                "arvendal-host.jar:tests/arvendal_host_checks.jar "
                "arvendal.host.HostChecks " +
                name + " '" + writableFolder() + "'");
        EXPECT_EQ(status, 0) << output;
        return output;
    }

    void expectSilentCheck(const std::string& name) { EXPECT_EQ(check(name), ""); }
};

TEST(Play, ExplainsItselfAndRefusesABadOptionInOneLine) {
    const std::string play = "'" SOURCE_DIRECTORY "/play' ";
    const auto [status, output] = run(play + "--demo --data-dir=here --server http://host:1/ --help");
    EXPECT_EQ(status, 0);
    EXPECT_THAT(output, HasSubstr("[--data-dir DIR] [--server URL] [--demo]"));

    expectRefusal(play + "--fast", "--fast");
    expectRefusal(play + "--data-dir", "needs a folder");
    expectRefusal(play + "--data-dir --demo", "needs a folder");
    expectRefusal(play + "--server ftp://host", "http://");
}

// An ordinary user on a Debian 12 with no sudo learns what to run as root, and nothing is tried. Root tries as nobody.
TEST(Setup, SaysWhatToRunAsRootWhenThereIsNoSudo) {
    if (run("grep -qx VERSION_CODENAME=bookworm /etc/os-release").status != 0) {
        GTEST_SKIP() << "it installs only on Debian 12";
    }
    const TemporaryFolder scratch;
    // The stand-in package database lacks two packages, and the path has no sudo.
    const std::string setUp = R"sh(
        mkdir bin tools && cp "$repository/tools/setup.sh" "$repository/tools/packages.txt" tools &&
            ln -s "$(command -v grep)" "$(command -v sed)" bin || exit
        printf '#!/bin/sh\nshift 3\nfor p; do [ $p = xdotool ] || [ $p = clang-tidy ] || echo "installed $p"; done\n' \
            >bin/dpkg-query
        chmod -R a+rX . && chmod a+x bin/dpkg-query || exit
        [ "$(id -u)" = 0 ] && as="setpriv --reuid=65534 --regid=65534 --clear-groups"
        $as env PATH="$PWD/bin" /bin/bash -c 'source tools/setup.sh && install_packages')sh";
    const auto [status, output] = run("repository='" SOURCE_DIRECTORY "'; cd '" + scratch.path() + "';" + setUp);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(output,
              "Missing: xdotool clang-tidy\n"
              "There is no sudo to install them with. Run this, with root's password, then try again:\n"
              "    su -c 'apt-get update && apt-get install --no-install-recommends xdotool clang-tidy'\n");
}

TEST(Library, ExportsItsJniEntryPointsAndNothingElse) {
    EXPECT_EQ(run("LC_ALL=C " NM_PROGRAM " -D --defined-only -j libarvendal.so").output,
              "JNI_OnLoad\n"
              "Java_arvendal_host_Renderer_nativeClose\n"
              "Java_arvendal_host_Renderer_nativeFrame\n"
              "Java_arvendal_host_Renderer_nativeInit\n"
              "Java_arvendal_host_Renderer_nativeOpen\n"
              "Java_arvendal_host_Renderer_nativeSetServer\n"
              "Java_arvendal_host_Renderer_nativeShowFailure\n"
              "Java_com_vorbek_lib_FBConnectorBase_sendFBArrayData\n"
              "Java_com_vorbek_lib_FBConnectorBase_sendFBLoginInfo\n"
              "Java_com_vorbek_lib_FBConnectorBase_sendFBSingleData\n"
              "Java_com_vorbek_lib_RVActivityBase_sendDataFromURL\n"
              "Java_com_vorbek_lib_RVActivityBase_sendInAppData\n"
              "Java_com_vorbek_lib_RVActivityBase_sendWebViewData\n"
              "Java_com_vorbek_lib_RVInAppBase_sendInAppData\n");
}

TEST_F(Host, SaysInOneLineWhyItCannotStart) {
    expectRefusal(game(), "no display");

    ASSERT_TRUE(io::replaceFile(writableFolder() + "server.db", std::string(1000, 'x')));
    expectRefusal(game("server.db/below"), "data folder");
    expectRefusal("SDL_VIDEODRIVER=dummy " + game(), "game server");
}

TEST_F(Host, TakesItsServerDownEvenWhenKilled) {
    const auto [status, output] =
        run("SDL_VIDEODRIVER=dummy " + game() + " & game=$!; cd '" + writableFolder() + "';" + R"(
        until [ -e server.db ] || ! kill -0 $game; do sleep 0.05; done
        server=$(cat /proc/$game/task/*/children)
        [ "$server" ] && kill -KILL $game &&
            timeout 60 sh -c "while grep -qs '^State:.[^Z]' /proc/${server% }/status; do sleep 0.05; done")");
    EXPECT_EQ(status, 0) << output;
}

TEST_F(Host, ReachesTheServerAndTheFriendsWithNoJniWarning) {
    engine::device().writableDirectory += "demo/";
    std::filesystem::create_directory(engine::device().writableDirectory);
    SaveData::sharedObject()->setKeyValue("SU", "한글😀");
    SaveData::sharedObject()->setKeyValue("S_COUNTRY", "kr");
    engine::UserDefaults::get().setText("FBuserID", "from an earlier run");
    expectSilentCheck("session");
}

TEST_F(Host, KeepsTheSampleNetworkInItsFileAndOtherwiseFailsALogin) {
    expectSilentCheck("network");
}

TEST_F(Host, HasAStableDeviceIdTextsAndPricesAndOpensOnlyWebLinks) {
    expectSilentCheck("facts");
}

TEST_F(Host, KeepsADeviceIdThatCannotBeReadAndLeavesNoDraftOnAFullDisk) {
    const std::string idFile = writableFolder() + "device-id";
    for (const auto& [bytes, keptAs] :
         {std::pair<std::string, std::string>{"\xff\xfe", "device-id.damaged"}, {" \n", "device-id.damaged2"}}) {
        ASSERT_TRUE(io::replaceFile(idFile, bytes));
        EXPECT_EQ(check("device-id"), "arvendal: cannot read " + idFile + "; kept it as " + keptAs + "\n");
        EXPECT_EQ(io::readFile(writableFolder() + keptAs), bytes);
    }
    const auto id = io::readFile(idFile);
    expectSilentCheck("device-id");
    EXPECT_EQ(io::readFile(idFile), id);

    std::filesystem::remove(idFile);
    {
        const FullDisk disk(0);
        EXPECT_EQ(check("device-id"), "arvendal: cannot write " + idFile + "\n");
    }
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(writableFolder())) {
        files.push_back(entry.path().filename());
    }
    EXPECT_THAT(files, testing::UnorderedElementsAre("device-id.damaged", "device-id.damaged2"));
}

TEST_F(Host, StartsWithNamedPipesInPlaceOfItsFilesAndSetsThemAside) {
    const std::string folder = writableFolder();
    for (const char* file : {"RVDATA", "defaults.json", "device-id"}) {
        ASSERT_EQ(mkfifo((folder + file).c_str(), S_IRUSR | S_IWUSR), 0);
    }
    ASSERT_EQ(check("start"), "arvendal: cannot read " + folder + "device-id; kept it as device-id.damaged\n");
    // The first frames change nothing, so the first changes come from here.
    saveData->createJSON();
    saveData->setKeyValue("SU", "Ann");
    engine::UserDefaults::get().setText("KESTRAND_NICK", "Ann");

    for (const char* file : {"RVDATA", "defaults.json", "device-id"}) {
        EXPECT_TRUE(std::filesystem::is_regular_file(folder + file)) << file;
        EXPECT_TRUE(std::filesystem::is_fifo(folder + file + ".damaged")) << file;
    }
}

}  // namespace
