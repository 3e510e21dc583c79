/*
 * Composes the addresses of bundles from a root, platform and version folders, a language and the
 * postfix. GetRoot decides where a bundle lives, and its empty result is the signal for Path to
 * fall back on the local root. The settings are asked on each call rather than stored, so a
 * PathInfo holds only what is its own.
 */
#include "core/startup/path_info.h"

#include <algorithm>

#include "core/runtime/editor_bridge.h"
#include "core/startup/settings.h"
#include "engine/assets/fields.h"
#include "engine/base/text.h"
#include "engine/net/bundle_request.h"

namespace {

using Languages::Language;
using platform::RuntimePlatform;

bool IsPackaged(Language lang) {
    return lang != Language::None && std::ranges::count(WEQSettings::settings().localized_local_storage, lang) > 0;
}

// An empty name yields nothing rather than a lone separator, so an unset part drops out of the
// path.
std::string Folder(const std::string& name) {
    return name.empty() ? name : name + PathInfo::separator;
}

// Language::None adds nothing, so the file name then consists of the postfix alone.
std::string LanguagePart(Language lang) {
    return lang == Language::None ? "" : engine::ToLower(engine::EnumName(lang));
}

std::string PlatformWord(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::Android:
            return PathInfo::android_unified;
        case RuntimePlatform::IPhonePlayer:
            return PathInfo::ios_unified;
        case RuntimePlatform::OSXEditor:
        case RuntimePlatform::OSXPlayer:
            return PathInfo::osx_standalone_unified;
        case RuntimePlatform::WindowsEditor:
        case RuntimePlatform::WindowsPlayer:
            return PathInfo::windows_standalone_unified;
        default:
            return engine::EnumName(platform);
    }
}

}  // namespace

PathInfo::PathInfo(std::string postfix, bool unique) : postfix(std::move(postfix)) {
    SetUnique(unique);
}

void PathInfo::Describe(engine::Fields& fields) {
    fields.Optional("prefix", prefix);
    fields.Optional("postfix", postfix);
}

std::string PathInfo::Path(Language lang) const {
    return Path(lang, GetPlatformFolderName(), WEQSettings::settings().global_assets_version_folder());
}

std::string PathInfo::Path(Language lang, const std::string& platform, const std::string& version,
                           bool allow_editor_redirect) const {
    return Path(lang, PackagedRoot(), platform, version, allow_editor_redirect);
}

std::string PathInfo::Path(Language lang, const std::string& local_root, const std::string& platform,
                           const std::string& version, bool allow_editor_redirect, bool allow_local_lang) const {
    const auto editor = EditorWEQSettings::settings();
    const std::string root = GetRoot(lang, allow_local_lang);
    std::string folder;
    // The editor's redirect wins over both other places, and like the local folder it has no
    // version in it.
    if (allow_editor_redirect && editor && editor->always_local_url_in_editor) {
        folder = Folder(editor->path_buffer_bundles) + Folder(platform);
    } else if (!root.empty()) {
        // The root is used as it is, so it must bring its own closing separator. With "/" as
        // separator, root "r/", platform "p" and version "7" give "r/p/7/".
        folder = root + Folder(platform) + Folder(version);
    } else {
        folder = Folder(local_root) + Folder(platform);
    }
    return folder + LanguagePart(lang) + postfix;
}

std::string PathInfo::PathResource(Language lang, bool allow_local_lang, bool force_local) const {
    return GetRootForResource(lang, allow_local_lang, force_local) + LanguagePart(lang) + postfix;
}

std::string PathInfo::GetRoot(Language lang, bool allow_local_lang) const {
    if (allow_local_lang && IsPackaged(lang)) return {};
    return IsUnique() ? prefix : WEQSettings::settings().global_bundle_storage_path;
}

std::string PathInfo::GetRootForResource(Language lang, bool allow_local_lang, bool force_local) const {
    // Asked for Language::None, which never counts as packaged, so a packaged language does not
    // empty the root here.
    std::string root = GetRoot(Language::None);
    const bool isLocal = force_local || (allow_local_lang && IsPackaged(lang));
    if (!isLocal || std::ranges::count(root, '/') < 2) return root;
    // Keeps what follows the last slash but one: "x/a/b/" has slashes at 1, 3 and 5, so "b/" is
    // left, while "x/a/b" gives "a/b".
    return root.substr(root.rfind('/', root.rfind('/') - 1) + 1);
}

// A packaged language, where allowed, has an empty root and so counts as local, as does a root
// with any other scheme.
bool PathInfo::IsHttps(Language lang, bool allow_local_lang) const {
    return GetRoot(lang, allow_local_lang).starts_with("https://");
}

bool PathInfo::IsLocal(Language lang, bool allow_local_lang) const {
    return !IsHttps(lang, allow_local_lang);
}

std::string PathInfo::GetPlatformFolderName(RuntimePlatform platform) {
    return PlatformWord(platform) + postfix_bundles;
}

std::string PathInfo::PackagedRoot() {
    return (engine::Content::BakedFolder() / "bundles").string();
}

// A version that does not parse as a hash clears nothing.
void PathInfo::ClearOtherCachedVersions(const std::string& bundle, const std::string& version) {
    if (const auto kept = engine::Hash128::Parse(version)) engine::BundleCache::ClearOtherVersions(bundle, *kept);
}
