#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/storage/zip_archive.h"

namespace engine {

class Sprite;

/// The version of a bundle: a number, or a digest of its contents.
struct Hash128 {
    std::array<std::uint32_t, 4> words{};

    static Hash128 OfVersion(std::uint32_t version) { return {{0, 0, 0, version}}; }
    /// From 32 hexadecimal digits.
    static std::optional<Hash128> Parse(std::string_view text);
    std::string ToString() const;
    bool operator==(const Hash128&) const = default;
};

/// The names and versions of a set of bundles, in the order packed.
struct AssetBundleManifest {
    std::vector<std::pair<std::string, Hash128>> bundles;

    /// All zero for a name that is not listed.
    Hash128 HashOf(std::string_view name) const;
};

class AssetBundle;
using AssetBundlePtr = std::shared_ptr<AssetBundle>;
using ManifestPtr = std::shared_ptr<AssetBundleManifest>;

/// An archive of sounds and pictures that the baker packed, held in memory. What has been taken from it lives on
/// for as long as someone holds it, also after `Unload`.
class AssetBundle {
public:
    AssetBundle(std::string name, ZipEntries entries) : _name(std::move(name)), _entries(std::move(entries)) {}

    /// Null when the archive is missing or damaged.
    static AssetBundlePtr Open(std::string name, std::string_view archive);
    static AssetBundlePtr LoadFromFile(const std::filesystem::path& file);

    /// That of its file.
    const std::string& Name() const { return _name; }
    /// T is AudioClip, Sprite or AssetBundleManifest. Null when there is none of that name.
    template <class T>
    std::shared_ptr<T> LoadAsset(const std::string& name) const;
    std::vector<AudioClipPtr> LoadAllClips() const;
    void Unload() { _entries.clear(); }

private:
    std::string _name;
    ZipEntries _entries;
};

template <>
AudioClipPtr AssetBundle::LoadAsset<AudioClip>(const std::string& name) const;
template <>
std::shared_ptr<Sprite> AssetBundle::LoadAsset<Sprite>(const std::string& name) const;
template <>
ManifestPtr AssetBundle::LoadAsset<AssetBundleManifest>(const std::string& name) const;

}  // namespace engine
