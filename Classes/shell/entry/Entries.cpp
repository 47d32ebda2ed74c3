// How the Java host loads the library, gives it a window and runs its frames.

#include <memory>
#include <optional>
#include <utility>

#include "BuildSettings.h"
#include "backend/Desktop.h"
#include "backend/FailureBox.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "foundation/text/RV_Util.h"
#include "io/Files.h"
#include "jni/Guarded.h"
#include "jni/Strings.h"
#include "services/Endpoints.h"
#include "services/java/ML.h"
#include "services/net/Workers.h"
#include "shell/app/GameApplication.h"
#include "shell/app/ProgressKeeper.h"

using namespace engine;

namespace {

// takeSurface() keeps this height and works out the width from the window's ratio.
constexpr double kDesignHeight = 320;
constexpr const char* kTitle = "Arvendal";
// JNI names a class with slashes instead of dots.
constexpr const char* kHostException = "arvendal/host/HostException";

// Empty until nativeOpen has made the window, and again after nativeClose, so nativeFrame tests it
// before use.
std::optional<backend::Desktop>& desktop() {
    static Immortal<std::optional<backend::Desktop>> instance;
    return *instance;
}

// The first call sets the view and starts the application. A later one only drops the texture
// uploads, so the view keeps its first size even when width and height differ.
void takeSurface(int width, int height) {
    Director& director = Director::get();
    if (director.hasView()) {
        Texture::dropAllUploads();
        return;
    }
    const float ratio = static_cast<float>(width) / static_cast<float>(height);
    log(RV_Util::stringWithFormat("%d %d", width, height));
    log(RV_Util::stringWithFormat("%f", static_cast<double>(ratio)));
    // The ratio is single precision and the product double: 1152 x 640 gives 575 points, not 576.
    const auto designWidth = static_cast<float>(std::trunc(ratio * kDesignHeight));
    // The view is set before the application starts, and from then on hasView() sends later calls
    // down the short path above.
    director.setView({designWidth, static_cast<float>(kDesignHeight)});
    director.start(std::make_unique<GameApplication>());
}

// What goes wrong in the game reaches the host as an exception of its own.
template <class Body>
void guardedForHost(JNIEnv& env, Body body) noexcept {
    // A C++ exception must not unwind into the VM's frames. Should one still get out of here,
    // noexcept ends the process.
    jni::guarded(env, std::move(body), kHostException);
}

}  // namespace

extern "C" {

// The VM calls this as it loads the library, which makes it the place to store the VM before the
// other entries run. The answer is the JNI version that the library asks for.
JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    jni::setJavaVM(vm);
    return JNI_VERSION_1_4;
}

JNIEXPORT void Java_arvendal_host_Renderer_nativeOpen(JNIEnv* env, jclass /*caller*/, jstring writableDirectory,
                                                      jint width, jint height) {
    const auto open = [&] {
        // emplace() destroys a desktop that is already there before it makes the new one. If
        // making it throws, the optional stays empty and nativeFrame answers false.
        desktop().emplace(backend::Desktop::Options{.title = kTitle,
                                                    .width = width,
                                                    .height = height,
                                                    .assetDirectory = settings::kAssetDirectory,
                                                    .writableDirectory = jni::fromJava(*env, writableDirectory),
                                                    .icon = "icon.png"});
    };
    guardedForHost(*env, open);
}

JNIEXPORT void Java_arvendal_host_Renderer_nativeSetServer(JNIEnv* env, jclass /*caller*/, jstring url) {
    const auto point = [&] {
        // Has to come first, since the picture host is read back from Endpoints::server().
        Endpoints::setServer(jni::fromJava(*env, url));
        Endpoints::setPictureHost(Endpoints::server());
    };
    guardedForHost(*env, point);
}

JNIEXPORT void Java_arvendal_host_Renderer_nativeInit(JNIEnv* env, jclass /*caller*/, jint width, jint height) {
    guardedForHost(*env, [&] { takeSurface(width, height); });
}

JNIEXPORT jboolean Java_arvendal_host_Renderer_nativeFrame(JNIEnv* env, jclass /*caller*/) {
    bool goesOn = false;
    // Without a desktop, or when the frame throws, goesOn keeps its false.
    guardedForHost(*env, [&] { goesOn = desktop() && desktop()->frame(); });
    return goesOn ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void Java_arvendal_host_Renderer_nativeShowFailure(JNIEnv* env, jclass /*caller*/, jstring line) {
    guardedForHost(*env, [&] { backend::showFailure(kTitle, jni::fromJava(*env, line)); });
}

JNIEXPORT void Java_arvendal_host_Renderer_nativeClose(JNIEnv* env, jclass /*caller*/) {
    // Once the VM is exiting, a worker can no longer detach from it and would hold up the process.
    workers::stop();
    // A second close finds the optional empty, and reset() then does nothing.
    guardedForHost(*env, [] { desktop().reset(); });
}

JNIEXPORT jboolean Java_arvendal_host_Renderer_nativeSaveBeforeQuitting(JNIEnv* env, jclass /*caller*/) {
    const auto askToTryAgain = [](const std::string& line) {
        // Only the first button, at index 0, asks for another try. Any other answer ends the loop
        // in saveBeforeQuitting(), which then returns false.
        return backend::askInABox(kTitle, line, {ML::key("tryagain"), ML::key("quitanyway")}) == 0U;
    };
    // Stays false if the saving throws, so a failure is not reported as saved.
    bool saved = false;
    guardedForHost(*env, [&] { saved = ProgressKeeper::get().saveBeforeQuitting(askToTryAgain); });
    return saved ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jint Java_arvendal_host_FolderLock_nativeHoldFolder(JNIEnv* env, jclass /*caller*/, jstring folder) {
    // The answer that is left if reading the folder's name or taking the hold throws.
    auto hold = io::Hold::Unsupported;
    guardedForHost(*env, [&] { hold = io::holdFolder(jni::fromJava(*env, folder)); });
    // Java receives the bare number of the enumerator, so renumbering io::Hold changes what
    // FolderLock reads.
    return static_cast<jint>(hold);
}
}
