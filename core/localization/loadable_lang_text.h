#pragma once

#include <filesystem>

#include "core/localization/localization_text.h"
#include "core/scenes/loadable.h"

class PathInfo;

/// Fetches one language's texts: from the packaged resources, or from a web address by way of a cache that lasts
/// as long as this version of the game.
class LoadableLangText : public LoadableObject {
public:
    using LoadResult = engine::Action<std::shared_ptr<LocalizationText>, bool, Languages::Language>;

    static constexpr const char* cacheFolder = "/CachedText/";

    LoadableLangText(const PathInfo& path, TextFormat textFormat, LoadResult callback, Languages::Language lang);

    engine::Routine GetInstruction() override;
    /// Only moves the indicator: there is no real progress to report.
    float progress() const override;

    /// These two call back only when they succeed.
    bool LoadFromResources();
    bool LoadFromCache(std::filesystem::path& cachedPath);
    /// Empty when there can be no cache file for this address.
    static std::filesystem::path GetCachePath(const std::string& url);

private:
    bool Parse(const std::string& content, const std::string& failure);

    TextFormat format = TextFormat::none;
    Languages::Language targetLang = Languages::Language::None;
    LoadResult onDone;
    std::shared_ptr<LocalizationText> result;
};
