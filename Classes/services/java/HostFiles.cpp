/*
 * Remembers how the Java side's last write of its files went, so that asking again costs no
 * further call. JNIRelper brings the outcome as text, which errorNamed turns into an error code.
 * Each write also raises the flag that lets takeSetAside ask the Java side again.
 */
#include "services/java/HostFiles.h"

#include <array>
#include <sstream>
#include <string_view>

#include "engine/core/Immortal.h"
#include "services/java/JNIRelper.h"

namespace {

// The Java side gives the system's words for a failure, and the code is found again by them. Where the system gives
// none, the Java side's own words are English.
std::error_code errorNamed(std::string_view words) {
    constexpr std::array<std::pair<std::string_view, std::errc>, 2> kJavasOwn{
        {{"Permission denied", std::errc::permission_denied},
         {"No such file or directory", std::errc::no_such_file_or_directory}}};
    for (const auto& [own, code] : kJavasOwn) {
        if (words == own) {
            return std::make_error_code(code);
        }
    }
    constexpr int kLastErrorCode = 200;
    // Compares the words with the system's message for each code from 1 to 199. Words that match
    // none of them become io_error, so an unknown failure still counts as one.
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

// Goes through isSaved, so the very first question may itself start the write.
std::error_code HostFiles::whyUnsaved() {
    return isSaved() ? std::error_code() : failure_.value_or(std::error_code());
}

bool HostFiles::saveAgain() {
    asked_ = true;
    mayHaveSetAside_ = true;
    const std::string failure = JNIRelper::getInstance()->callJava_keepFiles();
    failure_ = failure.empty() ? std::nullopt : std::optional(errorNamed(failure));
    return !failure_;
}

std::vector<std::pair<std::string, std::string>> HostFiles::takeSetAside() {
    std::vector<std::pair<std::string, std::string>> setAside;
    // The flag starts as true, so the first call asks even before any write. A second call with no
    // write in between returns an empty list.
    if (!std::exchange(mayHaveSetAside_, false)) {
        return setAside;
    }
    std::istringstream lines(JNIRelper::getInstance()->callJava_setAsideFiles());
    // A line of "a", a tab and "b" gives the pair (a, b).
    for (std::string name, keptAs; std::getline(lines, name, '\t') && std::getline(lines, keptAs);) {
        setAside.emplace_back(std::move(name), std::move(keptAs));
    }
    return setAside;
}
