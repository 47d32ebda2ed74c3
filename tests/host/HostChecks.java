package arvendal.host;

import com.google.gson.JsonParser;
import com.vorbek.lib.FBConnectorBase;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import java.util.Objects;
import java.util.concurrent.TimeUnit;

/** The Java half of HostTest.cpp. Takes a check's name and a folder, and is silent when all is well. */
final class HostChecks {
    private HostChecks() {}

    public static void main(String[] arguments) {
        Path folder = Path.of(arguments[1]);
        try {
            switch (arguments[0]) {
                case "session" -> session(folder);
                case "network" -> network(new DataFolder(folder));
                case "facts" -> facts(new DataFolder(folder));
                case "device-id" -> deviceId(new DataFolder(folder));
                case "keep-id" -> keepId(folder);
                case "keep-id-playing" -> keepIdWhilePlaying(folder);
                case "udid" -> System.out.print(new FBConnectorBase(new DataFolder(folder), SocialNetwork.none())
                        .getUDID());
                case "start" -> start(folder, false);
                case "start-demo" -> start(folder, true);
                case "hub" -> hub(folder);
                case "end" -> end(folder);
                case "end-once-there-is-room" -> endOnceThereIsRoom(folder);
                case "writes" -> writes(new DataFolder(folder));
                case "replaced-reads" -> replacedReads(new DataFolder(folder));
                default -> throw new AssertionError("no such check");
            }
        } catch (AssertionError | IOException | InterruptedException | RuntimeException | LinkageError failure) {
            failure.printStackTrace();
            System.exit(1);
        }
        System.exit(0);
    }

    /** The folder holds the save of a player whom the hub logs in by itself. */
    private static void session(Path data) {
        try (Game game = new Game(data, "", true)) {
            DataFolder folder = new DataFolder(data.resolve("demo"));
            while (!stored(folder, "FBuserID").equals("sample24") || stored(folder, "KESTRAND_AUID").isEmpty()) {
                expect(true, game.frame());
            }
            Renderer.nativeInit(Game.SURFACE_WIDTH, Game.SURFACE_HEIGHT);

            // Each of these binds one more native entry. Nothing waits for this key.
            final int key = 9999;
            FBConnectorBase activity = (FBConnectorBase) FBConnectorBase.getActivity();
            activity.buyItem("pier1", key);
            activity.fb_sendScore("sample24", 1, key);
            activity.getDataFromURL("", key);
            activity.addWebView("", 0, 0, 0, 0, key);
            for (int frame = 0; frame < 5; ++frame) {
                expect(true, game.frame());
            }
        }
        expect(0L, ProcessHandle.current().children().filter(ProcessHandle::isAlive).count());
    }

    /** Whatever the folder holds, the game gets going. */
    private static void start(Path data, boolean demo) {
        try (Game game = new Game(data, "", demo)) {
            for (int frame = 0; frame < 30; ++frame) {
                expect(true, game.frame());
            }
        }
    }

    /**
     * Plays until the hub has heard from the server about the week, which a save with no weekly records of its own
     * shows: they are written then. By that time the server has settled which account the player is.
     */
    private static void hub(Path data) {
        try (Game game = new Game(data, "", false)) {
            playUntilTheWeekIsKnown(game, data);
        }
    }

    /** Plays as "hub" does, then ends the game as the host does, and says whether all was kept. */
    private static void end(Path data) {
        try (Game game = new Game(data, "", false)) {
            playUntilTheWeekIsKnown(game, data);
            System.out.println(game.end() ? "all kept" : "not all kept");
        }
    }

    /**
     * Plays as "hub" does on a disk too full for the local server, which goes on in memory: asked to keep what it
     * answered, the host says why it cannot, until the disk takes it. The game then ends with all kept.
     */
    private static void endOnceThereIsRoom(Path data) throws IOException, InterruptedException {
        try (Game game = new Game(data, "", false)) {
            playUntilTheWeekIsKnown(game, data);
            FBConnectorBase activity = (FBConnectorBase) FBConnectorBase.getActivity();
            expect("File too large", activity.keepFiles());
            ProcessHandle server = ProcessHandle.current().children().findFirst().orElseThrow();
            expect(0, new ProcessBuilder("prlimit", "--pid", Long.toString(server.pid()), "--fsize=unlimited")
                    .inheritIO().start().waitFor());
            expect("", activity.keepFiles());
            expect(true, game.end());
        }
    }

    private static void playUntilTheWeekIsKnown(Game game, Path data) {
        DataFolder folder = new DataFolder(data);
        String before = folder.read("RVDATA");
        while (folder.read("RVDATA").equals(before)) {
            expect(true, game.frame());
        }
    }

    private static void network(DataFolder folder) {
        SocialNetwork none = SocialNetwork.none();
        expect("{\"error\":1}", none.logIn());
        expect(List.of(), none.scores());
        expect("{\"error\":1,\"id\":\"sample1\"}", none.sendTo("sample1"));

        folder.write("social-network.json", "{\"friends\": [null]}");
        SocialNetwork first = SocialNetwork.ofSamples(folder);
        expect("{\"error\":0,\"user\":{\"id\":\"sample24\",\"name\":\"You (sample account)\"}}", first.logIn());
        expect("{\"error\":0,\"id\":\"sample-request-2\"}", first.removeRequest("sample-request-2"));
        expect("{\"error\":1,\"id\":\"sample-request-2\"}", first.removeRequest("sample-request-2"));
        expect("{\"error\":0,\"id\":\"sample6\"}", first.sendTo("sample6"));
        first.postScore(300000);

        SocialNetwork later = SocialNetwork.ofSamples(folder);
        later.logIn();
        expect(List.of("sample-request-1", "sample-request-3"), members(later.requests(), "id"));
        expect(List.of("778000", "512300", "300000", "266400", "120500", "38200", "35600", "31900", "27400", "22800",
                        "19100", "15300", "12700", "9800", "6400", "3100", "-1", "-1", "-1", "-1"),
                members(later.scores(), "score"));
    }

    private static void facts(DataFolder folder) {
        FBConnectorBase activity = new FBConnectorBase(folder, SocialNetwork.none());
        expect(activity.getUDID(), new FBConnectorBase(folder, SocialNetwork.none()).getUDID());
        DataFolder other = new DataFolder(folder.path().resolve("other"));
        expect(false, activity.getUDID().equals(new FBConnectorBase(other, SocialNetwork.none()).getUDID()));

        expect(true, activity.getUTF8String("Item Number <= 3").contains("three items"));
        expect("unknown key", activity.getUTF8String("unknown key"));
        expect(List.of("Free"), members(List.of(activity.getPrice("")), "pier5"));

        expect(true, Browser.isWebAddress("HTTPS://example.com/a?b=c&d=$(e)"));
        for (String link : List.of("", "file:///etc/passwd", "javascript:x()", "--help", "http:x", "http://a b")) {
            expect(false, Browser.isWebAddress(link));
        }
    }

    /** Reads the device id back, or makes one anew. */
    private static void deviceId(DataFolder folder) {
        expect(true, new FBConnectorBase(folder, SocialNetwork.none()).getUDID().matches("[0-9a-f-]{36}"));
    }

    /** The id is written whenever its file is missing, as when the folder went and came back, but never over another. */
    private static void keepId(Path data) throws IOException {
        DataFolder folder = new DataFolder(data);
        Files.delete(data);
        FBConnectorBase activity = new FBConnectorBase(folder, SocialNetwork.none());
        expect("No such file or directory", activity.keepFiles());
        expect("No such file or directory", activity.keepFiles());
        Files.createDirectory(data);
        expect("", activity.keepFiles());
        expect(activity.getUDID(), folder.read("device-id"));

        Files.delete(data.resolve("device-id"));
        expect("", activity.keepFiles());
        expect(activity.getUDID(), folder.read("device-id"));
        folder.write("device-id", "an id of the player's own");
        expect("", activity.keepFiles());
        expect("an id of the player's own", folder.read("device-id"));

        // The game tells the player of what was set aside, once.
        expect("", activity.setAsideFiles());
        folder.write("device-id", "\u0000");
        expect("", activity.keepFiles());
        expect(activity.getUDID(), folder.read("device-id"));
        expect("device-id\tdevice-id.damaged\n", activity.setAsideFiles());
        expect("", activity.setAsideFiles());
    }

    /** The game asks for the id to be written again while it plays, until it is. */
    private static void keepIdWhilePlaying(Path data) throws IOException {
        Path inTheWay = Files.createDirectories(data.resolve("device-id.new").resolve("in the way"));
        try (Game game = new Game(data, "", false)) {
            for (int frame = 0; frame < 10; ++frame) {
                expect(true, game.frame());
            }
            expect(false, Files.exists(data.resolve("device-id")));
            Files.delete(inTheWay);
            String id = ((FBConnectorBase) FBConnectorBase.getActivity()).getUDID();
            DataFolder folder = new DataFolder(data);
            final long patience = System.nanoTime() + TimeUnit.SECONDS.toNanos(30);
            while (!folder.read("device-id").equals(id)) {
                expect(true, game.frame());
                expect(true, System.nanoTime() < patience);
            }
        }
    }

    /** Each file twice over, as the social network writes its file at each change. */
    private static void writes(DataFolder folder) {
        for (String name : List.of("first", "second", "first", "second")) {
            folder.write(name, "text");
        }
    }

    /** Reads a file again and again while another thread replaces it with a shorter or a longer one. */
    private static void replacedReads(DataFolder folder) throws InterruptedException {
        List<String> versions = List.of("short", "long".repeat(25_000));
        folder.write("file", versions.get(0));
        Thread writer = new Thread(() -> {
            for (int write = 0; write < 500; ++write) {
                folder.write("file", versions.get(write % 2));
            }
        });
        writer.start();
        int torn = 0;
        while (writer.isAlive()) {
            torn += versions.contains(folder.read("file")) ? 0 : 1;
        }
        writer.join();
        expect(0, torn);
    }

    private static String stored(DataFolder folder, String key) {
        var value = JsonParser.parseString(folder.read("defaults.json")).getAsJsonObject().get(key);
        return value == null ? "" : value.getAsString();
    }

    private static List<String> members(List<String> objects, String name) {
        return objects.stream()
                .map(text -> JsonParser.parseString(text).getAsJsonObject().get(name).getAsString())
                .toList();
    }

    private static void expect(Object expected, Object actual) {
        if (!Objects.equals(expected, actual)) {
            throw new AssertionError("expected " + expected + " but got " + actual);
        }
    }
}
