#pragma once

#include <map>
#include <string_view>

#include "json/JsonBox.h"
#include "services/java/Delegator.h"

// Its callbacks hear the social network's answers, which come from the Java side as JSON text.
class FBDelegator final : public Delegator<const JsonBox::Value&> {
public:
    static FBDelegator* getInstance();

    void receiveValue(std::string_view text, int key);
    // Makes the answer's user the connector's before the callback hears of it.
    void receiveLogin(std::string_view text, int key);
    // "start", an element or "end".
    void receiveArrayPiece(std::string_view text, int key);

private:
    std::map<int, JsonBox::Array> accumulator_;
};
