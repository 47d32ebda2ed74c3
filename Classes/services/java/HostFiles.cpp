#include "services/java/HostFiles.h"

#include <string_view>

#include "engine/core/Immortal.h"
#include "services/java/JNIRelper.h"

namespace {

// The Java side gives the system's words for a failure, and the code is found again by them.
std::error_code errorNamed(std::string_view words) {
    constexpr int kLastErrorCode = 200;
    for (int code = 1; code < kLastErrorCode; ++code) {
        if (std::generic_category().message(code) == words) {
            return {code, std::generic_category()};
        }
    }
    return std::make_error_code(std::errc::io_error);
}

}  // namespace

HostFiles& HostFiles::get() {
    static engine::Immortal<HostFiles> instance;
    return *instance;
}

bool HostFiles::isSaved() {
    return asked_ ? !failure_ : saveAgain();
}

std::error_code HostFiles::whyUnsaved() {
    return isSaved() ? std::error_code() : *failure_;
}

bool HostFiles::saveAgain() {
    asked_ = true;
    const std::string failure = JNIRelper::getInstance()->callJava_keepFiles();
    failure_ = failure.empty() ? std::nullopt : std::optional(errorNamed(failure));
    return !failure_;
}
