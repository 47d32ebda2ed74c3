#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "services/server/CommandParam.h"
#include "services/server/KestrandIdentity.h"

class Courier;
class HttpClient;

// The client of the game server, for the game thread. Nothing waits for the network: each command's handler is called
// once, in a later frame, with the reply or with an error. Either has the command's own parameters under "param".
class Kestrand final : public engine::Object, public KestrandIdentity {
public:
    static Kestrand* get();

    Kestrand();
    ~Kestrand() override;

    // Replies are handed out from the first call on.
    void setup(const std::string& appId, const std::string& secretKey, const std::string& javaClassName,
               int appVersion);

    int getAppVersion() const { return appVersion_; }
    std::string getAppVersionString() const { return std::to_string(appVersion_); }
    std::string getKestrandVersion() const { return std::to_string(protocolVersion_); }
    void setKestrandVersion(int version) { protocolVersion_ = version; }
    // The one transfer handle of all batches. Only their workers may use it.
    const HttpClient& getCURL() const;

    // Sends one batch. When no worker can be started, the handlers hear so at once and the answer is false.
    bool command(std::vector<CommandParam> commands);

    // Each sends a batch of one.
    bool command(std::string action, JsonBox::Object param) {
        return commandAlone({std::move(action), std::move(param)});
    }
    bool command(std::string action, auto target, auto handler) {
        return commandAlone({std::move(action), target, std::move(handler)});
    }
    bool command(std::string action, JsonBox::Object param, auto target, auto handler) {
        return commandAlone({std::move(action), std::move(param), target, std::move(handler)});
    }

    // No reply reaches the target after this. Every target calls it in its destructor.
    void removeCommand(const engine::Object* target);

    // Whether any batch has yet to be handed to its handlers.
    bool hasPendingCommands() const { return !pending_.empty(); }
    // Blocks until every batch is ready for the next frame to hand out, and answers whether they were in time. Not for
    // use inside a frame.
    bool waitUntilAnswered(std::chrono::milliseconds timeout = std::chrono::seconds(30));

private:
    using CommandType = CommandParam;
    // By their position in the batch, as text.
    using CommandsType = std::map<std::string, CommandType>;

    bool commandAlone(CommandParam single);
    void receivedCommand();
    void answer(int ticket, int code, const JsonBox::Object& reply);

    std::string appId_;
    int appVersion_ = 0;
    int protocolVersion_ = 4;

    std::map<int, CommandsType> pending_;
    int nextTicket_ = 0;
    std::unique_ptr<Courier> courier_;
};

// Set when the library is loaded.
extern Kestrand* const kestrand;
