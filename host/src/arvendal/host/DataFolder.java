package arvendal.host;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;

/** The writable directory. */
public final class DataFolder {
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

    /** Empty when the file is missing or cannot be read. */
    public String read(String name) {
        try {
            return Files.readString(path.resolve(name));
        } catch (IOException absent) {
            return "";
        }
    }

    /** Leaves the file wholly new, or says so, answers false and leaves it as it was. */
    public boolean write(String name, String text) {
        try {
            Path draft = Files.writeString(path.resolve(name + ".new"), text);
            Files.move(draft, path.resolve(name), StandardCopyOption.ATOMIC_MOVE);
            return true;
        } catch (IOException failure) {
            Main.warn("cannot write " + path.resolve(name));
            return false;
        }
    }
}
