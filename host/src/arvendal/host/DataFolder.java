package arvendal.host;

import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.channels.FileChannel;
import java.nio.channels.SeekableByteChannel;
import java.nio.charset.StandardCharsets;
import java.nio.file.AccessDeniedException;
import java.nio.file.FileAlreadyExistsException;
import java.nio.file.FileSystemException;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.NoSuchFileException;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;
import java.nio.file.attribute.BasicFileAttributes;
import java.util.HashMap;
import java.util.Map;
import java.util.Optional;

/**
 * The writable directory. Its files are read without following a link or waiting on a pipe, and written through a draft
 * of their own, so that nothing that stands in their place is read or written through.
 */
public final class DataFolder {
    private static final String DAMAGED_MARK = ".damaged";
    private static final String REASON_MARK = ": ";
    /** Far more than any file that the host keeps here. */
    private static final int MAX_READ_BYTES = 1 << 20;
    // A file that grows as it is read is read again, so many times.
    private static final int READ_ATTEMPTS = 3;

    private final Path path;
    /** Why each file that cannot be written failed last, so that the same failure is not said at every attempt. */
    private final Map<String, String> failures = new HashMap<>();
    /** The name that each file set aside went to, until someone asks. */
    private final Map<String, String> setAside = new HashMap<>();

    /** @throws HostException when the folder cannot be made or written, naming the cause and what to do */
    DataFolder(Path path) {
        this.path = path.toAbsolutePath();
        try {
            Files.createDirectories(this.path);
        } catch (IOException failure) {
            throw unusable(path, failure);
        }
        if (!Files.isWritable(this.path) || !Files.isExecutable(this.path)) {
            throw unusable(path, new AccessDeniedException(path.toString()));
        }
    }

    private static HostException unusable(Path path, IOException failure) {
        String line = "cannot write to the data folder " + path;
        String reason = reasonOf(failure);
        if (failure instanceof FileAlreadyExistsException || reason.endsWith("Not a directory")) {
            return new HostException(line + ": a file stands where a folder should be", "Arvendal cannot keep its "
                    + "files in " + path + ": a file stands where a folder should be. Move the file away, or "
                    + HostException.OTHER_FOLDER);
        }
        if (failure instanceof AccessDeniedException) {
            return new HostException(line + ": permission denied", "Arvendal may not write to the folder " + path
                    + ". Give yourself permission to write there, or " + HostException.OTHER_FOLDER);
        }
        if (reason.endsWith("No space left on device") || reason.endsWith("Disk quota exceeded")) {
            return new HostException(line + ": the disk is full", "Arvendal cannot make the folder " + path
                    + ": the disk is full. Free some room, or " + HostException.OTHER_FOLDER);
        }
        return new HostException(line + reason, "Arvendal cannot keep its files in " + path + reason + ". "
                + Character.toUpperCase(HostException.OTHER_FOLDER.charAt(0)) + HostException.OTHER_FOLDER.substring(1));
    }

    Path path() {
        return path;
    }

    /** Empty when the file is missing, cannot be read or is no regular file. */
    public String read(String name) {
        try {
            return read(name, MAX_READ_BYTES).orElse("");
        } catch (AccessDeniedException denied) {
            return "";
        }
    }

    /**
     * The text of a regular file of at most so many bytes of UTF-8. Empty when the file is missing, is anything else (a
     * link, a pipe, a folder), is longer or is not UTF-8; what it holds may still be worth setting aside.
     *
     * @throws AccessDeniedException when the file is there but this user may not read it
     */
    Optional<String> read(String name, int maxBytes) throws AccessDeniedException {
        Path file = path.resolve(name);
        try {
            BasicFileAttributes found = Files.readAttributes(file, BasicFileAttributes.class, LinkOption.NOFOLLOW_LINKS);
            if (!found.isRegularFile() || found.size() > maxBytes) {
                return Optional.empty();
            }
            // The file may be replaced by a newer one meanwhile: its size is taken from the file that was opened, and
            // a file that grows as it is read is read again.
            for (int attempt = 0; attempt < READ_ATTEMPTS; ++attempt) {
                try (SeekableByteChannel channel = Files.newByteChannel(file, StandardOpenOption.READ,
                        LinkOption.NOFOLLOW_LINKS)) {
                    long size = channel.size();
                    if (size > maxBytes) {
                        return Optional.empty();
                    }
                    // One byte more than its size tells a file that has grown since.
                    ByteBuffer bytes = ByteBuffer.allocate((int) size + 1);
                    while (bytes.hasRemaining() && channel.read(bytes) >= 0) {
                        // Reads until the end or one byte past the size.
                    }
                    if (bytes.position() <= size) {
                        return Optional.of(StandardCharsets.UTF_8.newDecoder().decode(bytes.flip()).toString());
                    }
                }
            }
            return Optional.empty();
        } catch (AccessDeniedException denied) {
            throw denied;
        } catch (IOException unreadable) {
            return Optional.empty();
        }
    }

    /**
     * Leaves the file wholly new, or says so, answers false and leaves it as it was. The new file is on the disk before
     * this returns, and so survives a power cut, even the first time that the file is written.
     */
    public boolean write(String name, String text) {
        Path draft = path.resolve(name + ".new");
        try {
            // Whatever stands under the draft's name goes first: a stale draft, a pipe, or a link that leads elsewhere.
            Files.deleteIfExists(draft);
            try (FileChannel channel = FileChannel.open(draft, StandardOpenOption.CREATE_NEW, StandardOpenOption.WRITE)) {
                ByteBuffer bytes = ByteBuffer.wrap(text.getBytes(StandardCharsets.UTF_8));
                while (bytes.hasRemaining()) {
                    channel.write(bytes);
                }
                channel.force(true);
            }
            Files.move(draft, path.resolve(name), StandardCopyOption.ATOMIC_MOVE);
            failures.remove(name);
            flushFolder();
            return true;
        } catch (IOException failure) {
            failed(name, "cannot write " + path.resolve(name), failure);
            try {
                Files.deleteIfExists(draft);
            } catch (IOException alsoFailed) {
                Main.warn("cannot remove " + draft + reasonOf(alsoFailed));
            }
            return false;
        }
    }

    /** The folder holds the new name. Some file systems cannot flush a folder, and need not. */
    private void flushFolder() {
        try (FileChannel folder = FileChannel.open(path, StandardOpenOption.READ)) {
            folder.force(true);
        } catch (IOException failure) {
            String reason = reasonOf(failure);
            if (!reason.contains("Invalid argument") && !reason.equals(failures.put("", reason))) {
                Main.warn("cannot flush the data folder " + path + reason);
            }
        }
    }

    /**
     * Renames a file that could not be read, unless it is missing or empty, to a name that none kept before has taken.
     * Answers whether the name is free, or says why not.
     */
    public boolean setAside(String name) {
        Path file = path.resolve(name);
        try {
            if (isMissingOrEmpty(file)) {
                return true;
            }
            Path aside = path.resolve(name + DAMAGED_MARK);
            for (int number = 2; Files.exists(aside, LinkOption.NOFOLLOW_LINKS); ++number) {
                aside = path.resolve(name + DAMAGED_MARK + number);
            }
            Files.move(file, aside);
            failures.remove(name);
            setAside.put(name, aside.getFileName().toString());
            Main.warn("cannot read " + file + "; kept it as " + aside.getFileName());
            return true;
        } catch (IOException failure) {
            failed(name, "cannot set aside " + file, failure);
            return false;
        }
    }

    /** The name that the file was last set aside under, once, if it was. */
    public Optional<String> takeSetAside(String name) {
        return Optional.ofNullable(setAside.remove(name));
    }

    /** The system's words for why the file could not be written or set aside last, or the empty text once it was. */
    String failureOf(String name) {
        String reason = failures.getOrDefault(name, "");
        return reason.startsWith(REASON_MARK) ? reason.substring(REASON_MARK.length()) : reason;
    }

    /** Says what failed, once for each file and reason, however often it is tried. */
    private void failed(String name, String what, IOException failure) {
        String reason = reasonOf(failure);
        if (!reason.equals(failures.put(name, reason))) {
            Main.warn(what + reason);
        }
    }

    private static boolean isMissingOrEmpty(Path file) throws IOException {
        return !Files.exists(file, LinkOption.NOFOLLOW_LINKS)
                || (Files.isRegularFile(file, LinkOption.NOFOLLOW_LINKS) && Files.size(file) == 0);
    }

    /** The system's word for what went wrong, such as that the disk is full, after a colon. */
    static String reasonOf(IOException failure) {
        String reason = failure instanceof FileSystemException onFile ? onFile.getReason() : failure.getMessage();
        if (failure instanceof AccessDeniedException && reason == null) {
            reason = "Permission denied";
        } else if (failure instanceof NoSuchFileException && reason == null) {
            reason = "No such file or directory";
        }
        return reason == null ? "" : REASON_MARK + reason;
    }
}
