#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Texture.h"
#include "services/download/Image2.h"

// Downloads pictures in order on one worker, which also decodes them, for an owner on the game thread that collects
// them every frame. The two share only a queue, so the owner may go at any time; that breaks off the transfer.
class PictureDownloader final {
public:
    // For a whole transfer. The hub's menu waits for the advertisement, so a picture gets no longer than a command.
    static constexpr std::chrono::seconds kTimeout{11};

    struct Picture {
        std::size_t index;                     // Counts every address ever given, from 0.
        engine::Ref<engine::Texture> texture;  // Null when the transfer failed or brought no picture.
    };

    // Each picture is kept at the size that the fit gives it, which the worker asks of it.
    explicit PictureDownloader(Image2::Fit fit = {});
    // A fit for a place of this many pixels.
    static Image2::Fit within(engine::PixelSize most);

    PictureDownloader(const PictureDownloader&) = delete;
    PictureDownloader& operator=(const PictureDownloader&) = delete;
    ~PictureDownloader();

    // False when no worker can be started, when the addresses wait for the next call. A failed transfer leaves its
    // picture out, and the worker goes on with the next.
    bool fetch(const std::vector<std::string>& urls);

    // What has arrived since the last call, already decoded and fitted.
    std::vector<Picture> takeArrived();
    // No worker is running and nothing is left to take.
    bool isIdle() const;

private:
    class Queue;

    std::shared_ptr<Queue> queue_;
};
