#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/texture.h"

namespace engine {

class Sprite;
using SpritePtr = std::shared_ptr<Sprite>;

/// A whole texture with a pivot and a size in the world. Sprites never change, and are shared freely.
class Sprite {
public:
    static constexpr float kDefaultPixelsPerUnit = 100.f;

    /// The edges that keep their size when the sprite is drawn sliced, in pixels.
    struct Borders {
        float left = 0, top = 0, right = 0, bottom = 0;
    };

    /// Baked art by "<place>/<sheet>/<symbol>"; empty when there is none. One name always gives the same sprite.
    static SpritePtr Load(const std::string& name);
    /// Every sprite of "<place>/<sheet>", in the order of the drawing.
    static std::vector<SpritePtr> LoadSheet(const std::string& sheet);
    /// `pivot` runs from (0, 0) at the bottom left to (1, 1).
    static SpritePtr Create(TexturePtr texture, Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = kDefaultPixelsPerUnit);

    /// The name it is loaded by, and the last step of it ("sofa"). Both are empty for one made at run time.
    const std::string& Path() const { return _path; }
    std::string Name() const { return _path.substr(_path.rfind('/') + 1); }

    const TexturePtr& GetTexture() const { return _texture; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    Vec2 PixelSize() const { return Vec2(_texture->Width(), _texture->Height()); }
    /// In pixels from the bottom left.
    Vec2 Pivot() const { return _pivot; }
    /// In world units.
    Vec2 Size() const { return PixelSize() / _pixelsPerUnit; }
    /// In world units around the pivot.
    const Rect& LocalRect() const { return _localRect; }
    const Borders& GetBorders() const { return _borders; }
    /// A convex outline of the visible pixels, anticlockwise in world units around the pivot.
    std::vector<Vec2> Outline() const;

private:
    Sprite(TexturePtr texture, Vec2 pivotPixels, float pixelsPerUnit);

    std::string _path;
    TexturePtr _texture;
    Vec2 _pivot;
    float _pixelsPerUnit;
    Rect _localRect;
    Borders _borders;
};

}  // namespace engine
