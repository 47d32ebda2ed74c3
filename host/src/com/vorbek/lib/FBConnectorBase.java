package com.vorbek.lib;

import arvendal.host.DataFolder;
import arvendal.host.SocialNetwork;
import java.util.List;

/** The activity: its friends here, and the rest in its base classes. */
public final class FBConnectorBase extends RVInAppBase {
    private static volatile FBConnectorBase activity;

    private final SocialNetwork network;

    public FBConnectorBase(DataFolder folder, SocialNetwork network) {
        super(folder);
        this.network = network;
        activity = this;
    }

    public static Object getActivity() {
        return activity;
    }

    public void fb_login(int key) {
        answerLater(() -> sendFBLoginInfo(network.logIn(), key));
    }

    public void fb_logout() {
        answerLater(network::logOut);
    }

    public void fb_getscores(String appId, String userId, int key) {
        answerLater(() -> sendArray(network.scores(), key));
    }

    public void fb_getrequest(String userId, int key) {
        answerLater(() -> sendArray(network.requests(), key));
    }

    public void fb_removeRequest(String requestId, int key) {
        answerLater(() -> sendFBSingleData(network.removeRequest(requestId), key));
    }

    public void fb_sendRequest(String friendId, String message, String type, int key) {
        answerLater(() -> sendFBSingleData(network.sendTo(friendId), key));
    }

    public void fb_sendInvite(String friendId, String appName, String message, String link, String picture, int key) {
        answerLater(() -> sendFBSingleData(network.sendTo(friendId), key));
    }

    public void fb_sendScore(String userId, int score, int key) {
        answerLater(() -> sendFBSingleData(network.postScore(score), key));
    }

    private void sendArray(List<String> objects, int key) {
        sendFBArrayData("start", key);
        for (String object : objects) {
            sendFBArrayData(object, key);
        }
        sendFBArrayData("end", key);
    }

    private native void sendFBLoginInfo(String json, int key);

    private native void sendFBSingleData(String json, int key);

    private native void sendFBArrayData(String piece, int key);
}
