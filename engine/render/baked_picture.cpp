/*
 * Loads one level of a baked picture, checking each size the file gives before relying on it, and
 * can put back the clear margin that was left out round the box. The two alpha conversions work in
 * place on any run of pixels and need nothing from the reader.
 */
#include "engine/render/baked_picture.h"

#include <zstd.h>

#include <fstream>

namespace engine {
namespace {

constexpr int kLargestSide = 8192;

bool Fits(int start, int length, int side) {
    // Comparing with side - start, not adding start to length, keeps huge values from overflowing.
    // With a side of 100 and a start of 90, a length of 10 fits and 11 does not.
    return side > 0 && side <= kLargestSide && start >= 0 && length > 0 && length <= side - start;
}

}  // namespace

std::optional<BakedPicture> BakedPicture::Read(const std::string& file, int level) {
    std::ifstream in(file, std::ios::binary);
    BakedPicture picture;
    Header& header = picture.header;
    for (int i = 0; i <= level; ++i) {
        // The header still holds the level before, so this skips that level's pixels; on the first
        // turn it is fresh and skips 0 bytes.
        in.seekg(header.packedBytes, std::ios::cur);
        if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
    }
    if (!Fits(header.left, header.boxWidth, header.width) || !Fits(header.bottom, header.boxHeight, header.height))
        return std::nullopt;

    picture.pixels.resize(static_cast<size_t>(header.boxWidth) * header.boxHeight);
    const size_t bytes = picture.pixels.size() * sizeof(Pixel);
    // Checked before the buffer is made, so a damaged count cannot ask for a huge one.
    if (header.packedBytes > ZSTD_compressBound(bytes)) return std::nullopt;
    std::string packed(header.packedBytes, '\0');
    if (!in.read(packed.data(), header.packedBytes)) return std::nullopt;
    // An error code from zstd differs from the expected size too, so one comparison catches both
    // failures.
    if (ZSTD_decompress(picture.pixels.data(), bytes, packed.data(), packed.size()) != bytes) return std::nullopt;
    return picture;
}

void BakedPicture::RestoreMargins() {
    if (header.boxWidth == header.width && header.boxHeight == header.height) return;
    std::vector<Pixel> whole(static_cast<size_t>(header.width) * header.height);
    for (int y = 0; y < header.boxHeight; ++y)
        std::copy_n(&pixels[y * header.boxWidth], header.boxWidth,
                    &whole[header.left + (header.bottom + y) * header.width]);
    pixels = std::move(whole);
    // Only now may the header change, as the copy above needs the old box.
    header = {header.width, header.height, 0, 0, header.width, header.height};
}

void Premultiply(std::span<Pixel> pixels) {
    for (Pixel& pixel : pixels) {
        const int alpha = pixel.a;
        if (alpha == 255) continue;
        // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255, which is 100.
        pixel.r = static_cast<uint8_t>((pixel.r * alpha + 127) / 255);
        pixel.g = static_cast<uint8_t>((pixel.g * alpha + 127) / 255);
        pixel.b = static_cast<uint8_t>((pixel.b * alpha + 127) / 255);
    }
}

void Unpremultiply(std::span<Pixel> pixels) {
    for (Pixel& pixel : pixels) {
        const int alpha = pixel.a;
        // Alpha 0 has no colour to bring back and would divide by zero.
        if (alpha == 255 || alpha == 0) continue;
        // Rounding has lost a little, so 100 at alpha 128 comes back as 199, not 200. The cap
        // holds a channel greater than its alpha at 255.
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = static_cast<uint8_t>(std::min((*channel * 255 + alpha / 2) / alpha, 255));
    }
}

}  // namespace engine
