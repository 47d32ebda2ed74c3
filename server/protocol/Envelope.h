#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/Command.h"
#include "rules/Accounts.h"

namespace server {

struct Request {
    Identity identity;
    std::vector<Command> commands;
};

// Gives nothing unless the whole body is well formed, within its bounds, and was made with the server's key.
std::optional<Request> openRequest(std::string_view body);

// The body that carries a reply to the game.
std::string sealReply(const JsonBox::Value& reply);

}  // namespace server
