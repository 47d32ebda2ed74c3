package arvendal.host;

/** The library's window and frame loop. Every call is made on the game's thread, and may throw HostException. */
final class Renderer {
    private Renderer() {}

    static native void nativeOpen(String writableDirectory, int width, int height);

    /** Names the game server, which also has the friends' pictures. */
    static native void nativeSetServer(String url);

    /** Launches the game on a surface of that many pixels. For a later surface it only reloads the textures. */
    static native void nativeInit(int width, int height);

    /** Answers false once the game has ended. */
    static native boolean nativeFrame();

    static native void nativeClose();

    /**
     * After the window has closed: writes what the disk did not take before, and while it still cannot, asks the
     * player in a box whether to try again. Answers whether all the progress is saved.
     */
    static native boolean nativeSaveBeforeQuitting();

    /** Shows the line in a box until the player closes it. Needs no window, and does nothing with no display. */
    static native void nativeShowFailure(String line);
}
