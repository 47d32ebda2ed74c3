package arvendal.host;

import java.io.IOException;
import java.lang.ProcessBuilder.Redirect;
import java.net.URI;
import java.net.URISyntaxException;

/** Opens links in the user's browser. They come from the server, so only web addresses pass, and no shell sees them. */
public final class Browser {
    private Browser() {}

    public static void open(String link) {
        if (!isWebAddress(link)) {
            Main.warn("not opening a link that is not an http or https address");
            return;
        }
        try {
            new ProcessBuilder("xdg-open", link)
                    .redirectOutput(Redirect.DISCARD)
                    .redirectError(Redirect.DISCARD)
                    .start();
        } catch (IOException failure) {
            Main.warn("found no browser to open " + link);
        }
    }

    static boolean isWebAddress(String link) {
        try {
            URI address = new URI(link);
            String scheme = address.getScheme();
            return ("http".equalsIgnoreCase(scheme) || "https".equalsIgnoreCase(scheme))
                    && address.getRawAuthority() != null;
        } catch (URISyntaxException malformed) {
            return false;
        }
    }
}
