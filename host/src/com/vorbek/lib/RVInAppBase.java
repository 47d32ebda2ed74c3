package com.vorbek.lib;

import arvendal.host.DataFolder;
import com.google.gson.JsonObject;
import java.util.List;

/** The activity's store, which charges nothing and says so. */
public abstract class RVInAppBase extends RVActivityBase {
    private static final List<String> PRODUCTS = List.of("pier1", "pier2", "pier3", "pier4", "pier5");
    private static final int BOUGHT = 0;
    private static final int FAILED = 1;

    RVInAppBase(DataFolder folder) {
        super(folder);
    }

    /** The price labels of all products, as a JSON object. */
    public String getPrice(String ignored) {
        JsonObject prices = new JsonObject();
        for (String product : PRODUCTS) {
            prices.addProperty(product, "Free");
        }
        return prices.toString();
    }

    /** The game credits any product that an answer names, so a failure names none. */
    public void buyItem(String productId, int key) {
        boolean known = PRODUCTS.contains(productId);
        answerLater(() -> sendInAppData(known ? productId : "", known ? BOUGHT : FAILED, key));
    }

    @Override
    native void sendInAppData(String productId, int result, int key);
}
