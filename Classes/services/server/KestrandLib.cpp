#include "services/server/KestrandLib.h"

#include "codec/Base64.h"
#include "engine/device/Device.h"
#include "foundation/cipher/Des.h"

namespace KestrandLib {

void replaceString(std::string& text, std::string_view searched, std::string_view replacement) {
    for (auto at = text.find(searched); at != std::string::npos; at = text.find(searched, at)) {
        text.replace(at, searched.size(), replacement);
    }
}

std::string JsonObjectToString(const JsonBox::Object& object) {
    return JsonBox::Value(object).toString();
}

JsonBox::Object StringToJsonObject(std::string_view text) {
    return JsonBox::parse(text).getObject();
}

std::string getLocalCode() {
    return engine::device().language;
}

std::string seal(std::string_view key, std::string_view plainText) {
    return base64::encode(desEncryption(key, plainText));
}

std::optional<JsonBox::Object> openReply(std::string_view key, std::string_view body) {
    body = body.substr(0, body.find('\0'));
    if (!body.ends_with('#')) {
        return std::nullopt;
    }
    body.remove_suffix(1);
    // A server with nothing to say sends the end mark alone.
    if (body.empty()) {
        return JsonBox::Object();
    }
    const JsonBox::Value reply = JsonBox::parse(desDecryption(key, base64::decode(body).value_or("")));
    return reply.isObject() ? std::optional(reply.getObject()) : std::nullopt;
}

std::string KDCreateToken(std::string_view auID, std::string_view udid, std::string_view flag,
                          std::string_view language, std::string_view nick, std::string_view email,
                          std::string_view platform, std::string_view creationTime, std::string_view key,
                          std::string_view deviceInfo) {
    std::string plainText;
    for (const std::string_view field : {auID, udid, flag, language, nick, email, platform, creationTime, deviceInfo}) {
        plainText.append(field).append("||");
    }
    return seal(key, plainText);
}

}  // namespace KestrandLib
