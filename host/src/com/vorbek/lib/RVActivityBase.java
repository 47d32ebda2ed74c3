package com.vorbek.lib;

import arvendal.host.Browser;
import arvendal.host.BuildSettings;
import arvendal.host.DataFolder;
import arvendal.host.DeviceId;
import arvendal.host.Resources;
import java.util.ArrayDeque;
import java.util.Map;
import java.util.Queue;
import java.util.function.Supplier;

/** The activity's texts, device facts and links. The library finds the methods of these classes by name. */
public abstract class RVActivityBase {
    private final Queue<Runnable> answers = new ArrayDeque<>();
    private final Map<String, String> texts = Resources.texts();
    private final DataFolder folder;
    private final DeviceId deviceId;
    private Supplier<String> serverKeeps = () -> "";

    RVActivityBase(DataFolder folder) {
        this.folder = folder;
        deviceId = DeviceId.of(folder);
    }

    /** Called between frames. What an answer asks for in its turn waits for the next call. */
    public final void deliverAnswers() {
        for (int waiting = answers.size(); waiting > 0; --waiting) {
            answers.remove().run();
        }
    }

    final void answerLater(Runnable answer) {
        answers.add(answer);
    }

    public String getUTF8String(String key) {
        return texts.getOrDefault(key, key);
    }

    public String getUDID() {
        return deviceId.id();
    }

    public String getUDID(String ignored) {
        return deviceId.id();
    }

    /**
     * Has `keepFiles` also ask the game server of this host to put in its file what it answered, as `keep` does: for a
     * server that keeps it in memory while the disk refuses it.
     */
    public final void keepAlso(Supplier<String> keep) {
        serverKeeps = keep;
    }

    /**
     * Writes the files that the host keeps for the game, where the disk did not take them or they have gone since, and
     * has the host's game server put in its file what it kept in memory. Answers the system's words for why one still
     * is not on the disk, or the empty text.
     */
    public String keepFiles() {
        String idUnkept = deviceId.keep();
        String serverUnkept = serverKeeps.get();
        return idUnkept.isEmpty() ? serverUnkept : idUnkept;
    }

    /**
     * The files of the player's that the host could not read and set aside since it was last asked, a line each: the
     * file's name, a tab, and the name it is kept under.
     */
    public String setAsideFiles() {
        return folder.takeSetAside(DeviceId.FILE).map(keptAs -> DeviceId.FILE + "\t" + keptAs + "\n").orElse("");
    }

    /** The one method that the library also calls from its transfer threads. */
    public String getDeviceInfo() {
        return System.getProperty("os.name") + " " + System.getProperty("os.arch");
    }

    public void otherApp(String link) {
        Browser.open(link);
    }

    public void showMoreApps() {
        // The game asks for this by itself whenever its own list is empty, so a build with no such page opens nothing.
        if (!BuildSettings.MORE_APPS_LINK.isEmpty()) {
            Browser.open(BuildSettings.MORE_APPS_LINK);
        }
    }

    public void showReview() {
        Browser.open(BuildSettings.REVIEW_LINK);
    }

    /** No screen asks for a page's text or for a web view, so the desktop has neither, and answers with nothing. */
    public void getDataFromURL(String url, int key) {
        answerLater(() -> sendDataFromURL("", key));
    }

    public void addWebView(String url, int x, int y, int width, int height, int key) {
        answerLater(() -> sendWebViewData("", key));
    }

    public void moveWebView(int x, int y) {}

    native void sendDataFromURL(String text, int key);

    native void sendWebViewData(String text, int key);

    native void sendInAppData(String productId, int result, int key);
}
