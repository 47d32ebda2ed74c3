#include "services/net/HttpClient.h"

#include <cstdlib>

#include <curl/curl.h>

#include "services/net/Workers.h"

namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 10;
// How long a waiting transfer takes at most to notice that it was cancelled.
constexpr int kPollMilliseconds = 20;

template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};

template <class Handle, auto release>
using Owned = std::unique_ptr<Handle, Releaser<release>>;

struct Download {
    std::string body;
    std::size_t maxBytes;
};

// Taking fewer bytes than were offered fails the transfer.
std::size_t WriteMemoryCallback(char* bytes, std::size_t size, std::size_t count, void* destination) {
    auto& download = *static_cast<Download*>(destination);
    const std::size_t length = size * count;
    if (length > download.maxBytes - download.body.size()) {
        return 0;
    }
    download.body.append(bytes, length);
    return length;
}

// No proxy can reach this machine's loopback. Naming it overrides the user's own exceptions, so those are repeated.
std::string hostsWithoutProxy() {
    std::string hosts = "localhost,127.0.0.0/8,::1";
    for (const char* variable : {"no_proxy", "NO_PROXY"}) {
        if (const char* exceptions = std::getenv(variable)) {
            return std::string_view(exceptions) == "*" ? "*" : hosts + ',' + exceptions;
        }
    }
    return hosts;
}

}  // namespace

// The multi handle drives the one transfer in short steps, between which it can be broken off.
struct HttpClient::Handles {
    Owned<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
    Owned<CURL, curl_easy_cleanup> easy{curl_easy_init()};

    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(easy.get(), option, value);
    }
};

void HttpClient::initialiseLibrary() {
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_ALL);
}

std::string HttpClient::escape(std::string_view text) {
    const std::string terminated(text);
    const Owned<char, curl_free> escaped(curl_easy_escape(nullptr, terminated.c_str(), static_cast<int>(text.size())));
    return escaped ? escaped.get() : "";
}

HttpClient::HttpClient(const Options& options) : options_(options) {
    initialiseLibrary();
    handles_ = std::make_unique<Handles>();
    handles_->set(CURLOPT_USERAGENT, options.userAgent);
    handles_->set(CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout.count()));
    if (options.slowestBytesPerSecond > 0) {
        handles_->set(CURLOPT_LOW_SPEED_LIMIT, options.slowestBytesPerSecond);
        handles_->set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(options.stall.count()));
    }
    handles_->set(CURLOPT_WRITEFUNCTION, WriteMemoryCallback);
    handles_->set(CURLOPT_FOLLOWLOCATION, 1L);
    handles_->set(CURLOPT_MAXREDIRS, kMaxRedirects);
    handles_->set(CURLOPT_DEFAULT_PROTOCOL, "http");
    handles_->set(CURLOPT_PROTOCOLS_STR, kProtocols);
    handles_->set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    handles_->set(CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
    handles_->set(CURLOPT_NOSIGNAL, 1L);
    // When a kept connection dies, the library sends the request again, and the server may carry it out twice.
    handles_->set(CURLOPT_FORBID_REUSE, 1L);
}

HttpClient::~HttpClient() = default;

void HttpClient::keepCookiesIn(const std::string& file) {
    handles_->set(CURLOPT_COOKIEJAR, file.c_str());
}

HttpClient::Response HttpClient::get(const std::string& url) {
    handles_->set(CURLOPT_HTTPGET, 1L);
    return transfer(url);
}

HttpClient::Response HttpClient::post(const std::string& url, const std::string& body) {
    handles_->set(CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    handles_->set(CURLOPT_POSTFIELDS, body.c_str());
    return transfer(url);
}

HttpClient::Response HttpClient::transfer(const std::string& url) {
    Download download{.maxBytes = options_.maxBodyBytes};
    handles_->set(CURLOPT_URL, url.c_str());
    handles_->set(CURLOPT_WRITEDATA, &download);
    if (curl_multi_add_handle(handles_->multi.get(), handles_->easy.get()) != CURLM_OK) {
        return {.code = CURLE_FAILED_INIT};
    }
    const int code = runToEnd();
    curl_multi_remove_handle(handles_->multi.get(), handles_->easy.get());
    if (code != CURLE_OK) {
        return {.code = code};
    }
    saveCookies();
    return {.body = std::move(download.body)};
}

int HttpClient::runToEnd() {
    CURLM* const multi = handles_->multi.get();
    while (!isCancelled()) {
        int count = 0;
        if (curl_multi_perform(multi, &count) != CURLM_OK) {
            return CURLE_FAILED_INIT;
        }
        if (const CURLMsg* end = curl_multi_info_read(multi, &count)) {
            return end->data.result;
        }
        curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
    }
    // Otherwise the library waits for a name look-up that is under way.
    handles_->set(CURLOPT_QUICK_EXIT, 1L);
    return CURLE_ABORTED_BY_CALLBACK;
}

bool HttpClient::isCancelled() const {
    return workers::areStopping() || (options_.cancelled && *options_.cancelled);
}

// By itself the library writes the jar only when the handle is closed, which the game server's never is.
void HttpClient::saveCookies() {
    curl_slist* list = nullptr;
    curl_easy_getinfo(handles_->easy.get(), CURLINFO_COOKIELIST, &list);
    if (const Owned<curl_slist, curl_slist_free_all> cookies{list}) {
        handles_->set(CURLOPT_COOKIELIST, "FLUSH");
    }
}
