package arvendal.host;

import java.io.IOException;
import java.io.InputStream;
import java.nio.charset.StandardCharsets;
import java.util.HashMap;
import java.util.Map;

/** The files packed into the host's jar. */
public final class Resources {
    private Resources() {}

    /** The English texts by key. Keys hold spaces and "=", which java.util.Properties would take for their end. */
    public static Map<String, String> texts() {
        Map<String, String> texts = new HashMap<>();
        for (String line : read("texts.properties").split("\n")) {
            int split = line.lastIndexOf('=');
            if (split > 0 && !line.startsWith("#")) {
                texts.put(line.substring(0, split), line.substring(split + 1));
            }
        }
        return texts;
    }

    static String read(String name) {
        try (InputStream stream = Resources.class.getResourceAsStream(name)) {
            return new String(stream.readAllBytes(), StandardCharsets.UTF_8);
        } catch (IOException failure) {
            throw new HostException("cannot read " + name + " from the host's jar");
        }
    }
}
