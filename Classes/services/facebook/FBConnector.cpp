/*
 * Keeps the user's id and the send permission in memory and in UserDefaults, so that both outlast
 * a run, while the name lives in memory alone.
 */
#include "services/facebook/FBConnector.h"

#include "engine/core/Immortal.h"
#include "engine/core/Scheduler.h"
#include "engine/device/UserDefaults.h"

using namespace engine;

namespace {

constexpr const char* kUserIdKey = "FBuserID";
constexpr const char* kSendPermissionKey = "FBsendPermission";

}  // namespace

FBConnector* FBConnector::get() {
    static Immortal<FBConnector> instance;
    return &*instance;
}

// isUsed() reads userId_, which is declared, and so initialised, before sendPermission_. A stored
// permission without a user counts as none.
FBConnector::FBConnector()
    : userId_(UserDefaults::get().text(kUserIdKey)),
      sendPermission_(isUsed() && UserDefaults::get().flag(kSendPermissionKey)) {
    Scheduler::get().schedule(*this, "imageDown", [this](float) { imageDown(); });
}

void FBConnector::setUser(const std::string& id) {
    userId_ = id;
    UserDefaults::get().setText(kUserIdKey, id);
}

void FBConnector::setSendPermission(bool permitted) {
    sendPermission_ = permitted;
    UserDefaults::get().setFlag(kSendPermissionKey, permitted);
}

// The permission has one key for whoever logs in, so the next user would inherit it if it stayed.
void FBConnector::logout() {
    setUser("");
    setUserName("");
    setSendPermission(false);
    bridge().callJava_simple("fb_logout");
}
