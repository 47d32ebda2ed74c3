package arvendal.host;

import java.io.IOException;
import java.nio.channels.FileChannel;
import java.nio.file.LinkOption;
import java.nio.file.StandardOpenOption;

/**
 * Keeps a second copy of the game off a data folder, where both would write the same save and each undo the other's
 * changes. The system lets go of the lock however the process ends, so nothing is left to clean up after a crash.
 */
final class FolderLock implements AutoCloseable {
    private static final String FILE = "lock";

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
        FileChannel channel;
        try {
            // Read as well as write, so that not even a pipe in the lock's place can keep this waiting.
            channel = FileChannel.open(folder.path().resolve(FILE), StandardOpenOption.CREATE, StandardOpenOption.READ,
                    StandardOpenOption.WRITE, LinkOption.NOFOLLOW_LINKS);
        } catch (IOException failure) {
            return unlocked(folder, failure);
        }
        try {
            if (channel.tryLock() != null) {
                return new FolderLock(channel);
            }
        } catch (IOException failure) {
            closeQuietly(channel);
            return unlocked(folder, failure);
        }
        closeQuietly(channel);
        throw new HostException("the game already runs on the data folder " + folder.path());
    }

    /** Some shared file systems have no locks. Playing is still better than not. */
    private static FolderLock unlocked(DataFolder folder, IOException failure) {
        Main.warn("cannot lock the data folder " + folder.path() + DataFolder.reasonOf(failure)
                + "; a second copy of the game would not be kept off it");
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
}
