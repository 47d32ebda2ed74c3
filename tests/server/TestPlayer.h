/*
 * Plays the client's part: commands become a numbered JSON document, which is encrypted with the
 * token, encoded and handed to the transport, and the reply is opened the same way back. Single
 * commands go through ask, which repeats them once after a renewal, and report, play and records
 * build on it. A renewal changes the player's secret and creation time, which go into the next
 * token.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "codec/Base64.h"
#include "foundation/cipher/BaseN.h"
#include "foundation/cipher/Des.h"
#include "protocol/Service.h"

// Speaks to the server as the game does, over any transport.
struct TestPlayer {
    using Transport = std::function<server::Reply(const std::string& body)>;

    static std::string seal(const std::string& text, const char* key = settings::kServerKey) {
        return base64::encode(desEncryption(key, text));
    }

    static std::string batch(const std::vector<server::Command>& commands) {
        JsonBox::Object document;
        for (const server::Command& command : commands) {
            // The size before the insertion is the key, so commands are numbered from "0", and ask
            // finds its answer under that key.
            document.emplace(std::to_string(document.size()),
                             JsonBox::Object{{"a", command.action}, {"p", command.param}});
        }
        return JsonBox::Value(document).toString();
    }

    // Built anew for each request, so a changed nick or flag reaches the server with the next
    // command.
    std::string token() const {
        return secret + "||" + device + "||" + flag + "||en||" + nick + "||||android||" + created + "||a||desk||";
    }

    std::string body(const std::string& document) const {
        return "&token=" + seal(token()) + "&command=" + seal(document) + "&appver=10";
    }

    // One exchange. Takes over what a renewal gives, and gives null for anything but a sealed reply.
    JsonBox::Value send(const std::vector<server::Command>& commands) {
        std::string sealed = transport(body(batch(commands))).body;
        // The mark is not a Base64 character, so it is removed before decoding.
        if (!sealed.ends_with('#')) {
            return {};
        }
        sealed.pop_back();
        JsonBox::Value reply = JsonBox::parse(desDecryption(settings::kServerKey, base64To(sealed)));
        // The commands are not repeated here; a caller that needs their answers must send them
        // again.
        if (reply.getObject().contains("tokenUpdate")) {
            secret = reply["auID"].getString();
            created = reply["createTime"].getString();
        }
        return reply;
    }

    // The answer to one command, sent again after a renewal.
    JsonBox::Value ask(const std::string& action, const JsonBox::Object& param = {}) {
        JsonBox::Value reply = send({{action, param}});
        // Tries once more at most: a second renewal in a row is not followed.
        return reply["tokenUpdate"].isNull() ? reply["0"] : send({{action, param}})["0"];
    }

    // Names no game, so play has to start one first.
    JsonBox::Value report(int score) { return ask("getscores", {{"score", score}, {"isover", true}}); }

    JsonBox::Value play(int score, const std::string& game = "AC") {
        ask("startscores", {{"type", game}});
        return report(score);
    }

    JsonBox::Value records(const std::string& game = "AC") { return ask("getmaxscores", {{"type", game}}); }

    // The fixture sets transport, nick and flag by designated initializers, which C++ accepts only
    // in the order of declaration.
    Transport transport;
    std::string nick = "Ann";
    std::string flag = "no";
    std::string device = "ZGV2aWNl";
    std::string secret;
    std::string created = "9999";
};

// A ranking's rows as "1 Ann 900, 2 *Bob 500", with a star on the asker's own.
inline std::string rowsOf(const JsonBox::Value& ranking) {
    std::string text;
    for (const JsonBox::Value& row : ranking["list"].getArray()) {
        text += (text.empty() ? "" : ", ") + row["rank"].toString() + (row["isme"].getBoolean() ? " *" : " ") +
                row["nick"].getString() + " " + row["score"].toString();
    }
    return text;
}
