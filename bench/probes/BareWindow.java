/** What the game's start is measured against. */
final class BareWindow {
    private BareWindow() {}

    public static void main(String[] arguments) {
        System.loadLibrary("bare-window");
        show();
    }

    private static native void show();
}
