#include "shell/app/ProgressKeeper.h"

#include <cerrno>
#include <cstdlib>
#include <string_view>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/scene/Director.h"
#include "foundation/save/SaveData.h"
#include "foundation/widgets/RVModalAlert.h"
#include "services/java/ML.h"
#include "shell/state/CommonGame.h"
#include "shell/state/GameSystem.h"

namespace {

constexpr std::int64_t kRetryMicroseconds = 2'000'000;

// As the player knows it: their home folder as "~".
std::string folder() {
    std::string path = engine::device().writableDirectory;
    while (path.size() > 1 && path.ends_with('/')) {
        path.pop_back();
    }
    const char* home = std::getenv("HOME");
    const std::string_view homePath = home ? std::string_view(home) : std::string_view();
    if (homePath.size() > 1 && path.starts_with(homePath) && path.size() > homePath.size() &&
        path[homePath.size()] == '/') {
        path.replace(0, homePath.size(), "~");
    }
    return path;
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
std::string saying(const std::string& key) {
    constexpr std::string_view kPlaceholder = "%s";
    std::string text = ML::key(key);
    if (const std::size_t place = text.find(kPlaceholder); place != std::string::npos) {
        text.replace(place, kPlaceholder.size(), folder());
    }
    return reason(saveData->whyUnsaved()) + ' ' + text;
}

}  // namespace

ProgressKeeper& ProgressKeeper::get() {
    static engine::Immortal<ProgressKeeper> instance;
    return *instance;
}

bool ProgressKeeper::hasWork() {
    return !saveData->isSaved();
}

void ProgressKeeper::tick() {
    if (!saveData->isSaved()) {
        const std::int64_t now = engine::device().clock->steadyMicroseconds();
        if (!nextTry_) {
            nextTry_ = now + kRetryMicroseconds;
        } else if (now >= *nextTry_) {
            nextTry_ = now + kRetryMicroseconds;
            saveData->saveAgain();
        }
    }
    if (saveData->isSaved()) {
        nextTry_.reset();
        alert_ = nullptr;
    } else if (!seen_ && !(alert_ && alert_->isOnStage())) {
        tell();
    }
}

bool ProgressKeeper::saveBeforeQuitting(const std::function<bool(const std::string& line)>& askToTryAgain) {
    for (bool said = false; !saveData->saveAgain(); said = true) {
        const std::string line = saying(isFull(saveData->whyUnsaved()) ? "savequit" : "savequitfolder");
        if (!said) {
            engine::logError(line);
        }
        if (!askToTryAgain(line)) {
            return false;
        }
    }
    return true;
}

// A round stands still while the player reads, as when the game loses the focus.
void ProgressKeeper::tell() {
    if (playInfo->runningGame && !engine::Director::get().isPaused()) {
        playInfo->runningGame->PAUSE();
    }
    alert_ = RVModalAlert("", saying("savefail"), {{"OK", nullptr, [this] { seen_ = true; }}});
}
