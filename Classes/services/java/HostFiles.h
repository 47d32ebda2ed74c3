#pragma once

#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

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

    // The files that the Java side could not read and set aside since this was last asked, each with the name that it
    // is kept under. It sets them aside as it starts, and when it writes them again.
    std::vector<std::pair<std::string, std::string>> takeSetAside();

private:
    // None while all is saved.
    std::optional<std::error_code> failure_;
    bool asked_ = false;
    // The Java side has been asked to write its files since it was last asked what it set aside.
    bool mayHaveSetAside_ = true;
};
