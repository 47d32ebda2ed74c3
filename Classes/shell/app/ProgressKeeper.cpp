#include "shell/app/ProgressKeeper.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <string_view>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/UserDefaults.h"
#include "engine/scene/Director.h"
#include "foundation/save/SaveData.h"
#include "foundation/text/FilledIn.h"
#include "foundation/widgets/RVModalAlert.h"
#include "services/java/HostFiles.h"
#include "services/java/ML.h"
#include "shell/app/PlayerFolder.h"
#include "shell/state/CommonGame.h"
#include "shell/state/GameSystem.h"

namespace {

constexpr std::int64_t kRetryMicroseconds = 2'000'000;

// A file that holds what the player has: their progress, their settings with the account that the game server gave
// them, and the id that the server knows their device by.
struct Kept {
    bool (*isSaved)();
    bool (*saveAgain)();
    std::error_code (*whyUnsaved)();
    // Writes the file again when it has gone.
    void (*check)();
};

constexpr std::array kKept{
    Kept{.isSaved = [] { return saveData->isSaved(); },
         .saveAgain = [] { return saveData->saveAgain(); },
         .whyUnsaved = [] { return saveData->whyUnsaved(); },
         .check = [] { saveData->checkFile(); }},
    Kept{.isSaved = [] { return engine::UserDefaults::get().isSaved(); },
         .saveAgain = [] { return engine::UserDefaults::get().saveAgain(); },
         .whyUnsaved = [] { return engine::UserDefaults::get().whyUnsaved(); },
         .check = [] { engine::UserDefaults::get().checkFile(); }},
    Kept{.isSaved = [] { return HostFiles::get().isSaved(); },
         .saveAgain = [] { return HostFiles::get().saveAgain(); },
         .whyUnsaved = [] { return HostFiles::get().whyUnsaved(); },
         // The Java side looks at its files whenever it is asked to save them.
         .check = [] { HostFiles::get().saveAgain(); }},
};

bool allSaved() {
    return std::all_of(kKept.begin(), kKept.end(), [](const Kept& kept) { return kept.isSaved(); });
}

// Tries every file that is unsaved, whether or not another fails.
bool saveAllAgain() {
    bool saved = true;
    for (const Kept& kept : kKept) {
        saved = (kept.isSaved() || kept.saveAgain()) && saved;
    }
    return saved;
}

std::error_code whyUnsaved() {
    for (const Kept& kept : kKept) {
        if (const std::error_code why = kept.whyUnsaved()) {
            return why;
        }
    }
    return {};
}

bool isFull(std::error_code error) {
    return error.value() == ENOSPC || error.value() == EDQUOT || error.value() == EFBIG;
}

// The player's words for the system's reason.
std::string reason(std::error_code error) {
    if (isFull(error)) {
        return ML::key("diskfull");
    }
    switch (error.value()) {
        case EACCES:
        case EPERM:
        case EROFS:
            return ML::key("foldernotwritable");
        default:
            return error ? error.message() + '.' : ML::key("foldernotwritable");
    }
}

// The text's "%s" names the data folder.
std::string saying(const std::string& key, std::string_view place) {
    return reason(whyUnsaved()) + ' ' + filledIn(ML::key(key), {place});
}

std::string saying(const std::string& key) {
    return saying(key, playerFolder());
}

}  // namespace

ProgressKeeper& ProgressKeeper::get() {
    static engine::Immortal<ProgressKeeper> instance;
    return *instance;
}

bool ProgressKeeper::hasWork() {
    return !allSaved();
}

void ProgressKeeper::tick() {
    if (!allSaved()) {
        const std::int64_t now = engine::device().clock->steadyMicroseconds();
        if (!nextTry_) {
            nextTry_ = now + kRetryMicroseconds;
        } else if (now >= *nextTry_) {
            nextTry_ = now + kRetryMicroseconds;
            saveAllAgain();
        }
    }
    if (allSaved()) {
        nextTry_.reset();
        closeAlert();
    } else if (!seen_ && !(alert_ && alert_->isOnStage())) {
        tell();
    }
}

// Each file is looked at as the game ends, since one whose folder went and came back has nothing left to retry.
bool ProgressKeeper::saveBeforeQuitting(const std::function<bool(const std::string& line)>& askToTryAgain) {
    for (const Kept& kept : kKept) {
        kept.check();
    }
    for (bool said = false; !saveAllAgain(); said = true) {
        const std::string line = saying(isFull(whyUnsaved()) ? "savequit" : "savequitfolder");
        if (!said) {
            engine::logError(line);
        }
        if (!askToTryAgain(line)) {
            return false;
        }
    }
    return true;
}

// Nothing is left to say once all has gone through; the round stays held under its pause layer.
void ProgressKeeper::closeAlert() {
    if (alert_ && alert_->isOnStage()) {
        alert_->removeFromParent();
        seen_ = true;
    }
    alert_ = nullptr;
}

// A round stands still while the player reads, as when the game loses the focus.
void ProgressKeeper::tell() {
    if (playInfo->runningGame && !engine::Director::get().isPaused()) {
        playInfo->runningGame->PAUSE();
    }
    alert_ = RVModalAlert("", fittedToAnAlert([](std::string_view folder) { return saying("savefail", folder); }),
                          {{"OK", nullptr, [this] { seen_ = true; }}});
}
