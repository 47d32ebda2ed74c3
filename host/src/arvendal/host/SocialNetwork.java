package arvendal.host;

import com.google.gson.Gson;
import com.google.gson.GsonBuilder;
import com.google.gson.JsonObject;
import com.google.gson.JsonParseException;
import java.util.ArrayList;
import java.util.Comparator;
import java.util.List;

/** A social network that is a file in the data folder. Its answers are JSON texts in the forms that the game reads. */
public final class SocialNetwork {
    private static final String FILE = "social-network.json";

    private record User(String id, String name) {}

    /** A negative score marks a friend who has not played. */
    private record Standing(User user, int score) {}

    private record Request(String id, User from) {}

    private record State(Standing me, List<Standing> friends, List<Request> requests) {
        boolean isWhole() {
            return me != null && me.user != null && friends != null && requests != null && !requests.contains(null)
                    && friends.stream().allMatch(friend -> friend != null && friend.user != null);
        }
    }

    private final DataFolder folder;
    private State state; // Null while nobody is logged in.

    private SocialNetwork(DataFolder folder) {
        this.folder = folder;
    }

    /** Nobody can log in to it. */
    static SocialNetwork none() {
        return new SocialNetwork(null);
    }

    /** It starts from the samples when the folder has no sound file. */
    static SocialNetwork ofSamples(DataFolder folder) {
        return new SocialNetwork(folder);
    }

    public String logIn() {
        state = folder == null ? null : load();
        JsonObject answer = outcome(state != null);
        if (state != null) {
            answer.add("user", gson().toJsonTree(state.me.user));
        }
        return answer.toString();
    }

    public void logOut() {
        state = null;
    }

    /** The player among the friends, best first. */
    public List<String> scores() {
        if (state == null) {
            return List.of();
        }
        List<Standing> all = new ArrayList<>(state.friends);
        all.add(state.me);
        all.sort(Comparator.comparingInt(Standing::score).reversed());
        return all.stream().map(gson()::toJson).toList();
    }

    public List<String> requests() {
        return state == null ? List.of() : state.requests.stream().map(gson()::toJson).toList();
    }

    /** Succeeds once for each request, however often its button is pressed. */
    public String removeRequest(String id) {
        if (state == null) {
            return outcome(false, id);
        }
        List<Request> left = new ArrayList<>(state.requests);
        boolean found = left.removeIf(request -> id.equals(request.id));
        return outcome(found && save(new State(state.me, state.friends, left)), id);
    }

    /** A heart or an invitation. Nobody is there to read it. */
    public String sendTo(String friendId) {
        return outcome(state != null && state.friends.stream().anyMatch(friend -> friendId.equals(friend.user.id)),
                friendId);
    }

    public String postScore(int score) {
        boolean saved = state != null
                && save(new State(new Standing(state.me.user, score), state.friends, state.requests));
        return outcome(saved).toString();
    }

    private State load() {
        try {
            State stored = gson().fromJson(folder.read(FILE), State.class);
            if (stored != null && stored.isWhole()) {
                return stored;
            }
        } catch (JsonParseException broken) {
            Main.warn(FILE + " is broken; starting again from the samples");
        }
        return gson().fromJson(Resources.read("sample-network.json"), State.class);
    }

    private boolean save(State changed) {
        boolean saved = folder.write(FILE, new GsonBuilder().setPrettyPrinting().create().toJson(changed));
        if (saved) {
            state = changed;
        }
        return saved;
    }

    // Made when needed, which keeps the library's loading out of the game's start.
    private static Gson gson() {
        return new Gson();
    }

    private static JsonObject outcome(boolean succeeded) {
        JsonObject answer = new JsonObject();
        answer.addProperty("error", succeeded ? 0 : 1);
        return answer;
    }

    private static String outcome(boolean succeeded, String id) {
        JsonObject answer = outcome(succeeded);
        answer.addProperty("id", id);
        return answer.toString();
    }
}
