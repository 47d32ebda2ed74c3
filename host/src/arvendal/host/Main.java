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
            if (!game.end()) {
                status = 1;
            }
        } catch (HostException failure) {
            warn(failure.getMessage());
            showOnDisplay(failure.sentences());
            status = 1;
        } catch (UnsatisfiedLinkError failure) {
            warn(failure.getMessage());
            showOnDisplay(HostException.asSentence(failure.getMessage()));
            status = 1;
        }
        // Returning would wait for the game's transfer threads.
        System.exit(status);
    }

    /** A player who starts the game from a launcher sees no terminal. Without the library the line is all there is. */
    private static void showOnDisplay(String line) {
        if (System.getenv("DISPLAY") == null && System.getenv("WAYLAND_DISPLAY") == null) {
            return;
        }
        try {
            System.load(BuildSettings.LIBRARY);
            Renderer.nativeShowFailure(line);
        } catch (HostException | UnsatisfiedLinkError noBox) {
            // The line has been printed.
        }
    }

    static void warn(String line) {
        System.err.println("arvendal: " + line);
    }
}
