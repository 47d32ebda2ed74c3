#include "services/download/PictureDownloader.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "services/download/Image2.h"
#include "services/net/HttpClient.h"
#include "services/net/Workers.h"

namespace {

constexpr const char* kUserAgent = "libcurl-agent/1.0";
constexpr std::size_t kMaxPictureBytes = std::size_t{8} << 20;
// A picture that trickles in costs only a while: a friend's picture is a few kilobytes, and the largest that is taken
// comes in seconds at this pace.
constexpr long kSlowestBytesPerSecond = 4096;
constexpr std::chrono::seconds kStall{2};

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
    engine::Image picture;  // Empty when the transfer failed or brought no picture.
};

// One picture is decoded at a time, whichever worker fetched it, so that pictures that arrive together never hold
// more than one of them at full size.
std::mutex& decoding() {
    static engine::Immortal<std::mutex> mutex;
    return *mutex;
}

// All that is left to the game's thread.
engine::Ref<engine::Texture> textureOf(engine::Image picture) {
    if (picture.empty()) {
        return {};
    }
    return engine::Ref<engine::Texture>::make(std::move(picture));
}

}  // namespace

class PictureDownloader::Queue final {
public:
    explicit Queue(Image2::Fit fit) : fit_(std::move(fit)) {}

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

    // The worker. It decodes and shrinks each picture too, so that the game's thread has only the texture to make.
    void t_function(const engine::ImageDecoder& decoder) {
        HttpClient http({.userAgent = kUserAgent,
                         .timeout = PictureDownloader::kTimeout,
                         .maxBodyBytes = kMaxPictureBytes,
                         .cancelled = &abandoned_,
                         .slowestBytesPerSecond = kSlowestBytesPerSecond,
                         .stall = kStall});
        for (;;) {
            const Pass pass = nextPass();
            engine::log("downloadIndex : " + std::to_string(pass.downloadIndex));
            if (!pass.job) {
                return;
            }
            const HttpClient::Response response = http.get(pass.job->url);
            if (!deliver(pass.job->index, pictureFrom(response, decoder))) {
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

    // Nobody waits for a picture whose owner has gone, or while the workers stop.
    engine::Image pictureFrom(const HttpClient::Response& response, const engine::ImageDecoder& decoder) const {
        if (!response.arrived() || abandoned_ || workers::areStopping()) {
            return {};
        }
        const std::scoped_lock lock(decoding());
        return Image2::fitted(response.body, decoder, fit_);
    }

    // Answers whether the worker goes on: a picture that failed costs only itself, but an owner that has gone takes
    // no more.
    bool deliver(std::size_t index, engine::Image picture) {
        const std::scoped_lock lock(mutex_);
        running_ = !abandoned_;
        arrivals_.push_back({index, std::move(picture)});
        return running_;
    }

    const Image2::Fit fit_;
    mutable std::mutex mutex_;
    std::deque<Job> jobs_;
    std::vector<Arrival> arrivals_;
    std::size_t nextIndex_ = 0;
    bool running_ = false;
    std::atomic<bool> abandoned_ = false;
};

PictureDownloader::PictureDownloader(Image2::Fit fit) : queue_(std::make_shared<Queue>(std::move(fit))) {}

Image2::Fit PictureDownloader::within(engine::PixelSize most) {
    return [most](engine::PixelSize decoded) { return engine::fittedWithin(decoded, most); };
}

PictureDownloader::~PictureDownloader() {
    queue_->abandon();
}

bool PictureDownloader::fetch(const std::vector<std::string>& urls) {
    const auto work = [queue = queue_, decoder = engine::device().images] { queue->t_function(*decoder); };
    if (queue_->add(urls) && !workers::start(work)) {
        queue_->workerDidNotStart();
        return false;
    }
    return true;
}

std::vector<PictureDownloader::Picture> PictureDownloader::takeArrived() {
    std::vector<Picture> pictures;
    for (Arrival& arrival : queue_->takeArrivals()) {
        pictures.push_back({arrival.index, textureOf(std::move(arrival.picture))});
    }
    return pictures;
}

bool PictureDownloader::isIdle() const {
    return queue_->isIdle();
}
