#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

/// One level of a baked picture: level 0 is the full size, and each further one is half the last.
/// The file has every level in turn, as a Header and then the pixels of its box, packed by zstd. Those are rows
/// from the bottom, premultiplied: just what the device takes, so that loading a picture is little more than a copy.
struct BakedPicture {
    struct Header {
        int32_t width = 0, height = 0;
        /// The box round all that is visible. It keeps one clear pixel of any margin, for filtering to fade into.
        int32_t left = 0, bottom = 0, boxWidth = 0, boxHeight = 0;
        uint32_t packedBytes = 0;
    };

    static int LevelCount(int width, int height) {
        constexpr int kSmallestHalvedSide = 8;
        int count = 1;
        for (int side = std::max(width, height); side >= kSmallestHalvedSide; side /= 2) ++count;
        return count;
    }

    /// Empty when the file is missing or damaged.
    static std::optional<BakedPicture> Read(const std::string& file, int level);
    /// Widens the box to the whole picture.
    void RestoreMargins();

    Header header;
    std::vector<Pixel> pixels;
};

void Premultiply(std::span<Pixel> pixels);
void Unpremultiply(std::span<Pixel> pixels);

}  // namespace engine
