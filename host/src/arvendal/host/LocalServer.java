package arvendal.host;

import java.io.BufferedReader;
import java.io.IOException;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.TimeUnit;

/** arvendal-server on a free loopback port. It watches its input, which the system closes however this process ends. */
final class LocalServer {
    private static final String GREETING = "listening on ";
    private static final int SECONDS_TO_STOP = 1;

    private final Process process;

    /** Does not wait for the server to come up. */
    LocalServer(DataFolder folder, boolean demo) {
        List<String> command = new ArrayList<>(List.of(BuildSettings.SERVER_PROGRAM, "--port", "0",
                "--database", folder.path().resolve("server.db").toString(), "--exit-with-stdin"));
        if (demo) {
            command.addAll(List.of("--content", BuildSettings.DEMO_CONTENT));
        }
        try {
            process = new ProcessBuilder(command).redirectErrorStream(true).start();
        } catch (IOException failure) {
            throw cannotStart(failure.getMessage());
        }
    }

    String awaitUrl() {
        BufferedReader output = process.inputReader();
        String line;
        try {
            line = output.readLine();
        } catch (IOException failure) {
            throw cannotStart(failure.getMessage());
        }
        if (line == null || !line.startsWith(GREETING)) {
            throw cannotStart(line == null ? "it ended without a word" : line);
        }
        Thread relay = new Thread(() -> output.lines().forEach(System.err::println), "server output");
        relay.setDaemon(true);
        relay.start();
        return line.substring(GREETING.length());
    }

    /** Gives the server a moment to close its database. What it has acknowledged survives a kill. */
    void stop() {
        try {
            process.getOutputStream().close();
            if (!process.waitFor(SECONDS_TO_STOP, TimeUnit.SECONDS)) {
                process.toHandle().destroyForcibly();
            }
        } catch (IOException | InterruptedException failure) {
            process.toHandle().destroyForcibly();
        }
    }

    private static HostException cannotStart(String reason) {
        return new HostException("cannot start the game server: " + reason);
    }
}
