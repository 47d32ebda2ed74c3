#include "engine/core/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A pixel of the shrunk picture along one side: the first pixel of the picture that it covers, and how much of each.
struct Span {
    int first = 0;
    std::vector<float> shares;
};

std::vector<Span> spansOf(int from, int to) {
    const double step = static_cast<double>(from) / to;
    std::vector<Span> spans(to);
    for (int i = 0; i < to; ++i) {
        const double begin = i * step;
        const double end = std::min((i + 1) * step, static_cast<double>(from));
        Span& span = spans[i];
        span.first = static_cast<int>(begin);
        for (int pixel = span.first; pixel < end; ++pixel) {
            const double covered = std::min(end, pixel + 1.0) - std::max(begin, static_cast<double>(pixel));
            span.shares.push_back(static_cast<float>(covered / step));
        }
    }
    return spans;
}

// Colours are weighed by their alpha, so that what is transparent lends the average no colour.
struct Sum {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    void add(const Sum& other, float share) {
        r += other.r * share;
        g += other.g * share;
        b += other.b * share;
        a += other.a * share;
    }
};

// Of a run of pixels in a row.
Sum sumOf(const Color* pixels, const Span& span) {
    Sum sum;
    for (std::size_t i = 0; i < span.shares.size(); ++i) {
        const Color pixel = pixels[span.first + i];
        const float weight = static_cast<float>(pixel.a) * span.shares[i];
        sum.r += static_cast<float>(pixel.r) * weight;
        sum.g += static_cast<float>(pixel.g) * weight;
        sum.b += static_cast<float>(pixel.b) * weight;
        sum.a += weight;
    }
    return sum;
}

Color colorOf(const Sum& sum) {
    const auto channel = [](float value) {
        return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
    };
    if (sum.a <= 0) {
        return kTransparent;
    }
    return {channel(sum.r / sum.a), channel(sum.g / sum.a), channel(sum.b / sum.a), channel(sum.a)};
}

}  // namespace

PixelSize fittedWithin(PixelSize size, PixelSize most) {
    if (size.width <= most.width && size.height <= most.height) {
        return size;
    }
    const double scale =
        std::min(static_cast<double>(most.width) / size.width, static_cast<double>(most.height) / size.height);
    const auto side = [scale](int length) { return std::max(1, static_cast<int>(std::lround(length * scale))); };
    return {side(size.width), side(size.height)};
}

// One row of the shrunk picture at a time, so that what is summed up is never more than a row of it.
Image shrunk(const Image& image, PixelSize size) {
    if (size == PixelSize{image.width, image.height} || image.empty()) {
        return image;
    }
    const std::vector<Span> columns = spansOf(image.width, size.width);
    const std::vector<Span> rows = spansOf(image.height, size.height);
    Image result(size.width, size.height);
    std::vector<Sum> row(size.width);
    for (int y = 0; y < size.height; ++y) {
        std::ranges::fill(row, Sum{});
        for (std::size_t i = 0; i < rows[y].shares.size(); ++i) {
            const Color* pixels = &image.pixels[static_cast<std::size_t>(rows[y].first + i) * image.width];
            for (int x = 0; x < size.width; ++x) {
                row[x].add(sumOf(pixels, columns[x]), rows[y].shares[i]);
            }
        }
        for (int x = 0; x < size.width; ++x) {
            result.at(x, y) = colorOf(row[x]);
        }
    }
    return result;
}

}  // namespace engine
