#pragma once

#include <string_view>

#include "protocol/Command.h"
#include "rules/Basics.h"

namespace server {

class Database;
struct Content;

// What the commands of one request are carried out with.
struct Visit {
    Database& database;
    const Content& content;
    AccountId account = 0;
    Seconds now = 0;
    // The address that a picture's name is added to, as this player reaches the server.
    std::string_view pictureAddress;
};

// Gives the command's answer. When its "state" is not "ok", nothing was changed.
JsonBox::Object carryOut(const Command& command, const Visit& visit);

}  // namespace server
