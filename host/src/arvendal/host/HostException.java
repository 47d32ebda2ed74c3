package arvendal.host;

/**
 * Why the game cannot go on: a line for the terminal, and for the box that the player sees, sentences that say what to
 * do. The native entries throw it too, with the line alone.
 */
final class HostException extends RuntimeException {
    private static final long serialVersionUID = 1;
    /** What every box that names a folder offers. */
    static final String OTHER_FOLDER = "choose another folder with --data-dir.";

    private final String sentences;

    HostException(String line) {
        this(line, asSentence(line));
    }

    HostException(String line, String sentences) {
        super(line);
        this.sentences = sentences;
    }

    /** For the box. */
    String sentences() {
        return sentences;
    }

    /** The line with a capital and a full stop. */
    static String asSentence(String line) {
        if (line == null || line.isEmpty()) {
            return "";
        }
        String sentence = Character.toUpperCase(line.charAt(0)) + line.substring(1);
        return sentence.endsWith(".") ? sentence : sentence + ".";
    }
}
