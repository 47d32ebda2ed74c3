package arvendal.host;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;

/** The writable directory. */
public final class DataFolder {
    private static final String DAMAGED_MARK = ".damaged";

    private final Path path;

    DataFolder(Path path) {
        this.path = path.toAbsolutePath();
        this.path.toFile().mkdirs();
        if (!Files.isDirectory(path) || !Files.isWritable(path) || !Files.isExecutable(path)) {
            throw new HostException("cannot write to the data folder " + path);
        }
    }

    Path path() {
        return path;
    }

    /** Empty when the file is missing, cannot be read or is no regular file, which could keep a reader waiting. */
    public String read(String name) {
        Path file = path.resolve(name);
        if (!Files.isRegularFile(file)) {
            return "";
        }
        try {
            return Files.readString(file);
        } catch (IOException absent) {
            return "";
        }
    }

    /** Leaves the file wholly new, or says so, answers false and leaves it as it was. */
    public boolean write(String name, String text) {
        Path draft = path.resolve(name + ".new");
        try {
            Files.writeString(draft, text);
            Files.move(draft, path.resolve(name), StandardCopyOption.ATOMIC_MOVE);
            return true;
        } catch (IOException failure) {
            Main.warn("cannot write " + path.resolve(name));
            try {
                Files.deleteIfExists(draft);
            } catch (IOException alsoFailed) {
                Main.warn("cannot remove " + draft);
            }
            return false;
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
            Main.warn("cannot read " + file + "; kept it as " + aside.getFileName());
            return true;
        } catch (IOException failure) {
            Main.warn("cannot set aside " + file);
            return false;
        }
    }

    private static boolean isMissingOrEmpty(Path file) throws IOException {
        return !Files.exists(file, LinkOption.NOFOLLOW_LINKS) || (Files.isRegularFile(file) && Files.size(file) == 0);
    }
}
