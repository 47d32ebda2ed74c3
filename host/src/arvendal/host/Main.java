package arvendal.host;

import java.nio.file.Path;

/** Plays until the window is closed. ./play reads the options and hands them over as system properties. */
final class Main {
    private Main() {}

    public static void main(String[] arguments) {
        int status = 0;
        try (Game game = new Game(Path.of(System.getProperty("arvendal.data")),
                System.getProperty("arvendal.server", ""), Boolean.getBoolean("arvendal.demo"))) {
            while (game.frame()) {
                // A frame sleeps until it is due.
            }
        } catch (HostException | UnsatisfiedLinkError failure) {
            warn(failure.getMessage());
            status = 1;
        }
        // Returning would wait for the game's transfer threads.
        System.exit(status);
    }

    static void warn(String line) {
        System.err.println("arvendal: " + line);
    }
}
