package arvendal.host;

import java.io.BufferedReader;
import java.io.IOException;
import java.io.OutputStream;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.BlockingQueue;
import java.util.concurrent.CompletableFuture;
import java.util.concurrent.CompletionException;
import java.util.concurrent.LinkedBlockingQueue;
import java.util.concurrent.TimeUnit;

/**
 * arvendal-server on a free loopback port, and the thread that starts it and passes its output on. The server watches
 * its input, which the system closes however this process ends.
 */
final class LocalServer extends Thread {
    private static final String GREETING = "listening on ";
    // How the server begins each of its lines.
    private static final String SERVERS_NAME = "arvendal-server: ";
    // Time for a server that had to go on in memory to put all of it back in its file. Most end at once.
    private static final int SECONDS_TO_END = 10;
    // The server's status when what it kept in memory could not go back to its file, which it has said.
    private static final int LOST_WHAT_WAS_IN_MEMORY = 3;
    // Asked on its input, the server puts back in its file what it kept in memory, and answers with one of these.
    private static final String KEEP = "keep\n";
    private static final String KEPT = "kept";
    private static final String NOT_KEPT = "not kept: ";
    // Stands for the answer of a server that has ended.
    private static final String ENDED = "";
    // The system's words for a server that is still busy: the player may try again.
    private static final String BUSY = "Resource temporarily unavailable";

    private final List<String> command;
    private final CompletableFuture<String> url = new CompletableFuture<>();
    private final BlockingQueue<String> keeping = new LinkedBlockingQueue<>();
    private volatile Process process;
    private Boolean endedWell;

    private LocalServer(DataFolder folder, boolean demo) {
        command = new ArrayList<>(List.of(BuildSettings.SERVER_PROGRAM, "--port", "0",
                "--database", folder.path().resolve("server.db").toString(), "--memory-fallback", "--exit-with-stdin"));
        if (demo) {
            command.addAll(List.of("--content", BuildSettings.DEMO_CONTENT));
        }
    }

    /** Does not wait for the server to come up. */
    static LocalServer launch(DataFolder folder, boolean demo) {
        LocalServer server = new LocalServer(folder, demo);
        server.setDaemon(true);
        server.start();
        return server;
    }

    String awaitUrl() {
        try {
            return url.join();
        } catch (CompletionException failure) {
            throw new HostException("cannot start the game server: " + failure.getCause().getMessage());
        }
    }

    /**
     * Has the server put back in its file at once what it kept in memory while the disk refused it. Answers the system's
     * words for why the file still lacks some of what the server answered, or the empty text. A server that has ended
     * has nothing more to put back: what it lost, its end tells.
     */
    synchronized String keep() {
        Process running = process;
        if (running == null || endedWell != null || !running.isAlive()) {
            return "";
        }
        try {
            // An answer that came too late for an earlier question says nothing of now.
            keeping.clear();
            OutputStream input = running.getOutputStream();
            input.write(KEEP.getBytes(StandardCharsets.US_ASCII));
            input.flush();
            String answer = keeping.poll(SECONDS_TO_END, TimeUnit.SECONDS);
            if (answer == null) {
                return BUSY;
            }
            return answer.startsWith(NOT_KEPT) ? answer.substring(NOT_KEPT.length()) : "";
        } catch (IOException ended) {
            return "";
        } catch (InterruptedException stopped) {
            Thread.currentThread().interrupt();
            return BUSY;
        }
    }

    /**
     * Gives the server time to close its database, and passes on its last lines. Answers whether it ended well: not when
     * it had lost what it kept in memory, nor when it had died or had to be stopped. What it has acknowledged on disk
     * survives a kill. Asked again, it answers the same.
     */
    synchronized boolean end() {
        if (process == null) {
            return true;
        }
        if (endedWell == null) {
            endedWell = awaitEnd();
        }
        return endedWell;
    }

    private boolean awaitEnd() {
        try {
            process.getOutputStream().close();
            boolean ended = process.waitFor(SECONDS_TO_END, TimeUnit.SECONDS);
            if (!ended) {
                // A kill is not instant either: the host leaves no process behind.
                process.destroyForcibly().waitFor(SECONDS_TO_END, TimeUnit.SECONDS);
            }
            join(TimeUnit.SECONDS.toMillis(SECONDS_TO_END));
            if (!ended) {
                Main.warn("the game server did not end within " + SECONDS_TO_END + " seconds, and was stopped");
                return false;
            }
            int status = process.exitValue();
            // One that lost its copy has said so, and one that could not start has been reported.
            if (status != 0 && status != LOST_WHAT_WAS_IN_MEMORY && !url.isCompletedExceptionally()) {
                Main.warn("the game server ended with status " + status);
            }
            return status == 0;
        } catch (IOException | InterruptedException failure) {
            process.destroyForcibly();
            return false;
        }
    }

    /** In the form of the game's own lines, which say whose they are. */
    private static void passOn(String line) {
        Main.warn("the game server: " + withoutItsName(line));
    }

    private static String withoutItsName(String line) {
        return line.startsWith(SERVERS_NAME) ? line.substring(SERVERS_NAME.length()) : line;
    }

    @Override
    public void run() {
        try {
            process = new ProcessBuilder(command).redirectErrorStream(true).start();
            BufferedReader output = process.inputReader();
            // A warning may come first, such as one that the disk is full and the server goes on in memory.
            List<String> warnings = new ArrayList<>();
            String line;
            while ((line = output.readLine()) != null && !line.startsWith(GREETING)) {
                warnings.add(line);
            }
            if (line == null) {
                String last = warnings.isEmpty() ? "it ended without a word" : warnings.get(warnings.size() - 1);
                throw new IOException(withoutItsName(last));
            }
            warnings.forEach(LocalServer::passOn);
            url.complete(line.substring(GREETING.length()));
            while ((line = output.readLine()) != null) {
                if (line.equals(KEPT) || line.startsWith(NOT_KEPT)) {
                    keeping.add(line);
                } else {
                    passOn(line);
                }
            }
        } catch (IOException | RuntimeException failure) {
            url.completeExceptionally(failure);
        } finally {
            keeping.add(ENDED);
        }
    }
}
