#include "protocol/Envelope.h"

#include <array>
#include <cstdint>

#include "BuildSettings.h"
#include "codec/Base64.h"
#include "foundation/cipher/BaseN.h"
#include "foundation/cipher/Des.h"

namespace server {
namespace {

// The game sends two at most. The bound keeps one request from holding up everyone else.
constexpr std::size_t kMaxCommands = 32;
constexpr std::string_view kTokenSeparator = "||";
// Each account keeps the device id it was made for. The game's is Base64 of at most 256 bytes: 344 characters.
constexpr std::size_t kMaxDeviceBytes = 512;

enum TokenField : std::uint8_t {
    Secret,
    Device,
    Flag,
    Language,
    Nick,
    Email,
    Platform,
    Created,
    DeviceInfo,
    TokenFieldCount
};

// Cuts the text up to the next separator off `rest`.
std::string_view cut(std::string_view& rest, std::string_view separator) {
    const std::string_view head = rest.substr(0, rest.find(separator));
    rest.remove_prefix(std::min(rest.size(), head.size() + separator.size()));
    return head;
}

// The body looks like a form, but nothing in it is escaped: a form parser would turn Base64's "+" into a space.
std::string openField(std::string_view body, std::string_view name) {
    while (!body.empty()) {
        std::string_view field = cut(body, "&");
        if (cut(field, "=") == name) {
            return desDecryption(settings::kServerKey, base64To(field));
        }
    }
    return {};
}

std::optional<Identity> readToken(std::string_view token) {
    std::array<std::string, TokenFieldCount> fields;
    for (std::string& field : fields) {
        if (token.find(kTokenSeparator) == std::string_view::npos) {
            return std::nullopt;
        }
        field = cut(token, kTokenSeparator);
    }
    if (fields[Device].size() > kMaxDeviceBytes) {
        return std::nullopt;
    }
    return Identity{.secret = fields[Secret],
                    .device = fields[Device],
                    .created = fields[Created],
                    .nick = fields[Nick],
                    .flag = fields[Flag]};
}

std::optional<std::vector<Command>> readBatch(const JsonBox::Value& batch) {
    const std::size_t count = batch.getObject().size();
    if (!batch.isObject() || count > kMaxCommands) {
        return std::nullopt;
    }
    std::vector<Command> commands;
    for (std::size_t index = 0; index < count; ++index) {
        const JsonBox::Value& entry = batch[std::to_string(index)];
        if (!entry["a"].isString() || !entry["p"].isObject()) {
            return std::nullopt;
        }
        commands.push_back({.action = entry["a"].getString(), .param = entry["p"].getObject()});
    }
    return commands;
}

}  // namespace

std::optional<Request> openRequest(std::string_view body) {
    auto identity = readToken(openField(body, "token"));
    auto commands = readBatch(JsonBox::parse(openField(body, "command")));
    if (!identity || !commands) {
        return std::nullopt;
    }
    return Request{.identity = std::move(*identity), .commands = std::move(*commands)};
}

std::string sealReply(const JsonBox::Value& reply) {
    return base64::encode(desEncryption(settings::kServerKey, reply.toString())) + "#";
}

}  // namespace server
