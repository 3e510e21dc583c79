/*
 * Holds the settings as plain fields with defaults, one asset for the game and one for an editor,
 * each reached through a small class of static functions. Describe ties the fields to their stored
 * names, so a new field is saved and loaded only once it is listed there too. The accessors load
 * on the first call and then hand out the same object, so a change made by one caller is seen by
 * the others.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/startup/path_info.h"
#include "engine/assets/resources.h"

/// The core's settings: the resource "ProjectSettings".
class WEQSettingsData : public engine::DataAsset {
public:
    void Describe(engine::Fields& fields) override;

    std::uint32_t global_assets_version() const;
    /// Empty when paths carry no version folder.
    std::string global_assets_version_folder() const;

    std::string android_policy_url;
    std::string ios_policy_url;
    std::string android_terms_url;
    std::string ios_terms_url;
    std::string click_btn_sound = "Button - Click";
    bool audio_controller_debug = false;
    Languages::Language audio_standard_lang = Languages::Language::Russian;
    // The position is the group's index: FX, VOICE, MUSIC. The values follow the field order of
    // AudioGroupSettings, so the third entry is music-like, solo and has a volume multiplier of
    // 0.3.
    std::vector<AudioGroupSettings> audio_groups{{false, false, 0.8f}, {false, false, 1.f}, {true, true, 0.3f}};
    bool scene_loader_debug = false;
    float transition_duration = 0.5f;
    std::string first_scene_name = "MainMenu";
    std::string video_player_scene_name = "VideoPlayer";
    std::string splash_video_path;
    // Holds a real method, since TransitionMethod::Default refers back to this field.
    TransitionMethod transition_method = TransitionMethod::Tween;
    std::vector<Languages::Language> available_languages{Languages::Language::English, Languages::Language::Russian};
    std::vector<Languages::Language> localized_local_storage;
    TextFormat locale_text_format = TextFormat::none;
    PathInfo localized_text_path{"LanguageText/Text", ""};
    bool asset_bundle_storage_enabled = false;
    std::string global_bundle_storage_path;
    // The marker means no version folder, 0 means the number made from the game's version, and
    // anything else is a fixed version.
    std::uint32_t custom_global_assets_version = PathInfo::without_version_folder;
    int asset_bundle_request_timeout = 30;
    std::vector<PathInfo> asssetbundle_pathes;
    bool interstitial_ad_startup_delay = true;
    bool experimental_logic = false;
    bool portrait_orientation_only = false;
    bool static_awake_initialization = true;
    /// The key code of F12.
    int resized_capture_hotkey = 293;
    bool locking_capture_aspects = false;
    bool use_standart_fade = false;
};

class WEQSettings {
public:
    /// Loaded on first use; the defaults when the resource is missing.
    static WEQSettingsData& settings();
    static bool AllowedAssetBundles();

    static void AddUnlockProgressToHiddenMenu(engine::Ref<engine::SceneObject> parent);
    static void ToggleUnlockProgressInHiddenMenu(bool enabled) { isUnlockedProgress = enabled; }
    // Not listed in a Describe, so it is not saved with the settings and starts as false in each
    // run.
    static inline bool isUnlockedProgress = false;

private:
    static std::shared_ptr<WEQSettingsData> Init();
};

namespace WEQ {

/// Settings for an authoring tool. The running game never has any.
class EditorWEQSettingsData : public engine::DataAsset {
public:
    void Describe(engine::Fields& fields) override;

    bool always_local_url_in_editor = true;
    bool project_visualisation = true;
    bool check_version_prototype = true;
    // Counts only together with asset_bundle_storage_enabled, and only in an editor.
    bool allow_asset_bundles_in_editor = false;
    std::string path_buffer_bundles = "Assets/BundlesStorage/CompiledBundles";
    std::string path_reses_assetbundles = "Assets/BundlesStorage/BundleResources";
    std::string name_multilanguage_sounds_folder = "MultiLanguage";
    std::string name_nonlanguage_sounds_folder = "NonLanguage";
    std::string cis_application_name;
    std::string path_game_folder = "Assets/Game";
    platform::RuntimePlatform target_editor_platform{};
    std::string android_keystore_path;
    /// Secrets: left out of Describe, so that no asset, dump or log ever holds them.
    std::string android_keystore_enter_pass;
    std::string android_keystore_alias_pass;
};

}  // namespace WEQ

class EditorWEQSettings {
public:
    /// Null outside an editor.
    static std::shared_ptr<WEQ::EditorWEQSettingsData> settings();

private:
    static std::shared_ptr<WEQ::EditorWEQSettingsData> Init();
};
