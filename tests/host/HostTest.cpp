#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include <sys/stat.h>
#include <sys/wait.h>

#include "engine/device/Device.h"
#include "engine/device/UserDefaults.h"
#include "foundation/save/SaveData.h"
#include "io/Files.h"
#include "json/JsonBox.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

using testing::HasSubstr;
namespace fs = std::filesystem;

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

void expectRefusal(const std::string& command, const std::string& reason, int expectedStatus = 1) {
    const auto [status, output] = run(command);
    EXPECT_EQ(status, expectedStatus) << command;
    EXPECT_THAT(output, testing::MatchesRegex("arvendal: [^\n]*\n")) << command;
    EXPECT_THAT(output, HasSubstr(reason)) << command;
}

class Host : public EngineTest {
public:
    std::string game(const std::string& subfolder = "") {
        return "./java -Darvendal.data='" + writableFolder() + subfolder + "' -jar arvendal-host.jar";
    }

    // The checks draw through OpenGL with no display, as a player's window draws.
    std::string checkCommand(const std::string& name) { return checkCommand(name, writableFolder()); }
    static std::string checkCommand(const std::string& name, const std::string& folder) {
        return "SDL_VIDEODRIVER=offscreen timeout 120 ./java -Xcheck:jni -cp "
               "arvendal-host.jar:tests/arvendal_host_checks.jar arvendal.host.HostChecks " +
               name + " '" + folder + "'";
    }

    // Answers what the check said.
    std::string check(const std::string& name) {
        const auto [status, output] = run(checkCommand(name));
        EXPECT_EQ(status, 0) << output;
        return output;
    }

    void expectSilentCheck(const std::string& name) { EXPECT_EQ(check(name), ""); }

    // Empties the folder, for a case of its own.
    void clearFolder() {
        for (const auto& entry : fs::directory_iterator(writableFolder())) {
            fs::remove_all(entry.path());
        }
    }

    // Runs the script while a first copy of the game plays on the folder, holding its lock, with its server, and is
    // stopped, so that nothing the script finds changed there can be its doing. A server.db may be there before the
    // first copy is, so only the system's table of locks tells that it has the folder. The first copy is killed after
    // the script; what it said is shown only if it has gone before. The Java machine starts and ends threads of its own
    // as it goes, so one may be gone by the time its children are read.
    Outcome beside(const std::string& script) {
        return run("said=$(mktemp); SDL_VIDEODRIVER=dummy " + game() + " 2>\"$said\" & first=$!; folder='" +
                   writableFolder() + "';" +
                   R"(
            holdsTheFolder() {
                lock=$(stat -c %i "$folder/lock" 2>/dev/null) &&
                    awk -v pid=$first -v lock=$lock '$2 == "POSIX" && $5 == pid && $6 ~ ":" lock "$" { found = 1 }
                        END { exit !found }' /proc/locks
            }
            until { [ -e "$folder/server.db" ] && holdsTheFolder; } || ! kill -0 $first; do sleep 0.05; done
            server=$(cat /proc/$first/task/*/children 2>/dev/null)
            kill -STOP $first $server
            inventory() (cd "$folder" && find . -exec stat -c '%n %F %s %a %Y %y' {} + | sort && find . -type f -exec md5sum {} +)
            )" + script +
                   R"(
            kill -CONT $first $server
            kill -0 $first || { echo "the first copy has gone, saying:"; cat "$said"; }
            kill -KILL $first; rm -f "$said")");
    }
};

TEST(Play, ExplainsItselfAndRefusesABadOptionInOneLine) {
    const std::string play = "'" SOURCE_DIRECTORY "/play' ";
    const auto [status, output] = run(play + "--demo --data-dir=here --server http://host:1/ --help");
    EXPECT_EQ(status, 0);
    EXPECT_THAT(output, HasSubstr("[--data-dir DIR] [--server URL] [--demo]"));

    const int kUsage = 2;
    expectRefusal(play + "--fast", "--fast", kUsage);
    expectRefusal(play + "--data-dir", "needs a folder", kUsage);
    expectRefusal(play + "--data-dir --demo", "needs a folder", kUsage);
    expectRefusal(play + "--server ftp://host", "http://", kUsage);
    // Not one of these bytes could reach the game as they are.
    expectRefusal(play + "--data-dir \"/tmp/$(printf 'caf\\351')\"", "not UTF-8", kUsage);
    expectRefusal("XDG_DATA_HOME=\"$(printf '/tmp/\\377')\" " + play, "not UTF-8", kUsage);
}

// An ordinary user on a Debian 12 or 13 with no sudo learns what to run as root, and nothing is tried. Root tries as
// nobody.
TEST(Setup, SaysWhatToRunAsRootWhenThereIsNoSudo) {
    if (run("grep -qxE 'VERSION_CODENAME=(bookworm|trixie)' /etc/os-release").status != 0) {
        GTEST_SKIP() << "it installs only on Debian 12 and 13";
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
              "Java_arvendal_host_FolderLock_nativeHoldFolder\n"
              "Java_arvendal_host_Renderer_nativeClose\n"
              "Java_arvendal_host_Renderer_nativeFrame\n"
              "Java_arvendal_host_Renderer_nativeInit\n"
              "Java_arvendal_host_Renderer_nativeOpen\n"
              "Java_arvendal_host_Renderer_nativeSaveBeforeQuitting\n"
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
        server=$(cat /proc/$game/task/*/children 2>/dev/null)
        [ "$server" ] && kill -KILL $game &&
            timeout 60 sh -c "while grep -qs '^State:.[^Z]' /proc/${server% }/status; do sleep 0.05; done")");
    EXPECT_EQ(status, 0) << output;
}

// Two copies on one save would each undo what the other has spent or won.
TEST_F(Host, LetsOneCopyPlayOnADataFolderWhileASecondEndsAtOnceAndChangesNothingThere) {
    const auto [status, output] = beside(R"sh(
        before=$(inventory)
        timeout 60 )sh" + game() + R"sh(; echo "the second ended with $?"
        [ "$(inventory)" = "$before" ] || echo "the folder has changed")sh");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(output, "arvendal: the game already runs on the data folder " +
                          fs::path(writableFolder()).parent_path().string() + "\nthe second ended with 1\n");

    // The lock went with the first copy, which was killed; the demonstration has a folder, and a lock, of its own.
    expectSilentCheck("start");
    EXPECT_EQ(beside(checkCommand("start-demo") + " && echo 'played beside'").output, "played beside\n");
}

// The lock file can be removed while a copy plays, or be something that cannot be locked; the folder is held too.
TEST_F(Host, KeepsASecondCopyOffWhenTheLockFileHasGoneOrIsNoFile) {
    const std::string refusal = "arvendal: the game already runs on the data folder " +
                                fs::path(writableFolder()).parent_path().string() + "\nthe second ended with 1\n";
    const auto [status, output] =
        beside("rm \"$folder/lock\"; timeout 60 " + game() + R"sh(; echo "the second ended with $?"
        mkdir "$folder/lock"; timeout 60 )sh" +
               game() + R"sh(; echo "the second ended with $?")sh");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(output, refusal + refusal);

    EXPECT_EQ(check("start"), "arvendal: cannot read " + writableFolder() + "lock; kept it as lock.damaged\n");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(writableFolder() + "lock")));
    EXPECT_TRUE(fs::is_directory(writableFolder() + "lock.damaged"));
}

TEST_F(Host, ReadsADeviceIdAsEditorsLeaveItButSetsAsideWhatNoIdCouldBe) {
    const std::string idFile = writableFolder() + "device-id";
    const std::string id = "0123abcd-0000-4000-8000-00000000cafe";
    const std::string newId = "[0-9a-f-]{36}";
    const std::string setAside = "arvendal: cannot read " + idFile + "; kept it as device-id.damaged\n";
    struct Case {
        const char* label;
        std::function<void()> makeFile;
        std::string said;  // A pattern.
        fs::file_type keptAs = fs::file_type::not_found;
    };
    const auto write = [&](const std::string& bytes) { return [&, bytes] { io::replaceFile(idFile, bytes); }; };
    const auto link = [&](const std::string& target) { return [&, target] { fs::create_symlink(target, idFile); }; };
    for (const Case& c : {
             Case{"mark and line end", write("\xEF\xBB\xBF" + id + "\r\n"), id},
             Case{"spaces", write(" \t" + id + " \n\n"), id},
             Case{"too long", write(std::string(100'000, 'a')), setAside + newId, fs::file_type::regular},
             Case{"control character",
                  write("ab\x01"
                        "cd"),
                  setAside + newId, fs::file_type::regular},
             Case{"3 GB",
                  [&] {
                      std::ofstream{idFile};
                      fs::resize_file(idFile, 3ULL << 30);
                  },
                  setAside + newId, fs::file_type::regular},
             Case{"pipe", [&] { mkfifo(idFile.c_str(), S_IRUSR | S_IWUSR); }, setAside + newId, fs::file_type::fifo},
             Case{"folder", [&] { fs::create_directory(idFile); }, setAside + newId, fs::file_type::directory},
             Case{"link to an endless file", link("/dev/zero"), setAside + newId, fs::file_type::symlink},
             Case{"link to a pipe",
                  [&] {
                      mkfifo((idFile + "-pipe").c_str(), S_IRUSR | S_IWUSR);
                      fs::create_symlink(idFile + "-pipe", idFile);
                  },
                  setAside + newId, fs::file_type::symlink},
             Case{"dangling link", link("nowhere"), setAside + newId, fs::file_type::symlink},
         }) {
        SCOPED_TRACE(c.label);
        clearFolder();
        c.makeFile();
        const auto size = fs::symlink_status(idFile).type() == fs::file_type::regular ? fs::file_size(idFile) : 0;
        const std::string said = check("udid");
        EXPECT_THAT(said, testing::MatchesRegex(c.said));
        if (c.keptAs == fs::file_type::not_found) {
            EXPECT_FALSE(fs::exists(idFile + ".damaged"));
            continue;
        }
        EXPECT_EQ(fs::symlink_status(idFile + ".damaged").type(), c.keptAs);
        if (c.keptAs == fs::file_type::regular) {
            EXPECT_EQ(fs::file_size(idFile + ".damaged"), size);
        }
        EXPECT_EQ(io::readFile(idFile), said.substr(setAside.size()));
    }
}

// Whatever stands where the draft of a new id is made goes first, and nothing is written through it.
TEST_F(Host, MakesTheDraftOfANewDeviceIdAfresh) {
    const TemporaryFolder elsewhere;
    const std::string draft = writableFolder() + "device-id.new";
    const std::string outside = elsewhere.path() + "outside";
    for (const auto& makeDraft : std::vector<std::function<void()>>{
             [&] { io::replaceFile(draft, "a stale draft"); },
             [&] { mkfifo(draft.c_str(), S_IRUSR | S_IWUSR); },
             [&] {
                 io::replaceFile(outside, "untouched");
                 fs::create_symlink(outside, draft);
             },
         }) {
        clearFolder();
        makeDraft();
        EXPECT_THAT(check("udid"), testing::MatchesRegex("[0-9a-f-]{36}"));
        EXPECT_FALSE(fs::exists(fs::symlink_status(draft)));
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(writableFolder() + "device-id")));
    }
    EXPECT_EQ(io::readFile(outside), "untouched");
}

// A new account in its place would leave the player's rankings behind without a word.
TEST_F(Host, RefusesToStartOnADeviceIdThatItMayNotRead) {
    const std::string idFile = writableFolder() + "device-id";
    ASSERT_TRUE(io::replaceFile(idFile, "0123abcd-0000-4000-8000-00000000cafe"));
    // Root may read anything, so it plays without the powers that let it. Playing as another user would need the build
    // folder to be reachable by that user, which it is not in a home folder of root's.
    const std::string powers = "-dac_override,-dac_read_search";
    const std::string withoutOverride =
        getuid() == 0 ? "setpriv --inh-caps=" + powers + " --bounding-set=" + powers : std::string();
    const auto [status, output] =
        run("cd '" + writableFolder() + "' && chmod 0 device-id && " + withoutOverride +
            " sh -c \"cd '" BUILD_DIRECTORY "' && SDL_VIDEODRIVER=dummy timeout 60 " + game() + "\"");
    EXPECT_EQ(status, 1);
    EXPECT_EQ(output, "arvendal: cannot read the device id " + idFile + ": permission denied\n");
    EXPECT_EQ(io::readFile(idFile), "0123abcd-0000-4000-8000-00000000cafe");
}

// The recovery a player is told of: the old device id and the kept settings bring the old account back.
TEST_F(Host, GivesBackTheAccountOfADeviceIdThatWasBrieflyLostWhenItAndTheKeptSettingsArePutBack) {
    const std::string folder = writableFolder();
    saveData->setKeyValue("SU", "Ann");
    const std::string save = io::readFile(folder + "RVDATA").value();
    const auto account = [&] {
        return JsonBox::parse(io::readFile(folder + "defaults.json").value_or(""))["KESTRAND_AUID"].getString();
    };
    const auto playUntilTheServerHasAnswered = [&] {
        EXPECT_TRUE(io::replaceFile(folder + "RVDATA", save));
        return check("hub");
    };
    EXPECT_EQ(playUntilTheServerHasAnswered(), "");
    const std::string first = account();
    ASSERT_THAT(first, testing::Not(testing::IsEmpty()));
    const std::string ownCopy = io::readFile(folder + "device-id").value();

    fs::remove(folder + "device-id");
    fs::create_directory(folder + "device-id");
    EXPECT_EQ(playUntilTheServerHasAnswered(),
              "arvendal: cannot read " + folder + "device-id; kept it as device-id.damaged\narvendal: kept " + folder +
                  "defaults.json as defaults.json.kept before a change loses what it holds\n");
    EXPECT_NE(account(), first);

    fs::remove(folder + "device-id.damaged");
    ASSERT_TRUE(io::replaceFile(folder + "device-id", ownCopy));
    fs::rename(folder + "defaults.json.kept", folder + "defaults.json");
    EXPECT_EQ(playUntilTheServerHasAnswered(), "");
    EXPECT_EQ(account(), first);
}

// A power cut loses what is still on its way to the disk: the cut is a copy of a disk's image, taken at once when the
// game has ended, without waiting for the system to write anything out. The host's own files and one that the library
// writes last, for the first time, are all there.
TEST_F(Host, LeavesItsFilesOnTheDiskAsItWritesThemSoThatAPowerCutLosesNone) {
    const std::string scratch = writableFolder();
    // A player with a name, whom the hub logs in.
    saveData->setKeyValue("SU", "Ann");
    const auto [mounted, why] = run("cd '" + scratch +
                                    "' && truncate -s 64M disk && mkfs.ext4 -q disk && mkdir on cut &&"
                                    " { mount -o loop disk on || exit 77; } && mkdir on/data && mv RVDATA on/data");
    if (mounted == 77) {
        GTEST_SKIP() << "a disk of its own needs root";
    }
    // However the test ends, nothing stays mounted.
    struct Mounted {
        std::string folder;
        ~Mounted() { run("umount -q '" + folder + "on' '" + folder + "cut' 2>/dev/null"); }
    } const disk{scratch};
    ASSERT_EQ(mounted, 0) << why;
    const std::string data = scratch + "on/data/";
    EXPECT_EQ(run(checkCommand("hub", data)).output, "");
    ASSERT_TRUE(io::replaceFile(data + "first", "written once", io::Sync::Yes));

    EXPECT_EQ(run("cd '" + scratch + R"sh(' && cp --sparse=always disk image && mount -o loop image cut &&
        for file in device-id defaults.json RVDATA first; do
            cmp -s on/data/$file cut/data/$file ||
                echo "$file: $(wc -c <on/data/$file) bytes, of which the cut leaves $(wc -c <cut/data/$file 2>&1)"
        done)sh")
                  .output,
              "");
}

// The local rankings are lost when the local server could not put back what it kept in memory: the game asks as it
// does for its own files, and with no box to ask in ends as a failure, after the server's own line. Its database cannot
// take its first pages there, while the game's files fit.
TEST_F(Host, EndsAsAFailureWhenItsServerHasLostWhatItKeptInMemory) {
    saveData->setKeyValue("SU", "Ann");
    const auto [status, output] = run("prlimit --pid $$ --fsize=32768: && " + checkCommand("end"));
    EXPECT_EQ(status, 0) << output;
    const std::string database = writableFolder() + "server.db";
    EXPECT_EQ(output,
              "arvendal: the game server: the disk is full; going on in memory until " + database +
                  " can be written again\narvendal: The disk is full. Your progress could not be saved in " +
                  std::filesystem::path(database).parent_path().string() +
                  ". Free some room and try again, or quit and lose it.\narvendal: the game server: the disk is "
                  "full; what was kept in memory is lost, and " +
                  database + " is as it was before\nnot all kept\n");
}

// Asked before the game ends, the local server puts what it kept in memory back in its file once the disk takes it.
TEST_F(Host, EndsWellOnceTheDiskTakesWhatItsServerKeptInMemory) {
    saveData->setKeyValue("SU", "Ann");
    const auto [status, output] = run("prlimit --pid $$ --fsize=32768: && " + checkCommand("end-once-there-is-room"));
    EXPECT_EQ(status, 0) << output;
    const std::string database = writableFolder() + "server.db";
    EXPECT_EQ(output, "arvendal: the game server: the disk is full; going on in memory until " + database +
                          " can be written again\narvendal: the game server: " + database +
                          " can be written again, and holds all that was kept in memory\n");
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
        EXPECT_EQ(check("device-id"), "arvendal: cannot write " + idFile + ": File too large\n");
        // Once for each file, not at each attempt.
        EXPECT_EQ(check("writes"), "arvendal: cannot write " + writableFolder() + "first: File too large\n" +
                                       "arvendal: cannot write " + writableFolder() + "second: File too large\n");
    }
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(writableFolder())) {
        files.push_back(entry.path().filename());
    }
    EXPECT_THAT(files, testing::UnorderedElementsAre("device-id.damaged", "device-id.damaged2"));
}

// A file replaced as it is read is read whole, the old or the new, never the start of one and nothing of the other.
TEST_F(Host, ReadsAFileReplacedMeanwhileWhole) {
    expectSilentCheck("replaced-reads");
}

// Told once, and tried again whenever the game asks, which it does every few seconds until the id is written.
TEST_F(Host, WritesTheDeviceIdOnceItsFolderTakesIt) {
    EXPECT_EQ(check("keep-id"), "arvendal: cannot write " + writableFolder() +
                                    "device-id: No such file or directory\narvendal: cannot read " + writableFolder() +
                                    "device-id; kept it as device-id.damaged\n");
}

TEST_F(Host, HasTheDeviceIdWrittenByTheGameAsSoonAsTheFolderTakesIt) {
    EXPECT_THAT(check("keep-id-playing"),
                testing::StartsWith("arvendal: cannot write " + writableFolder() + "device-id"));
}

TEST_F(Host, StartsWithNamedPipesInPlaceOfItsFilesAndSetsThemAside) {
    const std::string folder = writableFolder();
    for (const char* file : {"RVDATA", "defaults.json", "device-id"}) {
        ASSERT_EQ(mkfifo((folder + file).c_str(), S_IRUSR | S_IWUSR), 0);
    }
    // Said on every start, and before any change that might replace them.
    EXPECT_EQ(check("start"), "arvendal: cannot read " + folder + "device-id; kept it as device-id.damaged\n" +
                                  "arvendal: cannot read " + folder + "RVDATA; kept it as RVDATA.damaged\n" +
                                  "arvendal: cannot read " + folder +
                                  "defaults.json; kept it as defaults.json.damaged\n");
    saveData->createJSON();
    saveData->setKeyValue("SU", "Ann");
    engine::UserDefaults::get().setText("KESTRAND_NICK", "Ann");

    for (const char* file : {"RVDATA", "defaults.json", "device-id"}) {
        EXPECT_TRUE(std::filesystem::is_regular_file(folder + file)) << file;
        EXPECT_TRUE(std::filesystem::is_fifo(folder + file + ".damaged")) << file;
    }
}

}  // namespace
