#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Image.h"
#include "engine/core/Object.h"

namespace engine {

enum class Filter : std::uint8_t { Smooth, Nearest };

// A picture that can be drawn. It keeps its pixels, so a renderer uploads it when it first needs it, and again after
// losing its surface.
class Texture final : public Object {
public:
    // A renderer's own copy of the pixels.
    struct Upload {
        virtual ~Upload() = default;
    };

    explicit Texture(Image image, std::string name = {});
    // For pixels that are still on their way. `await` is called once, when they are first needed.
    Texture(PixelSize size, std::function<Image()> await, std::string name);
    ~Texture() override;

    static void dropAllUploads();
    static std::size_t liveCount();

    const std::string& name() const { return name_; }
    const Image& image() const;
    // In points.
    Size size() const { return size_; }

    Filter filter() const { return filter_; }
    void setFilter(Filter filter);

    std::unique_ptr<Upload>& upload() const { return upload_; }

private:
    mutable Image image_;
    mutable std::function<Image()> await_;
    std::string name_;
    Size size_;
    Filter filter_ = Filter::Smooth;
    mutable std::unique_ptr<Upload> upload_;
};

// A part of a texture, in points from its top-left corner.
struct SpriteFrame {
    Ref<Texture> texture;
    Rect rect;

    static SpriteFrame whole(const Ref<Texture>& texture);
    // Logs an error when the rectangle reaches outside the texture.
    static SpriteFrame cut(const Ref<Texture>& texture, const Rect& rect);
};

}  // namespace engine
