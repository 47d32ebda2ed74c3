package arvendal.host;

import java.nio.file.AccessDeniedException;
import java.util.Optional;
import java.util.UUID;

/** The id that the game server knows this device by, together with the account id that the library keeps. */
public final class DeviceId {
    private static final String FILE = "device-id";
    /** The host writes 36 characters. This leaves room for what an editor adds, and for no text that is not an id. */
    private static final int MAX_BYTES = 256;
    private static final String BYTE_ORDER_MARK = "\uFEFF";

    private DeviceId() {}

    /** The stored id, or a new one in its place. A player who cannot read their own id is told so, not given a new one. */
    public static String of(DataFolder folder) {
        Optional<String> stored;
        try {
            stored = folder.read(FILE, MAX_BYTES).flatMap(DeviceId::idIn);
        } catch (AccessDeniedException denied) {
            throw new HostException("cannot read the device id " + folder.path().resolve(FILE) + ": permission denied");
        }
        if (stored.isPresent()) {
            return stored.get();
        }
        String id = UUID.randomUUID().toString();
        // What is there may still be the id that the server knows the player by.
        if (folder.setAside(FILE)) {
            folder.write(FILE, id);
        }
        return id;
    }

    /** The id without what an editor may have put round it: a byte-order mark, line ends, spaces. */
    static Optional<String> idIn(String text) {
        String id = (text.startsWith(BYTE_ORDER_MARK) ? text.substring(1) : text).strip();
        return id.isEmpty() || id.chars().anyMatch(Character::isISOControl) ? Optional.empty() : Optional.of(id);
    }
}
