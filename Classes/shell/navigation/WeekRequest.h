#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/Node.h"
#include "json/JsonBox.h"

// Asks the game server for the ranking week on the way out of a round, offering to retry until it is answered. As a
// child of the screen that asks, it goes when that does, and its pending command with it.
class WeekRequest final : public engine::Node {
public:
    enum class FailureTexts : std::uint8_t { Localised, Korean };

    // `onWeek` is called once the week is in the play state.
    WeekRequest(FailureTexts texts, std::function<void()> onWeek);
    ~WeekRequest() override;

    void send();

private:
    void RETRY() { send(); }
    void finishGetWeek(const JsonBox::Object& reply);

    FailureTexts texts_;
    std::function<void()> onWeek_;
};
