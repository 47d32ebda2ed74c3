#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// One transfer handle, for one worker at a time. Addresses come from outside, so it speaks only HTTP and HTTPS,
// redirects included, and passing a limit fails the transfer. So does stopping the workers.
class HttpClient final {
public:
    struct Options {
        const char* userAgent = "";
        std::chrono::milliseconds timeout{};  // For a whole transfer.
        std::size_t maxBodyBytes = 0;
        const std::atomic<bool>* cancelled = nullptr;  // When given, a transfer fails as soon as this is true.
        // When given, a transfer fails that brings fewer bytes a second than this for the whole of `stall`.
        long slowestBytesPerSecond = 0;
        std::chrono::seconds stall{};
    };

    struct Response {
        int code = 0;  // The HTTP library's error, not the status of the response.
        std::string body;

        bool arrived() const { return code == 0; }
    };

    // Does its work once, which must be before any worker runs.
    static void initialiseLibrary();
    // Makes any text safe as one segment of a path.
    static std::string escape(std::string_view text);

    explicit HttpClient(const Options& options);
    ~HttpClient();

    // From now on the server's cookies are sent back to it, and written to that file.
    void keepCookiesIn(const std::string& file);

    Response get(const std::string& url);
    Response post(const std::string& url, const std::string& body);

private:
    struct Handles;

    Response transfer(const std::string& url);
    int runToEnd();
    bool isCancelled() const;
    void saveCookies();

    Options options_;
    std::unique_ptr<Handles> handles_;
};
