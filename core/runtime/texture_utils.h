#pragma once

#include <string>
#include <string_view>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"

/// Pictures from files, and the icons cached in the data folder.
class Texture2DUtils {
public:
    /// From PNG or JPEG bytes; null for anything else.
    static engine::TexturePtr Create(std::string_view data) { return engine::Texture::Decode(data); }
    static bool TryLoad(const std::string& path, engine::TexturePtr& result);
    /// A file that is no picture is deleted, so that it can be fetched again.
    static bool TryLoadSprite(const std::string& path, engine::SpritePtr& result);
    static std::string EncodeToPNG(const engine::Texture& texture) { return texture.EncodePng(); }
    static std::string EncodeToJPG(const engine::Texture& texture) { return texture.EncodeJpeg(); }

    static void CacheLikeIconFor(const std::string& alias, const engine::Texture& icon);
    static bool TryLoadIconFor(const std::string& alias, engine::SpritePtr& result);
};
