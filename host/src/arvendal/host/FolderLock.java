package arvendal.host;

import java.io.IOException;
import java.nio.channels.FileChannel;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.Path;
import java.nio.file.StandardOpenOption;

/**
 * Keeps a second copy of the game off a data folder, where both would write the same save and each undo the other's
 * changes. The system lets go of the lock however the process ends, so nothing is left to clean up after a crash.
 *
 * <p>The folder itself is held, so that a second copy stays off it when the lock file in it is removed, or is made
 * something that cannot be locked. The lock file is held as well, for the file systems that cannot hold a folder.
 * Needs the library.
 */
final class FolderLock implements AutoCloseable {
    private static final String FILE = "lock";
    // As the library answers whether it holds the folder.
    private static final int HELD = 0;
    private static final int HELD_BY_ANOTHER = 1;

    private final FileChannel channel;

    private FolderLock(FileChannel channel) {
        this.channel = channel;
    }

    /**
     * Takes the folder before anything in it is read or written.
     *
     * @throws HostException when another copy of the game runs on it
     */
    static FolderLock take(DataFolder folder) {
        int hold = nativeHoldFolder(folder.path().toString());
        if (hold == HELD_BY_ANOTHER) {
            throw runsAlready(folder);
        }
        Path file = folder.path().resolve(FILE);
        // A folder, a link or a pipe in its place would be locked in vain, or not at all.
        if (Files.exists(file, LinkOption.NOFOLLOW_LINKS) && !Files.isRegularFile(file, LinkOption.NOFOLLOW_LINKS)) {
            folder.setAside(FILE);
        }
        FileChannel channel;
        try {
            // Read as well as write, so that not even a pipe in the lock's place can keep this waiting.
            channel = FileChannel.open(file, StandardOpenOption.CREATE, StandardOpenOption.READ,
                    StandardOpenOption.WRITE, LinkOption.NOFOLLOW_LINKS);
        } catch (IOException failure) {
            return unlocked(folder, failure, hold == HELD);
        }
        try {
            if (channel.tryLock() != null) {
                return new FolderLock(channel);
            }
        } catch (IOException failure) {
            closeQuietly(channel);
            return unlocked(folder, failure, hold == HELD);
        }
        closeQuietly(channel);
        throw runsAlready(folder);
    }

    private static HostException runsAlready(DataFolder folder) {
        return new HostException("the game already runs on the data folder " + folder.path(),
                "Arvendal is already running on the data folder " + folder.path()
                        + ". Close the other copy first, or " + HostException.OTHER_FOLDER);
    }

    /** Some shared file systems have no locks. Playing is still better than not. */
    private static FolderLock unlocked(DataFolder folder, IOException failure, boolean folderIsHeld) {
        if (!folderIsHeld) {
            Main.warn("cannot lock the data folder " + folder.path() + DataFolder.reasonOf(failure)
                    + "; a second copy of the game would not be kept off it");
        }
        return new FolderLock(null);
    }

    @Override
    public void close() {
        closeQuietly(channel);
    }

    private static void closeQuietly(FileChannel channel) {
        try {
            if (channel != null) {
                channel.close();
            }
        } catch (IOException failure) {
            // The lock goes with the process anyway.
        }
    }

    /** Holds the folder until the process ends: answers HELD, HELD_BY_ANOTHER or that it cannot be held here. */
    private static native int nativeHoldFolder(String folder);
}
