/*
 * Loads pictures from disk and keeps a file cache of icons, for which ConstSettings turns an alias
 * into a path. Failures reach the caller as false and a null result, with details going to the
 * log.
 */
#include "core/runtime/texture_utils.h"

#include "core/store/const_settings.h"
#include "engine/base/log.h"
#include "engine/storage/files.h"

using namespace engine;

bool Texture2DUtils::TryLoad(const std::string& path, TexturePtr& result) {
    result = nullptr;
    if (!Files::Exists(path)) return false;
    if (const auto bytes = Files::Read(path)) {
        result = Create(*bytes);
    } else {
        Log::Error("Read texture " + path);
    }
    return result != nullptr;
}

bool Texture2DUtils::TryLoadSprite(const std::string& path, SpritePtr& result) {
    result = nullptr;
    // A missing file is a plain cache miss; leaving here keeps it out of the error log and away
    // from the deletion below.
    if (!Files::Exists(path)) return false;
    if (TexturePtr texture; TryLoad(path, texture)) {
        result = Sprite::Create(texture);
        return true;
    }
    Log::Error("Can't read content at " + path);
    if (!Files::Delete(path)) Log::Error("Delete corrupted cache " + path);
    return false;
}

void Texture2DUtils::CacheLikeIconFor(const std::string& alias, const Texture& icon) {
    const std::string path = ConstSettings::GetStorageIconPath(alias);
    // An empty path skips the write silently, and a failed write is only logged, so the caller
    // isn't told of either.
    if (!path.empty() && !Files::Write(path, icon.EncodePng())) Log::Error("Save Icon. " + path);
}

bool Texture2DUtils::TryLoadIconFor(const std::string& alias, SpritePtr& result) {
    return TryLoadSprite(ConstSettings::GetStorageIconPath(alias), result);
}
