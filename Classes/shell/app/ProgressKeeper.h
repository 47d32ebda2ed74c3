#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Node.h"

// Looks after the progress, and the account, that the disk has not taken. The player is told once in a run, and the
// game writes them again every few seconds, so that they reach the disk soon after room comes back, with nothing more
// played.
class ProgressKeeper final {
public:
    static ProgressKeeper& get();

    // Each frame, paused or not, and now and then in the background while it has work.
    void tick();
    // Whether something is still to be saved.
    static bool hasWork();

    // As the game ends: tries once more, and then for as long as the player, told what could not be saved, asks to try
    // again. Answers whether all is saved.
    bool saveBeforeQuitting(const std::function<bool(const std::string& line)>& askToTryAgain);

private:
    void tell();
    void closeAlert();

    // Set while something is unsaved.
    std::optional<std::int64_t> nextTry_;
    // Until then the alert comes again on the next scene, if its own went before the player could close it.
    bool seen_ = false;
    engine::Ref<engine::Node> alert_;
};
