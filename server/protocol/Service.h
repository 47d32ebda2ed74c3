#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/Command.h"
#include "rules/Basics.h"
#include "rules/Content.h"
#include "storage/Database.h"

namespace server {

struct Login;
struct Request;

struct Reply {
    // 503 asks the client to come again in a second.
    int status = 200;
    std::string body;
};

// The whole game server but for the network: a request's body in, the reply's body out.
class Service final {
public:
    using Clock = std::function<Seconds()>;
    using CarryOut = std::function<JsonBox::Object()>;
    using CommandFilter = std::function<JsonBox::Object(const Command& command, const CarryOut& carryOut)>;

    struct Options {
        // A file, or ":memory:".
        std::string database = ":memory:";
        // Whether to go on with a copy in memory, rather than fail requests, when the disk refuses a write.
        bool memoryFallback = false;
        // The text of a content file.
        std::string content = "{}";
        // The system's wall clock unless given.
        Clock clock;
        // Stands around each command of a logged-in player: it may watch, change the answer or give one of its own.
        // Like the clock it is called on the thread that asks, for one request at a time.
        CommandFilter commandFilter;
    };

    // Throws std::runtime_error, with a message for the server's keeper, when database or content cannot be used.
    explicit Service(Options options);

    // Any thread may ask. What a request changes is committed before it is answered, or not at all.
    // `pictureAddress` followed by a picture's name is where this player can fetch it.
    Reply answer(std::string_view body, std::string_view pictureAddress = {});

    // While the database is kept in memory, tries to put it back in its file. Any thread may ask, at any time.
    void returnToFile();
    // Tries at once to put back in its file what is kept in memory. Answers why the file still lacks some of it, as the
    // system's error, or no error when all that was answered is in the file.
    std::error_code keepInFile();

    const Content& content() const { return content_; }

    // Ends the database, and with it any copy in memory, which goes back to its file if the disk takes it. Answers
    // false when what the copy held is lost, which it has said. No request may be asked after this.
    bool close();

private:
    // The accounts made of late: each second lets that many more be made, up to a bound.
    struct SignUps {
        std::int64_t left(Seconds now);

        std::int64_t taken = 0;
        std::optional<Seconds> counted;
    };

    JsonBox::Object replyTo(const Request& request, const Login& login, std::string_view pictureAddress, Seconds now);
    void enterRivals(Seconds now);

    const Content content_;
    const Clock clock_;
    const CommandFilter commandFilter_;

    std::mutex mutex_;
    Database database_;
    std::int64_t weekOfRivals_ = -1;
    SignUps signUps_;
};

}  // namespace server
