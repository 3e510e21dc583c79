#pragma once

#include <cstdint>
#include <string>

#include "core/startup/settings_types.h"
#include "platform/device.h"

/// Where a bundle or a text file lives: on a server, or packaged with the game. An empty root means that there is none.
class PathInfo {
public:
    using Language = Languages::Language;

    static constexpr const char* postfix_bundles = "Bundles";
    static constexpr const char* osx_standalone_unified = "StandaloneOSX";
    static constexpr const char* windows_standalone_unified = "StandaloneWindows";
    static constexpr const char* android_unified = "Android";
    static constexpr const char* ios_unified = "iOS";
    static constexpr const char* separator = "/";
    /// The prefix that stands for the settings' bundle server.
    static constexpr const char* main_project_folder = "main";
    static constexpr std::uint32_t without_version_folder = 0xFFFFFFFF;

    PathInfo() = default;
    explicit PathInfo(std::string postfix, bool unique = true);
    PathInfo(std::string prefix, std::string postfix) : prefix(std::move(prefix)), postfix(std::move(postfix)) {}
    /// Keeps a literal from being taken for `unique`.
    PathInfo(std::string prefix, const char* postfix) : PathInfo(std::move(prefix), std::string(postfix)) {}
    void Describe(engine::Fields& fields);

    bool IsUnique() const { return prefix != main_project_folder; }
    void SetUnique(bool unique) { prefix = unique ? "" : main_project_folder; }

    std::string Path(Language lang = Language::None) const;
    std::string Path(Language lang, const std::string& platform, const std::string& version,
                     bool allow_editor_redirect = true) const;
    std::string Path(Language lang, const std::string& local_root, const std::string& platform,
                     const std::string& version, bool allow_editor_redirect, bool allow_local_lang = true) const;
    std::string PathResource(Language lang, bool allow_local_lang = true, bool force_local = false) const;
    std::string GetRoot(Language lang = Language::None, bool allow_local_lang = true) const;
    std::string GetRootForResource(Language lang, bool allow_local_lang = true, bool force_local = false) const;
    bool IsHttps(Language lang = Language::None, bool allow_local_lang = true) const;
    bool IsLocal(Language lang = Language::None, bool allow_local_lang = true) const;
    std::string ToString() const { return GetRoot() + postfix; }

    static std::string GetPlatformFolderName(platform::RuntimePlatform platform = platform::Device::Platform());
    /// The folder of the bundles that ship with the game.
    static std::string PackagedRoot();
    static void ClearOtherCachedVersions(const std::string& bundle, const std::string& version);

    bool operator==(const PathInfo&) const = default;

    std::string prefix;
    std::string postfix;
};
