/*
 * Moves files aside or copies them through the io helpers, and records the outcome in one table
 * that all callers share under a mutex. Failures pass through note, which remembers the last
 * reason for each path and logs it when it is new. Files that were really moved or copied pass
 * through keep, and wait in a list until takeKeptFiles empties it.
 */
#include "engine/device/Keeping.h"

#include <cerrno>
#include <filesystem>
#include <map>
#include <mutex>
#include <utility>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::string_view kDamagedMark = ".damaged";
constexpr std::string_view kKeptMark = ".kept";

// The reason that each file failed for last, as long as it fails, and what was kept that nobody has asked for yet.
struct Failures {
    std::mutex mutex;
    std::map<std::string, std::error_code, std::less<>> byFile;
    std::vector<KeptFile> kept;
};

Failures& failures() {
    static Immortal<Failures> instance;
    return *instance;
}

std::string nameOf(const std::string& path) {
    return std::filesystem::path(path).filename();
}

void keep(const std::string& path, const std::string& keptAs, KeptFile::Why why) {
    // keep and note each take the lock themselves and the mutex is not recursive, so a caller must
    // not already hold it.
    const std::scoped_lock lock(failures().mutex);
    failures().kept.push_back({.path = path, .keptAs = nameOf(keptAs), .why = why});
}

// The first failure for each reason is said; the same one again would only bury it.
void note(const std::string& path, std::error_code error, std::string_view doing) {
    const std::scoped_lock lock(failures().mutex);
    // A success forgets the path, so the same error is logged again if it comes back later.
    if (!error) {
        failures().byFile.erase(path);
        return;
    }
    // try_emplace leaves a known entry untouched, so known->second is still the previous reason
    // here. A full disk reported twice is logged once; a full disk followed by a denied permission
    // is logged twice.
    const auto [known, isNew] = failures().byFile.try_emplace(path, error);
    if (isNew || known->second != error) {
        known->second = error;
        logError(std::string(doing) + path + ": " + error.message());
    }
}

}  // namespace

bool setAsideUnreadable(const std::string& path) {
    const std::optional<std::string> keptAs = io::setAside(path, kDamagedMark);
    if (!keptAs) {
        // errno is taken before any other call can overwrite it.
        note(path, {errno, std::generic_category()}, "cannot set aside ");
        return false;
    }
    // An empty name still counts as success, but there is no kept file to log or list.
    if (!keptAs->empty()) {
        logError("cannot read " + path + "; kept it as " + nameOf(*keptAs));
        keep(path, *keptAs, KeptFile::Why::Unreadable);
    }
    return true;
}

bool keepBeforeChange(const std::string& path, KeptFile::Why why) {
    const std::optional<std::string> keptAs = io::keepCopy(path, kKeptMark);
    if (!keptAs) {
        note(path, {errno, std::generic_category()}, "cannot keep a copy of ");
        return false;
    }
    if (!keptAs->empty()) {
        logError("kept " + path + " as " + nameOf(*keptAs) + " before a change loses what it holds");
        keep(path, *keptAs, why);
    }
    return true;
}

std::vector<std::string> keptCopiesOf(const std::string& path) {
    return io::markedCopies(path, kKeptMark);
}

void noteWrite(const std::string& path, const io::Written& written) {
    note(path, written.error, "file failure: ");
}

std::error_code lastFailureOf(const std::string& path) {
    const std::scoped_lock lock(failures().mutex);
    const auto known = failures().byFile.find(path);
    // A default error_code is zero and tests as false, which callers read as no failure.
    return known == failures().byFile.end() ? std::error_code() : known->second;
}

std::vector<KeptFile> takeKeptFiles() {
    const std::scoped_lock lock(failures().mutex);
    // Leaves an empty list behind, so each kept file is handed out once.
    return std::exchange(failures().kept, {});
}

}  // namespace engine
