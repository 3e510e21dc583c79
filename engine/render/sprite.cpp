/*
 * Makes sprites at run time from a texture or from the index of a baked sheet, and traces their
 * visible shape. Load finds a sprite through LoadSheet, and both keep what they found in static
 * maps, so later calls share the same objects.
 */
#include "engine/render/sprite.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <unordered_map>

#include "engine/assets/resources.h"

namespace engine {
namespace {

// Pixels with an alpha below 40 of 255 count as clear, so a faint fringe does not widen the
// outline.
constexpr uint8_t kVisibleAlpha = 40;

// Positive when a, b, c turn left, zero when they lie on a line: (0, 0), (1, 0), (1, 1) gives 1.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Adds a point to a chain that only ever turns left, dropping the points that it makes hollow.
void ExtendHull(std::vector<Vec2>& chain, Vec2 point) {
    while (chain.size() >= 2 && Turn(chain[chain.size() - 2], chain.back(), point) <= 0) chain.pop_back();
    chain.push_back(point);
}

}  // namespace

Sprite::Sprite(TexturePtr texture, Vec2 pivotPixels, float pixelsPerUnit)
    : _texture(std::move(texture)), _pivot(pivotPixels), _pixelsPerUnit(pixelsPerUnit) {
    _localRect = {-_pivot.x / pixelsPerUnit, -_pivot.y / pixelsPerUnit, Size().x, Size().y};
}

SpritePtr Sprite::Create(TexturePtr texture, Vec2 pivot, float pixelsPerUnit) {
    if (!texture || pixelsPerUnit <= 0) throw std::invalid_argument("a sprite needs a texture and a size");
    const Vec2 pivotPixels = pivot * Vec2(texture->Width(), texture->Height());
    return SpritePtr(new Sprite(std::move(texture), pivotPixels, pixelsPerUnit));
}

std::vector<SpritePtr> Sprite::LoadSheet(const std::string& sheet) {
    static std::unordered_map<std::string, std::vector<SpritePtr>> sheets;
    // The entry is made before the file is opened, so a sheet without an index is remembered as
    // empty and not tried again.
    const auto [entry, isNew] = sheets.try_emplace(sheet);
    if (!isNew) return entry->second;

    const std::string art = (Content::BakedFolder() / "art" / "").string();
    std::ifstream index(art + sheet + ".sprites");
    std::string path;
    int width = 0, height = 0;
    Vec2 pivot{};
    float pixelsPerUnit = 0;
    Borders borders;
    while (index >> path >> width >> height >> pivot.x >> pivot.y >> pixelsPerUnit >> borders.left >> borders.top >>
           borders.right >> borders.bottom) {
        // The index gives the pivot in pixels, whereas Create takes a fraction. No picture is read
        // here; the texture only learns its file and size.
        SpritePtr sprite(new Sprite(Texture::OnDisk(art + path + ".picture", width, height), pivot, pixelsPerUnit));
        sprite->_path = path;
        sprite->_borders = borders;
        entry->second.push_back(std::move(sprite));
    }
    return entry->second;
}

SpritePtr Sprite::Load(const std::string& name) {
    static std::unordered_map<std::string, SpritePtr> sprites;
    // For "a/b/c" this loads the sheet "a/b", then tries "a/b/c" as a sheet itself. A name that is
    // not found goes through this again at the next call, but LoadSheet then answers from memory.
    if (!sprites.contains(name))
        for (const std::string& sheet : {name.substr(0, name.rfind('/')), name})
            for (const SpritePtr& sprite : LoadSheet(sheet)) sprites.emplace(sprite->_path, sprite);
    const auto found = sprites.find(name);
    return found == sprites.end() ? nullptr : found->second;
}

// Builds the hull from two chains. The right edges are taken from the bottom row up and the left
// edges from the top row down, so both turn left and can be joined end to end. A texture with no
// visible pixel gives an empty list.
std::vector<Vec2> Sprite::Outline() const {
    const auto pixels = _texture->Pixels();
    const int width = _texture->Width();
    std::vector<Vec2> right, leftEdge;
    for (int y = 0; y < _texture->Height(); ++y) {
        const Pixel* row = &pixels[y * width];
        int first = 0, end = width;
        while (first < end && row[first].a < kVisibleAlpha) ++first;
        while (first < end && row[end - 1].a < kVisibleAlpha) --end;
        if (first == end) continue;
        ExtendHull(right, Vec2(end, y + 0.5f));
        leftEdge.emplace_back(first, y + 0.5f);
    }
    std::vector<Vec2> left;
    std::for_each(leftEdge.rbegin(), leftEdge.rend(), [&](Vec2 point) { ExtendHull(left, point); });
    right.insert(right.end(), left.begin(), left.end());
    for (Vec2& point : right) point = (point - _pivot) / _pixelsPerUnit;
    return right;
}

}  // namespace engine
