/*
 * Gathers reports of files that were set aside or copied, and shows them to the player in one
 * alert at a time. Each tick moves new reports into untold_. When telling_ is empty, all of
 * untold_ becomes one text there, and while telling_ holds text an alert is raised whenever none
 * is on stage. Reports that arrive meanwhile wait in untold_ for the next alert.
 */
#include "shell/app/KeptFilesNotice.h"

#include <filesystem>
#include <string_view>

#include "engine/core/Immortal.h"
#include "engine/device/Device.h"
#include "engine/scene/Director.h"
#include "foundation/text/FilledIn.h"
#include "foundation/widgets/RVModalAlert.h"
#include "services/java/HostFiles.h"
#include "services/java/ML.h"
#include "shell/app/PlayerFolder.h"
#include "shell/state/CommonGame.h"
#include "shell/state/GameSystem.h"

namespace {

using engine::KeptFile;

std::string nameOf(const KeptFile& file) {
    // Only the last part of the path is shown: "/data/save.json" gives "save.json".
    return std::filesystem::path(file.path).filename();
}

// The files that could not be read, then those copied before the account changed.
std::string saying(const std::vector<KeptFile>& kept, std::string_view folder) {
    std::vector<const KeptFile*> unreadable;
    for (const KeptFile& file : kept) {
        if (file.why == KeptFile::Why::Unreadable) {
            unreadable.push_back(&file);
        }
    }
    // "A, B and C".
    std::string names;
    for (std::size_t index = 0; index < unreadable.size(); ++index) {
        const bool isLast = index + 1 == unreadable.size();
        // With two files, index 1 is already the last, so the joining word stands between them
        // without a comma.
        names += (index == 0 ? "" : isLast ? ' ' + ML::key("and") + ' ' : ", ") + nameOf(*unreadable[index]);
    }
    std::string text;
    // A single file is also told with the name it was kept as; several are only listed, with the
    // folder.
    if (unreadable.size() == 1) {
        text = filledIn(ML::key("setasideone"), {names, unreadable.front()->keptAs, folder});
    } else if (!unreadable.empty()) {
        text = filledIn(ML::key("setasidemany"), {names, folder});
    }
    for (const KeptFile& file : kept) {
        if (file.why != KeptFile::Why::Unreadable) {
            const char* key = file.why == KeptFile::Why::Lasting ? "accountkept" : "settingskept";
            // The space is left out when nothing stands before it, so a notice of copies alone
            // does not begin with a blank.
            text += (text.empty() ? "" : " ") + filledIn(ML::key(key), {file.keptAs, folder});
        }
    }
    return text;
}

}  // namespace

KeptFilesNotice& KeptFilesNotice::get() {
    static engine::Immortal<KeptFilesNotice> instance;
    return *instance;
}

void KeptFilesNotice::tick() {
    takeWhatWasKept();
    if (telling_.empty() && !untold_.empty()) {
        // The lambda below holds this by reference and may run several times with different
        // spellings of the folder, so the list must stay unchanged until the text is done.
        const std::vector<KeptFile> kept = std::move(untold_);
        untold_.clear();
        telling_ = fittedToAnAlert([&](std::string_view folder) { return saying(kept, folder); });
    }
    if (!telling_.empty() && !(alert_ && alert_->isOnStage())) {
        // A round stands still while the player reads, as when the game loses the focus.
        if (playInfo->runningGame && !engine::Director::get().isPaused()) {
            playInfo->runningGame->PAUSE();
        }
        // OK empties telling_, and only then does a later tick turn untold_ into the next text.
        alert_ = RVModalAlert("", telling_, {{"OK", nullptr, [this] { telling_.clear(); }}});
    }
}

// The Java side reads its files before the game starts, and so comes first.
void KeptFilesNotice::takeWhatWasKept() {
    // The name is joined without a separator, so writableDirectory has to end in a slash.
    for (auto& [name, keptAs] : HostFiles::get().takeSetAside()) {
        untold_.push_back({.path = engine::device().writableDirectory + name, .keptAs = std::move(keptAs)});
    }
    for (KeptFile& file : engine::takeKeptFiles()) {
        untold_.push_back(std::move(file));
    }
}
