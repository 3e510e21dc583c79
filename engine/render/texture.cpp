/*
 * Holds pictures as rows of RGBA pixels from the bottom up, and flips them on the way from and to
 * image files. A texture made by OnDisk starts with just a size; Pixels reads its file when first
 * needed, and ReleaseBaked drops the pixels so that they can be read again. A `_file` that is not
 * empty marks this state. EditPixels clears it, and from then on the pixels in memory are the
 * texture's only source.
 */
#include "engine/render/texture.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "engine/base/log.h"
#include "engine/render/baked_picture.h"
#include "engine/render/gpu.h"

namespace engine {
namespace {

constexpr int kChannels = 4;
constexpr int kLargestSide = 8192;

using Decoded = std::unique_ptr<stbi_uc, void (*)(void*)>;

// The references are weak, so the list keeps no texture alive, and ReleaseBaked passes over those
// that are gone.
std::vector<std::weak_ptr<Texture>>& BakedTextures() {
    static std::vector<std::weak_ptr<Texture>> textures;
    return textures;
}

/// Files count their rows from the top.
void CopyFlipped(const void* from, void* to, int width, int height) {
    const size_t row = static_cast<size_t>(width) * kChannels;
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<char*>(to) + y * row, static_cast<const char*>(from) + (height - 1 - y) * row, row);
}

std::string BigEndian(uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string PngChunk(const char* kind, const std::string& data) {
    // The checksum of a PNG chunk covers its kind and data, but the length counts the data alone.
    const std::string body = kind + data;
    return BigEndian(data.size()) + body +
           BigEndian(crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
}

uint8_t ToByte(float channel) {
    // The test is written so that a NaN fails it and becomes 0. Halves round up: 0.5 gives 127.5,
    // stored as 128.
    return static_cast<uint8_t>(std::lround((channel > 0.f ? (channel < 1.f ? channel : 1.f) : 0.f) * 255.f));
}

}  // namespace

Pixel Pixel::From(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Texture::Texture(int width, int height, const Color& fill) : _width(width), _height(height) {
    if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide)
        throw std::invalid_argument(fmt::format("a texture cannot be {} x {} pixels", width, height));
    _pixels.assign(static_cast<size_t>(width) * height, Pixel::From(fill));
}

Texture::Texture(OnDiskTag, std::string file, int width, int height)
    : _width(width), _height(height), _file(std::move(file)) {}

Texture::~Texture() {
    Gpu::Forget(*this);
}

TexturePtr Texture::Decode(std::string_view bytes) {
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    // Only PNG and JPEG signatures are let through, though the library can read other formats.
    if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xff\xd8")) return nullptr;
    if (!stbi_info_from_memory(data, length, &width, &height, &channels)) return nullptr;
    // The size comes from the header, so a picture that is too large is turned down before memory
    // is spent on decoding it.
    if (width > kLargestSide || height > kLargestSide) return nullptr;
    // Asks for four channels whatever the file has, to match the layout of Pixel.
    const Decoded decoded(stbi_load_from_memory(data, length, &width, &height, &channels, kChannels), stbi_image_free);
    if (!decoded) return nullptr;
    auto texture = std::make_shared<Texture>(width, height);
    CopyFlipped(decoded.get(), texture->_pixels.data(), width, height);
    return texture;
}

TexturePtr Texture::OnDisk(std::string file, int width, int height) {
    TexturePtr texture(new Texture(OnDiskTag{}, std::move(file), width, height));
    BakedTextures().push_back(texture);
    return texture;
}

const Texture& Texture::White() {
    static const Texture white(1, 1, Color{1, 1, 1, 1});
    return white;
}

void Texture::ReleaseBaked() {
    for (const auto& entry : BakedTextures()) {
        const TexturePtr texture = entry.lock();
        // An edited texture has no file to be read from again, so its pixels must stay.
        if (!texture || texture->_file.empty()) continue;
        Gpu::Forget(*texture);
        // Assigning a new vector gives the memory back, which clear() need not do. A span that
        // Pixels returned earlier for this texture is no longer valid after this.
        texture->_pixels = std::vector<Pixel>();
    }
}

// Const, yet it fills `_pixels` on first use. A picture that is missing or of another size is
// logged and replaced by default pixels, so later calls do not try the file again until
// ReleaseBaked empties them.
std::span<const Pixel> Texture::Pixels() const {
    if (!_pixels.empty()) return _pixels;
    auto picture = BakedPicture::Read(_file, 0);
    if (picture && picture->header.width == _width && picture->header.height == _height) {
        Unpremultiply(picture->pixels);
        picture->RestoreMargins();
        _pixels = std::move(picture->pixels);
    } else {
        Log::MissingContent("picture " + _file);
        _pixels.resize(static_cast<size_t>(_width) * _height);
    }
    return _pixels;
}

// The part that holds every pixel with some alpha, as fractions of the texture, with a margin of
// one pixel where there is room. If only pixel (3, 4) of an 8 x 8 texture shows, the result is
// {0.25, 0.375, 0.375, 0.375}. A texture still backed by its file counts as shown whole, without
// reading it.
Rect Texture::ShownPart() const {
    if (!_file.empty() || _pixels.size() != static_cast<size_t>(_width) * _height) return {0, 0, 1, 1};
    if (_shownVersion == _version) return _shownPart;
    _shownVersion = _version;
    const auto clearRow = [&](int y) {
        const Pixel* row = _pixels.data() + static_cast<size_t>(y) * _width;
        return std::all_of(row, row + _width, [](const Pixel& pixel) { return pixel.a == 0; });
    };
    int bottom = 0, top = _pixels.empty() ? 0 : _height;
    while (bottom < top && clearRow(bottom)) ++bottom;
    while (top > bottom && clearRow(top - 1)) --top;
    // Nothing shows, and the empty rectangle is remembered like any other answer.
    if (bottom == top) return _shownPart = {};
    int left = _width, right = 0;
    for (int y = bottom; y < top; ++y) {
        const Pixel* row = _pixels.data() + static_cast<size_t>(y) * _width;
        // Each row is searched only as far as the best edge so far, since nothing beyond it could
        // widen the part.
        int x = 0;
        while (x < left && row[x].a == 0) ++x;
        left = x;
        x = _width;
        while (x > right && row[x - 1].a == 0) --x;
        right = x;
    }
    const Vec2 pixel = 1.f / Vec2(_width, _height);
    const float x0 = std::max(left - 1, 0) * pixel.x, y0 = std::max(bottom - 1, 0) * pixel.y;
    const float x1 = std::min(right + 1, _width) * pixel.x, y1 = std::min(top + 1, _height) * pixel.y;
    return _shownPart = {x0, y0, x1 - x0, y1 - y0};
}

// Gives one digest for each square of the picture, so equal squares at the same place have equal
// digests. A new version gets a new object, so a result that a caller still holds does not change.
std::shared_ptr<const Texture::Squares> Texture::SquaresOf() const {
    if (!_file.empty() || _pixels.size() != static_cast<size_t>(_width) * _height) return nullptr;
    if (_squares && _squaresVersion == _version) return _squares;
    auto squares = std::make_shared<Squares>();
    constexpr int kSide = Squares::kSide;
    squares->width = _width;
    squares->height = _height;
    // Rounds up, so that a strip narrower than a square still gets a digest.
    squares->columns = (_width + kSide - 1) / kSide;
    squares->rows = (_height + kSide - 1) / kSide;
    squares->digests.assign(static_cast<size_t>(squares->columns) * squares->rows, 0);
    for (int y = 0; y < _height; ++y) {
        const Pixel* row = _pixels.data() + static_cast<size_t>(y) * _width;
        std::uint64_t* digests = squares->digests.data() + static_cast<size_t>(y / kSide) * squares->columns;
        for (int column = 0; column < squares->columns; ++column) {
            const int from = column * kSide, count = std::min(kSide, _width - from);
            std::uint64_t digest = digests[column];
            for (int x = from; x < from + count; x += 2) {
                // Takes two pixels at a time. When a row of the square has an odd count, the last
                // one is paired with zeros instead of reading past the square.
                std::uint64_t two = 0;
                std::memcpy(&two, row + x, (x + 1 < from + count ? 2 : 1) * sizeof(Pixel));
                digest ^= two + 0x9E3779B97F4A7C15ull + (digest << 6) + (digest >> 2);
                digest *= 0xBF58476D1CE4E5B9ull;
            }
            digests[column] = digest;
        }
    }
    _squaresVersion = _version;
    return _squares = std::move(squares);
}

// The gate for all writing. The pixels must be read before the name is cleared, as Pixels needs it
// to find them. `_version` is not touched here, and ShownPart and SquaresOf go by it when deciding
// whether to look again.
std::span<Pixel> Texture::EditPixels() {
    if (!_file.empty()) {
        Pixels();
        _file.clear();
        Gpu::Forget(*this);
    }
    return _pixels;
}

Color Texture::GetPixel(int x, int y) const {
    // A point outside reads the nearest edge pixel, whereas SetPixel ignores it.
    return Pixels()[std::clamp(x, 0, _width - 1) + std::clamp(y, 0, _height - 1) * _width].ToColor();
}

void Texture::SetPixel(int x, int y, const Color& color) {
    if (x >= 0 && y >= 0 && x < _width && y < _height) EditPixels()[x + y * _width] = Pixel::From(color);
}

std::vector<Color> Texture::GetPixels() const {
    std::vector<Color> colors;
    colors.reserve(Pixels().size());
    for (const Pixel& pixel : Pixels()) colors.push_back(pixel.ToColor());
    return colors;
}

void Texture::SetPixels(std::span<const Color> colors) {
    // Checked before EditPixels is called, so a refused call leaves a baked texture tied to its
    // file.
    if (colors.size() != Pixels().size()) throw std::invalid_argument("the colours do not fit the texture");
    std::ranges::transform(colors, EditPixels().begin(), Pixel::From);
}

void Texture::Fill(const Color& color) {
    std::ranges::fill(EditPixels(), Pixel::From(color));
}

TexturePtr Texture::Copy() const {
    // The copy has no file, so ReleaseBaked does not affect it.
    auto copy = std::make_shared<Texture>(_width, _height);
    std::ranges::copy(Pixels(), copy->_pixels.begin());
    return copy;
}

// A painted nail is encoded at each save that follows its strokes, so this goes for speed: no row filters and the
// quickest deflate.
std::string Texture::EncodePng() const {
    const size_t row = static_cast<size_t>(_width) * kChannels;
    // Each PNG row starts with a filter byte, and the zero fill sets it to "none". A 2 x 2 picture
    // thus takes 2 rows of 9 bytes, with the pixels copied in from the second byte on.
    std::string rows((row + 1) * _height, '\0');
    for (int y = 0; y < _height; ++y) std::memcpy(&rows[y * (row + 1) + 1], &Pixels()[(_height - 1 - y) * _width], row);

    // The bound covers the worst case; compress2 then puts the true length in `size`, to which the
    // string is cut.
    uLongf size = compressBound(rows.size());
    std::string packed(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(rows.data()),
                  rows.size(), Z_BEST_SPEED) != Z_OK)
        throw std::runtime_error("cannot compress a picture");
    packed.resize(size);

    // In order: bit depth, colour type, compression, filter method and interlacing.
    const std::string eightBitRgba{8, 6, 0, 0, 0};
    return "\x89PNG\r\n\x1a\n" + PngChunk("IHDR", BigEndian(_width) + BigEndian(_height) + eightBitRgba) +
           PngChunk("IDAT", packed) + PngChunk("IEND", "");
}

std::string Texture::EncodeJpeg(int quality) const {
    std::vector<Pixel> rows(Pixels().size());
    CopyFlipped(Pixels().data(), rows.data(), _width, _height);
    std::string bytes;
    // The encoder hands over its output in pieces, so each one is appended. JPEG has no alpha, so
    // that channel is lost.
    stbi_write_jpg_to_func(
        [](void* to, void* data, int size) { static_cast<std::string*>(to)->append(static_cast<char*>(data), size); },
        &bytes, _width, _height, kChannels, rows.data(), quality);
    return bytes;
}

}  // namespace engine
