#pragma once

#include <functional>
#include <map>

#include "soak/Dice.h"
#include "support/ScriptedJava.h"

// A store and a social network that answer every call, but now and then late, twice or wrongly.
class FlakyJava final {
public:
    FlakyJava(ScriptedJava& java, Dice dice);

    void setBehaving(bool behaving) { behaving_ = behaving; }
    // Gives the answers that are due.
    void beforeFrame();

private:
    using Answer = std::function<void(const ScriptedJava::Call&)>;

    void answer(const std::string& method, const Answer& give);
    bool errs();
    JsonBox::Value told(const JsonBox::Value& truth);
    void tellArray(int key, const JsonBox::Value& truth);

    ScriptedJava& java_;
    Dice dice_;
    bool behaving_ = false;
    int frame_ = 0;
    // By the frame in which they are due.
    std::multimap<int, std::function<void()>> answers_;
};
