/*
 * Checks how files are replaced, copied and cleaned up, mostly by counting what is left in a
 * scratch folder that each test gets anew. A stray draft shows up as one entry too many. Full
 * disks are imitated with a limit on file size, which makes a write fail or raises a signal that
 * ends the writer midway.
 */
#include <csignal>
#include <cstdlib>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "base/ScratchFolder.h"
#include "io/Files.h"

namespace {

namespace fs = std::filesystem;

class Files : public testing::Test {
protected:
    std::ptrdiff_t entries() const { return std::distance(fs::directory_iterator(folder_.path()), {}); }

    // Declared before path_, whose initializer uses it.
    ScratchFolder folder_;
    const std::string path_ = folder_ / "file";
};

TEST_F(Files, ReplacesAFileWholeAndForItsOwnerOnly) {
    const std::string large = std::string(100'000, '\0') + "end";
    // Each content is shorter than the one before, so a tail left from the old file would show.
    // The first has NULs before its end, which reading must not stop at.
    for (const auto& [content, sync] : {std::pair{large, io::Sync::No}, {"short", io::Sync::Yes}, {"", io::Sync::No}}) {
        ASSERT_TRUE(io::replaceFile(path_, content, sync));
        EXPECT_EQ(io::readFile(path_), content);
    }
    EXPECT_EQ(fs::status(path_).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(entries(), 1);
}

TEST_F(Files, KeepsTheOldFileWhenTheDiskFillsUp) {
    ASSERT_TRUE(io::replaceFile(path_, "old"));
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit drops; the hard one stays, so that the old limit can be set again
    // afterwards.
    const rlimit tiny{.rlim_cur = 4, .rlim_max = before.rlim_max};
    // By default this signal ends the process. Ignored, it lets the write fail with an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const io::Written written = io::replaceFile(path_, "too long to fit");
    // The limit holds for every file that the process writes, so it is lifted before the checks.
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_EQ(written.error, std::errc::file_too_large);
    EXPECT_EQ(io::readFile(path_), "old");
    EXPECT_EQ(entries(), 1);
}

// FAT file systems, as on a USB stick, make no links; the copy is written out all the same, never over another. An
// exFAT image on a loop device, through FUSE, as a desktop mounts a stick.
TEST_F(Files, KeepsCopiesOnAFileSystemThatMakesNoLinks) {
    const std::string image = folder_ / "image";
    const std::string stick = folder_ / "stick";
    const std::string device = folder_ / "device";
    fs::create_directory(stick);
    const std::string mount = "truncate -s 16M '" + image + "' && mkfs.exfat '" + image + "' >/dev/null 2>&1 && " +
                              "losetup --find --show '" + image + "' >'" + device + "' 2>/dev/null && " +
                              "mount.exfat-fuse \"$(cat '" + device + "')\" '" + stick + "' >/dev/null 2>&1";
    // The commands are chained, so a failure at any step lands here, perhaps with the loop device
    // already attached; it is detached before the test is skipped.
    if (std::system(mount.c_str()) != 0) {
        std::system(("losetup -d \"$(cat '" + device + "')\" 2>/dev/null").c_str());
        GTEST_SKIP() << "mounting an exFAT image needs root, a loop device, FUSE and exfatprogs";
    }
    const std::string path = stick + "/defaults.json";
    for (const char* content : {"first", "second"}) {
        ASSERT_TRUE(io::replaceFile(path, content, io::Sync::Yes));
        EXPECT_TRUE(io::keepCopy(path, ".kept"));
    }
    EXPECT_EQ(io::readFile(path + ".kept"), "first");
    EXPECT_EQ(io::readFile(path + ".kept2"), "second");
    // The file itself and its two copies, with no draft beside them.
    EXPECT_EQ(std::distance(fs::directory_iterator(stick), {}), 3);
    std::system(("umount '" + stick + "' && losetup -d \"$(cat '" + device + "')\"").c_str());
}

TEST_F(Files, RemovesTheDraftsOfWritersThatDiedAndNothingElse) {
    for (const std::string& path : {path_, path_ + ".backup", path_ + "2"}) {
        ASSERT_TRUE(io::replaceFile(path, "old"));
    }
    const auto dieWhileWriting = [](const std::string& path) {
        // _Exit runs no destructors, so nothing tidies up the draft. EXPECT_EXIT runs this in a
        // child process, which keeps the handler and the limit out of the test itself.
        std::signal(SIGXFSZ, [](int) { std::_Exit(1); });
        const rlimit tiny{.rlim_cur = 4, .rlim_max = 4};
        setrlimit(RLIMIT_FSIZE, &tiny);
        io::replaceFile(path, "too long to fit");
    };
    for (const std::string& path : {path_, path_, path_ + "2"}) {
        EXPECT_EXIT(dieWhileWriting(path), testing::ExitedWithCode(1), "");
    }
    // Three files and three drafts, two of them for path_, since a second writer does not reuse
    // the first one's draft.
    ASSERT_EQ(entries(), 6);

    io::removeDrafts(path_);
    io::removeDrafts(folder_ / "missing/file");
    // The three files and the draft of path_ + "2", whose name merely begins like path_.
    EXPECT_EQ(entries(), 4);
    EXPECT_EQ(io::readFile(path_), "old");
}

TEST_F(Files, ReportsPathsThatAreNoFilesAndLeavesNothingBehind) {
    fs::create_directory(path_);
    for (const std::string& path : {path_, folder_ / "missing/file"}) {
        EXPECT_EQ(io::readFile(path), std::nullopt);
        EXPECT_FALSE(io::replaceFile(path, "new"));
    }
    EXPECT_EQ(entries(), 1);
}

}  // namespace
