#include "services/download/PictureDownloader.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "services/download/Image2.h"
#include "services/net/HttpClient.h"
#include "services/net/Workers.h"

namespace {

constexpr const char* kUserAgent = "libcurl-agent/1.0";
// The hub's menu waits for the advertisement, so a picture gets no longer than a command does.
constexpr std::chrono::seconds kTimeout{11};
constexpr std::size_t kMaxPictureBytes = std::size_t{8} << 20;

struct Job {
    std::size_t index;
    std::string url;
};

// One turn of the worker: how far the downloads have come, and what to fetch next.
struct Pass {
    std::size_t downloadIndex;
    std::optional<Job> job;
};

struct Arrival {
    std::size_t index;
    std::string bytes;
};

}  // namespace

class PictureDownloader::Queue final {
public:
    // Answers whether a worker has to be started, and counts it as running from now on.
    bool add(const std::vector<std::string>& urls) {
        const std::scoped_lock lock(mutex_);
        for (const std::string& url : urls) {
            jobs_.push_back({nextIndex_++, url});
        }
        return !std::exchange(running_, true);
    }

    void workerDidNotStart() {
        const std::scoped_lock lock(mutex_);
        running_ = false;
    }

    // The worker.
    void t_function() {
        HttpClient http(
            {.userAgent = kUserAgent, .timeout = kTimeout, .maxBodyBytes = kMaxPictureBytes, .cancelled = &abandoned_});
        for (;;) {
            const Pass pass = nextPass();
            engine::log("downloadIndex : " + std::to_string(pass.downloadIndex));
            if (!pass.job || !deliver(pass.job->index, http.get(pass.job->url))) {
                return;
            }
        }
    }

    std::vector<Arrival> takeArrivals() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(arrivals_, {});
    }

    bool isIdle() const {
        const std::scoped_lock lock(mutex_);
        return !running_ && arrivals_.empty();
    }

    void abandon() { abandoned_ = true; }

private:
    Pass nextPass() {
        const std::scoped_lock lock(mutex_);
        running_ = !jobs_.empty();
        if (!running_) {
            return {nextIndex_, std::nullopt};
        }
        Pass pass{jobs_.front().index, std::move(jobs_.front())};
        jobs_.pop_front();
        return pass;
    }

    // Answers whether the worker goes on.
    bool deliver(std::size_t index, HttpClient::Response response) {
        const std::scoped_lock lock(mutex_);
        running_ = response.arrived();
        arrivals_.push_back({index, std::move(response.body)});
        return running_;
    }

    mutable std::mutex mutex_;
    std::deque<Job> jobs_;
    std::vector<Arrival> arrivals_;
    std::size_t nextIndex_ = 0;
    bool running_ = false;
    std::atomic<bool> abandoned_ = false;
};

PictureDownloader::PictureDownloader(Image2::Fit fit) : queue_(std::make_shared<Queue>()), fit_(std::move(fit)) {}

Image2::Fit PictureDownloader::within(engine::PixelSize most) {
    return [most](engine::PixelSize decoded) { return engine::fittedWithin(decoded, most); };
}

PictureDownloader::~PictureDownloader() {
    queue_->abandon();
}

bool PictureDownloader::fetch(const std::vector<std::string>& urls) {
    if (queue_->add(urls) && !workers::start([queue = queue_] { queue->t_function(); })) {
        queue_->workerDidNotStart();
        return false;
    }
    return true;
}

std::vector<PictureDownloader::Picture> PictureDownloader::takeArrived() {
    std::vector<Picture> pictures;
    for (const Arrival& arrival : queue_->takeArrivals()) {
        pictures.push_back({arrival.index, Image2::textureFrom(arrival.bytes, fit_)});
    }
    return pictures;
}

bool PictureDownloader::isIdle() const {
    return queue_->isIdle();
}
