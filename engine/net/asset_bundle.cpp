/*
 * Opens a packed archive in memory and decodes assets from it by name. `Open` unzips it into
 * entries, and each `LoadAsset` adds the ending for its type to the name, finds that entry and
 * decodes its bytes. The bundle keeps no decoded result, so after `Unload` empties the entries,
 * loading finds nothing.
 */
#include "engine/net/asset_bundle.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/base/text.h"
#include "engine/net/web_request.h"
#include "engine/render/sprite.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

constexpr std::size_t kWordDigits = 8, kHashDigits = 32;
constexpr std::string_view kClipEnding = ".ogg";

}  // namespace

std::optional<Hash128> Hash128::Parse(std::string_view text) {
    if (text.size() != kHashDigits) return std::nullopt;
    Hash128 hash;
    for (std::uint32_t& word : hash.words) {
        const char* end = text.data() + kWordDigits;
        // `from_chars` stops at the first character that is not a hexadecimal digit, so the word
        // counts only if all eight were read. Digits ending in "0000002a" make the last word 42.
        if (std::from_chars(text.data(), end, word, 16).ptr != end) return std::nullopt;
        text.remove_prefix(kWordDigits);
    }
    return hash;
}

std::string Hash128::ToString() const {
    // Padding each word to eight digits makes this the inverse of `Parse`: version 5 becomes 31
    // zeros and a 5.
    return fmt::format("{:08x}", fmt::join(words, ""));
}

Hash128 AssetBundleManifest::HashOf(std::string_view name) const {
    for (const auto& [listed, hash] : bundles) {
        if (listed == name) return hash;
    }
    return {};
}

AssetBundlePtr AssetBundle::Open(std::string name, std::string_view archive) {
    auto entries = Unzip(archive);
    return entries ? std::make_shared<AssetBundle>(std::move(name), std::move(*entries)) : nullptr;
}

AssetBundlePtr AssetBundle::LoadFromFile(const std::filesystem::path& file) {
    return Open(file.filename(), Files::Read(file, WebRequest::kLargestBody).value_or(""));
}

template <>
AudioClipPtr AssetBundle::LoadAsset<AudioClip>(const std::string& name) const {
    const auto entry = _entries.find(name + std::string(kClipEnding));
    return entry == _entries.end() ? nullptr : AudioClip::FromOgg(name, entry->second);
}

template <>
SpritePtr AssetBundle::LoadAsset<Sprite>(const std::string& name) const {
    const auto entry = _entries.find(name + ".png");
    const TexturePtr texture = entry == _entries.end() ? nullptr : Texture::Decode(entry->second);
    return texture ? Sprite::Create(texture) : nullptr;
}

template <>
ManifestPtr AssetBundle::LoadAsset<AssetBundleManifest>(const std::string& name) const {
    const auto entry = _entries.find(name + ".txt");
    if (entry == _entries.end()) return nullptr;
    const auto manifest = std::make_shared<AssetBundleManifest>();
    for (const std::string& line : Split(entry->second, '\n')) {  // "HASH NAME"
        const auto hash = Hash128::Parse(line.substr(0, line.find(' ')));
        // The hash fills characters 0 to 31 and the space is 32, so the name starts at 33. The
        // size check keeps `substr` from throwing on a bare hash. A line that does not fit is
        // skipped, and the rest still load.
        if (hash && line.size() > kHashDigits) manifest->bundles.emplace_back(line.substr(kHashDigits + 1), *hash);
    }
    return manifest;
}

std::vector<AudioClipPtr> AssetBundle::LoadAllClips() const {
    std::vector<AudioClipPtr> clips;
    for (const auto& [name, bytes] : _entries) {
        if (!name.ends_with(kClipEnding)) continue;
        // Cutting the ending gives the clip the same name that `LoadAsset` would give it.
        clips.push_back(AudioClip::FromOgg(name.substr(0, name.size() - kClipEnding.size()), bytes));
    }
    return clips;
}

}  // namespace engine
