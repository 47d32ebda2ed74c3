package arvendal.host;

import java.nio.file.AccessDeniedException;
import java.nio.file.Path;
import java.util.Optional;
import java.util.UUID;

/**
 * The id that the game server knows this device by, together with the account id that the library keeps. Its file is
 * kept like the save: one that the disk did not take, or that has gone since, is written again whenever the game asks.
 */
public final class DeviceId {
    public static final String FILE = "device-id";
    /** The host writes 36 characters. This leaves room for what an editor adds, and for no text that is not an id. */
    private static final int MAX_BYTES = 256;
    private static final String BYTE_ORDER_MARK = "\uFEFF";
    /** What the system says when it gives no reason of its own. */
    private static final String UNKNOWN_FAILURE = "Input/output error";

    private final DataFolder folder;
    private final String id;
    private boolean written;

    private DeviceId(DataFolder folder, String id, boolean written) {
        this.folder = folder;
        this.id = id;
        this.written = written;
    }

    /** The stored id, or a new one in its place. A player who cannot read their own id is told so, not given a new one. */
    public static DeviceId of(DataFolder folder) {
        Optional<String> stored;
        try {
            stored = storedIn(folder);
        } catch (AccessDeniedException denied) {
            Path file = folder.path().resolve(FILE);
            throw new HostException("cannot read the device id " + file + ": permission denied",
                    "Arvendal may not read its device id, " + file + ". Give yourself permission to read it, or "
                            + HostException.OTHER_FOLDER);
        }
        if (stored.isPresent()) {
            return new DeviceId(folder, stored.get(), true);
        }
        DeviceId made = new DeviceId(folder, UUID.randomUUID().toString(), false);
        made.keep();
        return made;
    }

    public String id() {
        return id;
    }

    /**
     * Writes the id when its file does not hold one, setting aside first what is there, which may still be the id that
     * the server knows the player by. An id there that is not this one is the player's to keep. Answers the system's
     * words for why the id is not on the disk, or the empty text.
     */
    public String keep() {
        if (written) {
            try {
                written = storedIn(folder).isPresent();
            } catch (AccessDeniedException denied) {
                // Something is there, and nothing of this host's may replace it.
                return "";
            }
        }
        if (!written) {
            written = folder.setAside(FILE) && folder.write(FILE, id);
        }
        if (written) {
            return "";
        }
        String why = folder.failureOf(FILE);
        return why.isEmpty() ? UNKNOWN_FAILURE : why;
    }

    private static Optional<String> storedIn(DataFolder folder) throws AccessDeniedException {
        return folder.read(FILE, MAX_BYTES).flatMap(DeviceId::idIn);
    }

    /** The id without what an editor may have put round it: a byte-order mark, line ends, spaces. */
    static Optional<String> idIn(String text) {
        String id = (text.startsWith(BYTE_ORDER_MARK) ? text.substring(1) : text).strip();
        return id.isEmpty() || id.chars().anyMatch(Character::isISOControl) ? Optional.empty() : Optional.of(id);
    }
}
