#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {

/// One pixel as it is stored: a byte for each channel, with straight alpha.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(const Color& color);
    Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
    bool operator==(const Pixel&) const = default;
};

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture whose pixels can be read and written. Rows count from the bottom. Changes show after Apply().
/// Baked art is decoded only when it is first drawn or read, so holding a texture costs nothing.
class Texture {
public:
    Texture(int width, int height, const Color& fill = {0, 0, 0, 0});
    Texture(const Texture&) = delete;
    ~Texture();

    /// From the bytes of a PNG or JPEG file; empty when they are neither.
    static TexturePtr Decode(std::string_view bytes);
    /// A baked picture of known size, left on disk until it is needed.
    static TexturePtr OnDisk(std::string file, int width, int height);
    static const Texture& White();
    /// Gives back the memory of all baked pictures. Those still in use load again when next drawn or read.
    static void ReleaseBaked();

    int Width() const { return _width; }
    int Height() const { return _height; }

    /// A point outside the picture reads its nearest edge.
    Color GetPixel(int x, int y) const;
    /// A point outside the picture is ignored.
    void SetPixel(int x, int y, const Color& color);
    std::vector<Color> GetPixels() const;
    /// Takes exactly width x height colours.
    void SetPixels(std::span<const Color> colors);
    void Fill(const Color& color);
    /// The whole picture for tight loops, at index x + y * width.
    std::span<const Pixel> Pixels() const;
    std::span<Pixel> EditPixels();
    void Apply() {
        _gpu.stale = true;
        _version = NextVersion();
    }
    /// Changes whenever what the device shows of the picture may change, and no two pictures share one.
    std::uint64_t Version() const { return _version; }
    /// Of a picture made or changed at run time: the part of it that is not wholly clear as it was last applied, a
    /// pixel more on every side for the filtering, in its own measure (0 to 1); of no width when all of it is clear.
    /// Baked art is not read for it and gives all of itself.
    Rect ShownPart() const;
    /// Of a picture made or changed at run time, a digest of each square of its pixels as last applied, so that two
    /// versions, or two pictures, can be told apart square by square after either is gone.
    struct Squares {
        static constexpr int kSide = 16;
        /// Of the picture in pixels, and in squares, the last row and column of which may be cut short by its edge.
        int width = 0, height = 0, columns = 0, rows = 0;
        /// Row by row from the bottom.
        std::vector<std::uint64_t> digests;
    };
    /// None for baked art.
    std::shared_ptr<const Squares> SquaresOf() const;

    TexturePtr Copy() const;
    std::string EncodePng() const;
    std::string EncodeJpeg(int quality = 90) const;

private:
    friend class Gpu;
    struct OnDiskTag {};
    Texture(OnDiskTag, std::string file, int width, int height);
    static std::uint64_t NextVersion() {
        static std::uint64_t last = 0;
        return ++last;
    }

    struct GpuCopy {
        unsigned name = 0;
        bool stale = true;
        /// The context the name was made in.
        unsigned context = 0;
    };

    int _width, _height;
    /// Empty for a picture made or changed at run time, which has nowhere to be read from again.
    std::string _file;
    mutable std::vector<Pixel> _pixels;
    mutable GpuCopy _gpu;
    std::uint64_t _version = NextVersion();
    /// ShownPart, found again only at a new version.
    mutable std::uint64_t _shownVersion = 0;
    mutable Rect _shownPart;
    /// SquaresOf, of the version they were found at.
    mutable std::shared_ptr<const Squares> _squares;
    mutable std::uint64_t _squaresVersion = 0;
};

}  // namespace engine
