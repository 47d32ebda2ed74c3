/*
 * Keeps the two base addresses, which start from the build settings, and settles the final slash
 * whenever one is replaced. The getters return references to the shared strings, so a later setter
 * changes what they show.
 */
#include "services/Endpoints.h"

#include <utility>

#include "BuildSettings.h"
#include "engine/core/Immortal.h"

namespace {

std::string withoutFinalSlash(std::string url) {
    if (url.ends_with('/')) {
        url.pop_back();
    }
    return url;
}

struct Addresses {
    std::string server = withoutFinalSlash(settings::kServerUrl) + '/';
    std::string pictureHost = withoutFinalSlash(settings::kPictureHost);
};

Addresses& addresses() {
    static engine::Immortal<Addresses> instance;
    return *instance;
}

}  // namespace

const std::string& Endpoints::server() {
    return addresses().server;
}

void Endpoints::setServer(std::string url) {
    // Removing a slash first keeps an address that already has one from ending in two.
    addresses().server = withoutFinalSlash(std::move(url)) + '/';
}

const std::string& Endpoints::pictureHost() {
    return addresses().pictureHost;
}

void Endpoints::setPictureHost(std::string url) {
    addresses().pictureHost = withoutFinalSlash(std::move(url));
}
