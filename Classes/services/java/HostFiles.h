#pragma once

#include <optional>
#include <system_error>

// The files that the Java side keeps for the game in the writable directory, such as the id that the game server
// knows the device by. One that the disk did not take, or that has gone since, is written again when asked. A Java
// side that keeps none has them all saved. Game thread only.
class HostFiles final {
public:
    static HostFiles& get();

    // Asks the Java side once, and then only when told to save again.
    bool isSaved();
    // The reason that the last write failed for; none while all is saved.
    std::error_code whyUnsaved();
    // Answers whether all is saved now.
    bool saveAgain();

private:
    // None while all is saved.
    std::optional<std::error_code> failure_;
    bool asked_ = false;
};
