#pragma once

#include <memory>

#include "engine/assets/resources.h"
#include "engine/base/enum.h"
#include "engine/render/sprite.h"

namespace engine {

/// How a picture is put on the screen, beyond its renderer's own colour. In content it is a data asset, or is
/// written in place: `material: {shader: Silhouette, _Color: "#4A3347"}`.
class Material : public DataAsset {
public:
    /// A silhouette keeps only the picture's shape; additive drawing glows.
    ENGINE_NESTED_ENUM(Shader, Normal, Silhouette, Additive);
    /// What the opaque pixels of the mask texture do to the picture.
    ENGINE_NESTED_ENUM(MaskMode, Reveal, Erase);

    void Describe(Fields& fields) override;

    Shader shader = Shader::Normal;
    /// Multiplies the renderer's colour.
    Color color;
    float alpha = 1.f;
    /// Stretched over the whole picture.
    TexturePtr maskTexture;
    MaskMode maskMode = MaskMode::Erase;
    /// The material's own picture, for those who stamp with it.
    SpritePtr mainTexture;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
