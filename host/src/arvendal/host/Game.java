package arvendal.host;

import com.vorbek.lib.FBConnectorBase;
import java.nio.file.Path;

/**
 * The running game with its activity, its window and, unless one is named, its server. One to a process, and one to a
 * data folder.
 */
final class Game implements AutoCloseable {
    static final int SURFACE_WIDTH = 960;
    static final int SURFACE_HEIGHT = 640;

    private final FolderLock lock;
    private final LocalServer localServer;
    private final FBConnectorBase activity;
    private boolean ended;

    /** An empty server address starts a local server. */
    Game(Path data, String serverUrl, boolean demo) {
        DataFolder folder = new DataFolder(demo ? data.resolve("demo") : data);
        System.load(BuildSettings.LIBRARY);
        lock = FolderLock.take(folder);
        try {
            activity = new FBConnectorBase(folder, demo ? SocialNetwork.ofSamples(folder) : SocialNetwork.none());
        } catch (RuntimeException failure) {
            lock.close();
            throw failure;
        }
        localServer = serverUrl.isEmpty() ? LocalServer.launch(folder, demo) : null;
        if (localServer != null) {
            activity.keepAlso(localServer::keep);
        }
        boolean opened = false;
        try {
            Renderer.nativeOpen(folder.path().toString(), SURFACE_WIDTH, SURFACE_HEIGHT);
            opened = true;
            // The server has had until now to come up.
            Renderer.nativeSetServer(localServer == null ? serverUrl : localServer.awaitUrl());
            Renderer.nativeInit(SURFACE_WIDTH, SURFACE_HEIGHT);
        } catch (RuntimeException | LinkageError failure) {
            // An empty window would stand beside the message that says why.
            if (opened) {
                Renderer.nativeClose();
            }
            endServer();
            lock.close();
            throw failure;
        }
    }

    /** Delivers the waiting answers and runs one frame. Answers false once the game has ended. */
    boolean frame() {
        activity.deliverAnswers();
        return Renderer.nativeFrame();
    }

    /**
     * Once the game has ended; the local server ends too. Answers whether all the player's progress is saved: not when
     * they quit without it, nor when the local server has lost the rankings that it kept in memory.
     */
    boolean end() {
        ended = true;
        Renderer.nativeClose();
        boolean saved = Renderer.nativeSaveBeforeQuitting();
        return endServer() && saved;
    }

    /** A game that fails while it runs still tries to save what the disk did not take before. */
    @Override
    public void close() {
        if (!ended) {
            try {
                end();
            } catch (HostException alsoFailed) {
                Main.warn(alsoFailed.getMessage());
            }
        }
        Renderer.nativeClose();
        endServer();
        lock.close();
    }

    private boolean endServer() {
        return localServer == null || localServer.end();
    }
}
