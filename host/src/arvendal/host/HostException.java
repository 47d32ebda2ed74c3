package arvendal.host;

/** Why the game cannot go on, in one line fit for the player. The native entries throw it too. */
final class HostException extends RuntimeException {
    private static final long serialVersionUID = 1;

    HostException(String line) {
        super(line);
    }
}
